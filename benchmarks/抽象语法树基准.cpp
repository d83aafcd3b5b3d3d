// Cost of printing and of abstracting a syntax tree per node, wide and deep, and of a disabled
// debug gate per call.
#include <benchmark/benchmark.h>

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树基础操作.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.h"
#include "标准库/数据结构/多态列.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.h"
#include "编译器核心/编译数据/编译配置/编译期输出.h"
#include "测试支持.h"

namespace 基础 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树基础操作;
namespace 表示 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树表示;
namespace 输出 = 编译器核心::编译数据::编译配置::编译期输出;

namespace {

棠符值 树槽, 循环槽, 门槽;

棠符值 甲() { return 自由变量值(棠符_文本("甲")); }
棠符值 元组(棠符值 参数) { return 式节点值(节点名称值(节点名称号::元组构造节点), 参数); }

// n + 1 nodes: one 元组 over n free variables 甲, or a chain of n 元组 over one.
棠符值 宽树(int64_t n) {
    棠符值 参数 = 空列;
    for (int64_t i = 0; i < n; i++) 参数 = 列缀(甲(), 参数);
    return 元组(参数);
}

棠符值 深树(int64_t n) {
    棠符值 式 = 甲();
    for (int64_t i = 0; i < n; i++) 式 = 元组(列缀(式, 空列));
    return 式;
}

棠符值& 准备(benchmark::State& 状态, bool 宽) {
    重启运行时(设置_兆(1024));
    int64_t n = 状态.range(0);
    登记定义(树槽, 宽 ? 宽树(n) : 深树(n));
    return 树槽;
}

void 表达式表示(benchmark::State& 状态, bool 宽) {
    棠符值& 树 = 准备(状态, 宽);
    uint64_t 长度 = 0;
    for (auto _ : 状态) 长度 = 文本长度(求值(表示::表达式表示, {树}));
    状态.SetItemsProcessed(状态.iterations() * (状态.range(0) + 1));
    状态.counters["文本字节"] = double(长度);
}

// Every free variable is the name, so the whole tree is rebuilt. One untimed call measures
// what a call allocates (the result and the harness's seven slots) beside the result's size:
// 2 slots per node, 2 per list cell, 1 per bound variable, 3 for the new binder.
void 进行抽象(benchmark::State& 状态, bool 宽) {
    棠符值& 树 = 准备(状态, 宽);
    uint64_t 回收前 = 垃圾回收次数;
    棠符值* 起 = 棠符_当前分配指针;
    求值(基础::进行抽象, {棠符_文本("甲"), 树});
    if (垃圾回收次数 == 回收前) 状态.counters["每次分配槽"] = double(棠符_当前分配指针 - 起);
    int64_t n = 状态.range(0);
    状态.counters["结果槽"] = double(宽 ? 3 * n + 2 + 3 : 4 * n + 1 + 3);
    for (auto _ : 状态) benchmark::DoNotOptimize(求值(基础::进行抽象, {棠符_文本("甲"), 树}));
    状态.SetItemsProcessed(状态.iterations() * (状态.range(0) + 1));
}

// n calls of a gate with a message function that must not run; (gate, message function, n).
棠符_叶(不该运行, 1) { 棠符_抛出(棠符_文本("不该运行")); }

棠符_函数(门循环, 3, 1)
    for (棠符_局部(0) = 整数值(0); 整数之(棠符_局部(0)) < 整数之(棠符_参数(2));
         棠符_局部(0) = 整数值(整数之(棠符_局部(0)) + 1)) {
        棠符_调用(帧[结果槽], 棠符_参数(0), 棠符_参数(1));
    }
    棠符_返回(空值);
棠符_结束

constexpr int64_t 门轮数 = 1000000;

void 门(benchmark::State& 状态, 棠符值 门函数) {
    登记定义(门槽, 门函数);
    登记定义(循环槽, 新闭包(门循环_首段));
    for (auto _ : 状态) 求值(循环槽, {门槽, 新闭包(不该运行_首段), 整数值(门轮数)});
    状态.SetItemsProcessed(状态.iterations() * 门轮数);
}

void 关闭的级别门(benchmark::State& 状态) {
    重启运行时(设置_兆(64));
    门(状态, 输出::非常详细调试打印行);
}

// The identifier already applied, as a caller that keeps the partial application does.
void 关闭的标识符门(benchmark::State& 状态) {
    重启运行时(设置_兆(64));
    门(状态, 求值(输出::编译调试打印行, {棠符_文本("log_print_tree")}));
}

// The loop alone: the same calls of a function that returns at once.
棠符_叶(空函数, 1) { 棠符_返回(空值); }
void 空调用(benchmark::State& 状态) {
    重启运行时(设置_兆(64));
    门(状态, 新闭包(空函数_首段));
}

}  // namespace

BENCHMARK_CAPTURE(表达式表示, 宽, true)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(表达式表示, 深, false)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(进行抽象, 宽, true)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(进行抽象, 深, false)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(关闭的级别门);
BENCHMARK(关闭的标识符门);
BENCHMARK(空调用);
