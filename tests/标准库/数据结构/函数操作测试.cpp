// Currying, uncurrying, forcing lazy values and the unchecked cast.
#include <gtest/gtest.h>

#include "标准库/控制/惰性求值.h"
#include "标准库/数据结构/函数操作.h"
#include "标准库/语言核心/不安全.h"
#include "测试支持.h"
#include "列测试支持.h"

using namespace 标准库::数据结构::函数操作;

namespace {

int 强制次数;

// (a, b) → a - b, so that the order of the pair shows.
棠符_叶(对相减, 1) {
    棠符_返回(整数值(整数之(元组项(棠符_参数(0), 0)) - 整数之(元组项(棠符_参数(0), 1))));
}
棠符_叶(两参相减, 2) { 棠符_返回(整数值(整数之(棠符_参数(0)) - 整数之(棠符_参数(1)))); }
棠符_叶(计数块, 1) { 棠符_返回(整数值(++强制次数)); }

}  // namespace

TEST(函数操作, 柯里化与逆柯里化) {
    EXPECT_EQ(整数之(求值(柯里化, {新闭包(对相减_首段), 整数值(1), 整数值(2)})), -1);
    EXPECT_EQ(整数之(求值(逆柯里化, {新闭包(两参相减_首段), 新元组(整数值(1), 整数值(2))})), -1);
}

TEST(惰性求值, 每次强制都重新求值) {
    using 标准库::控制::惰性求值::行;
    强制次数 = 0;
    EXPECT_EQ(整数之(求值(行, {新闭包(计数块_首段)})), 1);
    EXPECT_EQ(整数之(求值(行, {新闭包(计数块_首段)})), 2);
    EXPECT_EQ(强制次数, 2);
}

TEST(不安全转换, 原样返回) {
    棠符值 v = 求值(标准库::语言核心::不安全::不安全转换, {整数值(42)});
    EXPECT_EQ(v.描述, 2u);
    EXPECT_EQ(整数之(v), 42);
}

namespace 标准库::数据结构::函数操作 {
// The first module in start-up order: the roots the runtime registers as it starts come before its
// own among those the restart reports for it, so its own are the last ones.
TEST(函数操作, 启动时按声明顺序登记) {
    std::vector<棠符值*> 根 = 列测试::模块登记的根("标准库/数据结构/函数操作");
    const std::vector<棠符值*> 期望{棠符_各定义槽(标准库_数据结构_函数操作_各定义)};
    ASSERT_GE(根.size(), 期望.size());
    EXPECT_EQ(std::vector<棠符值*>(根.end() - 期望.size(), 根.end()), 期望);
}
}  // namespace 标准库::数据结构::函数操作

namespace 标准库::控制::惰性求值 {
TEST(惰性求值, 启动时按声明顺序登记) { 棠符_检查登记顺序("标准库/控制/惰性求值", 标准库_控制_惰性求值_各定义); }
}  // namespace 标准库::控制::惰性求值

namespace 标准库::语言核心::不安全 {
TEST(不安全转换, 启动时按声明顺序登记) { 棠符_检查登记顺序("标准库/语言核心/不安全", 标准库_语言核心_不安全_各定义); }
}  // namespace 标准库::语言核心::不安全
