/*
 * Checks the 64-bit integer definitions, mostly from tables whose rows hold a function slot, two
 * operands and the expected answer, with 二元 making the call. Comparisons are checked on payload
 * and descriptor, arithmetic on its value, including at both ends of the range.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "标准库/数据结构/整数操作.h"
#include "测试支持.h"

namespace 整数操作 = 标准库::数据结构::整数操作;

namespace {

constexpr int64_t 最小 = INT64_MIN, 最大 = INT64_MAX;

// Definitions are named by their slots: a copy of a closure goes stale when a call collects.
棠符值 二元(const 棠符值* 函数, int64_t a, int64_t b) { return 求值(*函数, {整数值(a), 整数值(b)}); }

}  // namespace

// 等 and 大于 answer with descriptor 5; what is built over 非 and 且 answers with 0.
TEST(整数操作模块, 比较及其描述) {
    struct 例 {
        const 棠符值* 函数;
        int64_t a, b;
        bool 结果;
        uint64_t 描述;
    } 表[] = {
        {&整数操作::等, 4, 4, true, 5},
        {&整数操作::等, 最小, 最大, false, 5},
        {&整数操作::大于, 3, 5, false, 5},
        {&整数操作::大于, 5, 3, true, 5},
        {&整数操作::大于, 0, 最小, true, 5},
        {&整数操作::大于, -1, 0, false, 5},
        {&整数操作::不等于, 4, 4, false, 0},
        {&整数操作::不等于, 4, -4, true, 0},
        {&整数操作::小于, 3, 3, false, 0},
        {&整数操作::小于, -1, 0, true, 0},
        {&整数操作::小于, 最小, 最大, true, 0},
        {&整数操作::小于, 5, 3, false, 0},
    };
    for (const 例& e : 表) {
        棠符值 v = 二元(e.函数, e.a, e.b);
        // The raw payload is compared, so true must be exactly 1 and false exactly 0.
        EXPECT_EQ(v.载荷, e.结果 ? 1u : 0u) << e.a << " " << e.b;
        EXPECT_EQ(v.描述, e.描述) << e.a << " " << e.b;
    }
    EXPECT_EQ(求值(整数操作::等零, {整数值(0)}).载荷, 1u);
    EXPECT_EQ(求值(整数操作::等零, {整数值(最小)}).载荷, 0u);
    EXPECT_EQ(求值(整数操作::等零, {整数值(0)}).描述, 5u);  // 等's own answer
}

TEST(整数操作模块, 别名共用同一函数) {
    EXPECT_EQ(整数操作::整数相等.载荷, 整数操作::等.载荷);
    EXPECT_EQ(整数操作::等于.载荷, 整数操作::等.载荷);
    EXPECT_EQ(整数操作::整数表示.载荷, 整数操作::表示.载荷);
}

// Results are kept modulo 2^64: 0 - 最小 is 2^63, which wraps back to 最小, and 最大 squared is 2^126 -
// 2^64 + 1, which leaves 1. Division truncates, gives 0 for a zero divisor, and gives 最小 for 最小 /
// -1, whose true quotient does not fit.
TEST(整数操作模块, 回绕运算) {
    struct 例 {
        const 棠符值* 函数;
        int64_t a, b, 结果;
    } 表[] = {
        {&整数操作::减, 3, 5, -2},
        {&整数操作::减, 最小, 1, 最大},
        {&整数操作::减, 0, 最小, 最小},
        {&整数操作::加, 最大, 1, 最小},
        {&整数操作::乘, 最大, 最大, 1},
        {&整数操作::除以, 7, 2, 3},
        {&整数操作::除以, 7, 0, 0},
        {&整数操作::除以, 最小, -1, 最小},
        {&整数操作::整数最大值, 4, 4, 4},
        {&整数操作::整数最大值, 2, 9, 9},
        {&整数操作::整数最大值, 9, 2, 9},
        {&整数操作::整数最大值, 最小, -1, -1},
    };
    for (const 例& e : 表) EXPECT_EQ(整数之(二元(e.函数, e.a, e.b)), e.结果) << e.a << " " << e.b;
}

TEST(整数操作模块, 文本形式与读取) {
    EXPECT_EQ(文本(求值(整数操作::表示, {整数值(-45)})), "-45");
    // 最小 has no positive counterpart in 64 bits, so formatting cannot simply negate it first.
    EXPECT_EQ(文本(求值(整数操作::整数表示, {整数值(最小)})), "-9223372036854775808");
    EXPECT_EQ(整数之(求值(整数操作::理解整数, {棠符_文本(" 42abc")})), 42);
    EXPECT_EQ(整数之(求值(整数操作::理解整数, {棠符_文本("无数字")})), 0);
}
