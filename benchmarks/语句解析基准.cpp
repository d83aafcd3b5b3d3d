// Statements of 1,000 to 100,000 lexical elements through the parse entry, in the shapes whose
// readings share long stacks or nest deeply: a "；" chain, a comma list, a list literal, nested
// brackets, a call chain and nested lambdas; and a list literal that fails at its end with its
// whole stack reported. The cost per element should not grow with the length. Besides the time
// per element: the readings taken from the queue and the reductions per element, and the heap
// bytes each element takes.
#include <benchmark/benchmark.h>

#include <string>

#include "标准库/数据结构/多态列.h"
#include "编译器核心/编译步骤/语法分析/表达式解析.h"
#include "编译器核心/编译步骤/语法分析/词法解析.h"
#include "测试支持.h"

namespace {

namespace 解析 = 编译器核心::编译步骤::语法分析::表达式解析;
namespace 词法 = 编译器核心::编译步骤::语法分析::词法解析;

棠符值 元素们, 文件名;

// A statement of about n elements.
std::string 分号链(int64_t n) {
    std::string s = "「甲」";
    for (int64_t i = 3; i <= n; i += 2) s += "；「甲」";
    return s;
}
std::string 逗号序列(int64_t n) {
    std::string s = "「甲」";
    for (int64_t i = 3; i <= n; i += 2) s += "，「甲」";
    return s;
}
std::string 列字面(int64_t n) {
    std::string s = "「列」【「甲」";
    for (int64_t i = 6; i <= n; i += 2) s += "，「甲」";
    return s + "】";
}
std::string 嵌套括号(int64_t n) {
    std::string 开, 闭;
    for (int64_t i = 3; i <= n; i += 2) 开 += "（", 闭 += "）";
    return 开 + "「甲」" + 闭;
}
std::string 调用链(int64_t n) {
    std::string s = "「甲」者「乙」";
    for (int64_t i = 6; i <= n; i += 2) s += "于「乙」";
    return s + "也";
}
std::string 嵌套会(int64_t n) {
    std::string s;
    for (int64_t i = 4; i <= n; i += 3) s += "会「甲」而";
    return s + "「甲」";
}
// The last items: 「乙」或「丙」，「丁」】, where the comma's reduction of 或 gives nothing.
std::string 末尾失败(int64_t n) { return 列字面(n - 4).substr(0, 列字面(n - 4).size() - 3) + "或「丙」，「丁」】"; }

void 语句解析(benchmark::State& 状态, std::string (*造句)(int64_t)) {
    int64_t n = 状态.range(0);
    重启运行时(设置_兆(256));
    棠符_回收后检查 = nullptr;  // the test builds' heap walk is no part of the cost
    登记定义(元素们, 求值(词法::词法解析顶层, {新文本(造句(n))}));
    登记定义(文件名, 新文本("基准。棠"));
    int64_t 个数 = int64_t(列长度(元素们));
    解析::解析计数 起 = 解析::解析统计;
    uint64_t 槽数 = 0, 计入 = 0;
    for (auto _ : 状态) {
        uint64_t 回收 = 垃圾回收次数;
        棠符值* 前 = 棠符_当前分配指针;
        调用结果 r = 调用(解析::解表达式默认操作符及语义标记, {文件名, 元素们});
        benchmark::DoNotOptimize(r);
        // Counted only when no collection came between.
        if (回收 == 垃圾回收次数) 槽数 += uint64_t(棠符_当前分配指针 - 前), 计入++;
    }
    double 次 = double(状态.iterations()) * double(个数);
    状态.counters["元素"] = double(个数);
    状态.counters["每元素纳秒"] = benchmark::Counter(次 * 1e-9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    状态.counters["每元素读法"] = double(解析::解析统计.读法 - 起.读法) / 次;
    状态.counters["每元素规约"] = double(解析::解析统计.规约 - 起.规约) / 次;
    if (计入) 状态.counters["每元素字节"] = 16.0 * double(槽数) / double(计入) / double(个数);
}

}  // namespace

#define 语句形状(名) \
    BENCHMARK_CAPTURE(语句解析, 名, 名)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)

语句形状(分号链);
语句形状(逗号序列);
语句形状(列字面);
语句形状(嵌套括号);
语句形状(调用链);
语句形状(嵌套会);
语句形状(末尾失败);
