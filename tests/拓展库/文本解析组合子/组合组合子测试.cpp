// The combinators: which failure wins, where each result leaves the stream, and the
// repetitions that would never end.
#include <gtest/gtest.h>

#include "拓展库/文本解析组合子/基础组合子.h"
#include "拓展库/文本解析组合子/组合组合子.h"
#include "列测试支持.h"
#include "解析测试工具.h"

namespace 组合 = 拓展库::文本解析组合子::组合组合子;
using 列测试::列之;

namespace {

棠符值 字(const char* c) { return 单个字符值(新堆字节串(c)); }
// "a" then "b": a failure after reading the "a" has consumed input.
棠符值 甲乙() { return 顺序组合取后值(字("a"), 字("b")); }

棠符_叶(合并, 2) { 棠符_返回(新元组(棠符_参数(0), 棠符_参数(1))); }
棠符_叶(加括号, 1) {
    std::string s = "(" + 文本(棠符_参数(0)) + ")";
    棠符_返回(新堆字节串(s.data(), s.size()));
}
棠符_叶(抛出, 1) { 棠符_抛出(棠符_文本("变换出错")); }
// A parser made of the result: "b" when the result was "a".
棠符_叶(接着乙, 1) { 棠符_返回(字("b")); }

struct 例 {
    棠符值 (*器)();
    std::string 输入, 结果;
};

}  // namespace

TEST(组合组合子, 结果与位置) {
    const 例 表[] = {
        {[] { return 成功解析器值(棠符_文本("v")); }, "xyz", "成功 v @0"},
        {[] { return 失败解析器值(棠符_文本("m")); }, "xyz", "失败 m @0"},
        {[] { return 继续解析值(字("a"), 新闭包(接着乙_首段)); }, "abc", "成功 b @2"},
        {[] { return 继续解析值(字("a"), 新闭包(接着乙_首段)); }, "ac", "失败 期待字符：b，不期待的字符：c @1"},
        {[] { return 顺序组合取前值(字("a"), 字("b")); }, "ab", "成功 a @2"},
        {[] { return 甲乙(); }, "ab", "成功 b @2"},
        // b fails at once after a read: the failure lies after a's input.
        {[] { return 甲乙(); }, "ax", "失败 期待字符：b，不期待的字符：x @1"},
        {[] { return 顺序包裹值(字("("), 字("x"), 字(")")); }, "(x)", "成功 x @3"},
        {[] { return 结果变换值(字("a"), 新闭包(加括号_首段)); }, "a", "成功 (a) @1"},
        {[] { return 结果变换值(字("a"), 新闭包(加括号_首段)); }, "b", "失败 期待字符：a，不期待的字符：b @0"},
        {[] { return 尝试解析值(甲乙()); }, "ab", "成功 b @2"},
        {[] { return 尝试解析值(甲乙()); }, "ax", "失败 期待字符：b，不期待的字符：x @0"},
        // Choice: the next alternative only after a failure that read nothing.
        {[] { return 选择解析值(列之({甲乙(), 字("a")})); }, "ax", "失败 期待字符：b，不期待的字符：x @1"},
        {[] { return 选择解析值(列之({尝试解析值(甲乙()), 字("a")})); }, "ax", "成功 a @1"},
        {[] { return 选择解析值(列之({字("p"), 字("q"), 字("r")})); }, "x", "失败 期待字符：r，不期待的字符：x @0"},
        {[] { return 零或多个值(字("a")); }, "b", "成功 [] @0"},
        {[] { return 零或多个值(甲乙()); }, "ababac", "成功 [b,b] @4"},
        {[] { return 一或多个值(甲乙()); }, "ax", "失败 期待字符：b，不期待的字符：x @1"},
        {[] { return 一或多个值(甲乙()); }, "x", "失败 期待字符：a，不期待的字符：x @0"},
        {[] { return 一或多个值(字("a")); }, "aab", "成功 [a,a] @2"},
        {[] { return 以分割值(字(","), 字("a")); }, "b", "成功 [] @0"},
        {[] { return 以分割值(字(","), 字("a")); }, "a,a,ab", "成功 [a,a,a] @5"},
        {[] { return 以分割至少一个值(字(","), 字("a")); }, "a,b", "失败 期待字符：a，不期待的字符：b @2"},
        {[] { return 以分割值(字(","), 甲乙()); }, "ax", "失败 期待字符：b，不期待的字符：x @1"},
        // A separator that reads and then fails leaves the list before it.
        {[] { return 以分割至少一个值(顺序组合取后值(字(","), 字(";")), 字("a")); }, "a,;a,x", "成功 [a,a] @4"},
        // Elements that succeed without moving: kept once, then the repetition stops.
        {[] { return 零或多个值(成功解析器值(棠符_文本("v"))); }, "x", "成功 [v] @0"},
        {[] { return 一或多个值(成功解析器值(棠符_文本("v"))); }, "x", "成功 [v] @0"},
        {[] { return 以分割值(成功解析器值(棠符_文本(",")), 成功解析器值(棠符_文本("v"))); }, "x", "成功 [v,v] @0"},
    };
    for (const 例& e : 表) EXPECT_EQ(跑(e.器(), e.输入), e.结果) << e.输入;
}

TEST(组合组合子, 顺序组合的函数依次得到两个结果) {
    棠符值 r = 求值(组合::顺序组合, {字("a"), 字("b"), 新闭包(合并_首段)});
    棠符值 结果 = 求值(解析函数之(r), {流自("ab")});
    ASSERT_TRUE(是成功(结果));
    EXPECT_EQ(示(元组项(结果之(结果), 0)) + 示(元组项(结果之(结果), 1)), "ab");
    EXPECT_EQ(跑(结果变换值(字("a"), 新闭包(抛出_首段)), "a"), "! 变换出错");
}

TEST(组合组合子, 选择解析的构造) {
    调用结果 r = 调用(组合::选择解析, {空列});
    ASSERT_TRUE(r.有异常);
    EXPECT_EQ(文本(r.值), "空的选择解析");
    static 棠符值 一个;  // a root: the list outlives the call
    登记定义(一个, 列之({字("a")}));
    棠符值 同一个 = 求值(组合::选择解析, {一个});
    EXPECT_EQ(同一个.载荷, 列头(一个).载荷);
}

namespace {

// A parser made of the result: the same character once more.
棠符_叶(再来一个, 1) { 棠符_返回(单个字符值(棠符_参数(0))); }

// "a" then "b" through the definition; its result is the "b".
棠符值 定义甲乙() { return 求值(组合::顺序组合取后, {字("a"), 字("b")}); }

}  // namespace

// The parsers the definitions give, on small grammars: what each keeps and drops, and which
// failure it passes on, at which position.
TEST(组合组合子, 经定义构造) {
    const 例 表[] = {
        {[] { return 求值(组合::成功解析器, {棠符_文本("v")}); }, "xyz", "成功 v @0"},
        {[] { return 求值(组合::失败解析器, {棠符_文本("m")}); }, "x", "失败 m @0"},
        // The second parser is made of the first one's result.
        {[] { return 求值(组合::继续解析, {字("a"), 新闭包(再来一个_首段)}); }, "aab", "成功 a @2"},
        {[] { return 求值(组合::继续解析, {字("a"), 新闭包(再来一个_首段)}); }, "ab", "失败 期待字符：a，不期待的字符：b @1"},
        {[] { return 求值(组合::继续解析, {字("a"), 新闭包(再来一个_首段)}); }, "x", "失败 期待字符：a，不期待的字符：x @0"},
        {[] { return 求值(组合::顺序组合取前, {字("a"), 字("b")}); }, "ab", "成功 a @2"},
        {[] { return 求值(组合::顺序组合取前, {字("a"), 字("b")}); }, "ax", "失败 期待字符：b，不期待的字符：x @1"},
        {[] { return 定义甲乙(); }, "ab", "成功 b @2"},
        {[] { return 定义甲乙(); }, "xb", "失败 期待字符：a，不期待的字符：x @0"},
        {[] { return 求值(组合::顺序包裹, {字("("), 字("x"), 字(")")}); }, "(x)", "成功 x @3"},
        {[] { return 求值(组合::结果变换, {字("a"), 新闭包(加括号_首段)}); }, "ab", "成功 (a) @1"},
        {[] { return 求值(组合::结果变换, {字("a"), 新闭包(加括号_首段)}); }, "b", "失败 期待字符：a，不期待的字符：b @0"},
        // A failure after a read moves back to where the parser began; a success stays.
        {[] { return 求值(组合::尝试解析, {定义甲乙()}); }, "ax", "失败 期待字符：b，不期待的字符：x @0"},
        {[] { return 求值(组合::尝试解析, {定义甲乙()}); }, "ab", "成功 b @2"},
        {[] { return 求值(组合::选择解析, {列之({求值(组合::尝试解析, {定义甲乙()}), 字("a")})}); }, "ax", "成功 a @1"},
        {[] { return 求值(组合::零或多个, {字("a")}); }, "aab", "成功 [a,a] @2"},
        {[] { return 求值(组合::一或多个, {字("a")}); }, "aab", "成功 [a,a] @2"},
        {[] { return 求值(组合::一或多个, {字("a")}); }, "b", "失败 期待字符：a，不期待的字符：b @0"},
        // After the first element, one that fails after a read is given up, its input unread.
        {[] { return 求值(组合::一或多个, {定义甲乙()}); }, "abax", "成功 [b] @2"},
        {[] { return 求值(组合::一或多个, {定义甲乙()}); }, "ax", "失败 期待字符：b，不期待的字符：x @1"},
        {[] { return 求值(组合::以分割至少一个, {字(","), 字("a")}); }, "a,a,ab", "成功 [a,a,a] @5"},
        {[] { return 求值(组合::以分割至少一个, {字(","), 字("a")}); }, "b", "失败 期待字符：a，不期待的字符：b @0"},
        {[] { return 求值(组合::以分割至少一个, {字(","), 字("a")}); }, "a,b", "失败 期待字符：a，不期待的字符：b @2"},
        {[] { return 求值(组合::以分割至少一个, {顺序组合取后值(字(","), 字(";")), 字("a")}); }, "a,;a,x", "成功 [a,a] @4"},
        {[] { return 求值(组合::以分割, {字(","), 字("a")}); }, "a,a", "成功 [a,a] @3"},
        {[] { return 求值(组合::以分割, {字(","), 字("a")}); }, "b", "成功 [] @0"},
    };
    for (const 例& e : 表) EXPECT_EQ(跑(e.器(), e.输入), e.结果) << e.输入;
}

namespace 拓展库::文本解析组合子::组合组合子 {
TEST(组合组合子, 启动时按声明顺序登记) {
    棠符_检查登记顺序("拓展库/文本解析组合子/组合组合子", 拓展库_文本解析组合子_组合组合子_各定义);
}
}  // namespace 拓展库::文本解析组合子::组合组合子

namespace 拓展库::文本解析组合子::组合子数据结构 {
TEST(组合子数据结构, 启动时按声明顺序登记) {
    棠符_检查登记顺序("拓展库/文本解析组合子/组合子数据结构", 拓展库_文本解析组合子_组合子数据结构_各定义);
}
}  // namespace 拓展库::文本解析组合子::组合子数据结构
