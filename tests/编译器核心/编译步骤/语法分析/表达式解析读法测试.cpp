// Parsing over all readings and the parse entries: pushing elements with the reductions they
// force, one step of a reading, the first-in first-out run with its failure reports, the
// messages of the entries, their debug lines and the counter draws of dead readings.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "拓展库/顺序标识符/顺序标识符.h"
#include "标准库/数据结构/多态列.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.h"
#include "编译器核心/编译数据/编译配置/全局配置.h"
#include "编译器核心/编译步骤/语法分析/表达式解析.h"
#include "运行时支持库/原生/引用.h"
#include "表达式解析测试工具.h"
#include "测试支持.h"

namespace 解析 = 编译器核心::编译步骤::语法分析::表达式解析;
namespace 配置 = 编译器核心::编译数据::编译配置::全局配置;
namespace 表示 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树表示;
namespace 顺序 = 拓展库::顺序标识符::顺序标识符;
using namespace 解析测试;

namespace {

using 造 = std::function<棠符值()>;

棠符值 栈(std::initializer_list<棠符值> 顶先) { return 列(顶先); }

// message, stack: the pair put in front of the list held by the reference (capture 0).
棠符_叶_带捕获(记下, 2, 1) {
    棠符_返回(棠符_写入引用(列缀(新元组(棠符_参数(0), 棠符_参数(1)), 棠符_读取引用(棠符_捕获(0))), 棠符_捕获(0)));
}

// A failure callback and the reports it has received, in order.
struct 记录器 {
    棠符值& 记录 = 根(棠符_新建引用(空列));
    棠符值& 回调 = 根(新闭包(记下_首段, 记录));
    std::string 文() const {
        std::vector<std::string> 各条;
        for (棠符值 l = 棠符_读取引用(记录); !是空列(l); l = 列尾(l)) {
            各条.push_back(文本(元组项(列头(l), 0)) + " " + 栈文(元组项(列头(l), 1)) + "\n");
        }
        std::string 出;
        for (auto i = 各条.rbegin(); i != 各条.rend(); ++i) 出 += *i;
        return 出;
    }
};

// Results as "expression | tags", one per line.
std::string 结果文(棠符值 结果们) {
    std::string 出;
    for (; !是空列(结果们); 结果们 = 列尾(结果们)) {
        出 += 式文(元组项(列头(结果们), 0)) + " | " + 草稿文(元组项(列头(结果们), 1)) + "\n";
    }
    return 出;
}

棠符值 读法(棠符值 栈, 棠符值 输入) { return 新元组(栈, 输入); }

}  // namespace

// ---- Pushing ---------------------------------------------------------------------------------

TEST(表达式解析读法, 移位或规约一步) {
    struct {
        const char* 说明;
        造 栈;
        造 素们;
        std::string 期望;
        bool 抛出 = false;
    } 表[] = {
        {"nothing to push: the stack itself", [] { return 栈({名式("a")}); }, [] { return 空列; }, "a\n"},
        {"an operand is shifted", [] { return 栈({操({对("〇于〇", 1)}, "于"), 名式("a")}); }, [] { return 列({名式("b")}); },
         "a 于{〇于〇.1} b\n"},
        {"a bound name and its keyword", [] { return 栈({操({对("会□而〇", 0)}, "会")}); },
         [] { return 列({绑素("n"), 操({对("会□而〇", 2)}, "而")}); }, "会{会□而〇.0} □n 而{会□而〇.2}\n"},
        {"the last keyword reduces its operator; the open candidate follows",
         [] { return 栈({名式("v"), 操({对("〇者〇也", 1)}, "者"), 名式("n")}); },
         [] { return 列({操({对("〇者〇也", 3), 对("〇也〇", 1)}, "也")}); },
         "定义声明近似类型节点(#2)[n,近似类型占位节点,v]\nn 者{〇者〇也.1} v 也{〇也〇.1}\n"},
        {"a keyword whose reduction gives nothing: no stack",
         [] { return 栈({名式("b"), 操({对("〇或〇", 1)}, "或"), 名式("a")}); }, [] { return 列({操({对("〇，〇", 1)}, "，")}); },
         ""},
        {"the end: the tail reduced again and again",
         [] { return 栈({名式("c"), 操({对("〇；〇", 1)}, "；"), 名式("b"), 操({对("〇；〇", 1)}, "；"), 名式("a")}); },
         [] { return 列({文件结尾()}); }, "顺序执行节点[a,顺序执行节点[b,c]] EOF\n"},
        {"the end: every reduction followed",
         [] { return 栈({名式("b"), 操({对("〇于〇", 1), 对("〇于〇", 1)}, "于"), 名式("a")}); }, [] { return 列({文件结尾()}); },
         "函数调用[a,参数节点(#2)[b]] EOF\n函数调用[a,参数节点(#2)[b]] EOF\n"},
        {"the end on one element", [] { return 栈({绑素("n")}); }, [] { return 列({文件结尾()}); }, "□n EOF\n"},
        {"the end on nothing", [] { return 空列; }, [] { return 列({文件结尾()}); }, "EOF\n"},
        {"the end on a stack that cannot reduce", [] { return 栈({操({对("〇于〇", 1)}, "于"), 名式("a")}); },
         [] { return 列({文件结尾()}); }, ""},
        {"the end marker before another element", [] { return 栈({名式("a")}); },
         [] { return 列({文件结尾(), 名式("b")}); },
         "库/编译器核心/编译步骤/语法分析/表达式解析。棠:210 表达式解析遇到故障，在输入（已反转）EOF··式：「 b 」|\n当前栈是：（已反转）式：「 a 」|",
         true},
    };
    for (const auto& e : 表) {
        棠符值& 素们 = 根(e.素们());
        调用结果 r = 调用(解析::移位或规约一步, {文("甲。棠"), e.栈(), 素们});
        ASSERT_EQ(r.有异常, e.抛出) << e.说明 << ": " << (r.有异常 ? 文本(r.值) : 栈列文(r.值));
        EXPECT_EQ(r.有异常 ? 文本(r.值) : 栈列文(r.值), e.期望) << e.说明;
    }
}

// ---- One step --------------------------------------------------------------------------------

TEST(表达式解析读法, 单一步骤) {
    记录器 记;
    调用结果 r = 调用(解析::单一步骤, {文("甲。棠"), 空列, 空列, 记.回调});
    ASSERT_TRUE(r.有异常);
    EXPECT_EQ(文本(r.值), "输入不可为空105");
    // Every candidate gives one reading per stack, with the rest of its input.
    棠符值& 输入 = 根(词("「甲」于"));
    棠符值 读法们 = 求值(解析::单一步骤, {文("甲。棠"), 空列, 输入, 记.回调});
    ASSERT_EQ(列长度(读法们), 1u);
    EXPECT_EQ(栈文(元组项(列头(读法们), 0)), "甲");
    EXPECT_EQ(列长度(元组项(列头(读法们), 1)), 1u);
    // A candidate that gives no stack is reported on the reading's stack with the elements
    // placed on it, and gives no reading.
    棠符值& 逗号 = 根(词("，「丙」"));
    读法们 = 求值(解析::单一步骤, {文("甲。棠"), 栈({名式("乙"), 操({对("〇或〇", 1)}, "或"), 名式("甲")}), 逗号, 记.回调});
    EXPECT_TRUE(是空列(读法们));
    EXPECT_EQ(记.文(), "无规约： 甲 或{〇或〇.1} 乙 ，{〇，〇.1}\n");
}

// ---- The run ---------------------------------------------------------------------------------

TEST(表达式解析读法, 所有步骤) {
    struct {
        const char* 说明;
        造 待处理;
        std::string 结果;
        std::string 失败;
    } 表[] = {
        {"an empty input from an empty stack: the empty hole", [] { return 列({读法(空列, 空列)}); }, "空缺 | \n", ""},
        {"one expression left: it and its tags", [] { return 列({读法(栈({名式("e")}), 空列)}); }, "e | 引用标识符:e\n", ""},
        {"a bound name alone", [] { return 列({读法(栈({绑素("n")}), 空列)}); }, "", "全栈非单一表达式： □n EOF\n"},
        {"a keyword alone", [] { return 列({读法(栈({操({对("会□而〇", 0)}, "会")}), 空列)}); }, "",
         "全栈非单一表达式： 会{会□而〇.0} EOF\n"},
        {"every end followed",
         [] { return 列({读法(栈({名式("b"), 操({对("〇于〇", 1), 对("〇于〇", 1)}, "于"), 名式("a")}), 空列)}); },
         "函数调用[a,参数节点(#2)[b]] | 引用标识符:a 普通操作符:于 引用标识符:b\n"
         "函数调用[a,参数节点(#2)[b]] | 引用标识符:a 普通操作符:于 引用标识符:b\n",
         ""},
    };
    for (const auto& e : 表) {
        记录器 记;
        棠符值& 待 = 根(e.待处理());
        棠符值 结果们 = 求值(解析::所有步骤, {文("甲。棠"), 空列, 待, 记.回调});
        EXPECT_EQ(结果文(结果们), e.结果) << e.说明;
        EXPECT_EQ(记.文(), e.失败) << e.说明;
    }
}

// Readings are taken first in, first out: a reading queued by a later step comes after every
// reading queued before it; the results given come first.
TEST(表达式解析读法, 队列先进先出) {
    记录器 记;
    棠符值& 输入 = 根(词("「甲」于「乙」"));
    棠符值& 待 = 根(列({读法(空列, 输入), 读法(栈({名式("z")}), 空列)}));
    棠符值& 已有 = 根(列({新元组(自("r"), 空列)}));
    棠符值 结果们 = 求值(解析::所有步骤, {文("甲。棠"), 已有, 待, 记.回调});
    EXPECT_EQ(结果文(结果们), "r | \nz | 引用标识符:z\n函数调用[甲,参数节点(#2)[乙]] | 引用标识符:甲 普通操作符:于 引用标识符:乙\n");
}

// ---- The entries -----------------------------------------------------------------------------

namespace {

调用结果 解(const std::string& 源) {
    棠符值& 输入 = 根(词(源));
    return 调用(解析::解表达式默认操作符及语义标记, {文("甲。棠"), 输入});
}

std::string 错文(const std::string& 源) {
    调用结果 r = 解(源);
    EXPECT_TRUE(r.有异常) << 源;
    return r.有异常 ? 文本(r.值) : "";
}

// Two results from the run, whatever the input.
棠符_叶(两个结果, 4) { 棠符_返回(列({新元组(自("甲"), 空列), 新元组(自("乙"), 空列)})); }

}  // namespace

TEST(表达式解析读法, 解析入口) {
    调用结果 r = 解("");
    ASSERT_FALSE(r.有异常);
    EXPECT_EQ(结果文(列({r.值})), "空缺 | \n");
    // No reading succeeds and none was reported: the list of failures is empty.
    EXPECT_EQ(错文("「甲」或「乙」"), "无法解析，可能的理解：\n\n输入是：[「 甲 」；『或』ᶜ[]；「 乙 」]");
    // Two reports, the later first: the infix 也, then the 也 that continues 者.
    EXPECT_EQ(错文("「甲」者「乙」或「丙」也"),
              "无法解析，可能的理解：\n"
              "（已反转）式：「 甲 」|··操作符(〇者〇也(〇者〇也)(16).1)：者|··式：「 乙 」|··操作符(〇或〇(〇或〇)(29).1)：或|··"
              "式：「 丙 」|··操作符(〇也〇(〇也〇)(6).1)：也|，\n"
              "（已反转）式：「 甲 」|··操作符(〇者〇也(〇者〇也)(16).1)：者|··式：「 乙 」|··操作符(〇或〇(〇或〇)(29).1)：或|··"
              "式：「 丙 」|··操作符(〇者〇也(〇者〇也)(16).3)：也|\n"
              "输入是：[「 甲 」；『者』ᶜ[]；「 乙 」；『或』ᶜ[]；「 丙 」；『也』ᶜ[]]");
    // An exception in any reading ends the statement, though another reading would succeed.
    EXPECT_EQ(错文("「f」于「列」【「甲」】"), "未定义优先级关系：〇于〇 与 〇【〇，】");
    EXPECT_EQ(错文("「f」者「g」也「T」也"), "未定义优先级关系：〇也〇 与 〇也〇");
}

TEST(表达式解析读法, 多于一个解法) {
    棠符值& 原 = 根(解析::所有步骤);
    解析::所有步骤 = 新闭包(两个结果_首段);
    调用结果 r = 解("「甲」");
    解析::所有步骤 = 原;
    ASSERT_TRUE(r.有异常);
    EXPECT_EQ(文本(r.值), "多于一个解法：\n「 甲 」\n「 乙 」\n输入是：[「 甲 」]");
}

// 解表达式 passes the empty file name to the elaborations; 〇立〇也 shows it, and its draw.
TEST(表达式解析读法, 文件名与序数) {
    棠符值& 输入 = 根(词("「甲」立「乙」也"));
    int64_t 基 = 整数之(求值(顺序::下个序数, {空值}));
    EXPECT_EQ(式文(求值(解析::解表达式, {输入})),
              "构造声明近似类型节点[唯一构造器节点(" + std::to_string(基 + 1) + ",,甲)[乙]]");
    EXPECT_EQ(式文(求值(解析::解表达式默认操作符, {文("某/文件。棠"), 输入})),
              "构造声明近似类型节点[唯一构造器节点(" + std::to_string(基 + 2) + ",某/文件。棠,甲)[乙]]");
    // A reading that dies after its reduction has drawn all the same.
    棠符值& 死 = 根(词("「甲」立「乙」也「丙」"));
    EXPECT_TRUE(调用(解析::解表达式, {死}).有异常);
    EXPECT_EQ(整数之(求值(顺序::下个序数, {空值})), 基 + 4);
}

// ---- Debug lines -----------------------------------------------------------------------------

namespace {

std::vector<std::string> 调试行(const std::string& 源, 棠符值& 设置) {
    子进程结果 r = 在子进程中运行([&] {
        棠符值& 输入 = 根(词(源));
        设置守卫 开(设置, 爻值(true));
        调用(解析::解表达式默认操作符及语义标记, {文("甲。棠"), 输入});
    });
    EXPECT_EQ(r.退出码, 0);
    EXPECT_EQ(r.标准输出, "");
    return 各行(r.标准错误);
}

void 期望各行(const std::vector<std::string>& 行们, const std::vector<std::string>& 期望) {
    ASSERT_EQ(行们.size(), 期望.size());
    for (size_t i = 0; i < 行们.size(); i++) EXPECT_TRUE(像时间戳行(行们[i], 期望[i])) << i << " " << 行们[i];
}

}  // namespace

TEST(表达式解析读法, 详细调试行) {
    期望各行(调试行("「甲」", 配置::打印详细调试信息),
             {"正在执行单一步骤，输入是：[「 甲 」]， 栈是（已反转）", "移位或规约一步：（已反转）式：「 甲 」|",
              "移位或规约一步：（已反转）", "移位或规约一步：（已反转）EOF"});
    期望各行(调试行("会", 配置::打印详细调试信息),
             {"正在执行单一步骤，输入是：[『会』ᶜ[]]， 栈是（已反转）",
              "移位或规约一步：（已反转）操作符(会□而〇(会□而〇)(35).0)：会|", "移位或规约一步：（已反转）",
              "移位或规约一步：（已反转）EOF",
              "分支解析失败，全栈非单一表达式：，栈：（已反转）操作符(会□而〇(会□而〇)(35).0)：会|··EOF"});
}

TEST(表达式解析读法, 非常详细调试行) {
    期望各行(调试行("「甲」于「乙」", 配置::打印非常详细调试信息),
             {"进行操作符规约中：操作符(〇于〇(〇于〇)(2).1)：于|，栈顶：（已反转）式：「 甲 」|",
              "进行操作符规约后栈之一：（已反转）式：「 甲 」|", "参数获取成功"});
    // Both off: not a line.
    子进程结果 r = 在子进程中运行([] {
        棠符值& 输入 = 根(词("「甲」者「乙」或「丙」也"));
        调用(解析::解表达式默认操作符及语义标记, {文("甲。棠"), 输入});
    });
    EXPECT_EQ(r.标准错误, "");
}
