// Number primitives: integer and decimal arithmetic, conversions and text forms.
//
// Integer arithmetic wraps modulo 2^64 and is done on unsigned words, so no input reaches
// signed overflow. None of these primitives reports an error.
#include "运行时支持库/原生/数值.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// "%lld" needs at most 20 characters ("-9223372036854775808"); "%lf" of the largest double
// needs a sign, 309 integer digits, the point and 6 decimals: 317.
constexpr int 整数文本上限 = 21;
constexpr int 小数文本上限 = 320;

template <int 容量, typename 数>
棠符值 格式化为文本(const char* 格式, 数 值) {
    char 缓冲[容量];
    int n = std::snprintf(缓冲, sizeof 缓冲, 格式, 值);
    return 新堆字节串(缓冲, uint64_t(n));
}

}  // namespace

棠符值 棠符_整数加(棠符值 a, 棠符值 b) { return 整数值(int64_t(uint64_t(整数之(a)) + uint64_t(整数之(b)))); }

棠符值 棠符_整数乘(棠符值 a, 棠符值 b) { return 整数值(int64_t(uint64_t(整数之(a)) * uint64_t(整数之(b)))); }

// Truncates toward zero; a zero divisor gives 0 and the one overflowing quotient wraps.
棠符值 棠符_整数除(棠符值 a, 棠符值 b) {
    int64_t 被除数 = 整数之(a), 除数 = 整数之(b);
    if (除数 == 0) return 整数值(0);
    if (除数 == -1) return 整数值(int64_t(0 - uint64_t(被除数)));
    return 整数值(被除数 / 除数);
}

棠符值 棠符_整数转字符串(棠符值 n) { return 格式化为文本<整数文本上限>("%lld", (long long)整数之(n)); }

棠符值 棠符_小数加(棠符值 a, 棠符值 b) { return 小数值(小数之(a) + 小数之(b)); }
棠符值 棠符_小数减(棠符值 a, 棠符值 b) { return 小数值(小数之(a) - 小数之(b)); }
棠符值 棠符_小数乘(棠符值 a, 棠符值 b) { return 小数值(小数之(a) * 小数之(b)); }
棠符值 棠符_小数除(棠符值 a, 棠符值 b) { return 小数值(小数之(a) / 小数之(b)); }

棠符值 棠符_小数转字符串(棠符值 x) { return 格式化为文本<小数文本上限>("%lf", 小数之(x)); }

// Truncates toward zero, saturating at the 64-bit bounds; NaN gives 0.
棠符值 棠符_小数转整数(棠符值 x) {
    double d = 小数之(x);
    if (d != d) return 整数值(0);
    if (d >= 0x1p63) return 整数值(INT64_MAX);
    if (d < -0x1p63) return 整数值(INT64_MIN);
    return 整数值(int64_t(d));
}

棠符值 棠符_整数转小数(棠符值 n) { return 小数值(double(整数之(n))); }

// long is 64 bits here, so strtol's saturation is at the integer bounds.
static_assert(sizeof(long) == 8);
棠符值 棠符_字符串转整数(棠符值 文本) { return 整数值(std::strtol(文本字节(文本), nullptr, 10)); }

棠符值 棠符_字符串转小数(棠符值 文本) { return 小数值(std::strtod(文本字节(文本), nullptr)); }
