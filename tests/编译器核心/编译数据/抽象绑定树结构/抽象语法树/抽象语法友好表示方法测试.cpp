// The readable printer: line breaks, every laid-out form, compact and spread nodes, the order
// of openings, tree groups and wide trees.
#include <gtest/gtest.h>

#include "拓展库/顺序标识符/顺序标识符.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法友好表示方法.h"
#include "测试断言.h"
#include "测试支持.h"
#include "语法树测试工具.h"
#include "列测试支持.h"

namespace 友好 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法友好表示方法;
namespace 标识 = 拓展库::顺序标识符::顺序标识符;
using namespace 语法树测试;

namespace {

std::string 友(棠符值 式) {
    调用结果 r = 调用(友好::抽象语法友好表示顶层, {式});
    return r.有异常 ? "!" + 文本(r.值) : 文本(r.值);
}
std::string 友于(bool 换, int64_t 层, 棠符值 式) {
    return 文本(求值(友好::抽象语法友好表示, {爻值(换), 整数值(层), 式}));
}

std::string 行(int64_t 层) { return "\n" + std::string(uint64_t(层 > 0 ? 2 * 层 : 0), ' '); }

// A tuple node over n nodes without arguments: complexity n + 1.
棠符值 元组(int n) {
    棠符值 参数 = 空列;
    for (int i = 0; i < n; i++) 参数 = 列缀(节(节点名称号::空缺), 参数);
    return 式节点值(节点名称值(节点名称号::元组构造节点), 参数);
}
std::string 元组文(int n) {
    std::string s = "元组[";
    for (int i = 0; i < n; i++) s += i ? "；「」[]" : "「」[]";
    return s + "]";
}

}  // namespace

TEST(抽象语法友好表示方法, 换行与缩进长度) {
    EXPECT_EQ(文本(求值(友好::换行, {整数值(0)})), "\n");
    EXPECT_EQ(文本(求值(友好::换行, {整数值(-1)})), "\n");
    EXPECT_EQ(文本(求值(友好::换行, {整数值(2)})), "\n    ");
    EXPECT_EQ(文本(求值(友好::换行, {整数值(INT64_MIN)})), "\n");
    EXPECT_EQ(文本长度(求值(友好::换行, {整数值(1000000)})), 2000001u);
    EXPECT_EQ(整数之(友好::缩进长度), 2);
    // Grown two spaces at a time, the text reaches exactly one byte past the limit.
    期望一行致命停止([] { 调用(友好::换行, {整数值(INT64_MAX)}); }, "字节串长度超过运行时上限");
    // A print past the text limit stops the run as a join does, before its buffer is made.
    期望一行致命停止([] { 调用(友好::抽象语法友好表示, {爻值(true), 整数值(INT32_MAX), 自("甲")}); },
                     "字节串长度超过运行时上限");
    期望一行致命停止([] { 调用(友好::抽象语法友好表示, {爻值(true), 整数值(int64_t(INT32_MAX) + 1), 自("甲")}); },
                     "字符串拼接结果超过运行时长度上限");
}

TEST(抽象语法友好表示方法, 变量与一行的节点) {
    EXPECT_EQ(友(自("甲")), "\n「 甲 」");
    EXPECT_EQ(友于(false, 0, 自("甲")), "「 甲 」");
    EXPECT_EQ(友于(true, 3, 变(2)), 行(3) + "2");
    // A binder met outside a laid-out form is printed in the one-line notation.
    EXPECT_EQ(友(绑(nullptr, 变(1))), "\n_.1");
    EXPECT_EQ(友(元组(8)), "\n" + 元组文(8));
    // Variables add nothing to the complexity.
    棠符值 参数 = 空列;
    for (int i = 0; i < 20; i++) 参数 = 列缀(自("x"), 参数);
    EXPECT_EQ(友(式节点值(节点名称值(节点名称号::元组构造节点), 参数)).size(), 1 + 20 * 9 + 19 * 3 + 8u);
    // Argument counts are exact: two arguments make an abstraction a generic node.
    EXPECT_EQ(友(节(种(节点名称号::拉姆达抽象, 形(参数形式号::显式)), {自("a"), 自("b")})), "\nλ[「 a 」；「 b 」]");
    EXPECT_EQ(友(节(节点名称号::爻分支节点, {自("a"), 自("b")})), "\n如果[「 a 」；「 b 」]");
}

TEST(抽象语法友好表示方法, 展开的节点) {
    std::string 九 = "\n元组[" + 行(4) + "「」[]";
    for (int i = 1; i < 9; i++) 九 += 行(4) + ";" + 行(4) + "「」[]";
    EXPECT_EQ(友(元组(9)), 九 + "\n]");
    // Two compact arguments of complexity 5 each.
    EXPECT_EQ(友(节(节点名称号::函数调用, {元组(4), 元组(4)})),
              "\nap[" + 行(4) + 元组文(4) + 行(4) + ";" + 行(4) + 元组文(4) + "\n]");
    // An abstraction form starts right after "[" or the separator, on the same line.
    棠符值& 续 = 根(节(种(节点名称号::拉姆达抽象续延无绑定, 文("k")), {自("x")}));
    EXPECT_TRUE(友(节(节点名称号::函数调用, {续, 元组(9)})).starts_with("\nap[λₖ(k)" + 行(6) + "「 x 」" + 行(4) + ";\n"));
    EXPECT_TRUE(友(节(节点名称号::函数调用, {元组(9), 续})).ends_with(行(4) + ";λₖ(k)" + 行(6) + "「 x 」\n]"));
    EXPECT_TRUE(友于(false, 1, 元组(9)).starts_with("元组[" + 行(5) + "「」[]"));
}

TEST(抽象语法友好表示方法, 无须打开的版式) {
    EXPECT_EQ(友(节(节点名称号::爻分支节点, {自("c"), 自("t"), 自("f")})),
              "\n若  「 c 」\n  则  " + 行(2) + "「 t 」\n 否则 " + 行(2) + "「 f 」");
    EXPECT_EQ(友(节(节点名称号::模式匹配, {自("s")})), "\n鉴  「 s 」  而  ");
    棠符值& 分支 = 根(节(节点名称号::常量模式匹配分支, {节(种(节点名称号::整数节点, 整数值(1))), 自("r")}));
    EXPECT_EQ(友(节(节点名称号::模式匹配, {自("s"), 分支, 分支})),
              "\n鉴  「 s 」  而  " + 行(2) + "有  (int:1)[]  则  " + 行(4) + "「 r 」" + 行(2) + "有  (int:1)[]  则  " + 行(4) +
                  "「 r 」");
    EXPECT_EQ(友(节(节点名称号::顺序执行节点, {自("a"), 自("b")})), "\n虑 __ 者  「 a 」  而 \n「 b 」");
    EXPECT_EQ(友(节(种(节点名称号::拉姆达抽象续延无绑定, 文("k")), {自("x")})), "λₖ(k)" + 行(2) + "「 x 」");
    // A count of 0 opens nothing: the argument is the body.
    EXPECT_EQ(友(节(种(节点名称号::拉姆达抽象, 形(参数形式号::多参数形, 0)), {绑(nullptr, 变(1))})),
              "λ（多参数,0）" + 行(2) + "_.1");
}

TEST(抽象语法友好表示方法, 树组) {
    auto 组 = [](std::initializer_list<棠符值> 项们) {
        棠符值 l = 空列;
        for (auto i = 项们.end(); i != 项们.begin();) l = 列缀(*--i, l);
        return l;
    };
    EXPECT_EQ(文本(求值(友好::表达式树组友好表示, {空列})), "");
    EXPECT_EQ(文本(求值(友好::表达式树组友好表示, {组({新元组(文("甲"), 爻值(true), 自("x"))})})), "甲（阳）的定义是：\n「 x 」");
    EXPECT_EQ(文本(求值(友好::表达式树组友好表示,
                        {组({新元组(文("甲"), 爻值(true), 自("x")), 新元组(文("乙"), 爻值(false), 节(节点名称号::空缺))})})),
              "甲（阳）的定义是：\n「 x 」\n乙（阴）的定义是：\n「」[]");
}

// Linear in the output: a million arguments spread over a million lines.
TEST(抽象语法友好表示方法, 宽树) {
    重启运行时();  // an empty heap for trees built in C++, where nothing collects
    // Under stress every piece collects: a smaller tree there.
    int64_t n = 压力测试中() ? 300 : 深树规模();
    棠符值 参数 = 空列;
    for (int64_t i = 0; i < n; i++) 参数 = 列缀(节(节点名称号::空缺), 参数);
    std::string 印 = 友(式节点值(节点名称值(节点名称号::元组构造节点), 参数));
    EXPECT_EQ(印.size(), 8 + uint64_t(n) * (9 + 8) + uint64_t(n - 1) * 10 + 2);
    EXPECT_TRUE(印.ends_with(";" + 行(4) + "「」[]\n]"));
}

namespace {

棠符值 拉(参数形式号 k, 棠符值 参, int64_t 个数 = 0) { return 节(种(节点名称号::拉姆达抽象, 形(k, 个数)), {参}); }
int64_t 计数起点() { return 标识::抽取序数() + 1; }
std::string 号(int64_t n) { return "绑" + std::to_string(n); }

}  // namespace

TEST(抽象语法友好表示方法, 打开绑定的版式) {
    using 号式 = 参数形式号;
    struct 例 {
        const char* 说明;
        std::function<棠符值()> 式;
        std::string 印;
    } 表[] = {
        {"merged form", [] { return 拉(号式::合并式, 绑("甲", 自("x"))); }, "λ甲." + 行(2) + "「 x 」"},
        {"explicit form", [] { return 拉(号式::显式, 绑("甲", 变(1))); }, "λ甲." + 行(2) + "「 甲 」"},
        {"implicit form", [] { return 拉(号式::隐式, 绑("甲", 变(1))); }, "λ甲（隐式）." + 行(2) + "「 甲 」"},
        {"trailing form opens one binder",
         [] { return 拉(号式::尾多参数形, 绑("甲", 绑("乙", 变(2))), 2); }, "λ甲（尾多参数,2）." + 行(2) + "乙.「 甲 」"},
        {"several parameters", [] { return 拉(号式::多参数形, 绑("甲", 绑("乙", 节(节点名称号::元组构造节点, {变(1), 变(2)}))), 2); },
         "λ甲.乙.（多参数,2）" + 行(2) + "元组[「 乙 」；「 甲 」]"},
        {"continuation abstraction", [] { return 节(种(节点名称号::拉姆达抽象续延, 文("k")), {绑("甲", 变(1))}); },
         "λₖ(k)甲." + 行(2) + "「 甲 」"},
        {"continuation call", [] { return 节(节点名称号::续延调用节点, {绑("甲", 变(1))}); }, "\n续延调用  甲." + 行(2) + "「 甲 」"},
        {"constructor branch", [] { return 节(种(节点名称号::唯一构造器模式匹配分支, 整数值(-3)), {绑("甲", 变(1))}); },
         "\n有  ⌂(-3)  甲  则  " + 行(2) + "「 甲 」"},
        {"variable branch", [] { return 节(节点名称号::变量模式匹配分支, {绑("甲", 变(1))}); }, "\n有  甲  则  " + 行(2) + "「 甲 」"},
        {"local definition", [] { return 节(节点名称号::内联虑, {自("v"), 绑("甲", 变(1))}); }, "\n虑 甲  者  「 v 」  而 \n「 甲 」"},
        // The body's own line break follows the one after "  而 ": a line of spaces between.
        {"typed local definition", [] { return 节(节点名称号::内联虑带类型, {自("T"), 自("v"), 绑("甲", 变(1))}); },
         "\n虑  甲  者  " + 行(4) + "「 v 」  而 " + 行(2) + 行(2) + "「 甲 」"},
        {"a match of branches, nested forms indented",
         [] {
             return 节(节点名称号::模式匹配, {自("s"), 节(节点名称号::变量模式匹配分支, {绑("甲", 拉(号式::显式, 绑("乙", 变(2))))})});
         },
         "\n鉴  「 s 」  而  " + 行(2) + "有  甲  则  λ乙." + 行(6) + "「 甲 」"},
    };
    for (const 例& e : 表) EXPECT_EQ(友(e.式()), e.印) << e.说明;
    EXPECT_EQ(友(拉(号式::合并式, 自("x"))), "!23不可解构非绑定式：「 x 」");
    EXPECT_EQ(友(拉(号式::多参数形, 绑("甲", 自("x")), 2)), "!23不可解构非绑定式：「 x 」");
}

// Unnamed binders open under fresh names: the node's own binder first, then the pieces left
// to right, so a second print shows other names.
TEST(抽象语法友好表示方法, 打开的次序) {
    auto 式 = [] {
        return 节(节点名称号::内联虑, {拉(参数形式号::显式, 绑(nullptr, 变(1))), 绑(nullptr, 拉(参数形式号::显式, 绑(nullptr, 变(2))))});
    };
    for (int 次 = 0; 次 < 2; 次++) {
        int64_t 基 = 计数起点();
        EXPECT_EQ(友(式()), "\n虑 " + 号(基) + "  者  λ" + 号(基 + 1) + "." + 行(6) + "「 " + 号(基 + 1) + " 」  而 λ" + 号(基 + 2) +
                               "." + 行(2) + "「 " + 号(基) + " 」");
    }
}

TEST(抽象语法友好表示方法, 启动时按声明顺序登记) {
    using namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法友好表示方法;
    棠符_检查登记顺序("编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法友好表示方法",
                      编译器核心_编译数据_抽象绑定树结构_抽象语法树_抽象语法友好表示方法_各定义);
}
