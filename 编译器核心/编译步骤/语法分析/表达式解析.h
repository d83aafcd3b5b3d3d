// 编译器核心/编译步骤/语法分析/表达式解析: the shift-reduce mixfix expression parser, which follows
// every reading of a statement over the default operator set and accepts exactly one.
#pragma once
#include <cstdint>

#include "运行时支持库/原生/调用协议.h"

// The tag classes, then the search and the parse entries; last the parser's own slots: the
// null results of storing the two entries into their late-binding cells, the three class
// lists as they were at start-up, and the tag of every keyword component of the default set.
#define 编译器核心_编译步骤_语法分析_表达式解析_各定义(函数, 值, 后算)                              \
    函数(操作符在集合中)                                                                            \
    值(结构操作符们, 结构类())                                                                      \
    值(类型操作符们, 类型类())                                                                      \
    值(控制操作符们, 控制类())                                                                      \
    函数(操作符标记种类)                                                                            \
    函数(规约组件语义标记)                                                                          \
    函数(匹配组件获取参数)                                                                          \
    函数(进行一次栈尾规约)                                                                          \
    函数(进行操作符规约)                                                                            \
    函数(移位或规约一步)                                                                            \
    函数(单一步骤)                                                                                  \
    函数(所有步骤)                                                                                  \
    函数(进行解析及语义标记)                                                                        \
    函数(进行解析)                                                                                  \
    函数(解表达式)                                                                                  \
    函数(解表达式默认操作符)                                                                        \
    函数(解表达式默认操作符及语义标记)                                                              \
    值(解表达式存入, 棠符_写入引用(解表达式, 函数合集::解表达式引用))                               \
    值(解表达式默认操作符存入, 棠符_写入引用(解表达式默认操作符, 函数合集::解表达式默认操作符引用)) \
    值(结构类原值, 结构操作符们)                                                                    \
    值(类型类原值, 类型操作符们)                                                                    \
    值(控制类原值, 控制操作符们)                                                                    \
    后算(关键词标记表)

namespace 编译器核心::编译步骤::语法分析::表达式解析 {
棠符_声明各定义(编译器核心_编译步骤_语法分析_表达式解析_各定义)
跳转 计算函数(棠符值* 帧);

// Counts kept for the benchmarks since start-up: readings taken from the queue, and stacks
// made by a reduction.
struct 解析计数 {
    uint64_t 读法;
    uint64_t 规约;
};
extern 解析计数 解析统计;
}  // namespace 编译器核心::编译步骤::语法分析::表达式解析
