// 标准库/数据结构/字符串术: not built yet; its initialiser only returns.
#include "标准库/数据结构/字符串术.h"

namespace 标准库::数据结构::字符串术 {
跳转 计算函数(棠符值* 帧) { return 返回(帧, 空值); }
}
