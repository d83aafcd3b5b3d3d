// The parse entry on a corpus of generated statements, with their comments attached, that
// parse, fail in every way, raise from an elaboration or from the precedence relation: what
// it gives (the expression and its tags, or the raised text), the readings it takes, the
// reductions it makes and the counter draws, against tests/fixtures/表达式解析/语句对照.txt,
// which was recorded before the entry's run kept its own forms of tags and calls and stepped
// a lone reading in place. And the entry against the same search run through 所有步骤 with a
// failure callback of the test's own, which gets the stacks in the plain forms, and against a
// search over another operator set, which no table made at start-up answers for.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "拓展库/顺序标识符/顺序标识符.h"
#include "标准库/数据结构/多态列.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.h"
#include "编译器核心/编译数据/操作符/内建操作符/总集.h"
#include "编译器核心/编译数据/操作符/操作符操作.h"
#include "编译器核心/编译数据/语义标记信息.h"
#include "编译器核心/编译步骤/语法分析/注释操作.h"
#include "编译器核心/编译步骤/语法分析/表达式解析.h"
#include "编译器核心/编译步骤/语法分析/词法解析.h"
#include "运行时支持库/原生/引用.h"
#include "表达式解析测试工具.h"
#include "测试支持.h"

namespace 解析 = 编译器核心::编译步骤::语法分析::表达式解析;
namespace 词法 = 编译器核心::编译步骤::语法分析::词法解析;
namespace 注释 = 编译器核心::编译步骤::语法分析::注释操作;
namespace 表示 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树表示;
namespace 操作 = 编译器核心::编译数据::操作符::操作符操作;
namespace 总 = 编译器核心::编译数据::操作符::内建操作符::总集;
namespace 顺序 = 拓展库::顺序标识符::顺序标识符;
using namespace 解析测试;

namespace {

// The records of the corpus: (statement, the record's whole text).
std::vector<std::pair<std::string, std::string>> 读语料() {
    std::ifstream f(QZ_SOURCE_DIR "/tests/fixtures/表达式解析/语句对照.txt", std::ios::binary);
    std::vector<std::pair<std::string, std::string>> 记录们;
    for (std::string 行; std::getline(f, 行);) {
        if (行.rfind("==== ", 0) == 0) 记录们.push_back({行.substr(5), ""});
        if (!记录们.empty()) 记录们.back().second += 行 + "\n";
    }
    return 记录们;
}

// The lexical elements of a statement with its comments attached, or the text raised.
调用结果 元素之(const std::string& 句) {
    调用结果 r = 调用(词法::词法解析顶层, {文(句)});
    if (r.有异常) return r;
    r = 调用(注释::附着语句内部注释, {r.值});
    if (!r.有异常) r.值 = 元组项(r.值, 0);
    return r;
}

std::string 标记文(棠符值 草稿们) {
    std::string 出;
    for (; !是空列(草稿们); 草稿们 = 列尾(草稿们)) {
        棠符值 t = 列头(草稿们);
        出 += std::string(语义标记种类文字表[语义标记种类号之(字段(t, 0)) - 1].文字) + "\t" + 文本(字段(t, 1)) + "\n";
    }
    return 出;
}

std::string 结果文(棠符值& 结果) {
    std::string 标记 = 标记文(元组项(结果, 1));
    return 文本(求值(表示::表达式表示, {元组项(结果, 0)})) + "\n" + 标记;
}

// A record as the corpus holds it: the statement; the readings, reductions and draws; the
// result or "! " and the raised text.
std::string 记录(const std::string& 句) {
    std::string 出 = "==== " + 句 + "\n";
    调用结果 r = 元素之(句);
    if (r.有异常) return 出 + "! " + 文本(r.值) + "\n";
    棠符值& 元素们 = 根(r.值);
    解析::解析计数 起 = 解析::解析统计;
    int64_t 基 = 整数之(求值(顺序::下个序数, {空值}));
    r = 调用(解析::解表达式默认操作符及语义标记, {文("对照。棠"), 元素们});
    解析::解析计数 止 = 解析::解析统计;
    棠符值& 所得 = 根(r.值);
    int64_t 末 = 整数之(求值(顺序::下个序数, {空值}));
    出 += "读法 " + std::to_string(止.读法 - 起.读法) + " 规约 " + std::to_string(止.规约 - 起.规约) + " 序数 " +
         std::to_string(末 - 基 - 1) + "\n";
    if (r.有异常) return 出 + "! " + 文本(所得) + "\n";
    return 出 + 结果文(所得);
}

}  // namespace

// Run from a fresh start, in order, so that every drawn name comes out as it was recorded.
TEST(表达式解析对照, 记录的语料) {
    std::vector<std::pair<std::string, std::string>> 记录们 = 读语料();
    ASSERT_GT(记录们.size(), 500u);
    重启运行时();
    size_t n = 压力测试中() ? 40 : 记录们.size();
    for (size_t i = 0; i < n; i++) ASSERT_EQ(记录(记录们[i].first), 记录们[i].second) << i;
}

namespace {

// message, stack: the stack put in front of the list the reference (capture 0) holds.
棠符_叶_带捕获(记下栈, 2, 1) { 棠符_返回(棠符_写入引用(列缀(棠符_参数(1), 棠符_读取引用(棠符_捕获(0))), 棠符_捕获(0))); }

// What the entry would make of a run of 所有步骤 with the test's callback: its one result, or
// the entry's message from the failed stacks (the last first) or from the results.
std::string 经所有步骤(棠符值& 元素们) {
    棠符值& 记录 = 根(棠符_新建引用(空列));
    棠符值& 待 = 根(列({新元组(空列, 元素们)}));
    调用结果 r = 调用(解析::所有步骤, {文("对照。棠"), 空列, 待, 新闭包(记下栈_首段, 记录)});
    if (r.有异常) return "! " + 文本(r.值);
    棠符值& 结果们 = 根(r.值);
    if (列长度(结果们) == 1) return 结果文(根(列头(结果们)));
    std::string 出 = 是空列(结果们) ? "无法解析，可能的理解：\n" : "多于一个解法：\n", 分隔 = 是空列(结果们) ? "，\n" : "\n";
    // Each item printed from the list read again: a call may move it.
    棠符值& 各项 = 根(是空列(结果们) ? 棠符_读取引用(记录) : 结果们);
    for (uint64_t i = 0, n = 列长度(各项); i < n; i++) {
        棠符值 l = 各项;
        for (uint64_t k = 0; k < i; k++) l = 列尾(l);
        调用结果 印 = 是空列(结果们) ? 调用(操作::栈表示, {列头(l)}) : 调用(表示::表达式表示, {元组项(列头(l), 0)});
        出 += (i ? 分隔 : "") + 文本(印.值);
    }
    return "! " + 出 + "\n输入是：" + 文本(求值(表示::表达式列表示, {元素们}));
}

std::string 经入口(棠符值& 元素们) {
    调用结果 r = 调用(解析::解表达式默认操作符及语义标记, {文("对照。棠"), 元素们});
    return r.有异常 ? "! " + 文本(r.值) : 结果文(根(r.值));
}

}  // namespace

// The same readings, reductions, draws and outcome, from the same counter value.
TEST(表达式解析对照, 入口与所有步骤同) {
    std::vector<std::pair<std::string, std::string>> 记录们 = 读语料();
    size_t n = 压力测试中() ? 40 : 记录们.size();
    for (size_t i = 0; i < n; i++) {
        调用结果 r = 元素之(记录们[i].first);
        if (r.有异常) continue;
        棠符值& 元素们 = 根(r.值);
        棠符值 起数 = 棠符_读取引用(顺序::内部存储);
        解析::解析计数 起 = 解析::解析统计;
        std::string 甲 = 经入口(元素们);
        解析::解析计数 中 = 解析::解析统计;
        棠符值 中数 = 棠符_读取引用(顺序::内部存储);
        棠符_写入引用(起数, 顺序::内部存储);
        std::string 乙 = 经所有步骤(元素们);
        ASSERT_EQ(甲, 乙) << 记录们[i].first;
        EXPECT_EQ(中.读法 - 起.读法, 解析::解析统计.读法 - 中.读法) << 记录们[i].first;
        EXPECT_EQ(中.规约 - 起.规约, 解析::解析统计.规约 - 中.规约) << 记录们[i].first;
        EXPECT_EQ(整数之(中数), 整数之(棠符_读取引用(顺序::内部存储))) << 记录们[i].first;
    }
}

namespace {

constexpr int64_t 标号偏移 = 100000;

// A printed text with the operators' labels (")(label)") less the offset of the copies.
std::string 去偏移(const std::string& 文) {
    static const std::regex 标号(R"(\)\((\d+)\))");
    std::string 出;
    auto 末 = 文.cbegin();
    for (std::sregex_iterator i(文.begin(), 文.end(), 标号), 尽; i != 尽; ++i) {
        出.append(末, (*i)[0].first);
        出 += ")(" + std::to_string(std::stoll((*i)[1].str()) - 标号偏移) + ")";
        末 = (*i)[0].second;
    }
    return 出.append(末, 文.cend());
}

// Copies of the set's operators under other labels, allocated without a collection.
棠符值 副本之(棠符值 集) {
    std::vector<棠符值> 各符;
    for (; !是空列(集); 集 = 列尾(集)) 各符.push_back(列头(集));
    棠符值 副本们 = 空列;
    for (auto i = 各符.rbegin(); i != 各符.rend(); ++i) {
        棠符值 副 = 操作符值(操作符组件们(*i), 整数值(整数之(操作符标号(*i)) + 标号偏移), 操作符阐述(*i), 操作符符名(*i));
        副本们 = 列缀(副, 副本们);
    }
    return 副本们;
}

}  // namespace

// With another operator set in the default set's slot (copies of its operators under other
// labels) the table made at start-up answers for none of them: the search reads them from the
// values and gives the same expressions and texts raised (the labels printed less the
// offset), the tags of the three classes aside (membership is by label). The slot's own value
// is put back.
TEST(表达式解析对照, 另一个操作符集) {
    std::vector<std::pair<std::string, std::string>> 记录们 = 读语料();
    size_t n = 压力测试中() ? 20 : 记录们.size(), 比过 = 0;
    for (size_t i = 0; i < n; i++) {
        调用结果 r = 元素之(记录们[i].first);
        if (r.有异常) continue;
        棠符值& 元素们 = 根(r.值);
        棠符值 起数 = 棠符_读取引用(顺序::内部存储);
        调用结果 甲 = 调用(解析::解表达式默认操作符, {文("对照。棠"), 元素们});
        std::string 甲文 = 甲.有异常 ? "! " + 文本(甲.值) : 文本(求值(表示::表达式表示, {甲.值}));
        棠符_写入引用(起数, 顺序::内部存储);
        // The slots of the ring hold the set and its copies for this round only.
        棠符值& 原 = 根(总::默认操作符);
        总::默认操作符 = 副本之(原);
        调用结果 乙 = 调用(解析::解表达式默认操作符, {文("对照。棠"), 元素们});
        总::默认操作符 = 原;
        std::string 乙文 = 乙.有异常 ? "! " + 去偏移(文本(乙.值)) : 文本(求值(表示::表达式表示, {乙.值}));
        ASSERT_EQ(甲文, 乙文) << 记录们[i].first;
        比过 += !甲.有异常;
    }
    EXPECT_GT(比过, 压力测试中() ? 0u : 200u);
}
