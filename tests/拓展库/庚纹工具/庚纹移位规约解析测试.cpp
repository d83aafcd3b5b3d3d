// The shift-reduce reader: values, the exact texts of every refusal, handed-in stacks, and
// reading back whatever the printer writes.
#include <gtest/gtest.h>

#include "拓展库/庚纹工具/庚纹移位规约解析.h"
#include "拓展库/庚纹工具/庚纹解析.h"
#include "拓展库/庚纹工具/总集.h"
#include "庚纹测试工具.h"
#include "测试断言.h"

namespace 移位 = 拓展库::庚纹工具::庚纹移位规约解析;
namespace 庚纹 = 拓展库::庚纹工具::庚纹数据结构;

namespace {

std::string 表示(棠符值 v) { return 文本(求值(庚纹::庚纹表示, {v})); }

// The value read, printed, or "!" and the exception text.
std::string 读(const std::string& 文字) {
    调用结果 r = 调用(移位::庚纹移位规约解析, {新文本(文字)});
    return r.有异常 ? "!" + 文本(r.值) : 表示(r.值);
}

struct 例 {
    std::string 输入, 结果;
};

}  // namespace

TEST(庚纹移位规约解析, 读出的值) {
    const 例 表[] = {
        {" \t1  \n", "1"},
        {"null", "null"},
        {"true", "true"},
        {"false", "false"},
        {"[]", "[]"},
        {"{ }", "{}"},
        {"[ ]", "[]"},
        {"{\"k\":[1,2.5]}", "{\"k\":[1,2.500000]}"},
        {"{\"a\":1, \"a\" : {\"b\":[[],{}]}}", "{\"a\":1,\"a\":{\"b\":[[],{}]}}"},
        {"[\"\\n\\/\\r\\u4e2d\\ud834\\udd1e\"]", "[\"\\n/\\r中𝄞\"]"},
        // Raw control characters inside a string are taken as they are.
        {"\"a\x01\r\"", "\"a\\u0001\\r\""},
        // A text may begin with stray continuation bytes.
        {"[\"\x80\xbf\"]", "[\"\x80\xbf\"]"},
        // Numbers: leading zeros, a point anywhere, the reading stops at a second point.
        {"007", "7"},
        {"5.", "5.000000"},
        {".5", "0.500000"},
        {".", "0.000000"},
        {"1.2.3", "1.200000"},
        {"[1,2]", "[1,2]"},
        // Negative numbers read back; a lone minus sign reads as 0, as a lone point does.
        {"-7", "-7"},
        {"[-0.25,-9223372036854775808]", "[-0.250000,-9223372036854775808]"},
        {"-", "0"},
    };
    for (const 例& e : 表) EXPECT_EQ(读(e.输入), e.结果) << e.输入;
}

TEST(庚纹移位规约解析, 拒绝的文本) {
    const 例 表[] = {
        {"", "!40不期待的文件结尾"},
        {" \t\n", "!40不期待的文件结尾"},
        {"12\"ab\"", "!40不期待的文件结尾象\"ab\"+象12"},
        {"[1", "!40不期待的文件结尾象1+未完成数组空"},
        {"[1,", "!40不期待的文件结尾未完成数组"},
        {"{\"a\":1,\"b\"", "!40不期待的文件结尾象\"b\"+未完成对象"},
        {"1-2", "!40不期待的文件结尾象-2+象1"},
        {"1e5", "!不期待的字符：e5\n\n，象1"},
        {"+1", "!不期待的字符：+1\n\n，"},
        {"\r", "!不期待的字符：\r\n\n，"},
        {"/", "!不期待的字符：/\n\n，"},
        {"中1", "!不期待的字符：中1\n\n，"},
        {"[1,]", "!不期待的字符：]\n\n，未完成数组"},
        {"[1 2]", "!不期待的字符：]\n\n，象2|||||象1|||||未完成数组空"},
        {"[,1]", "!不期待的字符：,1]\n\n，未完成数组空"},
        {"{,}", "!不期待的字符：,}\n\n，未完成对象空"},
        {"{1:2}", "!不期待的字符：:2}\n\n，象1|||||未完成对象空"},
        {"[\"a\":1]", "!不期待的字符：:1]\n\n，象\"a\"|||||未完成数组空"},
        {"{\"a\"::1}", "!不期待的字符：:1}\n\n，关键字:|||||象\"a\"|||||未完成对象空"},
        {"{1}", "!不期待的字符：}\n\n，象1|||||未完成对象空"},
        {"{\"a\":1 2}", "!不期待的字符：}\n\n，象2|||||象1|||||关键字:|||||象\"a\"|||||未完成对象空"},
        {"nul", "!不期待的字符：nul\n\n，"},
        {"nulx", "!不期待的字符：nulx\n\n，"},
        {"nullx", "!不期待的字符：x\n\n，象null"},
        {"[tru]", "!不期待的字符：tru]\n\n，未完成数组空"},
        {"[1,\r\n2]", "!不期待的字符：\r\n2]\n\n，未完成数组"},
        // A structural byte followed by stray continuation bytes is one other character.
        {"[\x80]", "!不期待的字符：[\x80]\n\n，"},
        {"[1\x80]", "!不期待的字符：1\x80]\n\n，未完成数组空"},
        {"[12\x80]", "!不期待的字符：2\x80]\n\n，象1|||||未完成数组空"},
    };
    for (const 例& e : 表) EXPECT_EQ(读(e.输入), e.结果) << e.输入;
}

TEST(庚纹移位规约解析, 坏的字符串字面量停止运行) {
    期望一行致命停止([] { 读("[\"a\\x\"]"); }, "JSON字符串中的转义字符不合法");
    期望一行致命停止([] { 读("[\"abc]"); }, "JSON字符串必须以引号结束");
}

TEST(庚纹移位规约解析, 栈素表示) {
    struct 表示例 {
        棠符值 (*造)();
        std::string 文字;
    } 表[] = {
        {[] { return 求值(移位::关键字, {新文本(":")}); }, "关键字:"},
        {[] { return 求值(移位::未完成数字, {新文本("1.")}); }, "未完成数字1."},
        {[] { return 求值(移位::未完成数组, {空列}); }, "未完成数组空"},
        {[] { return 求值(移位::未完成数组, {列之({纹整数(1)})}); }, "未完成数组"},
        {[] { return 求值(移位::未完成对象, {空列}); }, "未完成对象空"},
        {[] { return 求值(移位::未完成对象, {列之({成员("a", 纹整数(1))})}); }, "未完成对象"},
        {[] { return 求值(移位::象, {纹对象({成员("版本", 纹整数(1))})}); }, "象{\"版本\":1}"},
    };
    for (const 表示例& e : 表) EXPECT_EQ(文本(求值(移位::栈素表示, {e.造()})), e.文字);
}

// A stack handed in keeps its containers' members in input order, and a pending number on
// top goes on with the digits that follow.
TEST(庚纹移位规约解析, 从给定的栈继续) {
    棠符值 栈 = 列之({构造值(2, 新文本("1")), 构造值(3, 列之({纹整数(0), 纹串("x")}))});
    棠符值 流 = 新元组(新文本("--2.5]"), 整数值(6), 整数值(2));
    EXPECT_EQ(表示(求值(移位::移位规约, {栈, 流})), "[0,\"x\",12.500000]");

    栈 = 列之({构造值(5, 纹整数(3)), 构造值(1, 新文本(":")), 构造值(5, 纹串("b")),
               构造值(4, 列之({成员("a", 纹整数(1)), 成员("z", 纹整数(2))}))});
    EXPECT_EQ(表示(求值(移位::移位规约, {栈, 新元组(新文本("}"), 整数值(1), 整数值(0))})),
              "{\"a\":1,\"z\":2,\"b\":3}");

    // The stream ends at its own length, not the text's.
    栈 = 列之({构造值(2, 新文本("4"))});
    EXPECT_EQ(表示(求值(移位::移位规约, {栈, 新元组(新文本("56x"), 整数值(1), 整数值(0))})), "45");
    // A position past the end of the text is no character.
    调用结果 r = 调用(移位::移位规约, {空列, 新元组(新文本("1"), 整数值(3), 整数值(2))});
    ASSERT_TRUE(r.有异常);
    EXPECT_EQ(文本(r.值), "无法获取下个字符");
}

TEST(庚纹移位规约解析, 入口的别名) {
    for (棠符值* 入口 : {&拓展库::庚纹工具::庚纹解析::庚纹解析, &拓展库::庚纹工具::总集::庚纹解析}) {
        EXPECT_EQ(表示(求值(*入口, {新文本("[1]")})), "[1]");
    }
    棠符值 v = 求值(拓展库::庚纹工具::总集::庚纹爻, {爻值(true)});
    EXPECT_EQ(v.描述, 0x2010Du);
}

// Whatever the printer writes reads back as the same value.
TEST(庚纹移位规约解析, 读回打印的一切) {
    随机庚纹 生成{std::mt19937_64(11)};
    // Under stress every step of a parse collects: fewer and smaller values.
    const int 轮数 = 压力测试中() ? 30 : 2000;
    for (int i = 0; i < 轮数; i++) {
        棠符值 v = 生成.值(4);
        std::string 印 = 表示(v);
        EXPECT_EQ(读(印), 印);
    }
    const int 标记数 = 压力测试中() ? 20 : 50000;
    std::string 大 = 表示(标记文件值(标记数));
    EXPECT_EQ(读(大), 大);
}
