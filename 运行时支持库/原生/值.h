// The value slot: every value of a program is two 64-bit words, a payload and a descriptor.
//
// The descriptor's low four bits give the kind; bits 8-11 hold a constructor value's field
// count; bits 16-47 hold a tuple's slot count, a text's length + 1 or a constructor number.
// Everything else reads these fields through the helpers below, never through bit masks.
#pragma once
#include <cassert>
#include <cstdint>
#include <cstring>

struct 棠符值 {
    uint64_t 载荷;
    uint64_t 描述;
};
static_assert(sizeof(棠符值) == 16);

enum class 种类 : uint64_t {
    空值 = 0,
    元组 = 1,
    整数 = 2,
    小数 = 3,
    静态字节串 = 4,
    爻 = 5,
    函数指针 = 6,
    静态对象指针 = 7,
    栈指针 = 8,
    转移地址 = 9,
    堆字节串 = 10,
    字节串头 = 11,
    构造器 = 13,
};

// Descriptor fields.
constexpr 种类 种类之(棠符值 v) { return 种类(v.描述 & 0xF); }
constexpr uint64_t 计数之(棠符值 v) { return (v.描述 >> 16) & 0xFFFFFFFFu; }
constexpr uint64_t 字段数之(棠符值 v) { return (v.描述 >> 8) & 0xF; }
constexpr uint64_t 描述符(种类 k, uint64_t 计数 = 0, uint64_t 字段数 = 0) {
    return 计数 << 16 | 字段数 << 8 | uint64_t(k);
}
constexpr bool 是(棠符值 v, 种类 k) { return 种类之(v) == k; }
constexpr bool 是文本(棠符值 v) { return 是(v, 种类::静态字节串) || 是(v, 种类::堆字节串); }
// The very same value: same payload and descriptor (for a heap value, the same object).
constexpr bool 同一值(棠符值 甲, 棠符值 乙) { return 甲.载荷 == 乙.载荷 && 甲.描述 == 乙.描述; }

// Debug builds check the kind on every payload read.
#define 棠符_断言种类(v, 条件) assert((条件) && "value of the wrong kind")

// Immediate values.
constexpr 棠符值 空值{0, 0};
constexpr 棠符值 整数值(int64_t n) { return {uint64_t(n), uint64_t(种类::整数)}; }
inline 棠符值 小数值(double d) {
    棠符值 v{0, uint64_t(种类::小数)};
    std::memcpy(&v.载荷, &d, 8);
    return v;
}
constexpr 棠符值 爻值(bool b) { return {b ? 1u : 0u, uint64_t(种类::爻)}; }
// Booleans made by the library's own operators carry descriptor 0.
constexpr 棠符值 零描述爻值(bool b) { return {b ? 1u : 0u, 0}; }

inline int64_t 整数之(棠符值 v) {
    棠符_断言种类(v, 是(v, 种类::整数));
    return int64_t(v.载荷);
}
inline double 小数之(棠符值 v) {
    棠符_断言种类(v, 是(v, 种类::小数));
    double d;
    std::memcpy(&d, &v.载荷, 8);
    return d;
}
// Every reader of a boolean tests payload bit 0 only, whatever the descriptor.
constexpr bool 爻之(棠符值 v) { return v.载荷 & 1; }

// Tuples and closures.
inline 棠符值 元组值(棠符值* 槽, uint64_t n) {
    return {n ? uint64_t(reinterpret_cast<uintptr_t>(槽)) : 0, 描述符(种类::元组, n)};
}
inline 棠符值* 元组槽(棠符值 v) {
    棠符_断言种类(v, 是(v, 种类::元组));
    return reinterpret_cast<棠符值*>(uintptr_t(v.载荷));
}
// The ordinal may come from data, so it is checked in every build: past the tuple lies
// another object.
[[noreturn]] void 元组序数越界(uint64_t i, uint64_t n);
inline 棠符值 元组项(棠符值 v, uint64_t i) {
    if (i >= 计数之(v)) [[unlikely]]
        元组序数越界(i, 计数之(v));
    return 元组槽(v)[i];
}

// Constructor values: numbered from 1 in declaration order; a fieldless one is static.
constexpr 棠符值 无字段构造值(uint64_t 构造号) { return {0, 描述符(种类::构造器, 构造号)}; }
inline uint64_t 构造号之(棠符值 v) {
    棠符_断言种类(v, 是(v, 种类::构造器));
    return 计数之(v);
}
inline 棠符值* 构造字段(棠符值 v) {
    棠符_断言种类(v, 是(v, 种类::构造器));
    return reinterpret_cast<棠符值*>(uintptr_t(v.载荷));
}
// Field reads follow the fixed shape of a known constructor: checked in test builds only.
inline 棠符值 字段(棠符值 v, uint64_t i) {
    assert(i < 字段数之(v) && "constructor field out of range");
    return 构造字段(v)[i];
}
// For a type of fieldless constructors 1 to n: the constructor's number, or 0 for a value of
// another shape.
constexpr uint64_t 无字段构造号之(棠符值 v, uint64_t n) {
    if (!是(v, 种类::构造器) || 字段数之(v) != 0) return 0;
    return 计数之(v) >= 1 && 计数之(v) <= n ? 计数之(v) : 0;
}
// For a type whose constructor k (from 1) has 字段数[k - 1] fields: the value's constructor
// number, or 0 for a value of another shape.
template <uint64_t n>
constexpr uint64_t 按形状构造号之(棠符值 v, const uint8_t (&字段数)[n]) {
    if (!是(v, 种类::构造器)) return 0;
    uint64_t k = 计数之(v);
    return k >= 1 && k <= n && 字段数之(v) == 字段数[k - 1] ? k : 0;
}

// Texts: static (bytes at the payload) or heap (bytes 16 bytes after the header slot).
constexpr uint64_t 最大字节串长度 = 4294967294u;
inline uint64_t 文本长度(棠符值 v) {
    棠符_断言种类(v, 是文本(v));
    return 计数之(v) - 1;
}
inline char* 文本字节(棠符值 v) {
    棠符_断言种类(v, 是文本(v));
    char* p = reinterpret_cast<char*>(uintptr_t(v.载荷));
    return 是(v, 种类::堆字节串) ? p + 16 : p;
}
inline 棠符值 静态文本值(const char* s, uint64_t 长度) {
    return {uint64_t(reinterpret_cast<uintptr_t>(s)), 描述符(种类::静态字节串, 长度 + 1)};
}
// A text literal of the program.
#define 棠符_文本(字面) 静态文本值(字面, sizeof(字面) - 1)

// The stop of every text or byte string that would pass 最大字节串长度.
[[noreturn]] void 字节串长度超限();

// UTF-8 as the runtime cuts texts: a byte in 0x80..0xBF continues a character; any other
// byte starts one, of the length that it announces (1 for ASCII and for a byte that
// announces none).
constexpr bool 是续字节(uint8_t b) { return (b & 0xC0) == 0x80; }
constexpr uint64_t 首字节所示长度(uint8_t b) {
    if (b >= 0xC0 && b <= 0xDF) return 2;
    if (b >= 0xE0 && b <= 0xEF) return 3;
    if (b >= 0xF0 && b <= 0xF7) return 4;
    return 1;
}

// Slots that a heap text block of a given length takes: the header, then the bytes and a NUL.
constexpr uint64_t 文本块槽数(uint64_t 长度) { return 1 + (长度 + 1 + 15) / 16; }

// Bridge to C: the NUL-terminated bytes of a text value.
const char* 棠符值转字符串(棠符值 文本);
// A new heap text of size - 1 bytes; size counts the terminating NUL.
棠符值 复制字符串为棠符值(uint64_t 大小, const char* 字符串);
// A new heap text holding the given bytes (the common builder of every text primitive).
棠符值 新堆字节串(const char* 字节, uint64_t 长度);
// A new heap text holding the bytes of a C string (what the C library hands back).
棠符值 新堆字节串(const char* 字符串);
// A new heap text of the given length whose bytes are all zero, for a primitive that fills
// it in place (文本字节 gives where).
棠符值 预留堆字节串(uint64_t 长度);

// The value dump of error reports, on standard error.
void 打印棠符值(uint64_t 载荷, uint64_t 描述, int 深度);
棠符值 棠符_打印通用值(棠符值 标签, 棠符值 值);
