// 标准库/棠符标准内核: not built yet; its initialiser only returns.
#include "标准库/棠符标准内核.h"

namespace 标准库::棠符标准内核 {
跳转 计算函数(棠符值* 帧) { return 返回(帧, 空值); }
}
