// Rendering a page of 100,000 nodes: coloured spans of source text, as the site's articles
// hold them.
#include <benchmark/benchmark.h>

#include "拓展库/网页客户端/核心.h"
#include "拓展库/网页客户端/网页测试工具.h"

namespace {

namespace 网页 = 拓展库::网页客户端::核心;

棠符值 页, 页文本;

// 1,000 lines of 100 nodes: a line element holding 33 spans, each with a class and a text
// child and followed by a blank.
void 准备() {
    重启运行时(设置_兆(256));
    棠符_回收后检查 = nullptr;  // the test builds' heap walk is no part of the cost
    std::vector<棠符值> 行们;
    for (int i = 0; i < 1000; i++) {
        std::vector<棠符值> 子;
        for (int j = 0; j < 33; j++) {
            子.push_back(元("span", {文属("class", "引用标识符")}, {字(j % 7 ? "「甲」" : "『a<b & \"c\"』")}));
            子.push_back(字(" "));
        }
        行们.push_back(元("div", {文属("class", "行")}, 子));
    }
    登记定义(页, 元("body", {}, 行们));
    登记定义(页文本, 求值(网页::渲染节点, {页}));
}

void 渲染十万节点(benchmark::State& 状态) {
    准备();
    for (auto _ : 状态) benchmark::DoNotOptimize(求值(网页::渲染节点, {页}));
    状态.SetBytesProcessed(int64_t(状态.iterations() * 文本长度(页文本)));
    状态.counters["节点"] = 1 + 1000 * 100;
}

}  // namespace

BENCHMARK(渲染十万节点)->Unit(benchmark::kMillisecond);
