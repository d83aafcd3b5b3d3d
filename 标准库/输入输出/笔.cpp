// 标准库/输入输出/笔: not built yet; its initialiser only returns.
#include "标准库/输入输出/笔.h"

namespace 标准库::输入输出::笔 {
跳转 计算函数(棠符值* 帧) { return 返回(帧, 空值); }
}
