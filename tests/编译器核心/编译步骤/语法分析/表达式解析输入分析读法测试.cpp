// Input analysis: the candidate readings of the next input for every shape of stack, the
// continuation search through completed operators (its debug lines, and the kept answers
// against a transcription of the search), and the bound names.
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "标准库/数据结构/可选值.h"
#include "标准库/数据结构/多态列.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.h"
#include "编译器核心/编译数据/操作符/内建操作符/总集.h"
#include "编译器核心/编译数据/操作符/操作符操作.h"
#include "编译器核心/编译数据/编译配置/全局配置.h"
#include "编译器核心/编译步骤/语法分析/具体语法树.h"
#include "编译器核心/编译步骤/语法分析/表达式解析输入分析.h"
#include "标准库/数据结构/字符串术.h"
#include "表达式解析测试工具.h"
#include "测试支持.h"

namespace 分析 = 编译器核心::编译步骤::语法分析::表达式解析输入分析;
namespace 具体语法树 = 编译器核心::编译步骤::语法分析::具体语法树;
namespace 配置 = 编译器核心::编译数据::编译配置::全局配置;
namespace 总 = 编译器核心::编译数据::操作符::内建操作符::总集;
namespace 操作 = 编译器核心::编译数据::操作符::操作符操作;
using namespace 解析测试;

namespace {

using 造 = std::function<棠符值()>;

struct 例 {
    const char* 说明;
    造 栈;                    // built after the input, without calls
    std::string 源;           // lexed, when 输入 is not given
    造 输入 = nullptr;        // built without calls
    std::string 期望;         // the candidates, or the text raised
    bool 抛出 = false;
};

调用结果 分析输入(const 例& e) {
    棠符值& 输入 = 根(e.输入 ? e.输入() : 词(e.源));
    棠符值& 栈 = 根(e.栈());
    return 调用(分析::分析输入, {栈, 输入, 空值});
}

void 检查(const std::vector<例>& 表) {
    for (const 例& e : 表) {
        调用结果 r = 分析输入(e);
        ASSERT_EQ(r.有异常, e.抛出) << e.说明 << ": " << (r.有异常 ? 文本(r.值) : 候选列文(r.值));
        EXPECT_EQ(r.有异常 ? 文本(r.值) : 候选列文(r.值), e.期望) << e.说明;
    }
}

// 栈 builders, top first as the stack list runs.
棠符值 栈(std::initializer_list<棠符值> 顶先) { return 列(顶先); }

const std::string 若 = "若〇则〇否则〇";

}  // namespace

TEST(表达式解析输入分析, 栈顶与输入的各种形状) {
    检查({
        {"empty stack, empty input", [] { return 空列; }, "", nullptr, ""},
        {"two expressions on top, an operator below, empty input",
         [] { return 栈({名式("乙"), 名式("甲"), 操({对("〇于〇", 1)}, "于"), 名式("f")}); }, "", nullptr,
         "栈上不应当存在连续表达式！", true},
        {"expressions only: no operand", [] { return 栈({名式("乙"), 名式("甲")}); }, "「丙」", nullptr, ""},
        {"expressions only: an infix keyword", [] { return 栈({名式("乙"), 名式("甲")}); }, "于「丙」", nullptr,
         "甲 乙 ⇐ 于{〇于〇.1} / 1\n"},
        {"empty stack, an identifier", [] { return 空列; }, "「甲」「乙」", nullptr, " ⇐ 甲 / 1\n"},
        {"empty stack, a string", [] { return 空列; }, "『文』", nullptr, " ⇐ 『文』 / 0\n"},
        {"a comment-wrapped identifier keeps its wrapper", [] { return 空列; }, "",
         [] { return 列({注({"前"}, {"后"}, 自("甲"))}); }, " ⇐ 带注释节点(列1,列1)[甲] / 0\n"},
        {"化 starts two operators: one candidate", [] { return 空列; }, "化「甲」而「乙」", nullptr,
         " ⇐ 化{化〇而〇.0,化〇者□而〇.0} / 3\n"},
        {"寻, 寻观 and 寻观诵: three candidates in set order", [] { return 空列; }, "寻观诵「甲」之书", nullptr,
         " ⇐ 寻{寻〇之书.0} / 5\n ⇐ 寻观{寻观〇之书.0} / 4\n ⇐ 寻观诵{寻观诵〇之书.0} / 3\n"},
        {"a keyword character that starts no keyword", [] { return 空列; }, "丁", nullptr, ""},
        {"a prefix keyword after a keyword", [] { return 栈({操({对("〇于〇", 1)}, "于"), 名式("f")}); },
         "会「甲」而「甲」", nullptr, "f 于{〇于〇.1} ⇐ 会{会□而〇.0} / 3\n"},
    });
}

TEST(表达式解析输入分析, 绑定名) {
    auto 者上 = [] { return 栈({操({对("化〇者□而〇", 2)}, "者")}); };
    检查({
        {"a name followed by 而", 者上, "「甲」而「乙」", nullptr, "者{化〇者□而〇.2} ⇐ □甲 而{化〇者□而〇.4} / 1\n"},
        {"a name followed by something else", 者上, "「甲」于「乙」", nullptr, ""},
        {"a string where the name goes", 者上, "『甲』而「乙」", nullptr, ""},
        {"the bound name first, then the operand, each narrowed",
         [] { return 栈({操({对("承〇者□而〇", 0), 对("承□而〇", 0)}, "承")}); }, "「甲」而「乙」", nullptr,
         "承{承□而〇.0} ⇐ □甲 而{承□而〇.2} / 1\n承{承〇者□而〇.0} ⇐ 甲 / 2\n"},
    });
    // The name's comments go with it; the keyword must follow at once.
    棠符值& 输入 = 根(列({注({"前"}, {"后"}, 自("甲")), 节(种(节点名称号::具体字符节点, 文("而"))), 自("乙")}));
    棠符值& 栈 = 根(列({操({对("会□而〇", 0)}, "会")}));
    棠符值 r = 求值(分析::分析输入, {栈, 输入, 空值});
    ASSERT_EQ(候选列文(r), "会{会□而〇.0} ⇐ □甲 而{会□而〇.2} / 1\n");
    棠符值 名 = 列头(元组项(列头(r), 1));
    EXPECT_EQ(文本(列头(字段(名, 1))), "前");
    EXPECT_EQ(文本(列头(字段(名, 2))), "后");
}

TEST(表达式解析输入分析, 操作数的标记) {
    struct {
        造 输入;
        const char* 标记;
    } 表[] = {
        {[] { return 列({自("甲")}); }, "引用标识符:甲"},
        {[] { return 列({节(种(节点名称号::字符串节点, 文("文")))}); }, "字符串:文"},
        {[] { return 列({注({"a"}, {}, 自("甲"))}); }, "引用标识符:甲"},
        {[] { return 列({注({}, {"b"}, 节(种(节点名称号::字符串节点, 文("文"))))}); }, "字符串:文"},
    };
    for (const auto& e : 表) {
        棠符值 r = 求值(分析::分析输入, {空列, e.输入(), 空值});
        EXPECT_EQ(草稿文(字段(列头(元组项(列头(r), 1)), 1)), e.标记);
    }
}

TEST(表达式解析输入分析, 续接已开的操作符) {
    auto 若则 = [] { return 栈({名式("丙"), 操({对(若, 2)}, "则"), 名式("乙"), 操({对(若, 0)}, "若")}); };
    auto 经于 = [] {
        return 栈({名式("b"), 操({对("〇于〇", 1)}, "于"), 名式("a"), 操({对(若, 2)}, "则"), 名式("c"),
                  操({对(若, 0)}, "若")});
    };
    auto 下无 = [] { return 栈({名式("b"), 操({对("〇于〇", 1)}, "于"), 名式("a")}); };
    检查({
        {"the open operator's next keyword", 若则, "否则「丁」", nullptr,
         "若{若〇则〇否则〇.0} 乙 则{若〇则〇否则〇.2} 丙 ⇐ 否则{若〇则〇否则〇.4} / 1\n"},
        {"through a completed 〇于〇 to index 3", 经于, "否则「丁」", nullptr,
         "若{若〇则〇否则〇.0} c 则{若〇则〇否则〇.2} a 于{〇于〇.1} b ⇐ 否则{若〇则〇否则〇.4} / 1\n"},
        {"no continuation: the infix keyword", 经于, "于「丁」", nullptr,
         "若{若〇则〇否则〇.0} c 则{若〇则〇否则〇.2} a 于{〇于〇.1} b ⇐ 于{〇于〇.1} / 1\n"},
        {"a completed operator with nothing below: infix only", 下无, "否则「丁」", nullptr, ""},
        {"a completed operator with nothing below: the infix keyword", 下无, "于「丁」", nullptr,
         "a 于{〇于〇.1} b ⇐ 于{〇于〇.1} / 1\n"},
    });
}

TEST(表达式解析输入分析, 失败) {
    检查({
        {"the last keyword with an operand on top", [] { return 栈({名式("a"), 操({对("（〇）", 2)}, "）")}); }, "于",
         nullptr, "组件的长度不正确", true},
        {"two slots in a row after the keyword", [] { return 栈({名式("a"), 操({对("化〇者□而〇", 1)}, "者")}); },
         "于", nullptr, "组件中纯真连续的参数", true},
        {"a completed operator above an expression",
         [] { return 栈({名式("b"), 操({对("〇于〇", 1)}, "于"), 名式("a"), 名式("z")}); }, "于", nullptr,
         "不可能285，期待栈操作符", true},
        {"a wrapped keyword character, empty stack", [] { return 空列; }, "",
         [] { return 列({注({"c"}, {}, 节(种(节点名称号::具体字符节点, 文("于"))))}); },
         "带注释词法元素不是字符串或标识符", true},
        {"a wrapped keyword character after an operand", [] { return 栈({名式("a")}); }, "",
         [] { return 列({注({"c"}, {}, 节(种(节点名称号::具体字符节点, 文("于"))))}); },
         "带注释词法元素不是字符串或标识符", true},
        {"an element of no listed kind: the whole input shown", [] { return 空列; }, "",
         [] { return 列({节(种(节点名称号::整数节点, 整数值(3))), 自("甲")}); }, "解表73：输入是[(int:3)[]；「 甲 」]",
         true},
        {"the same after an operand", [] { return 栈({名式("a")}); }, "",
         [] { return 列({变(1)}); }, "解表73：输入是[1]", true},
    });
}

// Each nested search writes its line first, with its index and its element.
TEST(表达式解析输入分析, 续接搜索的调试行) {
    子进程结果 r = 在子进程中运行([] {
        棠符值& 输入 = 根(词("否则「丁」"));
        设置守卫 开(配置::打印非常详细调试信息, 爻值(true));
        棠符值& 栈 = 根(列({名式("b"), 操({对("〇于〇", 1)}, "于"), 名式("a"), 操({对(若, 2)}, "则"), 名式("c"),
                           操({对(若, 0)}, "若")}));
        棠符值 结果 = 求值(分析::分析输入, {栈, 输入, 空值});
        std::fputs(候选列文(结果).c_str(), stdout);
    });
    EXPECT_EQ(r.退出码, 0);
    EXPECT_EQ(r.标准输出, "若{若〇则〇否则〇.0} c 则{若〇则〇否则〇.2} a 于{〇于〇.1} b ⇐ 否则{若〇则〇否则〇.4} / 1\n");
    std::vector<std::string> 行们 = 各行(r.标准错误);
    ASSERT_EQ(行们.size(), 2u) << r.标准错误;
    EXPECT_TRUE(像时间戳行(行们[0], "[D][D]正在匹配操作符，序数：1，操作符：操作符(〇于〇(〇于〇)(2).1)：于|")) << 行们[0];
    EXPECT_TRUE(像时间戳行(行们[1], "[D][D]正在匹配操作符，序数：3，操作符：操作符(若〇则〇否则〇(若〇则〇否则〇)(31).2)：则|"))
        << 行们[1];
    // Off, nothing is written.
    子进程结果 关 = 在子进程中运行([] {
        棠符值& 输入 = 根(词("否则「丁」"));
        棠符值& 栈 = 根(列({名式("b"), 操({对("〇于〇", 1)}, "于"), 名式("a"), 操({对(若, 2)}, "则"), 名式("c"),
                           操({对(若, 0)}, "若")}));
        求值(分析::分析输入, {栈, 输入, 空值});
    });
    EXPECT_EQ(关.标准错误, "");
}

// The memo's rule, checked in assert builds: a stack cell it keeps an answer for is never
// written. Writing one stops the next search that meets it. Under forced collection the memo
// forgets everything between the two searches.
TEST(表达式解析输入分析, 续接记忆所记的栈格不得再写) {
#ifdef NDEBUG
    GTEST_SKIP() << "checked in assert builds only";
#else
    if (压力测试中()) GTEST_SKIP() << "the memo is emptied by the collection between";
    子进程结果 r = 在子进程中运行([] {
        棠符值& 输入 = 根(词("否则「丁」"));
        棠符值& 栈 = 根(列({名式("b"), 操({对("〇于〇", 1)}, "于"), 名式("a"), 操({对(若, 2)}, "则"), 名式("c"),
                           操({对(若, 0)}, "若")}));
        求值(分析::分析输入, {栈, 输入, 空值});
        构造字段(列尾(栈))[0] = 操({对("〇于〇", 1)}, "于");
        求值(分析::分析输入, {栈, 输入, 空值});
    });
    EXPECT_EQ(r.信号, SIGABRT);
    EXPECT_NE(r.标准错误.find("a stack cell that the continuation memo keeps an answer for was written after it was made"),
              std::string::npos)
        << r.标准错误;
#endif
}

// ---- The kept answers against the search transcribed -----------------------------------------

namespace {

// Algorithm 2 written out over a vector of the stack's elements (top first): the keywords to
// try, or the text raised.
struct 转写果 {
    std::vector<std::pair<棠符值, int64_t>> 项们;
    std::optional<std::string> 错误;
};

void 转写搜索(const std::vector<棠符值>& 素们, size_t n, 转写果& 出) {
    if (出.错误) return;
    棠符值 素 = 素们[n];
    if (栈素号之(素) != uint64_t(栈素号::栈操作符)) {
        出.错误 = "不可能285，期待栈操作符";
        return;
    }
    for (棠符值 l = 字段(素, 0); !是空列(l) && !出.错误; l = 列尾(l)) {
        棠符值 op = 元组项(列头(l), 0);
        int64_t i = 整数之(元组项(列头(l), 1));
        std::vector<棠符值> 组件们;
        for (棠符值 c = 操作符组件们(op); !是空列(c); c = 列尾(c)) 组件们.push_back(列头(c));
        int64_t L = int64_t(组件们.size());
        if (i + 2 < L) {
            if (组件号之(组件们[i + 2]) != uint64_t(组件号::字符串组件)) 出.错误 = "组件中纯真连续的参数";
            else 出.项们.push_back({op, i + 2});
        } else if (i + 2 == L) {
            if (n + i + 1 < 素们.size()) 转写搜索(素们, n + i + 1, 出);
        } else {
            出.错误 = "组件的长度不正确";
        }
    }
}

// Random stacks that share their tails, so that the kept answers are met again: input
// analysis gives what the transcribed search and the two table operations give. A stack is
// a trunk of open operators, each its components up to a keyword that an operand follows,
// with now and then a candidate more on a keyword, and an operand on top.
// The rounds that disagree, and the count of each kind of answer met: a fault, nothing to
// try, keywords that do not match, a match.
struct 对照结果 {
    int 不符 = 0;
    int 各类[4] = {};
    std::string 首个不符;
};

对照结果 对照转写(int 轮数) {
    对照结果 果;
    std::mt19937 随机(20240615);
    // Operators by their place in the set: values move, places do not.
    auto 第几符 = [](int k) {
        棠符值 l = 总::默认操作符;
        while (k-- > 0) l = 列尾(l);
        return 列头(l);
    };
    int 符数 = int(列长度(总::默认操作符));
    // The pairs (operator, keyword index) of the default set, and those an operand follows.
    std::vector<std::pair<int, int64_t>> 词对, 待操作数;
    for (int k = 0; k < 符数; k++) {
        std::vector<uint64_t> 号;
        for (棠符值 c = 操作符组件们(第几符(k)); !是空列(c); c = 列尾(c)) 号.push_back(组件号之(列头(c)));
        for (size_t i = 0; i < 号.size(); i++) {
            if (号[i] != uint64_t(组件号::字符串组件)) continue;
            词对.push_back({k, int64_t(i)});
            if (i + 1 < 号.size() && 号[i + 1] == uint64_t(组件号::元素组件)) 待操作数.push_back({k, int64_t(i)});
        }
    }
    auto 组件 = [&](int k, int64_t i) {
        棠符值 c = 操作符组件们(第几符(k));
        for (; i > 0; i--) c = 列尾(c);
        return 列头(c);
    };
    // One open operator's components pushed onto the trunk, without calls.
    auto 推框 = [&](棠符值 干) {
        auto [k, i] = 待操作数[随机() % 待操作数.size()];
        for (int64_t j = 0; j <= i; j++) {
            棠符值 c = 组件(k, j);
            if (组件号之(c) == uint64_t(组件号::元素组件)) {
                干 = 列缀(名式("x"), 干);
            } else if (组件号之(c) == uint64_t(组件号::绑定组件)) {
                干 = 列缀(绑素("n"), 干);
            } else {
                棠符值 对们 = 列缀(新元组(第几符(k), 整数值(j)), 空列);
                if (随机() % 6 == 0) {
                    auto [k2, i2] = 词对[随机() % 词对.size()];
                    对们 = 列缀(新元组(第几符(k2), 整数值(i2)), 对们);
                }
                干 = 列缀(构造值(uint64_t(栈素号::栈操作符), 对们, 组件串(c)), 干);
            }
        }
        return 干;
    };
    // Root slots are a ring: the trunk moves to a fresh one every round.
    棠符值* 干 = &根(空列);
    for (int 轮 = 0; 轮 < 轮数; 轮++) {
        干 = &根(随机() % 10 == 0 ? 空列 : *干);
        *干 = 推框(*干);
        // The trunk ends with a keyword that an operand follows.
        while (栈素号之(列头(*干)) != uint64_t(栈素号::栈操作符)) *干 = 推框(*干);
        棠符值& 栈 = 根(列缀(名式("t"), *干));
        转写果 期望;
        {
            std::vector<棠符值> 素们;
            for (棠符值 l = 栈; !是空列(l); l = 列尾(l)) 素们.push_back(列头(l));
            转写搜索(素们, 1, 期望);
        }
        // The input: half the time a keyword the search tries, else any keyword of the set;
        // its characters, then an identifier.
        棠符值* 输入槽;
        {
            棠符值 关键词;
            if (!期望.项们.empty() && 随机() % 2) {
                auto [op, i] = 期望.项们[随机() % 期望.项们.size()];
                棠符值 c = 操作符组件们(op);
                for (; i > 0; i--) c = 列尾(c);
                关键词 = 组件串(列头(c));
            } else {
                auto [k, i] = 词对[随机() % 词对.size()];
                关键词 = 组件串(组件(k, i));
            }
            std::string 字 = 文本(关键词);
            std::vector<棠符值> 元素们;
            for (size_t p = 0; p < 字.size();) {
                size_t q = p + 1;
                while (q < 字.size() && (uint8_t(字[q]) & 0xC0) == 0x80) q++;
                元素们.push_back(节(种(节点名称号::具体字符节点, 文(字.substr(p, q - p)))));
                p = q;
            }
            棠符值 输入 = 列({自("y")});
            for (auto it = 元素们.rbegin(); it != 元素们.rend(); ++it) 输入 = 列缀(*it, 输入);
            输入槽 = &根(输入);
        }
        棠符值& 输入 = *输入槽;
        // The matches of the transcribed search, through the two operations of the tables.
        棠符值& 匹配 = 根(空列);
        for (auto it = 期望.项们.rbegin(); it != 期望.项们.rend(); ++it) {
            棠符值 c = 操作符组件们(it->first);
            for (int64_t i = it->second; i > 0; i--) c = 列尾(c);
            棠符值 关键词 = 组件串(列头(c));
            棠符值 余;
            bool 配 = 具体语法树::以关键词开头(输入, 视图(关键词), &余);
            if (配) 匹配 = 列缀(新元组(关键词, 新元组(it->first, 整数值(it->second)), 余), 匹配);
        }
        std::string 情形 = std::to_string(轮) + ": " + 栈文(栈);
        调用结果 实 = 调用(分析::分析输入, {栈, 输入, 空值});
        果.各类[期望.错误 ? 0 : 期望.项们.empty() ? 1 : 是空列(匹配) ? 2 : 3]++;
        std::string 实文 = 实.有异常 ? "!" + 文本(实.值) : 候选列文(实.值);
        std::string 期文 = "!" + 期望.错误.value_or("");
        if (!期望.错误) {
            棠符值& 续 = 根(求值(分析::合并操作符栈素, {栈, 匹配}));
            期文 = 候选列文(续);
            期文 += 候选列文(求值(分析::处理下个字符后续, {栈, 输入}));
        }
        if (实文 != 期文 && 果.不符++ == 0) 果.首个不符 = 情形 + "\n" + 实文 + "\n" + 期文;
    }
    return 果;
}

}  // namespace

TEST(表达式解析输入分析, 续接搜索对照转写) {
    对照结果 果 = 对照转写(压力测试中() ? 60 : 1500);
    EXPECT_EQ(果.不符, 0) << 果.首个不符;
    for (int n : 果.各类) EXPECT_GT(n, 0);
    // The same walked afresh, while the very detailed lines are on.
    子进程结果 r = 在子进程中运行([] {
        设置守卫 开(配置::打印非常详细调试信息, 爻值(true));
        对照结果 果 = 对照转写(压力测试中() ? 20 : 300);
        std::printf("%d\n%s", 果.不符, 果.首个不符.c_str());
    });
    EXPECT_EQ(r.退出码, 0);
    EXPECT_EQ(r.标准输出, "0\n");
}

// ---- The definitions the analysis does natively ----------------------------------------------

namespace {

// A result as its candidates, or "!" and the text raised.
std::string 读出(const 调用结果& r) { return r.有异常 ? "!" + 文本(r.值) : 候选列文(r.值); }

// What 得 gives against what 分析输入 gives on the same stack and input: the same readings,
// value for value, or the same text raised. What 得 gave, as text.
std::string 同于分析(const std::function<调用结果()>& 得, 棠符值& 栈, 棠符值& 输入, const char* 说明) {
    调用结果 定 = 得();
    bool 定抛 = 定.有异常;
    棠符值& 定值 = 根(定.值);
    std::string 定文 = 读出({定抛, 定值});
    调用结果 析 = 调用(分析::分析输入, {栈, 输入, 空值});
    EXPECT_EQ(定文, 读出(析)) << 说明;
    if (!定抛 && !析.有异常) {
        EXPECT_TRUE(结构相等(定值, 析.值)) << 说明;
    }
    return 定文;
}

// A first element on a stack table of its own: the input lexed, or built without calls; what
// the definition gives on the one stack whose readings the case writes out.
struct 首元素例 {
    const char* 说明;
    std::string 源;
    造 输入;
    std::string 期望;  // the candidates, or "!" and the text raised
};

棠符值 字符(const char* c) { return 节(种(节点名称号::具体字符节点, 文(c))); }
棠符值 字符串(const char* s) { return 节(种(节点名称号::字符串节点, 文(s))); }

// 栈操作符 of the one pair (operator, index) and the keyword.
棠符值 单对操(棠符值 操作符, int64_t 序数, 棠符值 关键词) {
    return 构造值(uint64_t(栈素号::栈操作符), 列缀(新元组(操作符, 整数值(序数)), 空列), 关键词);
}

// 分析输入 under a top keyword, made of the two definitions: for each pair that a bound name
// and a keyword follow, in order, 扫描绑定 with that keyword gives a reading from the top
// narrowed to the pair; then 处理下个字符开始 reads on from the top narrowed to the other pairs.
调用结果 由两定义(棠符值& 栈, 棠符值& 输入) {
    棠符值& 绑定读法 = 根(空列);  // newest first
    棠符值& 留 = 根(空列);        // the pairs that take no bound name, newest first
    for (棠符值& 余 = 根(字段(列头(栈), 0)); !是空列(余); 余 = 列尾(余)) {
        棠符值& 对 = 根(列头(余));
        棠符值& 后 = 根(求值(操作::获取随后的绑定信息, {元组项(对, 0), 元组项(对, 1)}));
        if (可选构造之(后) == 可无号) {
            留 = 列缀(对, 留);
            continue;
        }
        棠符值& 截止栈素 = 根(单对操(元组项(对, 0), 整数之(元组项(对, 1)) + 2, 组件串(字段(后, 0))));
        棠符值 绑 = 求值(分析::扫描绑定, {输入, 字段(后, 0), 截止栈素});
        if (可选构造之(绑) == 可无号) continue;
        棠符值 所上栈 = 列缀(构造值(uint64_t(栈素号::栈操作符), 列缀(对, 空列), 字段(列头(栈), 1)), 列尾(栈));
        绑定读法 = 列缀(新元组(所上栈, 元组项(字段(绑, 0), 0), 元组项(字段(绑, 0), 1)), 绑定读法);
    }
    棠符值& 读法们 = 根(空列);
    if (!是空列(留)) {
        棠符值 对们 = 空列;
        for (棠符值 l = 留; !是空列(l); l = 列尾(l)) 对们 = 列缀(列头(l), 对们);
        棠符值& 所上栈 = 根(列缀(构造值(uint64_t(栈素号::栈操作符), 对们, 字段(列头(栈), 1)), 列尾(栈)));
        调用结果 r = 调用(分析::处理下个字符开始, {所上栈, 输入});
        if (r.有异常) return r;
        读法们 = r.值;
    }
    for (棠符值 l = 绑定读法; !是空列(l); l = 列尾(l)) 读法们 = 列缀(列头(l), 读法们);
    return {false, 读法们};
}

}  // namespace

// On an empty stack, and under a top keyword whose pairs take no bound name, the analysis is
// 处理下个字符开始 itself: for every kind of first element.
TEST(表达式解析输入分析, 开始的定义同于分析) {
    const 首元素例 表[] = {
        {"the empty input", "", nullptr, ""},
        {"an identifier", "「甲」「乙」", nullptr, " ⇐ 甲 / 1\n"},
        {"a string", "『文』", nullptr, " ⇐ 『文』 / 0\n"},
        {"a start keyword shared by two operators", "化「甲」而「乙」", nullptr,
         " ⇐ 化{化〇而〇.0,化〇者□而〇.0} / 3\n"},
        {"start keywords of three lengths", "寻观诵「甲」之书", nullptr,
         " ⇐ 寻{寻〇之书.0} / 5\n ⇐ 寻观{寻观〇之书.0} / 4\n ⇐ 寻观诵{寻观诵〇之书.0} / 3\n"},
        {"a character that starts no keyword", "丁", nullptr, ""},
        {"a wrapped identifier", "", [] { return 列({注({"前"}, {"后"}, 自("甲")), 自("乙")}); },
         " ⇐ 带注释节点(列1,列1)[甲] / 1\n"},
        {"a wrapped string", "", [] { return 列({注({}, {"后"}, 字符串("文"))}); },
         " ⇐ 带注释节点(#1,列1)[『文』] / 0\n"},
        {"a wrapped keyword character", "", [] { return 列({注({"前"}, {}, 字符("化"))}); },
         "!带注释词法元素不是字符串或标识符"},
        {"a wrapper around a wrapper", "", [] { return 列({注({"外"}, {}, 注({"内"}, {}, 自("甲")))}); },
         "!带注释词法元素不是字符串或标识符"},
        {"a wrapper of two elements", "",
         [] { return 列({节(种(节点名称号::带注释节点, 列({}), 列({})), {自("甲"), 自("乙")})}); },
         "!解表73：输入是[带注释(前0,后0)[「 甲 」；「 乙 」]]"},
        {"a node of another kind: the whole input shown", "",
         [] { return 列({节(种(节点名称号::整数节点, 整数值(3))), 自("甲")}); }, "!解表73：输入是[(int:3)[]；「 甲 」]"},
        {"a character node with an argument", "",
         [] { return 列({节(种(节点名称号::具体字符节点, 文("化")), {自("甲")})}); }, "!解表73：输入是[『化』ᶜ[「 甲 」]]"},
        {"a bound variable", "", [] { return 列({变(1)}); }, "!解表73：输入是[1]"},
    };
    const 造 栈们[] = {[] { return 空列; }, [] { return 栈({操({对("〇于〇", 1)}, "于"), 名式("f")}); }};
    for (const 首元素例& e : 表) {
        for (const 造& 造栈 : 栈们) {
            棠符值& 输入 = 根(e.输入 ? e.输入() : 词(e.源));
            棠符值& 栈 = 根(造栈());
            bool 空栈 = 是空列(栈);
            std::string 定文 = 同于分析([&] { return 调用(分析::处理下个字符开始, {栈, 输入}); }, 栈, 输入, e.说明);
            if (空栈) {
                EXPECT_EQ(定文, e.期望) << e.说明;
            }
        }
    }
}

// Under a top keyword the analysis is 扫描绑定 for the pairs a bound name follows and
// 处理下个字符开始 for the others; under a keyword of one such pair it is the bound name alone.
TEST(表达式解析输入分析, 扫描绑定同于分析) {
    const 首元素例 表[] = {
        {"a name, then the keyword", "「甲」而「乙」", nullptr, "者{化〇者□而〇.2} ⇐ □甲 而{化〇者□而〇.4} / 1\n"},
        {"a wrapped name", "", [] { return 列({注({"前"}, {"后"}, 自("甲")), 字符("而"), 自("乙")}); },
         "者{化〇者□而〇.2} ⇐ □甲 而{化〇者□而〇.4} / 1\n"},
        // Read through both wrappers; as an operand it is no identifier.
        {"a name under two wrappers", "", [] { return 列({注({"外"}, {}, 注({"内"}, {"后"}, 自("甲"))), 字符("而")}); },
         "者{化〇者□而〇.2} ⇐ □甲 而{化〇者□而〇.4} / 0\n"},
        {"a string is no name", "『甲』而「乙」", nullptr, ""},
        {"a keyword character is no name", "而而", nullptr, ""},
        {"a node of another kind is no name", "", [] { return 列({节(种(节点名称号::整数节点, 整数值(3))), 字符("而")}); },
         ""},
        {"another keyword after the name", "「甲」于「乙」", nullptr, ""},
        {"the input ends after the name", "「甲」", nullptr, ""},
        {"the empty input", "", nullptr, ""},
    };
    const 造 栈们[] = {[] { return 栈({操({对("化〇者□而〇", 2)}, "者")}); },
                       [] { return 栈({操({对("承〇者□而〇", 0), 对("承□而〇", 0)}, "承"), 名式("f")}); }};
    for (const 首元素例& e : 表) {
        for (const 造& 造栈 : 栈们) {
            棠符值& 输入 = 根(e.输入 ? e.输入() : 词(e.源));
            棠符值& 栈 = 根(造栈());
            bool 仅绑定 = 栈文(栈) == "者{化〇者□而〇.2}";
            std::string 定文 = 同于分析([&] { return 由两定义(栈, 输入); }, 栈, 输入, e.说明);
            if (仅绑定) {
                EXPECT_EQ(定文, e.期望) << e.说明;
            }
        }
    }
}
