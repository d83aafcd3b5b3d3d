// Comment nodes, surface comments, and the attachment of a statement's comments: tables of
// cases, the linear passes against a literal transcription of the two passes on generated
// statements, the road of a few statements, and a statement of a million elements.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/语法树测试工具.h"
#include "编译器核心/编译步骤/语法分析/注释操作.h"
#include "测试支持.h"
#include "列测试支持.h"

namespace 注释 = 编译器核心::编译步骤::语法分析::注释操作;
namespace 表示 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树表示;
using namespace 语法树测试;

namespace {

using 文们 = std::vector<std::string>;

// Walks the texts from last to first because 列缀 puts each one at the front; the list then has the
// order of the vector.
棠符值 文列(const 文们& 项) {
    棠符值 l = 空列;
    for (auto i = 项.rbegin(); i != 项.rend(); ++i) l = 列缀(文(*i), l);
    return l;
}
// The direction's enum value doubles as the constructor number, 1 for leading and 2 for trailing.
// The tests below write these numbers directly as 无字段构造值(1) and 无字段构造值(2). The node has no
// arguments, which is part of what makes it a comment.
棠符值 注(const std::string& 文字, 注释方向号 向) { return 节(种(节点名称号::词法注释节点, 文(文字), 无字段构造值(uint64_t(向)))); }
棠符值 前(const std::string& 文字) { return 注(文字, 注释方向号::前置注释); }
棠符值 后(const std::string& 文字) { return 注(文字, 注释方向号::后置注释); }
棠符值 串(const std::string& 文字) { return 节(种(节点名称号::字符串节点, 文(文字))); }
棠符值 字(const std::string& 文字) { return 节(种(节点名称号::具体字符节点, 文(文字))); }
// A wrapper has exactly one argument, the expression it wraps. Several tests build the same node
// kind with two arguments by hand, and that is treated as an ordinary node.
棠符值 带(棠符值 式, const 文们& 前们, const 文们& 后们) {
    return 节(种(节点名称号::带注释节点, 文列(前们), 文列(后们)), {式});
}
// Has the shape of 带 but another node kind. The two kinds are never merged in the cases below, so
// which one is outermost matters in every expected value.
棠符值 顶(棠符值 式, const 文们& 前们, const 文们& 后们) {
    return 节(种(节点名称号::顶层注释节点, 文列(前们), 文列(后们)), {式});
}
棠符值 元组(std::initializer_list<棠符值> 项) { return 节(节点名称号::元组构造节点, 项); }

// Turns each outcome into a text, so a call that returns normally, or raises something other than
// a text, shows up as a readable mismatch in EXPECT_EQ.
std::string 异常文本(棠符值 函数, std::initializer_list<棠符值> 参数) {
    调用结果 r = 调用(函数, 参数);
    if (!r.有异常) return "(no exception)";
    return 是文本(r.值) ? 文本(r.值) : "(not a text)";
}

}  // namespace

// ---- Comment nodes and surface comments ---------------------------------------------------

TEST(注释操作, 词法注释元素) {
    EXPECT_TRUE(爻之(求值(注释::表达式是词法注释, {前("a")})));
    // The same kind with an argument is not a comment: the test looks at the argument list as well
    // as the kind.
    EXPECT_FALSE(爻之(求值(注释::表达式是词法注释, {节(种(节点名称号::词法注释节点, 文("a"), 无字段构造值(1)), {自("X")})})));
    EXPECT_FALSE(爻之(求值(注释::表达式是词法注释, {自("X")})));
    EXPECT_EQ(文本(求值(注释::词法注释文字, {后("a")})), "a");
    EXPECT_EQ(构造号之(求值(注释::词法注释方向, {后("a")})), 2u);
    EXPECT_EQ(异常文本(注释::词法注释文字, {自("X")}), "期待词法注释节点");
    EXPECT_EQ(异常文本(注释::词法注释方向, {串("s")}), "期待词法注释节点");
    // Wrappers, identifiers, strings and characters stay, in order.
    EXPECT_TRUE(结果为(注释::去除词法注释列, {列({前("a"), 带(自("X"), {"o"}, {}), 后("b"), 串("s"), 字("k"), 前("c")})},
                       [] { return 列({带(自("X"), {"o"}, {}), 串("s"), 字("k")}); }));
    // With nothing to remove, the very same list must come back, not an equal copy, hence the
    // comparison of payloads. The list is rooted because it is used again after the call.
    棠符值& 无注释 = 根(列({自("X"), 字("k")}));
    EXPECT_EQ(求值(注释::去除词法注释列, {无注释}).载荷, 无注释.载荷);
}

TEST(注释操作, 表层注释) {
    // Stripping goes deeper than reading. For x wrapped with i, j and then with a, b, stripping
    // peels both wrappers and gives x, while the two readers give just a and b. A top-level
    // wrapper is peeled too, yet its texts are not reported.
    const struct {
        const char* 说明;
        std::function<棠符值()> 式, 去表层;
        文们 前们, 后们;
    } 表[] = {
        {"both kinds go", [] { return 带(顶(自("x"), {"t"}, {}), {"a"}, {"b"}); }, [] { return 自("x"); }, {"a"}, {"b"}},
        {"only the outer lists", [] { return 带(带(自("x"), {"i"}, {"j"}), {"a"}, {"b"}); }, [] { return 自("x"); }, {"a"}, {"b"}},
        {"a top-level wrapper has none", [] { return 顶(自("x"), {"a"}, {"b"}); }, [] { return 自("x"); }, {}, {}},
        {"two arguments: no wrapper", [] { return 节(种(节点名称号::带注释节点, 文列({"a"}), 空列), {自("x"), 自("y")}); },
         [] { return 节(种(节点名称号::带注释节点, 文列({"a"}), 空列), {自("x"), 自("y")}); }, {}, {}},
    };
    for (const auto& e : 表) {
        EXPECT_TRUE(结果为(注释::去除表达式表层注释, {e.式()}, e.去表层)) << e.说明;
        EXPECT_TRUE(结果为(注释::表达式表层前置注释, {e.式()}, [&] { return 文列(e.前们); })) << e.说明;
        EXPECT_TRUE(结果为(注释::表达式表层后置注释, {e.式()}, [&] { return 文列(e.后们); })) << e.说明;
    }
}

TEST(注释操作, 添加与转移注释) {
    棠符值& 式 = 根(自("x"));
    // Two empty lists must not create an empty wrapper: the expression itself comes back.
    EXPECT_EQ(求值(注释::添加注释列到表达式, {式, 空列, 空列}).载荷, 式.载荷);
    // Both functions append trailing texts after the old ones but differ on leading texts. Adding
    // c to a gives a, c in an ordinary wrapper and c, a in a top-level one, where the added texts
    // may come from earlier statements. A wrapper of the other kind is left as it is and gets a
    // new one around it.
    const struct {
        const char* 说明;
        // Points to the variable holding the function, so the loop reads its value at the time of
        // each call.
        棠符值* 函数;
        std::function<棠符值()> 式, 结果;
        文们 前们, 后们;
    } 表[] = {
        {"merged, old texts first", &注释::添加注释列到表达式, [] { return 带(自("x"), {"a"}, {"b"}); },
         [] { return 带(自("x"), {"a", "c"}, {"b", "d"}); }, {"c"}, {"d"}},
        {"top-level: added leading texts first", &注释::添加顶层注释到表达式, [] { return 顶(自("x"), {"a"}, {"b"}); },
         [] { return 顶(自("x"), {"c", "a"}, {"b", "d"}); }, {"c"}, {"d"}},
        {"the kinds are not merged", &注释::添加注释列到表达式, [] { return 顶(自("x"), {"a"}, {}); },
         [] { return 带(顶(自("x"), {"a"}, {}), {"c"}, {}); }, {"c"}, {}},
        {"the kinds are not merged, top-level", &注释::添加顶层注释到表达式, [] { return 带(自("x"), {"a"}, {}); },
         [] { return 顶(带(自("x"), {"a"}, {}), {}, {"d"}); }, {}, {"d"}},
        {"two arguments: wrapped", &注释::添加注释列到表达式,
         [] { return 节(种(节点名称号::带注释节点, 空列, 空列), {自("x"), 自("y")}); },
         [] { return 带(节(种(节点名称号::带注释节点, 空列, 空列), {自("x"), 自("y")}), {"c"}, {}); }, {"c"}, {}},
    };
    for (const auto& e : 表) {
        EXPECT_TRUE(结果为(*e.函数, {e.式(), 文列(e.前们), 文列(e.后们)}, e.结果)) << e.说明;
    }
    // Direction 1 adds to the leading texts of the existing wrapper, after a; direction 2 in the
    // next check has no wrapper to extend and makes one.
    EXPECT_TRUE(结果为(注释::添加单个注释到表达式, {带(自("x"), {"a"}, {}), 文("b"), 无字段构造值(1)},
                       [] { return 带(自("x"), {"a", "b"}, {}); }));
    EXPECT_TRUE(结果为(注释::添加单个注释到表达式, {自("x"), 文("b"), 无字段构造值(2)}, [] { return 带(自("x"), {}, {"b"}); }));
    // The target's own surface comments come first; only a 带注释节点 source moves anything.
    EXPECT_TRUE(结果为(注释::转移表达式表层注释, {带(自("a"), {"1"}, {"2"}), 带(自("b"), {"0"}, {})},
                       [] { return 带(自("b"), {"0", "1"}, {"2"}); }));
    // The first argument is the source and the second the target. If nothing moves, the target
    // must come back as the same object.
    EXPECT_EQ(求值(注释::转移表达式表层注释, {自("a"), 式}).载荷, 式.载荷);
    EXPECT_EQ(求值(注释::转移表达式表层注释, {顶(自("a"), {"1"}, {}), 式}).载荷, 式.载荷);
}

TEST(注释操作, 去除表达式注释) {
    // Stripping reaches through tuples, binders and nested wrappers. The two-argument 带注释节点 stays
    // in the result, because dropping it would lose an argument, but its arguments are stripped.
    EXPECT_TRUE(结果为(注释::去除表达式注释,
                       {带(元组({顶(自("x"), {"a"}, {}), 绑("甲", 带(变(1), {}, {"b"})),
                                 节(种(节点名称号::带注释节点, 空列, 空列), {带(自("y"), {"c"}, {}), 自("z")})}),
                           {"d"}, {})},
                       [] {
                           return 元组({自("x"), 绑("甲", 变(1)), 节(种(节点名称号::带注释节点, 空列, 空列), {自("y"), 自("z")})});
                       }));
    // A comment node with an argument is an ordinary node.
    EXPECT_TRUE(结果为(注释::去除表达式注释, {节(种(节点名称号::词法注释节点, 文("a"), 无字段构造值(1)), {带(自("x"), {"o"}, {})})},
                       [] { return 节(种(节点名称号::词法注释节点, 文("a"), 无字段构造值(1)), {自("x")}); }));
    // The unary plus turns each lambda into a plain function pointer; without it the three lambdas
    // would have three types and could not share one braced list. They put an unattached comment
    // inside nested tuples, under a binder and inside a wrapper, and each must raise.
    for (棠符值 (*有注释)() : {+[] { return 元组({自("x"), 元组({前("a")})}); }, +[] { return 绑(nullptr, 后("a")); },
                               +[] { return 带(前("a"), {}, {}); }}) {
        EXPECT_EQ(异常文本(注释::去除表达式注释, {有注释()}), "词法注释尚未归属表达式");
    }
    棠符值& 无 = 根(元组({自("x"), 绑(nullptr, 变(1))}));
    // A tree without comments is returned itself, not rebuilt.
    EXPECT_EQ(求值(注释::去除表达式注释, {无}).载荷, 无.载荷);
}

// ---- Attachment to statements -------------------------------------------------------------

TEST(注释操作, 附着语句内部注释) {
    // Identifiers and strings carry comments, characters do not. A trailing comment goes back to
    // the nearest carrier before it and a leading one forward to the nearest after it. In the
    // first case b joins X directly, while c passes over m to reach Y. Texts that find no carrier
    // come back in the two unowned lists.
    const struct {
        const char* 说明;
        std::function<棠符值()> 句, 元素;
        文们 无归属前, 无归属后;
    } 表[] = {
        {"each to its nearest carrier",
         [] { return 列({前("a"), 自("X"), 字("k"), 后("b"), 前("c"), 字("m"), 自("Y"), 后("d")}); },
         [] { return 列({带(自("X"), {"a"}, {"b"}), 字("k"), 字("m"), 带(自("Y"), {"c"}, {"d"})}); }, {}, {}},
        {"a trailing comment before any carrier", [] { return 列({字("k"), 后("e"), 自("X")}); },
         [] { return 列({字("k"), 自("X")}); }, {}, {"e"}},
        {"a leading comment after the last carrier", [] { return 列({自("X"), 前("f")}); }, [] { return 列({自("X")}); },
         {"f"}, {}},
        {"two trailing", [] { return 列({串("s"), 后("a"), 后("b")}); }, [] { return 列({带(串("s"), {}, {"a", "b"})}); }, {}, {}},
        {"two leading", [] { return 列({前("a"), 前("b"), 串("s")}); }, [] { return 列({带(串("s"), {"a", "b"}, {})}); }, {}, {}},
        {"past non-carriers", [] { return 列({自("X"), 字("k"), 字("m"), 后("a")}); },
         [] { return 列({带(自("X"), {}, {"a"}), 字("k"), 字("m")}); }, {}, {}},
        {"a wrapped carrier, new texts after old", [] { return 列({前("n"), 带(自("X"), {"o"}, {"p"}), 后("q")}); },
         [] { return 列({带(自("X"), {"o", "n"}, {"p", "q"})}); }, {}, {}},
        {"a top-level wrapper gets a wrapper around it", [] { return 列({顶(自("X"), {"o"}, {}), 后("q")}); },
         [] { return 列({带(顶(自("X"), {"o"}, {}), {}, {"q"})}); }, {}, {}},
        {"no carrier: unowned in source order", [] { return 列({前("a"), 后("b"), 字("k"), 前("c"), 后("d")}); },
         [] { return 列({字("k")}); }, {"a", "c"}, {"b", "d"}},
    };
    for (const auto& e : 表) {
        // The result has three parts in a fixed order: the elements, the unowned leading texts,
        // then the unowned trailing texts. 建单元 relies on these positions.
        EXPECT_TRUE(结果为(注释::附着语句内部注释, {e.句()},
                           [&] { return 新元组(e.元素(), 文列(e.无归属前), 文列(e.无归属后)); }))
            << e.说明;
    }
}

TEST(注释操作, 两步与最近承载元素) {
    // The first step handles trailing comments alone; the leading ones a and c must keep their
    // places for the second step.
    EXPECT_TRUE(结果为(注释::附着后置词法注释, {列({前("a"), 自("X"), 后("b"), 前("c")})},
                       [] { return 新元组(列({前("a"), 带(自("X"), {}, {"b"}), 前("c")}), 空列); }));
    EXPECT_TRUE(结果为(注释::附着前置词法注释, {列({前("a"), 自("X"), 前("c")})},
                       [] { return 新元组(列({带(自("X"), {"a"}, {})}), 文列({"c"})); }));
    // The second step raises on a trailing comment, so the trailing step has to run first.
    EXPECT_EQ(异常文本(注释::附着前置词法注释, {列({自("X"), 后("a")})}), "后置词法注释未在前一步处理");
    // Without a carrier the flag is false and the list is unchanged, which tells the caller to
    // keep the text as unowned.
    EXPECT_TRUE(结果为(注释::向词法列最近承载元素添加注释, {列({字("k"), 字("m")}), 文("t"), 无字段构造值(2)},
                       [] { return 新元组(爻值(false), 列({字("k"), 字("m")})); }));
    // Nearest means first in the list given, here X and not Y. To search backwards, a caller has
    // to pass the elements newest first, as the model's first pass does.
    EXPECT_TRUE(结果为(注释::向词法列最近承载元素添加注释, {列({字("k"), 自("X"), 自("Y")}), 文("t"), 无字段构造值(2)},
                       [] { return 新元组(爻值(true), 列({字("k"), 带(自("X"), {}, {"t"}), 自("Y")})); }));
    // Wrappers of both kinds are looked through, so what counts is the innermost expression, here
    // a string.
    EXPECT_TRUE(结果为(注释::表达式可承载词法注释, {带(顶(串("s"), {}, {}), {}, {})}, [] { return 爻值(true); }));
    EXPECT_TRUE(结果为(注释::表达式可承载词法注释, {字("k")}, [] { return 爻值(false); }));
}

TEST(注释操作, 分离开头与末尾注释) {
    棠符值& 句 = 根(列({前("a"), 后("b"), 自("X"), 前("c")}));
    // The run of comments at the start is split off whatever its directions, so the trailing b
    // goes along with a. The c after X is not touched.
    EXPECT_TRUE(结果为(注释::分离语句开头注释, {句}, [] { return 新元组(文列({"a", "b"}), 列({自("X"), 前("c")})); }));
    // The pair is the other way round from the one above: the remaining elements come first here,
    // the texts second. Code that takes the pairs apart by position must keep this in mind.
    EXPECT_TRUE(结果为(注释::分离语句末尾注释, {句}, [] { return 新元组(列({前("a"), 后("b"), 自("X")}), 文列({"c"})); }));
    EXPECT_TRUE(结果为(注释::分离语句末尾注释, {列({自("X")})}, [] { return 新元组(列({自("X")}), 空列); }));
    EXPECT_TRUE(结果为(注释::分离语句末尾注释, {空列}, [] { return 新元组(空列, 空列); }));
    // A statement of nothing but comments is used up whole by either split, leaving no elements.
    // 建单元 recognises comment-only statements by that.
    EXPECT_TRUE(结果为(注释::分离语句开头注释, {列({前("a"), 后("b")})}, [] { return 新元组(文列({"a", "b"}), 空列); }));
    EXPECT_TRUE(结果为(注释::分离语句末尾注释, {列({前("a"), 后("b")})}, [] { return 新元组(空列, 文列({"a", "b"})); }));
}

TEST(注释操作, 带注释编译单元) {
    // A unit is constructor 1 with two fields, the declarations and the texts left at the end of
    // the file.
    auto 单元 = [](棠符值 声明, const 文们& 尾) { return 构造值(1, 声明, 文列(尾)); };
    // Pending texts go to the first declaration alone, since they stood just before it in the
    // source. Later declarations and the end texts stay as they are.
    EXPECT_TRUE(结果为(注释::带注释编译单元添加待定顶层注释, {单元(列({自("d1"), 自("d2")}), {"z"}), 文列({"a", "b"})},
                       [&] { return 单元(列({顶(自("d1"), {"a", "b"}, {}), 自("d2")}), {"z"}); }));
    // With no declaration to take them, the pending texts join the end-of-file texts, in front of
    // c because they come earlier in the source.
    EXPECT_TRUE(结果为(注释::带注释编译单元添加待定顶层注释, {单元(空列, {"c"}), 文列({"a", "b"})},
                       [&] { return 单元(空列, {"a", "b", "c"}); }));
    // Texts of earlier statements go before those the declaration's own statement gave it.
    EXPECT_TRUE(结果为(注释::带注释编译单元添加待定顶层注释, {单元(列({顶(自("d1"), {"own"}, {"t"})}), {}), 文列({"a"})},
                       [&] { return 单元(列({顶(自("d1"), {"a", "own"}, {"t"})}), {}); }));
    // An empty pending list must not wrap the declaration.
    EXPECT_TRUE(结果为(注释::带注释编译单元添加待定顶层注释, {单元(列({自("d1")}), {}), 空列},
                       [&] { return 单元(列({自("d1")}), {}); }));
    EXPECT_TRUE(结果为(注释::带注释编译单元声明列, {单元(列({自("d1")}), {"z"})}, [] { return 列({自("d1")}); }));
    EXPECT_TRUE(结果为(注释::带注释编译单元文件尾注释, {单元(列({自("d1")}), {"z"})}, [] { return 文列({"z"}); }));
}

// ---- The linear passes against a literal transcription ------------------------------------
//
// A test-only model of the elements and a word-for-word transcription of the two passes:
// pass 1 keeps the elements newest first and hands each trailing comment to the first carrier
// of that list; pass 2 recurses from the front and hands each leading comment to the first
// carrier of the elements after it.

namespace {

// One element as plain C++ data, copied freely by the passes below without touching runtime
// values. Which fields matter depends on 类.
struct 模 {
    enum 类型 { 自由, 字符串, 字符, 注释, 带注释, 顶层 } 类;
    std::string 文字;
    // Read for comments only; the other kinds just keep the default.
    注释方向号 向 = 注释方向号::前置注释;
    文们 前们, 后们;
    // The wrapped element, null in a leaf. It is shared and const, so copying a wrapper does not
    // copy what it wraps, and adding a comment has to build a new outer element.
    std::shared_ptr<const 模> 内;
};
using 模列 = std::vector<模>;

模 叶模(模::类型 类, const std::string& 文字, 注释方向号 向 = 注释方向号::前置注释) { return {类, 文字, 向, {}, {}, nullptr}; }

// Peels wrappers of both kinds down to the innermost element; an identifier or a string there can
// carry a comment.
bool 模可承载(const 模& m) {
    const 模* p = &m;
    while ((p->类 == 模::带注释 || p->类 == 模::顶层) && p->内) p = p->内.get();
    return p->类 == 模::自由 || p->类 == 模::字符串;
}

// Extends an ordinary wrapper in a copy, new text last, and puts a fresh wrapper around everything
// else. A top-level wrapper therefore ends up inside a new ordinary one.
模 模加单个(const 模& m, const std::string& 文字, 注释方向号 向) {
    模 新 = m;
    if (m.类 != 模::带注释) {
        新 = 模{模::带注释, "", 注释方向号::前置注释, {}, {}, std::make_shared<const 模>(m)};
    }
    (向 == 注释方向号::前置注释 ? 新.前们 : 新.后们).push_back(文字);
    return 新;
}

// Changes the first carrier in place and reports whether there was one. The caller decides what
// nearest means by the order in which it passes the elements.
bool 模向最近(模列& 式们, const std::string& 文字, 注释方向号 向) {
    for (模& m : 式们) {
        if (模可承载(m)) {
            m = 模加单个(m, 文字, 向);
            return true;
        }
    }
    return false;
}

std::pair<模列, 文们> 模第一步(const 模列& 元素) {
    模列 反已有;
    文们 无归属;
    for (const 模& e : 元素) {
        if (e.类 == 模::注释 && e.向 == 注释方向号::后置注释) {
            if (!模向最近(反已有, e.文字, 注释方向号::后置注释)) 无归属.push_back(e.文字);
            continue;
        }
        // Inserting at the front keeps the most recent element first, so the search for a trailing
        // comment meets the closest preceding carrier. For X, k and then a trailing comment, the
        // list is k, X and the comment lands on X.
        反已有.insert(反已有.begin(), e);
    }
    return {模列(反已有.rbegin(), 反已有.rend()), 无归属};
}

// Expects the output of the first pass: it does not look at 向, so a remaining trailing comment
// would be treated as a leading one.
std::pair<模列, 文们> 模第二步(模列 元素) {
    if (元素.empty()) return {};
    模 e = 元素.front();
    模列 余(元素.begin() + 1, 元素.end());
    if (e.类 != 模::注释) {
        auto [r, u] = 模第二步(余);
        r.insert(r.begin(), e);
        return {r, u};
    }
    // The carrier is changed in 余 before the recursion goes on. Of two leading comments a and b
    // before X, a is therefore added first and b after it, which keeps source order.
    if (模向最近(余, e.文字, 注释方向号::前置注释)) return 模第二步(余);
    auto [r, u] = 模第二步(余);
    // The texts left over by later elements are already in u, so this earlier one goes in front.
    u.insert(u.begin(), e.文字);
    return {r, u};
}

// Translates a model element into the runtime node it stands for, wrappers recursively, so that
// both sides can be compared as runtime values.
棠符值 模值(const 模& m) {
    switch (m.类) {
        case 模::自由: return 自(m.文字);
        case 模::字符串: return 串(m.文字);
        case 模::字符: return 字(m.文字);
        case 模::注释: return 注(m.文字, m.向);
        case 模::带注释: return 带(模值(*m.内), m.前们, m.后们);
        case 模::顶层: return 顶(模值(*m.内), m.前们, m.后们);
    }
    return 空值;
}

棠符值 模列值(const 模列& 列们) {
    棠符值 l = 空列;
    for (auto i = 列们.rbegin(); i != 列们.rend(); ++i) l = 列缀(模值(*i), l);
    return l;
}

// A statement of X, s, k, wrapped X, L(t) and T(t), every text distinct.
模列 生成语句(std::mt19937& 随机, int 长度) {
    模列 句;
    // A running number makes the comment texts distinct, so a comment that lands on the wrong
    // carrier or in the wrong order cannot go unnoticed.
    int 号 = 0;
    auto 新文 = [&] { return "t" + std::to_string(号++); };
    for (int i = 0; i < 长度; i++) {
        // Of seven equally likely draws three are comments, two leading and one trailing, and just
        // one is a character that carries nothing.
        switch (随机() % 7) {
            case 0: 句.push_back(叶模(模::自由, "X" + 新文())); break;
            case 1: 句.push_back(叶模(模::字符串, "s" + 新文())); break;
            case 2: 句.push_back(叶模(模::字符, "k")); break;
            case 3: {
                模 内 = 叶模(模::自由, "X" + 新文());
                // Two wrappers in three are ordinary and get extended; the rest are top-level and
                // must be wrapped again.
                模::类型 外 = 随机() % 3 ? 模::带注释 : 模::顶层;
                句.push_back({外, "", 注释方向号::前置注释, {新文()}, {新文(), 新文()}, std::make_shared<const 模>(内)});
                break;
            }
            case 4:
            case 5: 句.push_back(叶模(模::注释, 新文())); break;
            default: 句.push_back(叶模(模::注释, 新文(), 注释方向号::后置注释)); break;
        }
    }
    return 句;
}

}  // namespace

TEST(注释操作, 线性两步与逐字转写一致) {
    // A fixed seed, so every run checks the same statements and a failing number can be
    // reproduced.
    std::mt19937 随机(20240611);
    for (int 例 = 0; 例 < 40; 例++) {
        // Lengths run from 150 to 449. The model copies the rest of the list at every step and
        // recurses once per element, which is affordable at this size only.
        模列 句 = 生成语句(随机, 150 + int(随机() % 300));
        auto [一, 无归属后] = 模第一步(句);
        auto [二, 无归属前] = 模第二步(一);
        // The trailing pass runs first, but the result names the unowned leading texts first.
        ASSERT_TRUE(结果为(注释::附着语句内部注释, {模列值(句)},
                           [&] { return 新元组(模列值(二), 文列(无归属前), 文列(无归属后)); }))
            << "statement " << 例;
        ASSERT_TRUE(结果为(注释::附着后置词法注释, {模列值(句)}, [&] { return 新元组(模列值(一), 文列(无归属后)); }))
            << "statement " << 例;
        // Starts from the model's first pass, not from the tested one, so a mistake in the first
        // step does not show up here as well.
        ASSERT_TRUE(结果为(注释::附着前置词法注释, {模列值(一)}, [&] { return 新元组(模列值(二), 文列(无归属前)); }))
            << "statement " << 例;
    }
}

// ---- The road of a file's statements ------------------------------------------------------
//
// As syntax analysis runs it, statements from the last: split the leading and then the
// trailing comments, attach those inside, take the elements as the parsed declaration (a
// 元组 of them here) with the unowned texts as its surface comments and the split ones as its
// top-level comments, or hand a comment-only statement's texts to what follows; at the end
// every declaration is stripped of its comments.

namespace {

// Copies the texts out into C++ strings, which stay usable while later calls create new runtime
// values.
文们 列文们(棠符值 l) {
    文们 v;
    for (; !是空列(l); l = 列尾(l)) v.push_back(文本(列头(l)));
    return v;
}

// Goes through the statements from the last, because a comment-only statement hands its texts to
// the declaration after it, which must already be in the unit. Prepending each declaration then
// gives source order.
棠符值& 建单元(const std::vector<std::function<棠符值()>>& 各句) {
    棠符值& 单元 = 根(构造值(1, 空列, 空列));
    for (auto 句 = 各句.rbegin(); 句 != 各句.rend(); ++句) {
        棠符值& 开头 = 根(求值(注释::分离语句开头注释, {(*句)()}));
        棠符值& 末尾 = 根(求值(注释::分离语句末尾注释, {元组项(开头, 1)}));
        // Nothing is left between the two splits, so the statement consisted of comments alone. It
        // adds no declaration; its texts go to the front of what the unit holds so far.
        if (是空列(元组项(末尾, 0))) {
            文们 全部 = 列文们(元组项(开头, 0));
            for (const std::string& t : 列文们(元组项(末尾, 1))) 全部.push_back(t);
            单元 = 求值(注释::带注释编译单元添加待定顶层注释, {单元, 文列(全部)});
            continue;
        }
        棠符值& 内部 = 根(求值(注释::附着语句内部注释, {元组项(末尾, 0)}));
        棠符值& 式 = 根(式节点值(节点名称值(节点名称号::元组构造节点), 元组项(内部, 0)));
        // Comments that found no carrier inside the statement belong to the declaration as a
        // whole. They are added before the top-level ones, so the top-level wrapper is the
        // outermost and later pending texts can merge into it.
        式 = 求值(注释::添加注释列到表达式, {式, 元组项(内部, 1), 元组项(内部, 2)});
        式 = 求值(注释::添加顶层注释到表达式, {式, 元组项(开头, 0), 元组项(末尾, 1)});
        单元 = 构造值(1, 列缀(式, 字段(单元, 0)), 字段(单元, 1));
    }
    return 单元;
}

}  // namespace

TEST(注释操作, 一个文件的注释之路) {
    // Traced from the last statement: g finds no declaration and becomes an end-of-file text. In
    // the third, e has no carrier before it and goes on the whole tuple, while f is split off the
    // end. In the second, b and d are split off and c passes over k to X1. Then a from the first
    // goes in front of b.
    棠符值& 单元 = 建单元({
        [] { return 列({前("a")}); },
        [] { return 列({前("b"), 自("X1"), 字("k"), 后("c"), 串("s"), 后("d")}); },
        [] { return 列({字("k"), 后("e"), 自("X2"), 前("f")}); },
        [] { return 列({后("g")}); },
    });
    EXPECT_TRUE(结构相等(单元, 构造值(1,
                                      列({顶(元组({带(自("X1"), {}, {"c"}), 字("k"), 串("s")}), {"a", "b"}, {"d"}),
                                          顶(带(元组({字("k"), 自("X2")}), {}, {"e"}), {}, {"f"})}),
                                      文列({"g"}))));
    棠符值& 声明 = 根(字段(单元, 0));
    EXPECT_TRUE(结果为(注释::去除表达式注释, {列头(声明)}, [] { return 元组({自("X1"), 字("k"), 串("s")}); }));
    EXPECT_TRUE(结果为(注释::去除表达式注释, {列头(列尾(声明))}, [] { return 元组({字("k"), 自("X2")}); }));
    // The printed form shows how many leading and trailing texts a wrapper has, not the texts:
    // 前2,后1 stands for a, b and d.
    EXPECT_EQ(文本(求值(表示::表达式列表示, {声明})),
              "[顶层注释(前2,后1)[元组[带注释(前0,后1)[「 X1 」]；『k』ᶜ[]；『s』[]]]；"
              "顶层注释(前0,后1)[带注释(前0,后1)[元组[『k』ᶜ[]；「 X2 」]]]]");
}

// A statement of a million elements (fewer under the sanitizers and the stress run), every
// tenth a comment: leading ones go to the X that opens the next ten, trailing ones to the X
// that closes their own, and the last comment is split off the end.
TEST(注释操作, 百万元素的语句) {
    int64_t n = 深树规模();
    棠符值& 句 = 根(空列);
    for (int64_t i = n; i-- > 0;) {
        // Position 9 of each ten is a comment, leading in even tens and trailing in odd ones. The
        // other even positions are X and the odd ones k, so positions 0 and 8 are both carriers.
        棠符值 e = i % 10 == 9 ? ((i / 10) % 2 ? 后("c") : 前("c")) : i % 2 ? 字("k") : 自("X");
        句 = 列缀(e, 句);
    }
    棠符值& 开头 = 根(求值(注释::分离语句开头注释, {句}));
    EXPECT_TRUE(是空列(元组项(开头, 0)));
    棠符值& 末尾 = 根(求值(注释::分离语句末尾注释, {元组项(开头, 1)}));
    // An X stands right before the last comment, so the split takes that one comment only.
    EXPECT_EQ(列文们(元组项(末尾, 1)).size(), 1u);
    棠符值& 内部 = 根(求值(注释::附着语句内部注释, {元组项(末尾, 0)}));
    EXPECT_TRUE(是空列(元组项(内部, 1)));
    EXPECT_TRUE(是空列(元组项(内部, 2)));
    int64_t 个数 = 0, 带数 = 0;
    // Collected over the whole loop, so a wrong shape gives one failure and not one for each
    // element.
    bool 形对 = true;
    for (棠符值 l = 元组项(内部, 0); !是空列(l); l = 列尾(l), 个数++) {
        棠符值 e = 列头(l);
        if (!是节点(e, 节点名称号::带注释节点)) continue;
        带数++;
        // Nine elements of each ten remain once the comments are gone, so the index modulo 9 is
        // still the position within the ten. Each wrapper must hold exactly one text, on one side
        // only.
        bool 前有 = !是空列(节点字段(e, 0));
        // The X at position 0 of its ten takes a leading comment, the one at 8 a trailing one.
        形对 = 形对 && 个数 % 9 == (前有 ? 0 : 8) && 列长度(节点字段(e, 前有 ? 0 : 1)) == 1 &&
               是空列(节点字段(e, 前有 ? 1 : 0));
    }
    EXPECT_EQ(个数, n / 10 * 9);
    // One comment per ten, less the one split off the end: for a million elements 900,000 remain
    // and 99,999 of them are wrapped.
    EXPECT_EQ(带数, n / 10 - 1);
    EXPECT_TRUE(形对);
}

TEST(注释操作, 启动时按声明顺序登记) {
    using namespace 编译器核心::编译步骤::语法分析::注释操作;
    棠符_检查登记顺序("编译器核心/编译步骤/语法分析/注释操作",
                      编译器核心_编译步骤_语法分析_注释操作_各定义);
}
