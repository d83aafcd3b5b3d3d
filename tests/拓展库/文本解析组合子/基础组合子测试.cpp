// The character parsers: every message of the table, where failures are reported, and the
// whole-text parse that raises with the unread rest.
#include <gtest/gtest.h>

#include "拓展库/文本解析组合子/基础组合子.h"
#include "拓展库/文本解析组合子/复杂组合子.h"
#include "拓展库/文本解析组合子/组合组合子.h"
#include "拓展库/文本解析组合子/总集.h"
#include "解析测试工具.h"

namespace 基础 = 拓展库::文本解析组合子::基础组合子;

namespace {

棠符值 字(const char* c) { return 单个字符值(新堆字节串(c)); }
// Prepends from the last item to the first, so the list keeps the order the items were written in.
// The failure texts show that order: "a" and "中" must be reported as a，中.
棠符值 字们(std::initializer_list<const char*> 项) {
    棠符值 l = 空列;
    for (auto i = std::rbegin(项); i != std::rend(项); ++i) l = 列缀(新堆字节串(*i), l);
    return l;
}

// A condition that is true for the letter x only.
棠符_叶(是x, 1) { 棠符_返回(爻值(文本(棠符_参数(0)) == "x")); }

struct 例 {
    棠符值 (*器)();
    std::string 输入, 结果;
};

// The result of the whole-text parse, or "!" and the exception text.
std::string 完整(棠符值 器, const std::string& 文字) {
    调用结果 r = 调用(拓展库::文本解析组合子::复杂组合子::完整解析, {器, 新文本(文字)});
    return r.有异常 ? "!" + 文本(r.值) : 示(r.值);
}

}  // namespace

TEST(基础组合子, 消息表) {
    // The number after @ counts bytes, not characters: 中 takes three bytes in UTF-8, so reading it
    // from 中b ends at 3. A single-character parser that fails reports the position it started
    // from, and its message ends with 23不期待的文件结尾 at the end of the text, or with the character it
    // found.
    const 例 表[] = {
        {[] { return 基础::文件结束; }, "", "成功 元 @0"},
        {[] { return 基础::文件结束; }, "x", "失败 期待文件结尾 @0"},
        {[] { return 字符们之一值(字们({"a", "中"})); }, "中b", "成功 中 @3"},
        {[] { return 字符们之一值(字们({"a", "中"})); }, "", "失败 期待以下字符（之一）：a，中23不期待的文件结尾 @0"},
        {[] { return 字符们之一值(字们({"a", "中"})); }, "b", "失败 期待以下字符（之一）：a，中，不期待的字符：b @0"},
        {[] { return 不是字符们之一值(字们({"\""})); }, "\\", "成功 \\ @1"},
        {[] { return 不是字符们之一值(字们({"\""})); }, "\n", "成功 \n @1"},
        {[] { return 不是字符们之一值(字们({"\"", "x"})); }, "\"", "失败 不期待以下字符（之一）：\"，x，不期待的字符：\" @0"},
        {[] { return 不是字符们之一值(字们({"\""})); }, "", "失败 不期待以下字符（之一）：\"23不期待的文件结尾 @0"},
        {[] { return 字("a"); }, "", "失败 期待字符：a23不期待的文件结尾 @0"},
        {[] { return 字("a"); }, "b", "失败 期待字符：a，不期待的字符：b @0"},
        // A string of two characters never equals the one character read.
        {[] { return 字("ab"); }, "ab", "失败 期待字符：ab，不期待的字符：a @0"},
        {[] { return 单个字符串值(棠符_文本("null")); }, "nul", "失败 期待：null @0"},
        {[] { return 单个字符串值(棠符_文本("null")); }, "nullx", "成功 null @4"},
        {[] { return 基础::任意字符; }, "中a", "成功 中 @3"},
        {[] { return 基础::任意字符; }, "", "失败 不应该出错！23不期待的文件结尾 @0"},
        {[] { return 基础::单个阿拉伯数字; }, "7", "成功 7 @1"},
        {[] { return 基础::单个阿拉伯数字; }, "x", "失败 期待以下字符（之一）：0，1，2，3，4，5，6，7，8，9，不期待的字符：x @0"},
        {[] { return 基础::单个空格; }, "x", "失败 期待以下字符（之一）：\n， ，\t，不期待的字符：x @0"},
        {[] { return 基础::零或多个空格; }, " \t\n\rx", "成功 元 @3"},
        {[] { return 包裹空格值(字("x")); }, "  x  ", "成功 x @5"},
        // The failure lies after the leading blanks: consumed input for an enclosing choice.
        {[] { return 包裹空格值(字("x")); }, "  y", "失败 期待字符：x，不期待的字符：y @2"},
    };
    for (const 例& e : 表) EXPECT_EQ(跑(e.器(), e.输入), e.结果) << e.输入;
}

TEST(基础组合子, 条件解析) {
    // The caller's 要x becomes the expectation part of the message; the parser adds only the
    // character found or the end of the text.
    棠符值 器 = 求值(基础::单个字符条件, {新闭包(是x_首段), 棠符_文本("要x")});
    EXPECT_EQ(跑(器, "xy"), "成功 x @1");
    器 = 求值(基础::单个字符条件, {新闭包(是x_首段), 棠符_文本("要x")});
    EXPECT_EQ(跑(器, "y"), "失败 要x，不期待的字符：y @0");
    器 = 求值(基础::单个字符条件, {新闭包(是x_首段), 棠符_文本("要x")});
    EXPECT_EQ(跑(器, ""), "失败 要x23不期待的文件结尾 @0");
    // Both definitions get the same list and the same input, so the outcomes must be opposite:
    // finding a in the list is success for one and failure for the other.
    for (棠符值* 定义 : {&基础::字符们之一, &基础::不是字符们之一}) {
        棠符值 器们 = 求值(*定义, {字们({"a"})});
        EXPECT_EQ(跑(器们, "a"), 定义 == &基础::字符们之一 ? "成功 a @1" : "失败 不期待以下字符（之一）：a，不期待的字符：a @0");
    }
    EXPECT_EQ(跑(求值(基础::单个字符, {棠符_文本("a")}), "a"), "成功 a @1");
    EXPECT_EQ(跑(求值(基础::单个字符串, {棠符_文本("ab")}), "abc"), "成功 ab @2");
    EXPECT_EQ(跑(求值(基础::包裹空格, {字("a")}), " a "), "成功 a @3");
}

TEST(基础组合子, 完整解析) {
    // A parser that succeeds early is still refused: a on ab stops after one byte, the check for
    // the end fails there, and the rest shown is b. When the parser itself fails, its own message
    // is kept and the rest starts where it failed.
    const 例 表[] = {
        {[] { return 字("a"); }, "a", "a"},
        {[] { return 字("a"); }, "ab", "!期待文件结尾。剩余输入：b"},
        {[] { return 字("a"); }, "", "!期待字符：a23不期待的文件结尾。剩余输入："},
        {[] { return 字("a"); }, "b", "!期待字符：a，不期待的字符：b。剩余输入：b"},
        {[] { return 零或多个值(字("a")); }, "aa中", "!期待文件结尾。剩余输入：中"},
    };
    for (const 例& e : 表) EXPECT_EQ(完整(e.器(), e.输入), e.结果) << e.输入;
}

TEST(基础组合子, 总集) {
    namespace 总 = 拓展库::文本解析组合子::总集;
    // Equal payloads show that the collected name carries the same value as the definition, which
    // equal parsing results alone would not.
    EXPECT_EQ(总::文件结束.载荷, 基础::文件结束.载荷);
    EXPECT_EQ(总::以分割.载荷, 拓展库::文本解析组合子::组合组合子::以分割.载荷);
    棠符值 成功 = 求值(总::成功解析, {整数值(1), 整数值(2)});
    EXPECT_EQ(成功.描述, 0x1020Du);
    棠符值 失败 = 求值(总::失败解析, {整数值(1), 整数值(2)});
    EXPECT_EQ(失败.描述, 0x2020Du);
    EXPECT_EQ(求值(总::解析器, {整数值(1)}).描述, 0x1010Du);
    // Takes the function out of a finished parser and wraps it again; the rebuilt parser must
    // still read a.
    EXPECT_EQ(跑(求值(总::构造解析器, {解析函数之(字("a"))}), "a"), "成功 a @1");
    EXPECT_TRUE(是成功(求值(总::运行解析器, {字("a"), 流自("a")})));
}
