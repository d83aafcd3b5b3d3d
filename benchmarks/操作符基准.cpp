// The operator model as the parser uses it: a precedence look-up (known forms from the table,
// unknown texts through the rows), keyword matching at one position over the default set's
// two keyword lists (through the first-character index, and walked as an equal copy), and the
// elaboration of a list literal of 10,000 items.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "标准库/数据结构/多态列.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.h"
#include "编译器核心/编译数据/操作符/内建操作符/内建操作符对象定义.h"
#include "编译器核心/编译数据/操作符/内建操作符/总集.h"
#include "编译器核心/编译数据/操作符/内建操作符/文言符集.h"
#include "编译器核心/编译数据/操作符/操作符操作.h"
#include "编译器核心/编译数据/操作符/操作符数据结构.h"
#include "编译器核心/编译步骤/语法分析/表达式解析输入分析.h"
#include "编译器核心/编译步骤/语法分析/词法解析.h"
#include "测试支持.h"

namespace 符集 = 编译器核心::编译数据::操作符::内建操作符::文言符集;
namespace 对象 = 编译器核心::编译数据::操作符::内建操作符::内建操作符对象定义;
namespace 总 = 编译器核心::编译数据::操作符::内建操作符::总集;
namespace 操作 = 编译器核心::编译数据::操作符::操作符操作;
namespace 分析 = 编译器核心::编译步骤::语法分析::表达式解析输入分析;
namespace 词法 = 编译器核心::编译步骤::语法分析::词法解析;

namespace {

constexpr int64_t 轮数 = 100000;

棠符值 甲槽, 乙槽, 丙槽, 循环槽;

// (function, first argument, second argument, n): the function applied n times, one argument
// at a time, as the parser applies it.
棠符_函数(两参循环, 4, 2)
    for (棠符_局部(0) = 整数值(0); 整数之(棠符_局部(0)) < 整数之(棠符_参数(3));
         棠符_局部(0) = 整数值(整数之(棠符_局部(0)) + 1)) {
        棠符_调用(棠符_局部(1), 棠符_参数(0), 棠符_参数(1));
        棠符_调用(帧[结果槽], 棠符_局部(1), 棠符_参数(2));
    }
    棠符_返回(空值);
棠符_结束

void 准备() {
    重启运行时(设置_兆(256));
    棠符_回收后检查 = nullptr;  // the test builds' heap walk is no part of the cost
    for (棠符值* 槽 : {&甲槽, &乙槽, &丙槽}) 登记定义(*槽, 空值);
    登记定义(循环槽, 新闭包(两参循环_首段));
}

// The forms are heap texts, as the parser reads them from operators made at start-up.
void 优先级关系(benchmark::State& 状态, const char* 顶, const char* 入) {
    准备();
    甲槽 = 新文本(顶);
    乙槽 = 新文本(入);
    for (auto _ : 状态) 求值(循环槽, {符集::文言优先级关系, 甲槽, 乙槽, 整数值(轮数)});
    状态.SetItemsProcessed(状态.iterations() * 轮数);
}

void 优先级查表(benchmark::State& 状态) {
    准备();
    std::string 顶 = "〇于〇", 入 = "〇之〇";
    for (auto _ : 状态) benchmark::DoNotOptimize(符集::优先级查表(顶, 入));
}

// At the head of the lexed source, with the cached list itself or with an equal copy of it.
void 关键词匹配(benchmark::State& 状态, const char* 源, bool 开始, bool 用索引) {
    准备();
    甲槽 = 求值(词法::词法解析顶层, {新文本(源)});
    乙槽 = 开始 ? 求值(操作::获取所有开始关键词, {总::默认操作符})
                : 求值(操作::获取所有继续关键词, {整数值(1), 总::默认操作符});
    if (!用索引) {
        std::vector<棠符值> 项;
        for (棠符值 l = 乙槽; !是空列(l); l = 列尾(l)) 项.push_back(列头(l));
        乙槽 = 空列;
        for (auto i = 项.rbegin(); i != 项.rend(); ++i) 乙槽 = 列缀(*i, 乙槽);
    }
    丙槽 = 求值(分析::匹配操作符字符随后合并栈素, {空列});
    for (auto _ : 状态) 求值(循环槽, {丙槽, 甲槽, 乙槽, 整数值(轮数)});
    状态.SetItemsProcessed(状态.iterations() * 轮数);
}

// 列【…】 over a comma list of n items, elaborated by 〇【〇】.
void 列字面量(benchmark::State& 状态) {
    准备();
    int64_t n = 状态.range(0);
    棠符值 项们 = 空列;
    for (int64_t i = 0; i < n; i++) 项们 = 列缀(自由变量值(棠符_文本("甲")), 项们);
    甲槽 = 列缀(自由变量值(棠符_文本("列")), 列缀(式节点值(节点名称值(节点名称号::逗号序列节点), 项们), 空列));
    乙槽 = 操作符阐述(对象::通用序列非空操作符);
    for (auto _ : 状态) benchmark::DoNotOptimize(求值(乙槽, {棠符_文本("甲。棠"), 甲槽}));
    状态.SetItemsProcessed(状态.iterations() * n);
}

}  // namespace

BENCHMARK_CAPTURE(优先级关系, 已知符名, "〇于〇", "〇之〇");
BENCHMARK_CAPTURE(优先级关系, 未知符名, "〇未知〇", "〇于〇");
BENCHMARK(优先级查表);
BENCHMARK_CAPTURE(关键词匹配, 开始关键词_索引, "化「甲」而「乙」", true, true);
BENCHMARK_CAPTURE(关键词匹配, 开始关键词_逐个, "化「甲」而「乙」", true, false);
BENCHMARK_CAPTURE(关键词匹配, 继续关键词_索引, "于「甲」", false, true);
BENCHMARK_CAPTURE(关键词匹配, 继续关键词_逐个, "于「甲」", false, false);
BENCHMARK(列字面量)->Arg(10000)->Unit(benchmark::kMillisecond);
