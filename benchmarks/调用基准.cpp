// Cost of a call and return, a tail call, and allocation with collection.
#include <benchmark/benchmark.h>

#include "测试支持.h"

namespace {

constexpr int64_t 轮数 = 1000000;

棠符值 恒等, 调用循环, 尾倒数, 存活数据;

棠符_叶(恒等, 1) { 棠符_返回(棠符_参数(0)); }

// n calls of 恒等, each a call and a return.
棠符_函数(调用循环, 1, 1)
    棠符_局部(0) = 整数值(0);
    while (整数之(棠符_局部(0)) < 整数之(棠符_参数(0))) {
        棠符_调用(帧[结果槽], 恒等, 棠符_局部(0));
        棠符_局部(0) = 整数值(整数之(棠符_局部(0)) + 1);
    }
    棠符_返回(棠符_局部(0));
棠符_结束

棠符_叶(尾倒数, 1) {
    if (整数之(棠符_参数(0)) == 0) 棠符_返回(空值);
    棠符_尾调用(尾倒数, 整数值(整数之(棠符_参数(0)) - 1));
}

// n allocations of a pair, each followed by a safe point; the counter lives in local 0.
棠符_叶(分配循环, 1) {
    棠符_叶局部(2);
    for (棠符_局部(0) = 整数值(0); 整数之(棠符_局部(0)) < 整数之(棠符_参数(0));
         棠符_局部(0) = 整数值(整数之(棠符_局部(0)) + 1)) {
        棠符_局部(1) = 新元组(棠符_局部(0), 棠符_局部(0));
        棠符_本帧回收检查();
    }
    棠符_返回(棠符_局部(1));
}

void 准备(uint64_t 存活元素 = 0) {
    重启运行时(设置_兆(64), 0);
    登记定义(恒等, 新闭包(恒等_首段));
    登记定义(调用循环, 新闭包(调用循环_首段));
    登记定义(尾倒数, 新闭包(尾倒数_首段));
    登记定义(存活数据, 无字段构造值(1));
    for (uint64_t i = 0; i < 存活元素; i++) 存活数据 = 构造值(2, 整数值(int64_t(i)), 存活数据);
}

void 运行(benchmark::State& 状态, 棠符值& 函数) {
    for (auto _ : 状态) benchmark::DoNotOptimize(求值(函数, {整数值(轮数)}));
    状态.SetItemsProcessed(状态.iterations() * 轮数);
}

void 调用与返回(benchmark::State& 状态) {
    准备();
    运行(状态, 调用循环);
}

void 尾调用(benchmark::State& 状态) {
    准备();
    运行(状态, 尾倒数);
}

// Allocation of one pair per round in a 64 MiB heap, with the given number of list cells
// kept live across every collection.
void 分配与回收(benchmark::State& 状态) {
    准备(uint64_t(状态.range(0)));
    for (auto _ : 状态) benchmark::DoNotOptimize(求值(新闭包(分配循环_首段), {整数值(轮数)}));
    状态.SetItemsProcessed(状态.iterations() * 轮数);
    状态.counters["回收次数"] = double(垃圾回收次数);
}

}  // namespace

BENCHMARK(调用与返回);
BENCHMARK(尾调用);
BENCHMARK(分配与回收)->Arg(0)->Arg(100000)->Arg(1000000);

int main(int 参数数量, char** 参数值) {
    benchmark::Initialize(&参数数量, 参数值);
    benchmark::RunSpecifiedBenchmarks();
}
