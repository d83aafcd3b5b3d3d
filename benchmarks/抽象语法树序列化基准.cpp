// Cost per node of writing a syntax tree as a 庚纹 value, printing it, reading it back (from
// the value, and from the text through the JSON reader), and of the readable printer; wide
// and deep trees of 10^4 to 10^6 nodes. One untimed call measures what a call allocates
// beside the result's own slots.
#include <benchmark/benchmark.h>

#include "拓展库/庚纹工具/庚纹数据结构.h"
#include "拓展库/庚纹工具/庚纹解析.h"
#include "标准库/数据结构/可选值.h"
#include "标准库/数据结构/多态列.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/序列化总集.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法友好表示方法.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.h"
#include "测试支持.h"

namespace 总集 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::序列化::序列化总集;
namespace 友好 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法友好表示方法;
namespace 庚纹 = 拓展库::庚纹工具::庚纹数据结构;

namespace {

棠符值 树槽, 纹槽, 文槽;

棠符值 节点(节点名称号 k, 棠符值 参数) { return 式节点值(节点名称值(k), 参数); }

// n nodes: a call over n − 1 leaves (nodes without arguments and free variables, half each),
// or a chain of n − 1 元组 nodes and binders over one free variable.
棠符值 宽树(int64_t n) {
    棠符值 参数 = 空列;
    for (int64_t i = 1; i < n; i++) 参数 = 列缀(i % 2 ? 自由变量值(棠符_文本("甲")) : 节点(节点名称号::空缺, 空列), 参数);
    return 节点(节点名称号::函数调用, 参数);
}
棠符值 深树(int64_t n) {
    棠符值 式 = 自由变量值(棠符_文本("甲"));
    for (int64_t i = 1; i < n; i++) 式 = i % 2 ? 节点(节点名称号::元组构造节点, 列缀(式, 空列)) : 绑定值(可无值, 式);
    return 式;
}

void 准备(benchmark::State& 状态, bool 宽) {
    重启运行时(设置_兆(4096));
    棠符_回收后检查 = nullptr;  // the test builds' heap walk is no part of the cost
    int64_t n = 状态.range(0);
    登记定义(树槽, 宽 ? 宽树(n) : 深树(n));
    登记定义(纹槽, 求值(总集::抽象语法序列化, {树槽}));
    登记定义(文槽, 求值(庚纹::庚纹表示, {纹槽}));
}

// Slots that one call allocates, when no collection came in between.
template <typename 调>
void 记分配(benchmark::State& 状态, 调 一次) {
    uint64_t 回收前 = 垃圾回收次数;
    棠符值* 起 = 棠符_当前分配指针;
    一次();
    if (垃圾回收次数 == 回收前) 状态.counters["每节点分配槽"] = double(棠符_当前分配指针 - 起) / double(状态.range(0));
}

void 写出(benchmark::State& 状态, bool 宽) {
    准备(状态, 宽);
    记分配(状态, [] { 求值(总集::抽象语法序列化, {树槽}); });
    for (auto _ : 状态) benchmark::DoNotOptimize(求值(总集::抽象语法序列化, {树槽}));
    状态.SetItemsProcessed(状态.iterations() * 状态.range(0));
}

void 写出并打印(benchmark::State& 状态, bool 宽) {
    准备(状态, 宽);
    for (auto _ : 状态) benchmark::DoNotOptimize(求值(庚纹::庚纹表示, {求值(总集::抽象语法序列化, {树槽})}));
    状态.SetItemsProcessed(状态.iterations() * 状态.range(0));
    状态.counters["文本字节"] = double(文本长度(文槽));
}

void 读回(benchmark::State& 状态, bool 宽) {
    准备(状态, 宽);
    记分配(状态, [] { 求值(总集::抽象语法反序列化, {纹槽}); });
    for (auto _ : 状态) benchmark::DoNotOptimize(求值(总集::抽象语法反序列化, {纹槽}));
    状态.SetItemsProcessed(状态.iterations() * 状态.range(0));
}

void 解析并读回(benchmark::State& 状态, bool 宽) {
    准备(状态, 宽);
    for (auto _ : 状态) {
        benchmark::DoNotOptimize(求值(总集::抽象语法反序列化, {求值(拓展库::庚纹工具::庚纹解析::庚纹解析, {文槽})}));
    }
    状态.SetItemsProcessed(状态.iterations() * 状态.range(0));
}

// Wide trees only: indentation makes deep ones quadratic in their output.
void 友好表示(benchmark::State& 状态) {
    准备(状态, true);
    uint64_t 长度 = 0;
    记分配(状态, [&] { 长度 = 文本长度(求值(友好::抽象语法友好表示顶层, {树槽})); });
    for (auto _ : 状态) benchmark::DoNotOptimize(求值(友好::抽象语法友好表示顶层, {树槽}));
    状态.SetItemsProcessed(状态.iterations() * 状态.range(0));
    状态.counters["文本字节"] = double(长度);
}

}  // namespace

#define 三档 ->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)
BENCHMARK_CAPTURE(写出, 宽, true) 三档;
BENCHMARK_CAPTURE(写出, 深, false) 三档;
BENCHMARK_CAPTURE(写出并打印, 宽, true) 三档;
BENCHMARK_CAPTURE(写出并打印, 深, false) 三档;
BENCHMARK_CAPTURE(读回, 宽, true) 三档;
BENCHMARK_CAPTURE(读回, 深, false) 三档;
BENCHMARK_CAPTURE(解析并读回, 宽, true) 三档;
BENCHMARK_CAPTURE(解析并读回, 深, false) 三档;
BENCHMARK(友好表示) 三档;
