#include <gtest/gtest.h>

#include <cstdio>

#include "标准库/数据结构/可选值.h"
#include "测试支持.h"
#include "列测试支持.h"

namespace 可选值 = 标准库::数据结构::可选值;

namespace {

棠符_叶(加一, 1) { 棠符_返回(整数值(整数之(棠符_参数(0)) + 1)); }
棠符_叶(不该调用, 1) { 棠符_抛出(棠符_文本("不该调用")); }
// An equality that shows what it was given, in order: its result is returned unchanged.
棠符_叶(记录相等, 2) { 棠符_返回(新元组(棠符_参数(0), 棠符_参数(1))); }

// Built directly, so that one value stays valid while the next is made.
棠符值 有(int64_t n) { return 构造值(1, 整数值(n)); }

}  // namespace

TEST(可选值模块, 构造器的描述) {
    for (const 棠符值* f : {&可选值::或可有, &可选值::可有}) {
        棠符值 v = 求值(*f, {整数值(7)});
        EXPECT_EQ(v.描述, 0x1010Du);
        EXPECT_EQ(整数之(字段(v, 0)), 7);
    }
    EXPECT_EQ(可选值::可无.载荷, 0u);
    EXPECT_EQ(可选值::可无.描述, 0x2000Du);
}

TEST(可选值模块, 获取内容与有吗) {
    EXPECT_EQ(整数之(求值(可选值::获取可有内容, {有(3)})), 3);
    调用结果 r = 调用(可选值::获取可有内容, {可选值::可无});
    EXPECT_TRUE(r.有异常);
    EXPECT_EQ(文本(r.值), "试图从可无中获取信息");
    棠符值 是有 = 求值(可选值::有吗, {有(3)});
    EXPECT_EQ(是有.载荷, 1u);
    EXPECT_EQ(是有.描述, 0u);
    棠符值 是无 = 求值(可选值::有吗, {可选值::可无});
    EXPECT_EQ(是无.载荷, 0u);
    EXPECT_EQ(是无.描述, 0u);
}

TEST(可选值模块, 可有态射) {
    棠符值 v = 求值(可选值::可有态射, {有(2), 新闭包(加一_首段)});
    EXPECT_EQ(v.描述, 0x1010Du);
    EXPECT_EQ(整数之(字段(v, 0)), 3);
    棠符值 无 = 求值(可选值::可有态射, {可选值::可无, 新闭包(不该调用_首段)});
    EXPECT_EQ(无.描述, 0x2000Du);
}

TEST(可选值模块, 可选值相等) {
    棠符值 v = 求值(可选值::可选值相等, {新闭包(记录相等_首段), 有(1), 有(2)});
    ASSERT_EQ(计数之(v), 2u);
    EXPECT_EQ(整数之(元组项(v, 0)), 1);
    EXPECT_EQ(整数之(元组项(v, 1)), 2);
    struct 例 {
        棠符值 a, b;
        bool 结果;
    } 表[] = {
        {可选值::可无, 可选值::可无, true},
        {可选值::可无, 无字段构造值(1), false},
        {无字段构造值(1), 可选值::可无, false},
        {整数值(0), 可选值::可无, false},
    };
    for (const 例& e : 表) {
        棠符值 r = 求值(可选值::可选值相等, {新闭包(不该调用_首段), e.a, e.b});
        EXPECT_EQ(r.载荷, e.结果 ? 1u : 0u);
        EXPECT_EQ(r.描述, 0u);
    }
    // A mixed pair never calls eq.
    for (bool 有在前 : {true, false}) {
        棠符值 a = 有在前 ? 有(1) : 可选值::可无;
        棠符值 b = 有在前 ? 可选值::可无 : 有(1);
        棠符值 r = 求值(可选值::可选值相等, {新闭包(不该调用_首段), a, b});
        EXPECT_EQ(r.载荷, 0u);
        EXPECT_EQ(r.描述, 0u);
    }
}

// Anything but 可有 or 可无 is a missing case: the value is dumped, then the failure raised.
TEST(可选值模块, 非可选值为模式匹配失败) {
    struct 例 {
        const 棠符值* 函数;
        bool 带函数;
    } 表[] = {{&可选值::获取可有内容, false}, {&可选值::有吗, false}, {&可选值::可有态射, true}};
    for (const 例& e : 表) {
        子进程结果 r = 在子进程中运行([&] {
            调用结果 c = e.带函数 ? 调用(*e.函数, {整数值(3), 新闭包(不该调用_首段)}) : 调用(*e.函数, {整数值(3)});
            std::printf("%d %s", c.有异常, 文本(c.值).c_str());
        });
        EXPECT_EQ(r.退出码, 0);
        EXPECT_EQ(r.标准错误, "[棠符通用值打印] 模式匹配失败式: 整数：3\n");
        EXPECT_EQ(r.标准输出, "1 模式匹配错误，缺少分支：可选值");
    }
}

namespace 标准库::数据结构::可选值 {
TEST(可选值模块, 启动时按声明顺序登记) { 棠符_检查登记顺序("标准库/数据结构/可选值", 标准库_数据结构_可选值_各定义); }
}  // namespace 标准库::数据结构::可选值
