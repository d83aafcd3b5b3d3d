// Lists of a million elements through a map, a left fold, a reversal and an append, and a
// string dictionary of a million entries built by inserts and searched to its end; the
// figures are per element.
#include <benchmark/benchmark.h>

#include <string>

#include "标准库/数据结构/多态列.h"
#include "标准库/数据结构/字典术.h"
#include "标准库/数据结构/整数操作.h"
#include "测试支持.h"

namespace {

namespace 列 = 标准库::数据结构::多态列;
namespace 典 = 标准库::数据结构::字典术;

constexpr int64_t 元素数 = 1000000;

棠符值 百万列, 百万键, 百万典;

棠符_叶(加一, 1) { 棠符_返回(整数值(整数之(棠符_参数(0)) + 1)); }
棠符_叶(键文本, 1) { 棠符_返回(新文本("键" + std::to_string(整数之(棠符_参数(0))))); }

// dictionary, keys: every key inserted in turn with the value 0, through the protocol.
// Locals: the dictionary, the keys left, scratch.
棠符_函数(逐个插入, 2, 3)
    棠符_局部(0) = 棠符_参数(0);
    棠符_局部(1) = 棠符_参数(1);
    while (!是空列(棠符_局部(1))) {
        棠符_调用(棠符_局部(2), 典::串典插入, 棠符_局部(0));
        棠符_调用(棠符_局部(2), 棠符_局部(2), 列头(棠符_局部(1)));
        棠符_调用(棠符_局部(0), 棠符_局部(2), 整数值(0));
        棠符_局部(1) = 列尾(棠符_局部(1));
    }
    棠符_返回(棠符_局部(0));
棠符_结束

enum class 数据 { 列, 键, 键与字典 };

// Only the data a benchmark uses is live, so that collections copy no more than that.
void 准备(数据 要 = 数据::列) {
    重启运行时(设置_兆(256));
    棠符_回收后检查 = nullptr;  // the test builds' heap walk is no part of the cost
    登记定义(百万列, 空列);
    登记定义(百万键, 空列);
    登记定义(百万典, 典::空串典);
    if (要 == 数据::列) {
        百万列 = 求值(列::打表, {整数值(元素数), 新闭包(加一_首段)});
        return;
    }
    百万键 = 求值(列::打表, {整数值(元素数), 新闭包(键文本_首段)});
    if (要 == 数据::键与字典) 百万典 = 求值(新闭包(逐个插入_首段), {典::空串典, 百万键});
}

void 按元素计(benchmark::State& 状态) { 状态.SetItemsProcessed(int64_t(状态.iterations()) * 元素数); }

void 态射(benchmark::State& 状态) {
    准备();
    for (auto _ : 状态) benchmark::DoNotOptimize(求值(列::态射, {百万列, 新闭包(加一_首段)}));
    按元素计(状态);
}

void 从左折叠(benchmark::State& 状态) {
    准备();
    for (auto _ : 状态) benchmark::DoNotOptimize(求值(列::从左折叠, {标准库::数据结构::整数操作::加, 整数值(0), 百万列}));
    按元素计(状态);
}

void 反转(benchmark::State& 状态) {
    准备();
    for (auto _ : 状态) benchmark::DoNotOptimize(求值(列::反转, {百万列}));
    按元素计(状态);
}

// The first list is copied, the second shared: a million copied cells.
void 附加(benchmark::State& 状态) {
    准备();
    for (auto _ : 状态) benchmark::DoNotOptimize(求值(列::附加, {百万列, 百万列}));
    按元素计(状态);
}

void 串典插入(benchmark::State& 状态) {
    准备(数据::键);
    for (auto _ : 状态) benchmark::DoNotOptimize(求值(新闭包(逐个插入_首段), {典::空串典, 百万键}));
    按元素计(状态);
}

// A key that no entry has: the search compares every entry's key.
void 串典查找(benchmark::State& 状态) {
    准备(数据::键与字典);
    for (auto _ : 状态) benchmark::DoNotOptimize(求值(典::串典查找, {百万典, 棠符_文本("无此键")}));
    按元素计(状态);
}

}  // namespace

BENCHMARK(态射)->Unit(benchmark::kMillisecond);
BENCHMARK(从左折叠)->Unit(benchmark::kMillisecond);
BENCHMARK(反转)->Unit(benchmark::kMillisecond);
BENCHMARK(附加)->Unit(benchmark::kMillisecond);
BENCHMARK(串典插入)->Unit(benchmark::kMillisecond);
BENCHMARK(串典查找)->Unit(benchmark::kMillisecond);
