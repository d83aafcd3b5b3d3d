// 编译器核心/编译步骤/语法分析/表达式解析: the shift-reduce mixfix expression parser, which follows
// every reading of a statement over the default operator set and accepts exactly one.
#pragma once
#include <cstdint>

#include "运行时支持库/原生/调用协议.h"

namespace 编译器核心::编译步骤::语法分析::表达式解析 {
extern 棠符值 操作符在集合中, 结构操作符们, 类型操作符们, 控制操作符们, 操作符标记种类, 规约组件语义标记,
    匹配组件获取参数, 进行一次栈尾规约, 进行操作符规约, 移位或规约一步, 单一步骤, 所有步骤, 进行解析及语义标记,
    进行解析, 解表达式, 解表达式默认操作符, 解表达式默认操作符及语义标记;
跳转 计算函数(棠符值* 帧);

// Counts kept for the benchmarks since start-up: readings taken from the queue, and stacks
// made by a reduction.
struct 解析计数 {
    uint64_t 读法;
    uint64_t 规约;
};
extern 解析计数 解析统计;
}  // namespace 编译器核心::编译步骤::语法分析::表达式解析
