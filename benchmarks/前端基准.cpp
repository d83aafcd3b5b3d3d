// The front end of one file, from source text to tag-file text, over a generated file of 1 MB
// and of 5 MB (about 20,000 statements): the throughput should not fall with the size. The
// heap starts small and grows as the run needs; its final size is the peak.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "前端支持.h"
#include "测试支持.h"
#include "生成源码.h"

namespace {

棠符值 源码, 路径;

// Definitions with declared function types, lambdas, calls, tuples, strings and numerals,
// comments between statements, and anonymous calls, about 250 bytes a statement.
std::string 生成源码(uint64_t 字节数, uint64_t& 语句数) {
    std::mt19937 随机(2026);
    auto 一串 = [&](uint64_t 长) { return 随机字串(随机, 长); };
    std::string s;
    语句数 = 0;
    for (uint64_t i = 0; s.size() < 字节数; i++) {
        std::string 名 = "「名" + std::to_string(i) + "」";
        switch (i % 3) {
            case 0:
                s += 名 + "乃化「整数」而「整数」也。\n";
                s += 名 + "者会「甲」而" + 名 + "于「甲」与『" + 一串(50 + 随机() % 20) + "「：换行：」』与「12」也。\n";
                语句数 += 2;
                break;
            case 1:
                s += 名 + "即『" + 一串(70) + "』与「三点五」与《《内建爻：阳》》与（「乙」于「丙」）也。";
                s += "「：" + 一串(20 + 随机() % 20) + "：」\n";
                语句数 += 1;
                break;
            default:
                s += "「：" + 一串(10) + "：」" + 名 + "授以「甲」于『" + 一串(60) + "』于「一二」。\n";
                语句数 += 1;
        }
    }
    return s;
}

void 单文件前端(benchmark::State& 状态) {
    重启运行时(设置_兆(16));
    棠符_回收后检查 = nullptr;  // the test builds' heap walk is no part of the cost
    uint64_t 语句数;
    登记定义(源码, 新文本(生成源码(uint64_t(状态.range(0)) << 20, 语句数)));
    登记定义(路径, 新文本("基准。棠"));
    for (auto _ : 状态) {
        棠符值 r = 求值(单文件前端函数(), {路径, 源码});
        if (!爻之(元组项(r, 0))) {
            状态.SkipWithError(文本(元组项(r, 1)).c_str());
            break;
        }
    }
    状态.SetBytesProcessed(int64_t(状态.iterations() * 文本长度(源码)));
    状态.counters["语句数"] = double(语句数);
    状态.counters["堆峰值MB"] = double(当前堆结束 - 当前堆) * sizeof(棠符值) / (1 << 20);
}

}  // namespace

BENCHMARK(单文件前端)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);
