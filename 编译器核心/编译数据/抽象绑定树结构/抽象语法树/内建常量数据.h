// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量数据: the 16 built-in constants and the
// list of them all.
#pragma once
#include <string_view>

#include "运行时支持库/原生/调用协议.h"

// The built-in constants in constructor order: number, name, printed form. The printed forms
// are also surface syntax (an identifier spelt so is that constant), so they stay distinct.
// 内建常量_各行带 hands 甲 on to every row, so that the definition list can pass its own row
// macro through.
#define 内建常量_各行带(行, 甲) \
    行(甲, 1, 内建类型字符串, "《《内建类型：字符串》》")            \
    行(甲, 2, 内建类型整数, "《《内建类型：整数》》")                \
    行(甲, 3, 内建类型小数, "《《内建类型：小数》》")                \
    行(甲, 4, 内建类型动态分类值, "《《内建类型：动态分类值》》")    \
    行(甲, 5, 内建类型有, "《《内建类型：有》》")                    \
    行(甲, 6, 内建类型爻, "《《内建类型：爻》》")                    \
    行(甲, 7, 内建类型元类型, "《《内建类型：元类型》》")            \
    行(甲, 8, 内建爻阳, "《《内建爻：阳》》")                        \
    行(甲, 9, 内建爻阴, "《《内建爻：阴》》")                        \
    行(甲, 10, 内建有元, "《《内建有：元》》")                       \
    行(甲, 11, 内建函数抛出异常, "《《内建函数：抛出异常字符串》》") \
    行(甲, 12, 内建函数尝试运行, "《《内建函数：尝试运行字符串》》") \
    行(甲, 13, 内建函数整数相等, "《《内建函数：整数：相等》》")     \
    行(甲, 14, 内建函数整数大于, "《《内建函数：整数：大于》》")     \
    行(甲, 15, 内建函数整数减, "《《内建函数：整数：减》》")         \
    行(甲, 16, 内建函数以当前续延调用, "《《内建函数：以当前续延调用》》")
#define 内建常量_去甲(行, 号, 名, 表示) 行(号, 名, 表示)
#define 内建常量_各行(行) 内建常量_各行带(内建常量_去甲, 行)

// The type, its 16 constants (made from their numbers) and the list of them all.
#define 内建常量_作值(值, 号, 名, 表示) 值(名, 内建常量值(内建常量号::名))
#define 编译器核心_编译数据_抽象绑定树结构_抽象语法树_内建常量数据_各定义(函数, 值, 后算) \
    值(内建常量, 空值)                                                                \
    内建常量_各行带(内建常量_作值, 值)                                                \
    值(所有内建常量, 所有内建常量列())

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::内建常量数据 {
棠符_声明各定义(编译器核心_编译数据_抽象绑定树结构_抽象语法树_内建常量数据_各定义)
跳转 计算函数(棠符值* 帧);
}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::内建常量数据

// Module code names the constants by number: 内建常量号::内建爻阴 is 9.
enum class 内建常量号 : uint64_t {
#define 内建常量_枚举(号, 名, 表示) 名 = 号,
    内建常量_各行(内建常量_枚举)
#undef 内建常量_枚举
};
constexpr uint64_t 内建常量数 = 16;

struct 内建常量行 {
    const char* 名;
    const char* 表示;
};
// Row k is constant k; row 0 is empty.
inline constexpr 内建常量行 内建常量表[内建常量数 + 1] = {
    {"", ""},
#define 内建常量_表行(号, 名, 表示) {#名, 表示},
    内建常量_各行(内建常量_表行)
#undef 内建常量_表行
};

constexpr bool 内建常量按序编号() {
    uint64_t i = 0;
#define 内建常量_核对(号, 名, 表示) if (号 != ++i) return false;
    内建常量_各行(内建常量_核对)
#undef 内建常量_核对
    return i == 内建常量数;
}
static_assert(内建常量按序编号());

// The built-in constant whose printed form is the name, or 0.
uint64_t 内建常量之(std::string_view 名);

inline 棠符值 内建常量值(内建常量号 k) { return 无字段构造值(uint64_t(k)); }
inline uint64_t 内建常量号之(棠符值 v) { return 无字段构造号之(v, 内建常量数); }
