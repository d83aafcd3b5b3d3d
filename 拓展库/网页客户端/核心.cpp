// 拓展库/网页客户端/核心: not built yet; its initialiser only returns.
#include "拓展库/网页客户端/核心.h"

namespace 拓展库::网页客户端::核心 {
跳转 计算函数(棠符值* 帧) { return 返回(帧, 空值); }
}
