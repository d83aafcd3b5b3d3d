// The side-effect check: every kind at its own and at a wrong argument count, the order in
// which arguments are checked, the binder case, and deep and wide trees.
#include <gtest/gtest.h>

#include "拓展库/顺序标识符/顺序标识符.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/副作用检查.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.h"
#include "测试支持.h"
#include "运行时支持库/原生/文本.h"
#include "语法树测试工具.h"
#include "列测试支持.h"

namespace 检查 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::副作用检查;
namespace 表示 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树表示;
using namespace 语法树测试;

namespace {

std::string 印(棠符值 式) { return 文本(求值(表示::表达式表示, {式})); }

// "阳", "阴", or the text raised.
std::string 查(棠符值 式) {
    调用结果 r = 调用(检查::表达式无副作用, {式});
    if (r.有异常) return 文本(r.值);
    return 爻之(r.值) ? "阳" : "阴";
}

// The message quotes the print as standard error shows source text (the string node holds \x01).
std::string 错文(棠符值 式) { return "未有副作用检查310：" + 可见文字(印(式), 引文字符上限); }

// Which argument positions of a kind hold a binder that the check opens.
bool 开于(uint64_t k, uint64_t i) {
    if (k == 17 || k == 18) return i == 0;
    return (k == 33 || k == 59) && i == 1;
}

// A node of kind k with n arguments: free variables, or binders over one where the kind
// opens its argument.
棠符值 例节点(uint64_t k, uint64_t n) {
    棠符值 参数 = 空列;
    for (uint64_t i = n; i-- > 0;) 参数 = 列缀(开于(k, i) ? 绑("甲", 自("乙")) : 自("乙"), 参数);
    return 式节点值(样例种类(k), 参数);
}

// Per kind: the result at its own argument count, and at one more.
struct 规则例 {
    uint64_t 参数数;
    const char* 本;
    const char* 多一;
};

}  // namespace

TEST(副作用检查, 每种节点) {
    // 错 stands for the error text with the node printed.
    规则例 表[节点名称数 + 1];
    for (uint64_t k = 1; k <= 节点名称数; k++) 表[k] = {0, "错", "错"};
    for (uint64_t k : {12, 13, 14, 40, 46, 47, 52, 85, 87}) 表[k] = {0, "阳", "错"};
    表[1] = {1, "阳", "错"};
    for (uint64_t k : {8, 29}) 表[k] = {2, "阴", "阴"};
    for (uint64_t k : {72, 75, 77, 80}) 表[k] = {1, "阴", "错"};
    for (uint64_t k : {44, 73, 78}) 表[k] = {2, "阴", "错"};
    表[88] = {0, "阴", "错"};
    for (uint64_t k : {4, 37, 38, 39, 55, 56, 57, 58}) 表[k] = {2, "阳", "阳"};
    表[19] = {1, "阳", "阳"};
    for (uint64_t k : {21, 22, 32, 41}) 表[k] = {1, "阳", "错"};
    for (uint64_t k : {17, 18}) 表[k] = {1, "阳", "错"};
    表[16] = {2, "阳", "错"};
    表[59] = {2, "阳", "错"};
    表[33] = {2, "阳", "错"};
    表[35] = {2, "阳", "错"};
    表[24] = {3, "阳", "错"};
    int 错数 = 0;
    for (uint64_t k = 1; k <= 节点名称数; k++) {
        const 规则例& e = 表[k];
        错数 += std::string(e.本) == "错";
        for (auto [n, 期望] : {std::pair{e.参数数, e.本}, std::pair{e.参数数 + 1, e.多一}}) {
            棠符值& 式 = 根(例节点(k, n));
            std::string 结果 = 查(式);
            EXPECT_EQ(结果, std::string(期望) == "错" ? 错文(式) : 期望) << k << " " << 节点名称表[k].名 << " " << n;
        }
    }
    EXPECT_EQ(错数, 50);
    // The kinds that take any number of arguments, and the match's one at least.
    EXPECT_EQ(查(例节点(37, 0)), "阳");
    棠符值& 空匹配 = 根(例节点(19, 0));
    EXPECT_EQ(查(空匹配), 错文(空匹配));
}

TEST(副作用检查, 变量与参数的先后) {
    EXPECT_EQ(查(自("甲")), "阳");
    EXPECT_EQ(查(变(1)), "未有副作用检查310：1");
    // A call's arguments are never looked at.
    EXPECT_EQ(查(节(节点名称号::函数调用, {变(1), 绑(nullptr, 变(1)), 节(节点名称号::空缺)})), "阴");
    // Every argument of a tuple and both of a sequence are checked: the error after a 阴 counts.
    EXPECT_EQ(查(节(节点名称号::元组构造节点, {节(节点名称号::函数调用), 变(2)})), "未有副作用检查310：2");
    EXPECT_EQ(查(节(节点名称号::顺序执行节点, {节(节点名称号::函数调用), 变(3)})), "未有副作用检查310：3");
    EXPECT_EQ(查(节(节点名称号::元组构造节点, {自("甲"), 节(节点名称号::函数调用)})), "阴");
    // A two-way branch stops at its first 阴.
    EXPECT_EQ(查(节(节点名称号::爻分支节点, {节(节点名称号::函数调用), 变(1), 变(2)})), "阴");
    EXPECT_EQ(查(节(节点名称号::爻分支节点, {自("甲"), 节(节点名称号::函数调用), 变(2)})), "阴");
    EXPECT_EQ(查(节(节点名称号::爻分支节点, {自("甲"), 自("乙"), 变(2)})), "未有副作用检查310：2");
    // A local definition whose value has one is not opened: its scope is no binder here.
    EXPECT_EQ(查(节(节点名称号::内联虑, {节(节点名称号::函数调用), 变(1)})), "阴");
    // The first error ends the check.
    EXPECT_EQ(查(节(节点名称号::元组构造节点, {变(4), 变(5)})), "未有副作用检查310：4");
    // Nested rules: the inner branch's 阴 is one result among the tuple's.
    EXPECT_EQ(查(节(节点名称号::元组构造节点, {节(节点名称号::爻分支节点, {节(节点名称号::函数调用), 变(1), 变(1)}),
                                               自("甲")})),
              "阴");
    棠符值& 两参 = 根(节(种(节点名称号::拉姆达抽象, 形(参数形式号::显式)), {自("甲"), 自("乙")}));
    EXPECT_EQ(查(两参), "未有副作用检查310：λ[「 甲 」；「 乙 」]");
}

// The binder case writes its line on standard output, then raises.
TEST(副作用检查, 遇到绑定) {
    子进程结果 r = 在子进程中运行([] {
        调用结果 c = 调用(检查::表达式无副作用, {节(节点名称号::元组构造节点, {自("甲"), 绑(nullptr, 自("甲"))})});
        std::fprintf(stderr, "%d %s", c.有异常, 文本(c.值).c_str());
    });
    EXPECT_EQ(r.标准输出, "「发生事故」60\n");
    EXPECT_EQ(r.标准错误, "1 不应当出现绑定");
}

// Opening draws from the counter only where the rules reach a binder.
TEST(副作用检查, 打开绑定的计数) {
    namespace 标识 = 拓展库::顺序标识符::顺序标识符;
    struct 例 {
        std::function<棠符值()> 式;
        const char* 结果;
        int64_t 抽取;
    } 表[] = {
        {[] { return 节(节点名称号::内联虑, {自("甲"), 绑(nullptr, 变(1))}); }, "阳", 1},
        {[] { return 节(节点名称号::内联虑, {节(节点名称号::函数调用), 绑(nullptr, 变(1))}); }, "阴", 0},
        {[] { return 节(节点名称号::内联虑, {自("甲"), 绑("乙", 节(节点名称号::函数调用))}); }, "阴", 0},
        {[] { return 节(节点名称号::递归节点, {变(9), 绑(nullptr, 绑(nullptr, 变(1)))}); }, "不应当出现绑定", 1},
        {[] { return 节(节点名称号::变量模式匹配分支, {绑(nullptr, 节(节点名称号::内联虑, {自("x"), 绑(nullptr, 自("y"))}))}); },
         "阳", 2},
        {[] { return 节(节点名称号::内联虑, {自("甲"), 自("乙")}); }, "23不可解构非绑定式：「 乙 」", 0},
    };
    for (const 例& e : 表) {
        子进程结果 r = 在子进程中运行([&] {
            int64_t 前 = 标识::抽取序数();
            std::string 结果 = 查(e.式());
            std::fprintf(stderr, "%s %lld", 结果.c_str(), (long long)(标识::抽取序数() - 前 - 1));
        });
        EXPECT_EQ(r.标准错误, std::string(e.结果) + " " + std::to_string(e.抽取));
    }
}

TEST(副作用检查, 深树与宽树) {
    重启运行时();  // an empty heap for trees built in C++, where nothing collects
    int64_t n = 深树规模();
    棠符值 式 = 自("甲");
    for (int64_t i = 0; i < n; i++) {
        式 = i % 2 ? 节(节点名称号::元组构造节点, {自("乙"), 式}) : 节(种(节点名称号::结构投影, 文("域")), {式});
    }
    棠符值& 深 = 根(式);
    EXPECT_EQ(查(深), "阳");
    棠符值 参数 = 空列;
    for (int64_t i = 0; i < n; i++) 参数 = 列缀(i == 0 ? 节(节点名称号::函数调用) : 自("乙"), 参数);
    EXPECT_EQ(查(式节点值(节点名称值(节点名称号::元组构造节点), 参数)), "阴");
}

TEST(副作用检查, 启动时按声明顺序登记) {
    using namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::副作用检查;
    棠符_检查登记顺序("编译器核心/编译数据/抽象绑定树结构/抽象语法树/副作用检查",
                      编译器核心_编译数据_抽象绑定树结构_抽象语法树_副作用检查_各定义);
}
