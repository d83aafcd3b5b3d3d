// Printing a tag file of 50,000 tags and reading it back: the two steps every source file
// of the site takes.
#include <benchmark/benchmark.h>

#include "拓展库/庚纹工具/庚纹数据结构.h"
#include "拓展库/庚纹工具/庚纹解析.h"
#include "拓展库/庚纹工具/庚纹测试工具.h"

namespace {

namespace 庚纹 = 拓展库::庚纹工具::庚纹数据结构;
using 拓展库::庚纹工具::庚纹解析::庚纹解析;

棠符值 标记文件, 标记文件文本;

void 准备() {
    重启运行时(设置_兆(256));
    棠符_回收后检查 = nullptr;  // the test builds' heap walk is no part of the cost
    登记定义(标记文件, 标记文件值(50000));
    登记定义(标记文件文本, 求值(庚纹::庚纹表示, {标记文件}));
}

void 打印标记文件(benchmark::State& 状态) {
    准备();
    for (auto _ : 状态) benchmark::DoNotOptimize(求值(庚纹::庚纹表示, {标记文件}));
    状态.SetBytesProcessed(int64_t(状态.iterations() * 文本长度(标记文件文本)));
}

void 读回标记文件(benchmark::State& 状态) {
    准备();
    for (auto _ : 状态) benchmark::DoNotOptimize(求值(庚纹解析, {标记文件文本}));
    状态.SetBytesProcessed(int64_t(状态.iterations() * 文本长度(标记文件文本)));
}

void 打印并读回标记文件(benchmark::State& 状态) {
    准备();
    for (auto _ : 状态) benchmark::DoNotOptimize(求值(庚纹解析, {求值(庚纹::庚纹表示, {标记文件})}));
    状态.SetBytesProcessed(int64_t(状态.iterations() * 文本长度(标记文件文本)));
}

}  // namespace

BENCHMARK(打印标记文件)->Unit(benchmark::kMillisecond);
BENCHMARK(读回标记文件)->Unit(benchmark::kMillisecond);
BENCHMARK(打印并读回标记文件)->Unit(benchmark::kMillisecond);
