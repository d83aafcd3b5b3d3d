// 标准库/数据结构/整数操作: integer arithmetic, comparisons and text forms.
#pragma once
#include "运行时支持库/原生/调用协议.h"

// The prelude (标准库/棠符标准内核) re-exports every row, in this order.
#define 标准库_数据结构_整数操作_各定义(函数, 值, 后算) \
    函数(等)                                            \
    值(整数相等, 等)                                    \
    值(等于, 等)                                        \
    函数(大于)                                          \
    函数(不等于)                                        \
    函数(小于)                                          \
    函数(加)                                            \
    函数(乘)                                            \
    函数(除以)                                          \
    函数(表示)                                          \
    值(整数表示, 表示)                                  \
    函数(减)                                            \
    函数(等零)                                          \
    函数(理解整数)                                      \
    函数(整数最大值)

namespace 标准库::数据结构::整数操作 {
// The declarations come from the table above, so a definition is added or renamed there, not here.
// They must stay inside this namespace: 小数操作 declares its own 加, 减, 乘, 除以 and 表示. 值 rows pair a
// name with an existing value, as 整数相等 and 等于 both do with 等.
棠符_声明各定义(标准库_数据结构_整数操作_各定义)
跳转 计算函数(棠符值* 帧);
}
