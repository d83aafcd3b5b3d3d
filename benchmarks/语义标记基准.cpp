// The tag file of 50,000 tags written and read back, as every source file of the site takes.
#include <benchmark/benchmark.h>

#include "标准库/数据结构/多态列.h"
#include "编译器核心/编译数据/语义标记信息.h"
#include "测试支持.h"

namespace {

namespace 标记 = 编译器核心::编译数据::语义标记信息;

棠符值 标记们, 标记文件文本;

// Tags of a source of 80-character lines, one tag per 6 characters.
棠符值 生成标记(int64_t 个数) {
    棠符值 l = 空列;
    for (int64_t i = 个数; i-- > 0;) {
        int64_t 起 = 6 * i, 止 = 起 + 4;
        棠符值 种 = 语义标记种类值(语义标记种类号(1 + i % 语义标记种类数));
        l = 列缀(构造值(构造语义标记号, 种, 整数值(起), 整数值(止), 整数值(起 / 80), 整数值(起 % 80), 整数值(止 / 80),
                        整数值(止 % 80)),
                 l);
    }
    return l;
}

void 准备() {
    重启运行时(设置_兆(256));
    棠符_回收后检查 = nullptr;  // the test builds' heap walk is no part of the cost
    登记定义(标记们, 生成标记(50000));
    登记定义(标记文件文本, 求值(标记::语义标记信息转JSON, {新文本("源码/甲。棠"), 标记们}));
}

void 语义标记写文件(benchmark::State& 状态) {
    准备();
    for (auto _ : 状态) benchmark::DoNotOptimize(求值(标记::语义标记信息转JSON, {新文本("源码/甲。棠"), 标记们}));
    状态.SetBytesProcessed(int64_t(状态.iterations() * 文本长度(标记文件文本)));
}

void 语义标记读文件(benchmark::State& 状态) {
    准备();
    for (auto _ : 状态) benchmark::DoNotOptimize(求值(标记::语义标记信息自JSON, {标记文件文本}));
    状态.SetBytesProcessed(int64_t(状态.iterations() * 文本长度(标记文件文本)));
}

}  // namespace

BENCHMARK(语义标记写文件)->Unit(benchmark::kMillisecond);
BENCHMARK(语义标记读文件)->Unit(benchmark::kMillisecond);
