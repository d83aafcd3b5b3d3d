// The expression parser's tag classes and start-up, and its reductions: one reduction at the
// top of the stack with its arguments and tags, and the reductions due before a shift.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <iterator>

#include "标准库/数据结构/可选值.h"
#include "标准库/数据结构/多态列.h"
#include "编译器核心/编译数据/操作符/内建操作符/总集.h"
#include "编译器核心/编译数据/编译配置/全局配置.h"
#include "编译器核心/编译步骤/语法分析/函数合集.h"
#include "编译器核心/编译步骤/语法分析/表达式解析.h"
#include "运行时支持库/原生/引用.h"
#include "表达式解析测试工具.h"
#include "列测试支持.h"
#include "测试支持.h"

namespace 解析 = 编译器核心::编译步骤::语法分析::表达式解析;
namespace 合集 = 编译器核心::编译步骤::语法分析::函数合集;
namespace 配置 = 编译器核心::编译数据::编译配置::全局配置;
namespace 总 = 编译器核心::编译数据::操作符::内建操作符::总集;
using namespace 解析测试;

namespace {

using 造 = std::function<棠符值()>;
using 标种 = 语义标记种类号;

// Names in list order, so a comparison with the result checks the order of a class as well as its
// members.
std::vector<std::string> 符名们(棠符值 集) {
    std::vector<std::string> 出;
    for (; !是空列(集); 集 = 列尾(集)) 出.push_back(文本(操作符符名(列头(集))));
    return 出;
}

// Component numbers in these tests count slots as well as keywords. Here 若 is 0, the first 〇 is 1,
// 则 is 2, the second 〇 is 3 and 否则 is 4, which is why 则 is written below as 对(若, 2).
const std::string 若 = "若〇则〇否则〇";

}  // namespace

// ---- Tag classes and start-up -----------------------------------------------------------------

TEST(表达式解析, 三个操作符类) {
    EXPECT_EQ(符名们(解析::结构操作符们),
              (std::vector<std::string>{"寻〇之书", "寻观〇之书", "寻诵〇之书", "寻观诵〇之书", "观〇之书", "观诵〇之书",
                                        "诵〇之书", "〇立〇也", "〇乃〇也", "〇者〇也", "〇即〇也"}));
    EXPECT_EQ(符名们(解析::类型操作符们),
              (std::vector<std::string>{"化〇而〇", "化〇者□而〇", "承〇者□而〇", "承□而〇", "〇合〇", "〇也〇"}));
    EXPECT_EQ(符名们(解析::控制操作符们),
              (std::vector<std::string>{"有〇则〇", "〇或〇", "鉴〇而〇", 若, "循□以〇", "递归虑□其〇者〇而〇", "会□而〇",
                                        "遇〇者□而〇", "受□而〇", "虑□者〇而〇"}));
    // The very values of the default set.
    for (棠符值 类 : {解析::结构操作符们, 解析::类型操作符们, 解析::控制操作符们}) {
        // Payloads are compared, not names or labels: a copy of an operator with equal fields
        // would fail here.
        for (; !是空列(类); 类 = 列尾(类)) EXPECT_EQ(列头(类).载荷, 符(文本(操作符符名(列头(类)))).载荷);
    }
}

// Operator and keyword are passed separately, so a row can also pair an operator with a keyword
// that it does not contain, as the last row does.
TEST(表达式解析, 操作符标记种类) {
    struct {
        const char* 符名;
        const char* 关键词;
        标种 期望;
    } 表[] = {
        // The kind follows the operator reduced, not the keyword's text.
        {"〇也〇", "也", 标种::类型操作符标记},
        {"〇者〇也", "也", 标种::结构操作符标记},
        {"〇者〇也", "者", 标种::结构操作符标记},
        {"虑□者〇而〇", "者", 标种::控制操作符标记},
        {"递归虑□其〇者〇而〇", "者", 标种::控制操作符标记},
        {"遇〇者□而〇", "者", 标种::控制操作符标记},
        {"化〇者□而〇", "者", 标种::类型操作符标记},
        {"承〇者□而〇", "者", 标种::类型操作符标记},
        {"〇之〇", "之", 标种::普通操作符标记},
        {"〇于〇", "于", 标种::普通操作符标记},
        {"（〇）", "（", 标种::普通操作符标记},
        {"〇附〇", "附", 标种::普通操作符标记},
        {"〇与〇", "与", 标种::普通操作符标记},
        {"〇中〇", "中", 标种::普通操作符标记},
        {"〇【〇】", "【", 标种::普通操作符标记},
        {"〇传〇", "传", 标种::普通操作符标记},
        {"〇授以〇", "授以", 标种::普通操作符标记},
        {"〇；〇", "；", 标种::普通操作符标记},
        {"《《内建类型：字符串》》", "《《内建类型：字符串》》", 标种::内建类型标记},
        {"《《内建函数：整数：相等》》", "《《内建函数：整数：相等》》", 标种::内建函数标记},
        {"《《内建爻：阳》》", "《《内建爻：阳》》", 标种::内建常量标记},
        // The prefixes are tested on the keyword, whatever the operator.
        {"〇于〇", "《《内建有：元》》", 标种::内建常量标记},
    };
    for (const auto& e : 表) {
        棠符值 k = 求值(解析::操作符标记种类, {符(e.符名), 文(e.关键词)});
        EXPECT_EQ(语义标记种类号之(k), uint64_t(e.期望)) << e.符名 << " " << e.关键词;
    }
    // The 16 built-in keywords.
    int 个数[14] = {};
    // Read again from the definition at every turn: each call may move the list.
    for (uint64_t k = 0; k < 列长度(总::内建符); k++) {
        棠符值 l = 总::内建符;
        for (uint64_t j = 0; j < k; j++) l = 列尾(l);
        棠符值 op = 列头(l);
        // A built-in's keyword is its first component. The kind's number is used directly as the
        // index, so 个数 has to be longer than the highest number that can come back.
        个数[语义标记种类号之(求值(解析::操作符标记种类, {op, 组件串(列头(操作符组件们(op)))}))]++;
    }
    // 7 + 6 + 3 = 16: the built-in keywords are spread over these three kinds, and a keyword that
    // moved from one kind to another would change two of the counts.
    EXPECT_EQ(个数[5], 7);
    EXPECT_EQ(个数[6], 6);
    EXPECT_EQ(个数[7], 3);
}

// Membership is by label: the same form under another label is another operator.
TEST(表达式解析, 同形异号不在类中) {
    棠符值 也 = 符("〇也〇");
    // Only the label differs from 〇也〇: components, elaboration and name are taken over. The copy
    // is rooted because it is used again after calls that may move it.
    棠符值& 仿 = 根(操作符值(操作符组件们(也), 整数值(99999), 操作符阐述(也), 操作符符名(也)));
    EXPECT_FALSE(爻之(求值(解析::操作符在集合中, {仿, 解析::类型操作符们})));
    // 〇也〇 is looked up again instead of reusing 也, which is not rooted and may be stale after the
    // call above.
    EXPECT_TRUE(爻之(求值(解析::操作符在集合中, {符("〇也〇"), 解析::类型操作符们})));
    // No class holds the label 99999 and 也 has no built-in prefix, so the kind falls through to
    // the ordinary one, although the real 〇也〇 gives the type kind.
    EXPECT_EQ(语义标记种类号之(求值(解析::操作符标记种类, {仿, 文("也")})), uint64_t(标种::普通操作符标记));
    EXPECT_FALSE(爻之(求值(解析::操作符在集合中, {符("〇也〇"), 空列})));
}

// The slots of the list registered in order; the two cells hold the two entries afterwards,
// and the slots of the stores nothing.
TEST(表达式解析, 启动时按声明顺序登记) {
    using namespace 编译器核心::编译步骤::语法分析::表达式解析;
    棠符_检查登记顺序("编译器核心/编译步骤/语法分析/表达式解析", 编译器核心_编译步骤_语法分析_表达式解析_各定义);
    EXPECT_EQ(解表达式存入.描述, 0u);
    EXPECT_EQ(解表达式默认操作符存入.描述, 0u);
    // Equal payloads mean that the cell holds the very entry defined in 表达式解析, so a caller that
    // goes through 函数合集 reaches the same function.
    EXPECT_EQ(棠符_读取引用(合集::解表达式引用).载荷, 解析::解表达式.载荷);
    EXPECT_EQ(棠符_读取引用(合集::解表达式默认操作符引用).载荷, 解析::解表达式默认操作符.载荷);
}

// ---- One reduction at the top -------------------------------------------------------------------

namespace {

// One row for 进行一次栈尾规约. The stack is a function and not a value: the rows are built before the
// first call, and a value made then could be moved by the calls of earlier rows.
struct 尾例 {
    const char* 说明;
    造 栈;
    std::string 期望;  // the stacks, or the text raised
    bool 抛出 = false;
};

// Whether the call raised is asserted before the outcome is compared, because the value is a text
// in one case and a list of stacks in the other, and each needs its own printer. A failed
// assertion leaves this helper, so the remaining rows are not run.
void 检查栈尾规约(const std::vector<尾例>& 表) {
    for (const 尾例& e : 表) {
        调用结果 r = 调用(解析::进行一次栈尾规约, {文("甲。棠"), e.栈()});
        ASSERT_EQ(r.有异常, e.抛出) << e.说明 << ": " << (r.有异常 ? 文本(r.值) : 栈列文(r.值));
        EXPECT_EQ(r.有异常 ? 文本(r.值) : 栈列文(r.值), e.期望) << e.说明;
    }
}

// The head of the list is the top of the stack. 栈文 prints the bottom first, so the expected texts
// read in source order, opposite to the way the stacks are written here.
棠符值 栈(std::initializer_list<棠符值> 顶先) { return 列(顶先); }

// The seven file headings share 之书.
棠符值 之书() {
    // In each of these forms 之书 is component 2, after the opening keyword (0) and the slot (1).
    // Only the opening keyword further down the stack can tell the candidates apart.
    return 操({对("寻〇之书", 2), 对("寻观〇之书", 2), 对("寻诵〇之书", 2), 对("寻观诵〇之书", 2), 对("观〇之书", 2),
              对("观诵〇之书", 2), 对("诵〇之书", 2)},
             "之书");
}

// 虑, 名 (with a comment), 者, e1, 而, 名: top first.
棠符值 虑栈() {
    // Six elements for the six components of 虑□者〇而〇: 虑 0, □ 1, 者 2, 〇 3, 而 4, 〇 5. The bound name
    // carries one comment before it, "c".
    return 栈({名式("名"), 操({对("虑□者〇而〇", 4)}, "而"), 名式("e1"), 操({对("虑□者〇而〇", 2)}, "者"), 绑素("名", {"c"}),
              操({对("虑□者〇而〇", 0)}, "虑")});
}

}  // namespace

// An expected text has one line per resulting stack, so an empty text means that the call returned
// normally with no reading left, which differs from raising. In the row for n elements, 〇于〇 has
// three components and takes b, 于 and a off the stack; the single function call put back is all
// that remains.
TEST(表达式解析, 栈尾规约) {
    检查栈尾规约({
        {"seven candidates of 之书, one matches", [] { return 栈({之书(), 名式("x"), 操({对("寻〇之书", 0)}, "寻")}); },
         "文件操作近似类型节点(#1)[x]\n"},
        {"n elements, n components: one element left",
         [] { return 栈({名式("b"), 操({对("〇于〇", 1)}, "于"), 名式("a")}); }, "函数调用[a,参数节点(#2)[b]]\n"},
        {"the rest of the stack stays below",
         [] { return 栈({名式("b"), 操({对("〇于〇", 1)}, "于"), 名式("a"), 操({对(若, 0)}, "若")}); },
         "若{若〇则〇否则〇.0} 函数调用[a,参数节点(#2)[b]]\n"},
        {"more components than elements: no stack", [] { return 栈({名式("b"), 操({对("〇于〇", 1)}, "于")}); }, ""},
        {"a keyword on top is reduced too", [] { return 栈({操({对("〇【】", 1)}, "【】"), 名式("列")}); }, "罄\n"},
        {"a bound name takes an operand slot",
         [] { return 栈({名式("x"), 操({对("〇于〇", 1)}, "于"), 绑素("n")}); }, "函数调用[n,参数节点(#2)[x]]\n"},
        {"a candidate listed twice: two equal stacks",
         [] { return 栈({名式("b"), 操({对("〇于〇", 1), 对("〇于〇", 1)}, "于"), 名式("a")}); },
         "函数调用[a,参数节点(#2)[b]]\n函数调用[a,参数节点(#2)[b]]\n"},
        {"the elaboration gives 可无: the reading goes", [] { return 栈({名式("b"), 操({对("〇或〇", 1)}, "或"), 名式("a")}); },
         ""},
        {"an elaboration that raises: the stack and the operator appended",
         [] { return 栈({名式("b"), 操({对("鉴〇而〇", 2)}, "而"), 名式("a"), 操({对("鉴〇而〇", 0)}, "鉴")}); },
         "内161：期待模式匹配分支\n当前栈是：（已反转）操作符(鉴〇而〇(鉴〇而〇)(30).0)：鉴|··式：「 a 」|··"
         "操作符(鉴〇而〇(鉴〇而〇)(30).2)：而|··式：「 b 」|\n操作符是：鉴〇而〇(鉴〇而〇)(30)",
         true},
        {"an empty stack", [] { return 空列; }, "405无法进行栈尾规约", true},
        {"a bound name on top", [] { return 栈({绑素("n"), 操({对("会□而〇", 0)}, "会")}); }, "405无法进行栈尾规约", true},
        {"an expression alone", [] { return 栈({名式("a")}); }, "405无法进行栈尾规约", true},
        {"an expression on an expression", [] { return 栈({名式("a"), 名式("b")}); }, "405无法进行栈尾规约", true},
        {"the end marker on top", [] { return 栈({文件结尾(), 名式("a")}); }, "405无法进行栈尾规约", true},
    });
}

namespace {
// Turns a stack, top first, into component order, the order in which 匹配组件获取参数 and 规约组件语义标记 pair
// elements with components.
棠符值 反转(棠符值 l) {
    棠符值 出 = 空列;
    for (; !是空列(l); l = 列尾(l)) 出 = 列缀(列头(l), 出);
    return 出;
}
// 可无 is spelled out, so a failed match can't be confused with a match that yields no arguments,
// which prints as an empty text.
std::string 可有式列文(棠符值 v) {
    if (构造号之(v) != 可有号) return "可无";
    std::string 出;
    for (棠符值 l = 字段(v, 0); !是空列(l); l = 列尾(l)) 出 += (出.empty() ? "" : " ") + 式文(列头(l));
    return 出;
}
}  // namespace

// 虑□者〇而〇 over 虑, 名, 者, e1, 而, 名: the arguments [名 with its comment, e1, 名], the node
// carrying the name's comment, and the tags of every element in source order.
TEST(表达式解析, 虑的参数与标记) {
    const std::string 标记 = "控制操作符:虑 绑定标识符:名 控制操作符:者 引用标识符:e1 控制操作符:而 引用标识符:名";
    棠符值 虑 = 符("虑□者〇而〇");
    EXPECT_EQ(可有式列文(求值(解析::匹配组件获取参数, {操作符标号(虑), 反转(虑栈()), 操作符组件们(虑)})),
              "带注释节点(列1,#1)[名] e1 名");
    // The operator and the stack are built anew for each call, since the call before may have
    // moved the earlier values.
    EXPECT_EQ(草稿文(求值(解析::规约组件语义标记, {符("虑□者〇而〇"), 反转(虑栈()), 操作符组件们(符("虑□者〇而〇"))})), 标记);
    棠符值 栈们 = 求值(解析::进行一次栈尾规约, {文("甲。棠"), 虑栈()});
    // One stack with one element is asserted first because the next line takes the head of the
    // head. In the text, 列1 is the list of one comment before the name and #1 inside the brackets
    // is the bound variable: the reference 名 in the body has been tied to the binder, whose hint
    // is still 名.
    ASSERT_EQ(栈列文(栈们), "带注释节点(列1,#1)[内联虑[e1,名.#1]]\n");
    // Field 1 of an expression element holds its tags. They must equal those computed directly
    // above, which shows that the reduction passes them on unchanged.
    EXPECT_EQ(草稿文(字段(列头(列头(栈们)), 1)), 标记);
}

// Both functions run on the same elements but treat a misfit differently. 匹配组件获取参数 gives 可无 for
// the whole match, while 规约组件语义标记 leaves out the element that does not fit its component and still
// tags the others: with a, x, b against 〇于〇, x gets no tag but a and b do.
TEST(表达式解析, 参数与标记的边界) {
    struct {
        const char* 说明;
        造 素们;  // in component order
        const char* 符名;
        // With 1 here, the label asked for is 3, while the 于 element only lists 〇于〇 under its
        // label 2, so the keyword does not match even though its text is right.
        int64_t 标号差;  // added to the operator's label
        const char* 参数;
        const char* 标记;
    } 表[] = {
        {"another label: the keyword does not spell it", [] { return 列({名式("a"), 操({对("〇于〇", 1)}, "于"), 名式("b")}); },
         "〇于〇", 1, "可无", "引用标识符:a 普通操作符:于 引用标识符:b"},
        {"an expression where the keyword goes", [] { return 列({名式("a"), 名式("x"), 名式("b")}); }, "〇于〇", 0, "可无",
         "引用标识符:a 引用标识符:b"},
        {"a keyword where an operand goes", [] { return 列({操({对("〇于〇", 1)}, "于"), 操({对("〇于〇", 1)}, "于"), 名式("b")}); },
         "〇于〇", 0, "可无", "普通操作符:于 引用标识符:b"},
        {"an expression where the bound name goes",
         [] { return 列({操({对("会□而〇", 0)}, "会"), 名式("n"), 操({对("会□而〇", 2)}, "而"), 名式("b")}); }, "会□而〇", 0,
         "可无", "控制操作符:会 控制操作符:而 引用标识符:b"},
        {"a bound name without comments",
         [] { return 列({操({对("会□而〇", 0)}, "会"), 绑素("n"), 操({对("会□而〇", 2)}, "而"), 名式("n")}); }, "会□而〇", 0,
         "n n", "控制操作符:会 绑定标识符:n 控制操作符:而 引用标识符:n"},
    };
    for (const auto& e : 表) {
        // Rooted because the elements are used by two calls and the first may move them.
        棠符值& 素们 = 根(e.素们());
        棠符值 op = 符(e.符名);
        棠符值 标号 = 整数值(整数之(操作符标号(op)) + e.标号差);
        EXPECT_EQ(可有式列文(求值(解析::匹配组件获取参数, {标号, 素们, 操作符组件们(符(e.符名))})), e.参数) << e.说明;
        EXPECT_EQ(草稿文(求值(解析::规约组件语义标记, {符(e.符名), 素们, 操作符组件们(符(e.符名))})), e.标记) << e.说明;
    }
    // A length mismatch is a broken precondition and not a failed match: one element against three
    // components raises instead of giving 可无. Each function has its own text for it.
    调用结果 r = 调用(解析::匹配组件获取参数, {整数值(2), 列({名式("a")}), 操作符组件们(符("〇于〇"))});
    ASSERT_TRUE(r.有异常);
    EXPECT_EQ(文本(r.值), "栈与组件长度必须相等");
    r = 调用(解析::规约组件语义标记, {符("〇于〇"), 列({名式("a")}), 操作符组件们(符("〇于〇"))});
    ASSERT_TRUE(r.有异常);
    EXPECT_EQ(文本(r.值), "规约组件与栈素数量不一致");
}

// ---- Reductions before a shift --------------------------------------------------------------------

namespace {

// One row for 进行操作符规约: the stack and the incoming element, both built when the row is run, as in
// 尾例.
struct 移例 {
    const char* 说明;
    造 栈;
    造 入;
    std::string 期望;  // one line per pair, "stack ⇒ element"; or the text raised
    bool 抛出 = false;
};

// The incoming element is printed beside each stack because it belongs to the reading: its
// candidates can be narrowed differently from one pair to the next.
std::string 规约对文(棠符值 对们) {
    std::string 出;
    for (; !是空列(对们); 对们 = 列尾(对们)) 出 += 栈文(元组项(列头(对们), 0)) + " ⇒ " + 素文(元组项(列头(对们), 1)) + "\n";
    return 出;
}

void 检查操作符规约(const std::vector<移例>& 表) {
    for (const 移例& e : 表) {
        // The incoming element is rooted before the stack is built, since building the stack
        // allocates.
        棠符值& 入 = 根(e.入());
        调用结果 r = 调用(解析::进行操作符规约, {文("甲。棠"), e.栈(), 入});
        ASSERT_EQ(r.有异常, e.抛出) << e.说明 << ": " << (r.有异常 ? 文本(r.值) : 规约对文(r.值));
        EXPECT_EQ(r.有异常 ? 文本(r.值) : 规约对文(r.值), e.期望) << e.说明;
    }
}

// Bottom to top this reads a 之 b, a completed 〇之〇 that an incoming operator can reduce.
棠符值 甲之乙() { return 栈({名式("b"), 操({对("〇之〇", 1)}, "之"), 名式("a")}); }
棠符值 于入() { return 操({对("〇于〇", 1)}, "于"); }

}  // namespace

// In the mixed row, b completes 有〇则〇, which has four components, but leaves 若〇则〇否则〇 open at
// component 3 of 5. The reading therefore splits: one stack keeps 则 with only the open candidate,
// the other is reduced to a branch of a and b. The last rows raise because the relation is asked
// about the slot just before the incoming keyword: index 0 has nothing before it, and index 2 of
// 会□而〇 or of 〇于〇 has □ or 于 there instead of an expression slot.
TEST(表达式解析, 移位前的规约) {
    检查操作符规约({
        {"(〇之〇, 〇于〇) says reduce: one reduction, then nothing more", 甲之乙, 于入, "结构投影(b)[a] ⇒ 于{〇于〇.1}\n"},
        {"an incoming keyword at index 2 reduces a completed operator",
         [] { return 栈({名式("y"), 操({对("〇于〇", 1)}, "于"), 名式("x"), 操({对(若, 0)}, "若")}); },
         [] { return 操({对(若, 2)}, "则"); }, "若{若〇则〇否则〇.0} 函数调用[x,参数节点(#2)[y]] ⇒ 则{若〇则〇否则〇.2}\n"},
        {"an open operator below the top is never reduced",
         [] { return 栈({名式("b"), 操({对(若, 2)}, "则"), 名式("a"), 操({对(若, 0)}, "若")}); }, 于入,
         "若{若〇则〇否则〇.0} a 则{若〇则〇否则〇.2} b ⇒ 于{〇于〇.1}\n"},
        {"mixed answers split the reading, pair by pair, both narrowed",
         [] { return 栈({名式("b"), 操({对(若, 2), 对("有〇则〇", 2)}, "则"), 名式("a"), 操({对("有〇则〇", 0)}, "有")}); },
         [] { return 操({对("〇或〇", 1)}, "或"); },
         "有{有〇则〇.0} a 则{若〇则〇否则〇.2} b ⇒ 或{〇或〇.1}\n模式匹配分支[a,b] ⇒ 或{〇或〇.1}\n"},
        {"fewer than two elements", [] { return 栈({名式("a")}); }, 于入, "a ⇒ 于{〇于〇.1}\n"},
        {"a keyword on top", [] { return 栈({操({对("〇于〇", 1)}, "于"), 名式("a")}); },
         [] { return 操({对("会□而〇", 0)}, "会"); }, "a 于{〇于〇.1} ⇒ 会{会□而〇.0}\n"},
        {"a bound name on top", [] { return 栈({绑素("n"), 操({对("会□而〇", 0)}, "会")}); },
         [] { return 操({对("会□而〇", 2)}, "而"); }, "会{会□而〇.0} □n ⇒ 而{会□而〇.2}\n"},
        {"reduce, but the elaboration gives 可无: no pair",
         [] { return 栈({名式("b"), 操({对("〇或〇", 1)}, "或"), 名式("a")}); },
         [] { return 操({对("〇，〇", 1)}, "，"); }, ""},
        {"the incoming element is no keyword", 甲之乙, [] { return 名式("x"); }, "不存在", true},
        {"an expression above an expression", [] { return 栈({名式("b"), 名式("a")}); }, 于入, "栈的格式有问题", true},
        {"the end marker on top", [] { return 栈({文件结尾(), 名式("a")}); }, 于入, "栈的格式有问题", true},
        {"an incoming first keyword", [] { return 栈({名式("b"), 操({对("〇于〇", 1)}, "于"), 名式("a")}); },
         [] { return 操({对("会□而〇", 0)}, "会"); }, "后续组件序号不应当等于零", true},
        {"a bound-name slot before the incoming keyword",
         [] { return 栈({名式("b"), 操({对("〇于〇", 1)}, "于"), 名式("a")}); }, [] { return 操({对("会□而〇", 2)}, "而"); },
         "不可能的组件：299：□", true},
        {"a keyword before the incoming keyword", [] { return 栈({名式("b"), 操({对("〇于〇", 1)}, "于"), 名式("a")}); },
         [] { return 操({对("〇于〇", 2)}, "于"); }, "不可能的组件：299：于", true},
        {"no precedence between the forms", [] { return 栈({名式("b"), 操({对("〇于〇", 1)}, "于"), 名式("a")}); },
         [] { return 操({对("〇授以〇", 1)}, "授以"); }, "未定义优先级关系：〇于〇 与 〇授以〇", true},
    });
}

// Very detailed lines: the call with its top three, the test that said reduce, the reduction's
// arguments, then the call on the reduced stack.
TEST(表达式解析, 规约的调试行) {
    // Run in a child process so that the debug lines can be read from its standard error and the
    // changed setting stays out of the other tests.
    子进程结果 r = 在子进程中运行([] {
        设置守卫 开(配置::打印非常详细调试信息, 爻值(true));
        棠符值& 入 = 根(于入());
        求值(解析::进行操作符规约, {文("甲。棠"), 甲之乙(), 入});
    });
    EXPECT_EQ(r.退出码, 0);
    std::vector<std::string> 行们 = 各行(r.标准错误);
    // The second line shows the incoming 于 on top of the stack, since that is the stack the check
    // looks at. The fourth has the reduced a 之 b as its only element, so no further check follows
    // it.
    const char* 期望[] = {
        "进行操作符规约中：操作符(〇于〇(〇于〇)(2).1)：于|，栈顶：（已反转）式：「 a 」|··操作符(〇之〇(〇之〇)(1).1)：之|··式：「 b 」|",
        "检查可以规约：阳，栈：（已反转）式：「 a 」|··操作符(〇之〇(〇之〇)(1).1)：之|··式：「 b 」|··操作符(〇于〇(〇于〇)(2).1)：于|",
        "参数获取成功",
        "进行操作符规约中：操作符(〇于〇(〇于〇)(2).1)：于|，栈顶：（已反转）式：↘b↙[「 a 」]|",
    };
    // Asserted, not merely expected: the loop below indexes 期望 by the number of lines printed and
    // would run past its end if there were more.
    ASSERT_EQ(行们.size(), std::size(期望)) << r.标准错误;
    for (size_t i = 0; i < 行们.size(); i++) EXPECT_TRUE(像时间戳行(行们[i], 期望[i])) << 行们[i];
}
