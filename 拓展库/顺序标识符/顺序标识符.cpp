// 拓展库/顺序标识符/顺序标识符: not built yet; its initialiser only returns.
#include "拓展库/顺序标识符/顺序标识符.h"

namespace 拓展库::顺序标识符::顺序标识符 {
跳转 计算函数(棠符值* 帧) { return 返回(帧, 空值); }
}
