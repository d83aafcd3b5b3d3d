// 标准库/数学运算/具体列: not built yet; its initialiser only returns.
#include "标准库/数学运算/具体列.h"

namespace 标准库::数学运算::具体列 {
跳转 计算函数(棠符值* 帧) { return 返回(帧, 空值); }
}
