// 标准库/语言核心/内建类型: the built-in type names; types are erased, so each holds null.
#pragma once
#include "运行时支持库/原生/调用协议.h"

// The prelude (标准库/棠符标准内核) re-exports every row, in this order.
#define 标准库_语言核心_内建类型_各定义(函数, 值, 后算) \
    值(字符串, 空值)                                    \
    值(整数, 空值)                                      \
    值(小数, 空值)                                      \
    值(动态分类值, 空值)                                \
    值(有, 空值)                                        \
    值(爻, 空值)                                        \
    值(元类型, 空值)                                    \
    值(类型, 空值)

namespace 标准库::语言核心::内建类型 {
棠符_声明各定义(标准库_语言核心_内建类型_各定义)
跳转 计算函数(棠符值* 帧);
}
