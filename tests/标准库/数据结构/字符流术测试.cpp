// Character streams: reading characters and JSON literals, moving, comparing, and the stops.
#include <gtest/gtest.h>

#include "标准库/数据结构/字符流术.h"
#include "测试断言.h"
#include "列测试支持.h"

namespace 流 = 标准库::数据结构::字符流术;

namespace {

int64_t 位置(棠符值 s) { return 整数之(元组项(s, 2)); }
bool 已结束(棠符值 s) { return 爻之(求值(流::字符流已经结束, {s})); }
棠符值 创建(const std::string& t) { return 求值(流::创建字符流, {新文本(t)}); }

std::string 下个异常(棠符值 s) {
    调用结果 r = 调用(流::字符流获取下个字符, {s});
    return r.有异常 ? 文本(r.值) : "(returned)";
}

// Streams are kept in roots across calls, since a call may move them.
棠符值 甲, 乙;
class 字符流测试 : public testing::Test {
  protected:
    void SetUp() override {
        重启运行时();
        棠符_登记垃圾回收根(&甲);
        棠符_登记垃圾回收根(&乙);
    }
    void TearDown() override { 甲 = 乙 = 空值; }
};

}  // namespace

TEST_F(字符流测试, 逐字符读取) {
    甲 = 创建("");
    EXPECT_EQ(整数之(元组项(甲, 1)), 0);
    EXPECT_TRUE(已结束(甲));
    EXPECT_EQ(下个异常(甲), "无法获取下个字符");

    甲 = 创建("中a");
    棠符值 读 = 求值(流::字符流获取下个字符, {甲});
    EXPECT_EQ(文本(元组项(读, 0)), "中");
    乙 = 元组项(读, 1);
    EXPECT_EQ(位置(乙), 3);
    EXPECT_FALSE(已结束(乙));
    读 = 求值(流::字符流获取下个字符, {乙});
    EXPECT_EQ(文本(元组项(读, 0)), "a");
    乙 = 元组项(读, 1);
    EXPECT_EQ(位置(乙), 4);
    EXPECT_TRUE(已结束(乙));
    EXPECT_EQ(下个异常(乙), "无法获取下个字符");
    EXPECT_EQ(位置(甲), 0);  // the first stream still reads from the start

    // A stray continuation byte belongs to the character before it.
    读 = 求值(流::字符流获取下个字符, {创建("a\x80\x80z")});
    EXPECT_EQ(文本(元组项(读, 0)), "a\x80\x80");
    EXPECT_EQ(位置(元组项(读, 1)), 3);
}

TEST_F(字符流测试, 匹配前进与剩余) {
    甲 = 创建("let x");
    EXPECT_TRUE(爻之(求值(流::字符流匹配字符串, {甲, 新文本("let")})));
    EXPECT_TRUE(爻之(求值(流::字符流匹配字符串, {甲, 新文本("")})));
    EXPECT_FALSE(爻之(求值(流::字符流匹配字符串, {甲, 新文本("let x!")})));
    乙 = 求值(流::字符流前进字符串, {甲, 新文本("let ")});
    EXPECT_EQ(位置(乙), 4);
    EXPECT_EQ(文本(求值(流::字符流获取剩余字符串, {乙})), "x");
    EXPECT_EQ(文本(求值(流::字符流获取剩余字符串, {甲})), "let x");
    EXPECT_TRUE(爻之(求值(流::字符流匹配字符串, {乙, 新文本("")})));  // at any position

    // Moving past the end: not at the end, and nothing to read.
    乙 = 求值(流::字符流前进字符串, {甲, 新文本("let x and more")});
    EXPECT_EQ(位置(乙), 14);
    EXPECT_FALSE(已结束(乙));
    EXPECT_EQ(下个异常(乙), "无法获取下个字符");
    EXPECT_FALSE(爻之(求值(流::字符流匹配字符串, {乙, 新文本("")})));
    期望一行致命停止([] { 调用(流::字符流获取剩余字符串, {乙}); }, "取子字符串：序数越界");

    乙 = 求值(流::字符流前进字符串, {甲, 新文本("let x")});
    EXPECT_EQ(文本(求值(流::字符流获取剩余字符串, {乙})), "");

    // Positions alone are compared, whatever the texts.
    乙 = 求值(流::字符流前进字符串, {创建("abc"), 新文本("ab")});
    甲 = 求值(流::字符流前进字符串, {创建("xyz"), 新文本("yz")});
    EXPECT_TRUE(爻之(求值(流::字符流位置相等, {甲, 乙})));
    甲 = 求值(流::字符流前进字符串, {甲, 新文本("z")});
    EXPECT_FALSE(爻之(求值(流::字符流位置相等, {甲, 乙})));
    EXPECT_EQ(整数之(求值(流::字节长度, {新文本("中a")})), 4);
}

TEST_F(字符流测试, 庚纹字符串) {
    甲 = 创建(R"("a\"b\n" rest)");
    棠符值 读 = 求值(流::字符流获取庚纹字符串, {甲});
    EXPECT_EQ(文本(元组项(读, 0)), "a\"b\n");
    EXPECT_EQ(位置(元组项(读, 1)), 8);
    EXPECT_EQ(文本(求值(流::字符流获取剩余字符串, {元组项(读, 1)})), " rest");
    EXPECT_EQ(位置(甲), 0);

    甲 = 求值(流::字符流前进字符串, {创建(R"(x "")"), 新文本("x ")});
    读 = 求值(流::字符流获取庚纹字符串, {甲});
    EXPECT_EQ(文本(元组项(读, 0)), "");
    EXPECT_TRUE(已结束(元组项(读, 1)));

    期望一行致命停止([] { 调用(流::字符流获取庚纹字符串, {创建("")}); }, "JSON 字符串开始序数越界");
    期望一行致命停止([] { 调用(流::字符流获取庚纹字符串, {创建("x")}); }, "JSON字符串必须以引号开始");
    期望一行致命停止([] { 调用(流::字符流获取庚纹字符串, {创建(R"("abc)")}); }, "JSON字符串必须以引号结束");
    期望一行致命停止([] { 调用(流::字符流获取庚纹字符串, {创建(R"("\x")")}); }, "JSON字符串中的转义字符不合法");
}

// Reads of long items make room first: each runs on a fresh small heap that holds none of
// them to begin with. The texts are static, outside the heap.
TEST_F(字符流测试, 长项先预留空间) {
    const std::string 字面 = "\"" + std::string(3u << 20, 'q') + "\"", 续字节 = "a" + std::string(3u << 20, '\x80');
    const std::tuple<棠符值*, const std::string*, uint64_t> 例表[] = {
        {&流::字符流获取庚纹字符串, &字面, 字面.size() - 2},
        {&流::字符流获取剩余字符串, &字面, 字面.size()},
        {&流::字符流获取下个字符, &续字节, 续字节.size()},
    };
    for (auto [读法, 源, 长度] : 例表) {
        重启运行时(设置_兆(1, 64));
        棠符值 r = 求值(*读法, {求值(流::创建字符流, {静态文本值(源->data(), 源->size())})});
        EXPECT_EQ(文本长度(是(r, 种类::元组) ? 元组项(r, 0) : r), 长度);
    }
    重启运行时();
}

namespace 标准库::数据结构::字符流术 {
TEST(字符流术模块, 启动时按声明顺序登记) {
    棠符_检查登记顺序("标准库/数据结构/字符流术", 标准库_数据结构_字符流术_各定义);
}
}  // namespace 标准库::数据结构::字符流术
