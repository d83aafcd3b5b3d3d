// 拓展库/庚纹工具/总集: not built yet; its initialiser only returns.
#include "拓展库/庚纹工具/总集.h"

namespace 拓展库::庚纹工具::总集 {
跳转 计算函数(棠符值* 帧) { return 返回(帧, 空值); }
}
