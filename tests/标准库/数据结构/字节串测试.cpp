// The byte-string module through its definitions: reading, building, joining, and its stops.
#include <gtest/gtest.h>

#include "标准库/数据结构/字节串.h"
#include "测试断言.h"
#include "列测试支持.h"

namespace 字节串 = 标准库::数据结构::字节串;

namespace {

int64_t 取字节(棠符值 串, int64_t i) { return 整数之(求值(字节串::字节串取字节, {串, 整数值(i)})); }
int64_t 长度(棠符值 串) { return 整数之(求值(字节串::字节串长度, {串})); }

const char 短缓冲[4] = "xyz";

}  // namespace

TEST(字节串模块, 构造与读取) {
    EXPECT_EQ(字节串::字节串.载荷, 0u);
    EXPECT_EQ(字节串::字节串.描述, 0x1000Du);
    EXPECT_EQ(长度(求值(字节串::空字节串, {空值})), 0);

    EXPECT_EQ(长度(求值(字节串::单字节串, {整数值(0)})), 1);
    EXPECT_EQ(取字节(求值(字节串::单字节串, {整数值(0)}), 0), 0);
    EXPECT_EQ(取字节(求值(字节串::单字节串, {整数值(255)}), 0), 255);

    // The same value comes back; a static text never moves, so it can be compared after the call.
    棠符值 转 = 求值(字节串::字符串转字节串, {棠符_文本("中")});
    EXPECT_EQ(转.载荷, 棠符_文本("中").载荷);
    EXPECT_EQ(转.描述, 棠符_文本("中").描述);
    EXPECT_EQ(长度(求值(字节串::字符串转字节串, {新文本("中")})), 3);
    const int64_t 中的字节[] = {0xE4, 0xB8, 0xAD};
    for (int64_t i = 0; i < 3; i++) EXPECT_EQ(取字节(求值(字节串::字符串转字节串, {新文本("中")}), i), 中的字节[i]);
}

TEST(字节串模块, 拼接保留每个字节) {
    棠符值 结果 = 求值(字节串::拼接字节串, {求值(字节串::单字节串, {整数值(0)}), 棠符_文本("\x07")});
    EXPECT_EQ(文本(结果), std::string("\0\x07", 2));
    EXPECT_EQ(文本(求值(字节串::拼接字节串, {棠符_文本(""), 棠符_文本("")})), "");
}

// A join larger than all the free heap: the definition makes room before the runtime joins.
TEST(字节串模块, 拼接前预留空间) {
    重启运行时(设置_兆(1, 64));
    const std::string 甲(400000, 'a'), 乙(400000, 'b');
    棠符值 结果 = 求值(字节串::拼接字节串, {新文本(甲), 新文本(乙)});
    EXPECT_EQ(文本(结果), 甲 + 乙);
    重启运行时();
}

TEST(字节串模块, 致命停止) {
    期望一行致命停止([] { 调用(字节串::字节串取字节, {求值(字节串::空字节串, {空值}), 整数值(0)}); }, "字节串取字节：序数越界");
    期望一行致命停止([] { 调用(字节串::字节串取字节, {棠符_文本("ab"), 整数值(2)}); }, "字节串取字节：序数越界");
    期望一行致命停止([] { 调用(字节串::单字节串, {整数值(256)}); }, "构造单字节串：字节必须在零至二百五十五之间");
    期望一行致命停止([] { 调用(字节串::单字节串, {整数值(-1)}); }, "构造单字节串：字节必须在零至二百五十五之间");
    // Joins past the limit stop with the join's messages, not for want of heap.
    棠符值 最长 = 静态文本值(短缓冲, 最大字节串长度);
    期望一行致命停止([&] { 调用(字节串::拼接字节串, {最长, 棠符_文本("a")}); }, "字节串长度超过运行时上限");
    期望一行致命停止([&] { 调用(字节串::拼接字节串, {最长, 最长}); }, "拼接字节串：结果长度超过运行时上限");
}

namespace 标准库::数据结构::字节串 {
TEST(字节串模块, 启动时按声明顺序登记) { 棠符_检查登记顺序("标准库/数据结构/字节串", 标准库_数据结构_字节串_各定义); }
}  // namespace 标准库::数据结构::字节串
