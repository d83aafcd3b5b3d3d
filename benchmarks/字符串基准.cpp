// The string module on a 5 MB text of mixed Chinese and ASCII: splitting into characters,
// counting them, cutting out the middle third by character positions, and joining the
// characters (and the lines) back. Bytes per second count the 5 MB text each round.
#include <benchmark/benchmark.h>

#include "标准库/数据结构/多态列.h"
#include "标准库/数据结构/字符串术.h"
#include "测试支持.h"

namespace {

namespace 串 = 标准库::数据结构::字符串术;

棠符值 源, 字符列, 行列, 三分之一, 三分之二, 换行 = 棠符_文本("\n");

const std::string& 五兆文本() {
    static std::string 文;
    const std::string 片 = "令「甲」为『你好，世界』。 let x = 42; // 注释与 ASCII 混排\n";
    while (文.size() < (5u << 20)) 文 += 片;
    return 文;
}

// A fresh runtime with the default settings holding the text, outside the heap, and only
// what the benchmark reads besides.
void 准备(bool 要字符列 = false, bool 要行列 = false) {
    const std::string& 文 = 五兆文本();
    重启运行时(启动设置{});
    棠符_回收后检查 = nullptr;  // the test builds' heap walk is no part of the cost
    登记定义(源, 静态文本值(文.data(), 文.size()));
    登记定义(字符列, 要字符列 ? 求值(串::串转通字符, {源}) : 空列);
    int64_t 字数 = 整数之(求值(串::串长度, {源}));
    登记定义(三分之一, 整数值(字数 / 3));
    登记定义(三分之二, 整数值(2 * 字数 / 3));
    // The lines without their line feeds, built into a list from the last one back.
    std::vector<std::string_view> 行们;
    for (size_t 起 = 0, 止; 要行列 && 起 < 文.size(); 起 = 止 + 1) {
        止 = 文.find('\n', 起);
        行们.push_back(std::string_view(文).substr(起, 止 - 起));
    }
    登记定义(行列, 空列);
    for (auto i = 行们.rbegin(); i != 行们.rend(); ++i) 行列 = 列缀(静态文本值(i->data(), i->size()), 行列);
}

void 运行(benchmark::State& 状态, 棠符值& 函数, std::initializer_list<棠符值*> 参数) {
    for (auto _ : 状态) {
        std::vector<棠符值> 值;
        for (棠符值* p : 参数) 值.push_back(*p);
        调用结果 r = 值.size() == 1   ? 调用(函数, {值[0]})
                     : 值.size() == 2 ? 调用(函数, {值[0], 值[1]})
                                      : 调用(函数, {值[0], 值[1], 值[2]});
        benchmark::DoNotOptimize(r);
    }
    状态.SetBytesProcessed(int64_t(状态.iterations() * 文本长度(源)));
}

void 拆成字符(benchmark::State& s) {
    准备();
    运行(s, 串::串转通字符, {&源});
}
void 字符个数(benchmark::State& s) {
    准备();
    运行(s, 串::串长度, {&源});
}
void 取中间三分之一(benchmark::State& s) {
    准备();
    运行(s, 串::获取子字符串, {&三分之一, &三分之二, &源});
}
void 字符合并(benchmark::State& s) {
    准备(true);
    运行(s, 串::通字符转串, {&字符列});
}
void 按行间合(benchmark::State& s) {
    准备(false, true);
    运行(s, 串::间合, {&换行, &行列});
}

}  // namespace

BENCHMARK(拆成字符)->Unit(benchmark::kMillisecond);
BENCHMARK(字符个数)->Unit(benchmark::kMillisecond);
BENCHMARK(取中间三分之一)->Unit(benchmark::kMillisecond);
BENCHMARK(字符合并)->Unit(benchmark::kMillisecond);
BENCHMARK(按行间合)->Unit(benchmark::kMillisecond);
