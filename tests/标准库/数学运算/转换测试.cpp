/*
 * Checks conversion between integers and decimals, including values at and beyond the 64-bit
 * range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "标准库/数学运算/转换.h"
#include "测试支持.h"
#include "列测试支持.h"

namespace 转换 = 标准库::数学运算::转换;

TEST(转换模块, 整数与小数互转) {
    EXPECT_EQ(小数之(求值(转换::整数转小数, {整数值(-7)})), -7.0);
    // INT64_MAX has no exact double, so it rounds up to 2^63.
    EXPECT_EQ(小数之(求值(转换::整数转小数, {整数值(INT64_MAX)})), 0x1p63);
    struct 例 {
        double x;
        int64_t n;
    } 表[] = {{2.9, 2}, {-2.9, -2}, {1e30, INT64_MAX}, {-1e30, INT64_MIN}, {NAN, 0}, {-INFINITY, INT64_MIN}};
    // Fractions are cut toward zero, out-of-range values clamp to the nearer limit, and NaN gives
    // 0.
    for (const 例& e : 表) EXPECT_EQ(整数之(求值(转换::小数转整数, {小数值(e.x)})), e.n) << e.x;
}

namespace 标准库::数学运算::转换 {
TEST(转换模块, 启动时按声明顺序登记) { 棠符_检查登记顺序("标准库/数学运算/转换", 标准库_数学运算_转换_各定义); }
}  // namespace 标准库::数学运算::转换
