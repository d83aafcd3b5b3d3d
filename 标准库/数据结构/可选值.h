// 标准库/数据结构/可选值: the optional value 或可有, with 可有 (one field 物) and 可无.
#pragma once
#include "运行时支持库/原生/代码层.h"

// The prelude (标准库/棠符标准内核) re-exports every row, in this order.
#define 标准库_数据结构_可选值_各定义(函数, 值, 后算) \
    函数(或可有)                                      \
    值(可有, 或可有)                                  \
    值(可无, 可无值)                                  \
    函数(获取可有内容)                                \
    函数(可有态射)                                    \
    函数(有吗)                                        \
    函数(可选值相等)

namespace 标准库::数据结构::可选值 {
棠符_声明各定义(标准库_数据结构_可选值_各定义)
跳转 计算函数(棠符值* 帧);
}

// Optional values as module code builds and reads them: 可有 is constructor 1 with its one
// field 物, 可无 is constructor 2.
enum 可选构造号 : uint64_t { 可有号 = 1, 可无号 = 2 };
inline 棠符值 可有值(棠符值 物) { return 构造值(可有号, 物); }
constexpr 棠符值 可无值 = 无字段构造值(可无号);
// Which constructor a value is, or 0 for a value of another shape (a missing case of a match).
inline uint64_t 可选构造之(棠符值 v) {
    if (!是(v, 种类::构造器)) return 0;
    if (构造号之(v) == 可有号 && 字段数之(v) == 1) return 可有号;
    if (构造号之(v) == 可无号 && 字段数之(v) == 0) return 可无号;
    return 0;
}
