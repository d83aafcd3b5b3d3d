// Cost of the syntax-tree operations that parsing calls all the time: attaching a
// statement's comments (and printing the result), reading numerals, building binders over
// fresh names and extending calls.
#include <benchmark/benchmark.h>

#include <string>

#include "标准库/数据结构/多态列.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树基础操作.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树方法.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.h"
#include "编译器核心/编译步骤/语法分析/整数小数解析.h"
#include "编译器核心/编译步骤/语法分析/注释操作.h"
#include "测试支持.h"

namespace 基础 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树基础操作;
namespace 方法 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树方法;
namespace 表示 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树表示;
namespace 解析 = 编译器核心::编译步骤::语法分析::整数小数解析;
namespace 注释 = 编译器核心::编译步骤::语法分析::注释操作;

namespace {

棠符值 句槽, 值槽, 循环槽, 调用槽;

棠符值 注(const char* 文字, 注释方向号 向) {
    return 式节点值(节点名称值(节点名称号::词法注释节点, 新文本(文字), 无字段构造值(uint64_t(向))), 空列);
}

// n elements, identifiers and characters in turn, every tenth a comment, leading and trailing
// in turn: the statement of the tests, without comments at its ends.
棠符值 语句(int64_t n) {
    棠符值 句 = 空列;
    for (int64_t i = n; i-- > 0;) {
        棠符值 e;
        if (i % 10 == 9 && i + 1 < n) {
            e = 注("注", (i / 10) % 2 ? 注释方向号::后置注释 : 注释方向号::前置注释);
        } else if (i % 2) {
            e = 式节点值(节点名称值(节点名称号::具体字符节点, 新文本("之")), 空列);
        } else {
            e = 自由变量值(新文本("甲"));
        }
        句 = 列缀(e, 句);
    }
    return 句;
}

// The attachment alone, then followed by the print of its elements. One untimed call measures
// the slots a call allocates, when it ran without a collection.
void 附着(benchmark::State& 状态, bool 也表示) {
    重启运行时(设置_兆(2048));
    int64_t n = 状态.range(0);
    登记定义(句槽, 语句(n));
    登记定义(值槽, 空值);
    uint64_t 回收前 = 垃圾回收次数;
    棠符值* 起 = 棠符_当前分配指针;
    值槽 = 求值(注释::附着语句内部注释, {句槽});
    if (垃圾回收次数 == 回收前) 状态.counters["每元素分配槽"] = double(棠符_当前分配指针 - 起) / double(n);
    for (auto _ : 状态) {
        值槽 = 求值(注释::附着语句内部注释, {句槽});
        if (也表示) benchmark::DoNotOptimize(求值(表示::表达式列表示, {元组项(值槽, 0)}));
    }
    状态.SetItemsProcessed(状态.iterations() * n);
}

// n calls of a function of the list's next element, over the list in turn; (function, list, n).
棠符_函数(逐个调用, 3, 2)
    棠符_局部(1) = 棠符_参数(1);
    for (棠符_局部(0) = 整数值(0); 整数之(棠符_局部(0)) < 整数之(棠符_参数(2));
         棠符_局部(0) = 整数值(整数之(棠符_局部(0)) + 1)) {
        if (是空列(棠符_局部(1))) 棠符_局部(1) = 棠符_参数(1);
        棠符_调用(帧[结果槽], 棠符_参数(0), 列头(棠符_局部(1)));
        棠符_局部(1) = 列尾(棠符_局部(1));
    }
    棠符_返回(空值);
棠符_结束

constexpr int64_t 轮数 = 1000000;

void 逐个(benchmark::State& 状态, 棠符值 函数, 棠符值 各参数) {
    登记定义(值槽, 函数);
    登记定义(句槽, 各参数);
    登记定义(循环槽, 新闭包(逐个调用_首段));
    for (auto _ : 状态) 求值(循环槽, {值槽, 句槽, 整数值(轮数)});
    状态.SetItemsProcessed(状态.iterations() * 轮数);
}

// Identifiers as they come: names, ASCII and Chinese integers, decimals.
void 尝试解析字符串为数字(benchmark::State& 状态) {
    重启运行时(设置_兆(64));
    棠符值 各 = 空列;
    for (const char* 文字 : {"甲", "列表长度", "42", "三点一四", "0.5", "一二三四五六", "x1", "9223372036854775807"})
        各 = 列缀(新文本(文字), 各);
    逐个(状态, 解析::尝试解析字符串为数字, 各);
}

// 构造抽象 with the prefix already applied, as an elaboration's closure holds it; the builder
// makes 元组[「 name 」；「 乙 」].
棠符_叶(小体, 1) {
    棠符_返回(式节点值(节点名称值(节点名称号::元组构造节点),
                       列缀(自由变量值(棠符_参数(0)), 列缀(自由变量值(棠符_文本("乙")), 空列))));
}

void 构造抽象(benchmark::State& 状态) {
    重启运行时(设置_兆(64));
    棠符值 附左 = 求值(基础::构造抽象, {棠符_文本("附左")});
    逐个(状态, 附左, 列缀(新闭包(小体_首段), 空列));
}

// One more explicit argument for a call of k arguments: the spine is copied, so it grows with
// k.
void 添加函数调用参数(benchmark::State& 状态) {
    重启运行时(设置_兆(64));
    登记定义(调用槽, 自由变量值(棠符_文本("函")));
    for (int64_t i = 0; i < 状态.range(0); i++)
        调用槽 = 求值(方法::添加函数调用参数, {调用槽, 无字段构造值(2), 自由变量值(棠符_文本("参"))});
    棠符值 加 = 求值(方法::添加函数调用参数, {调用槽, 无字段构造值(2)});
    逐个(状态, 加, 列缀(自由变量值(棠符_文本("新")), 空列));
}

}  // namespace

BENCHMARK_CAPTURE(附着, 仅附着, false)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(附着, 附着并表示, true)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(尝试解析字符串为数字);
BENCHMARK(构造抽象);
BENCHMARK(添加函数调用参数)->Arg(1)->Arg(8)->Arg(64);
