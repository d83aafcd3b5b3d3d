// 标准库/数据结构/爻术: the boolean operations on 爻.
#pragma once
#include "运行时支持库/原生/调用协议.h"

// The prelude (标准库/棠符标准内核) re-exports every row, in this order.
#define 标准库_数据结构_爻术_各定义(函数, 值, 后算) \
    函数(非)                                        \
    函数(且)                                        \
    函数(或者)                                      \
    函数(爻表示)                                    \
    函数(爻相等)

namespace 标准库::数据结构::爻术 {
棠符_声明各定义(标准库_数据结构_爻术_各定义)
跳转 计算函数(棠符值* 帧);
}
