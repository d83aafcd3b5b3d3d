/*
 * Checks the runtime's number primitives: integer and floating arithmetic, conversion between the
 * two kinds, and conversion to and from text. Most tests walk a table of inputs and expected
 * results, box each input as a runtime value, call the primitive and unbox what comes back. The
 * unboxing helpers also check the kind tag, so a right number under the wrong kind still fails.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "运行时支持库/原生/数值.h"
#include "测试支持.h"

namespace {

constexpr int64_t 最小 = INT64_MIN, 最大 = INT64_MAX;
const double 无穷 = std::numeric_limits<double>::infinity();
const double 非数 = std::numeric_limits<double>::quiet_NaN();

// EXPECT_TRUE does not stop the test, so the payload is read even after a kind mismatch has been
// reported.
int64_t 整(棠符值 v) {
    EXPECT_TRUE(是(v, 种类::整数));
    return 整数之(v);
}
double 小(棠符值 v) {
    EXPECT_TRUE(是(v, 种类::小数));
    return 小数之(v);
}
// A text value that may hold NUL bytes.
棠符值 字节(const std::string& s) { return 新文本(s); }

}  // namespace

// Sums and products wrap modulo 2^64: 最大 * 2 is 2^64 - 2, which reads back as -2. Division
// truncates toward zero, so -7 / 2 is -3; a zero divisor gives 0, and 最小 / -1 wraps back to 最小.
TEST(数值原语, 整数运算回绕) {
    struct 例 {
        棠符值 (*运算)(棠符值, 棠符值);
        int64_t a, b, 结果;
    } 表[] = {
        {棠符_整数加, 2, 3, 5},
        {棠符_整数加, 最大, 1, 最小},
        {棠符_整数加, 最小, -1, 最大},
        {棠符_整数乘, -4, 5, -20},
        {棠符_整数乘, 最大, 2, -2},
        {棠符_整数乘, 最小, -1, 最小},
        {棠符_整数乘, int64_t(1) << 32, int64_t(1) << 32, 0},
        {棠符_整数除, 7, 2, 3},
        {棠符_整数除, -7, 2, -3},
        {棠符_整数除, -7, -2, 3},
        {棠符_整数除, 7, 0, 0},
        {棠符_整数除, 最小, 0, 0},
        {棠符_整数除, 最小, -1, 最小},
        {棠符_整数除, 最大, -1, -最大},
    };
    for (const 例& e : 表) EXPECT_EQ(整(e.运算(整数值(e.a), 整数值(e.b))), e.结果) << e.a << " " << e.b;
}

TEST(数值原语, 小数运算按IEEE) {
    EXPECT_EQ(小(棠符_小数加(小数值(0.5), 小数值(0.25))), 0.75);
    EXPECT_EQ(小(棠符_小数减(小数值(0.5), 小数值(2))), -1.5);
    EXPECT_EQ(小(棠符_小数乘(小数值(1e200), 小数值(1e200))), 无穷);
    EXPECT_EQ(小(棠符_小数除(小数值(1), 小数值(0.0))), 无穷);
    EXPECT_EQ(小(棠符_小数除(小数值(1), 小数值(-0.0))), -无穷);
    // NaN compares unequal even to itself, so equality cannot check it.
    EXPECT_TRUE(std::isnan(小(棠符_小数除(小数值(0.0), 小数值(0.0)))));
}

TEST(数值原语, 整数文本形式) {
    struct 例 {
        int64_t n;
        const char* 文本;
    } 表[] = {{0, "0"}, {-45, "-45"}, {最大, "9223372036854775807"}, {最小, "-9223372036854775808"}};
    for (const 例& e : 表) {
        棠符值 v = 棠符_整数转字符串(整数值(e.n));
        EXPECT_TRUE(是(v, 种类::堆字节串));
        EXPECT_EQ(文本(v), e.文本);
    }
}

TEST(数值原语, 小数文本形式) {
    struct 例 {
        double x;
        std::string 文本;
    } 表[] = {
        {0.5, "0.500000"},
        {-0.0, "-0.000000"},
        {1e20, "1" + std::string(20, '0') + ".000000"},
        {2.5e-7, "0.000000"},
        {-4e-7, "-0.000000"},
        {5e-324, "0.000000"},
        {2.0 / 3, "0.666667"},
        {无穷, "inf"},
        {-无穷, "-inf"},
        {非数, "nan"},
        {-非数, "-nan"},
    };
    // Comparing text tells apart what == on doubles cannot: -0.0 from 0.0, and one sign of NaN
    // from the other.
    for (const 例& e : 表) EXPECT_EQ(文本(棠符_小数转字符串(小数值(e.x))), e.文本) << e.x;
    // The widest forms: 309 integer digits, and one more character for the sign.
    std::string 最大形 = 文本(棠符_小数转字符串(小数值(std::numeric_limits<double>::max())));
    // The 7 is the decimal point plus six decimals.
    EXPECT_EQ(最大形.size(), 309u + 7);
    EXPECT_EQ(最大形.substr(0, 6), "179769");
    EXPECT_EQ(文本(棠符_小数转字符串(小数值(-std::numeric_limits<double>::max()))), "-" + 最大形);
    EXPECT_EQ(文本(棠符_小数转字符串(小数值(1e308))).size(), 309u + 7);
}

// A plain C++ cast is undefined for NaN and for values outside the int64_t range, so these rows
// pin a chosen result for each.
TEST(数值原语, 小数转整数截断且饱和) {
    struct 例 {
        double x;
        int64_t n;
    } 表[] = {
        {2.9, 2},
        {-2.9, -2},
        {-0.0, 0},
        {1e30, 最大},
        {-1e30, 最小},
        {无穷, 最大},
        {-无穷, 最小},
        {非数, 0},
        {0x1p63, 最大},                             // the first double past the top
        {-0x1p63, 最小},                            // exactly representable
        {9223372036854774784.0, 9223372036854774784},  // the largest double below 2^63
    };
    for (const 例& e : 表) EXPECT_EQ(整(棠符_小数转整数(小数值(e.x))), e.n) << e.x;
}

TEST(数值原语, 整数转小数取最近) {
    EXPECT_EQ(小(棠符_整数转小数(整数值(-3))), -3.0);
    // 2^63 - 1 needs 63 significant bits and a double has 53, so it rounds up to 2^63.
    EXPECT_EQ(小(棠符_整数转小数(整数值(最大))), 0x1p63);
    EXPECT_EQ(小(棠符_整数转小数(整数值(最小))), -0x1p63);
    // 2^53 + 1 lies midway between two doubles, and the tie goes to the even one, 2^53.
    EXPECT_EQ(小(棠符_整数转小数(整数值((int64_t(1) << 53) + 1))), 0x1p53);
}

// Reading stops at the first byte that cannot continue a decimal number, so "0x1f" gives 0, and
// digits beyond the range saturate.
TEST(数值原语, 文本转整数) {
    struct 例 {
        std::string 文本;
        int64_t n;
    } 表[] = {
        {" 42abc", 42},
        {"-17", -17},
        {"+5", 5},
        {" \t\n\v\f\r8", 8},
        {"abc", 0},
        {"", 0},
        {"- 5", 0},
        {"0x1f", 0},
        {"007", 7},
        {std::string(20, '9'), 最大},
        {"-" + std::string(20, '9'), 最小},
        {"9223372036854775808", 最大},
        {"-9223372036854775808", 最小},
        {std::string("12\0" "34", 5), 12},  // the bytes before the first NUL
    };
    for (const 例& e : 表) EXPECT_EQ(整(棠符_字符串转整数(字节(e.文本))), e.n) << e.文本;
    EXPECT_EQ(整(棠符_字符串转整数(棠符_文本("  -31"))), -31);  // static texts read the same
}

// Unlike the integer reader, this one accepts hexadecimal: "0x1p4" is 1 * 2^4 = 16.
TEST(数值原语, 文本转小数) {
    struct 例 {
        std::string 文本;
        double x;
    } 表[] = {
        {"3.25x", 3.25},
        {".", 0.0},
        {"", 0.0},
        {"abc", 0.0},
        {"  -2.5e3", -2500.0},
        {"1e400", 无穷},
        {"-1e400", -无穷},
        {"1e-400", 0.0},
        {"0x1p4", 16.0},
        {"INFINITY", 无穷},
        {"-Inf", -无穷},
        {std::string("7\0" "5", 3), 7.0},
    };
    for (const 例& e : 表) EXPECT_EQ(小(棠符_字符串转小数(字节(e.文本))), e.x) << e.文本;
    EXPECT_TRUE(std::isnan(小(棠符_字符串转小数(棠符_文本("nAn")))));
}
