/*
 * Runs the floating-point definitions through 求值 and compares exactly, which works because the
 * finite inputs and results are exact in binary.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "标准库/数据结构/小数操作.h"
#include "测试支持.h"

namespace 小数操作 = 标准库::数据结构::小数操作;

TEST(小数操作模块, 四则运算先左后右) {
    struct 例 {
        const 棠符值* 运算;  // the slot: a copy of a closure goes stale when a call collects
        double a, b, 结果;
    } 表[] = {
        {&小数操作::加, 0.5, 0.25, 0.75},
        {&小数操作::减, 1, 3, -2},
        {&小数操作::乘, -1.5, 4, -6},
        {&小数操作::除以, 1, 4, 0.25},
        {&小数操作::除以, -1, 0.0, -INFINITY},
    };
    for (const 例& e : 表) EXPECT_EQ(小数之(求值(*e.运算, {小数值(e.a), 小数值(e.b)})), e.结果) << e.a << " " << e.b;
    // NaN equals nothing, itself included, so this case cannot be a table row.
    EXPECT_TRUE(std::isnan(小数之(求值(小数操作::除以, {小数值(0.0), 小数值(0.0)}))));
}

TEST(小数操作模块, 文本形式与读取) {
    EXPECT_EQ(文本(求值(小数操作::小数表示, {小数值(0.5)})), "0.500000");
    EXPECT_EQ(文本(求值(小数操作::表示, {小数值(-12.25)})), "-12.250000");
    // Reading stops at the first character that cannot continue the number; with no number it
    // gives 0.
    EXPECT_EQ(小数之(求值(小数操作::理解小数, {棠符_文本("3.25千")})), 3.25);
    EXPECT_EQ(小数之(求值(小数操作::理解小数, {棠符_文本("千")})), 0.0);
}
