// The lexer over a generated 10 MB source of long strings, comments and identifiers, with the
// statements' single characters and blanks between them.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "编译器核心/编译步骤/语法分析/词法解析.h"
#include "测试支持.h"
#include "生成源码.h"

namespace {

namespace 词法 = 编译器核心::编译步骤::语法分析::词法解析;

棠符值 源码;

std::string 生成源码(uint64_t 字节数) {
    std::mt19937 随机(2024);
    auto 一串 = [&](uint64_t 长) { return 随机字串(随机, 长); };
    std::string s;
    while (s.size() < 字节数) {
        s += "「" + 一串(2 + 随机() % 6) + "」者会「甲」而";
        s += "『" + 一串(200 + 随机() % 400) + "「：换行：」" + 一串(100) + "』";
        s += "也。 「：" + 一串(300 + 随机() % 300) + "\n「：内：」" + 一串(50) + "：」\n";
    }
    return s;
}

void 词法解析十兆(benchmark::State& 状态) {
    重启运行时(设置_兆(1024));
    棠符_回收后检查 = nullptr;  // the test builds' heap walk is no part of the cost
    登记定义(源码, 新文本(生成源码(10u << 20)));
    for (auto _ : 状态) benchmark::DoNotOptimize(求值(词法::词法解析顶层, {源码}));
    状态.SetBytesProcessed(int64_t(状态.iterations() * 文本长度(源码)));
}

}  // namespace

BENCHMARK(词法解析十兆)->Unit(benchmark::kMillisecond);
