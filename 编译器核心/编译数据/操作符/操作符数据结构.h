// 编译器核心/编译数据/操作符/操作符数据结构: the data types of the mixfix operator model, and
// the two labels drawn for the projection and call operators.
//
// Every other module builds and tests these values by constructor number; the tables and
// enums here are the one place where the numbers are written down.
#pragma once
#include "运行时支持库/原生/代码层.h"

// The semantic tag kinds in constructor order: number, name, field count (none has fields).
#define 语义标记种类_各行(行)                                                              \
    行(1, 结构操作符标记, 0) 行(2, 类型操作符标记, 0) 行(3, 控制操作符标记, 0)               \
    行(4, 普通操作符标记, 0) 行(5, 内建类型标记, 0) 行(6, 内建函数标记, 0)                   \
    行(7, 内建常量标记, 0) 行(8, 绑定标识符标记, 0) 行(9, 引用标识符标记, 0)                 \
    行(10, 数值标记, 0) 行(11, 字符串标记, 0) 行(12, 注释标记, 0) 行(13, 结构终止符标记, 0)

// The module's definitions in declaration order: constructor number (0 for a type name),
// name, field count. 操作符集 is a list of operators and has no constructor of its own.
#define 操作符数据结构_各定义(行)                                                          \
    行(0, 操作符, 0) 行(1, 构造操作符, 4)                                                 \
    行(0, 组件, 0) 行(1, 字符串组件, 1) 行(2, 元素组件, 0) 行(3, 绑定组件, 0)             \
    行(0, 优先级关系, 0) 行(1, 左规约, 0) 行(2, 右规约, 0)                                 \
    行(0, 操作符集, 0)                                                                    \
    行(0, 语义标记种类, 0) 语义标记种类_各行(行)                        \
    行(0, 语义标记草稿, 0) 行(1, 构造语义标记草稿, 2)                                     \
    行(0, 栈素, 0) 行(1, 栈操作符, 2) 行(2, 栈绑定, 3) 行(3, 栈式, 2) 行(4, 栈文件结尾, 0)

// After the data, the two labels, drawn at start-up from the process-wide counter: 1 and 2
// after a fresh start-up.
#define 编译器核心_编译数据_操作符_操作符数据结构_各定义(函数, 值, 后算) \
    后算(结构投影符标号)                                                \
    后算(函数调用操作符标号)

namespace 编译器核心::编译数据::操作符::操作符数据结构 {

#define 操作符数据结构_声明(号, 名, 字段数) extern 棠符值 名;
操作符数据结构_各定义(操作符数据结构_声明)
#undef 操作符数据结构_声明
棠符_声明各定义(编译器核心_编译数据_操作符_操作符数据结构_各定义)
跳转 计算函数(棠符值* 帧);

inline constexpr 数据定义 各定义[] = {
#define 操作符数据结构_定义行(号, 名, 字段数) {#名, 号, 字段数, 构造函数首段<号, 字段数>()},
    操作符数据结构_各定义(操作符数据结构_定义行)
#undef 操作符数据结构_定义行
};

}  // namespace 编译器核心::编译数据::操作符::操作符数据结构

// ---- Constructor numbers ------------------------------------------------------------------

enum class 组件号 : uint64_t { 字符串组件 = 1, 元素组件 = 2, 绑定组件 = 3 };
enum class 优先级关系号 : uint64_t { 左规约 = 1, 右规约 = 2 };
enum class 栈素号 : uint64_t { 栈操作符 = 1, 栈绑定 = 2, 栈式 = 3, 栈文件结尾 = 4 };
// 操作符 and 语义标记草稿 have one constructor each.
constexpr uint64_t 构造操作符号 = 1, 构造语义标记草稿号 = 1;
enum class 语义标记种类号 : uint64_t {
#define 语义标记种类_枚举(号, 名, 字段数) 名 = 号,
    语义标记种类_各行(语义标记种类_枚举)
#undef 语义标记种类_枚举
};
constexpr uint64_t 语义标记种类数 = 13;

// ---- Building and reading -----------------------------------------------------------------
//
// The tests check constructor number and field count, so a value that passes one can have its
// fields read; 0 or false stands for a value of any other shape.

inline 棠符值 操作符值(棠符值 组件们, 棠符值 标号, 棠符值 阐述, 棠符值 符名) {
    return 构造值(构造操作符号, 组件们, 标号, 阐述, 符名);
}
inline bool 是操作符(棠符值 v) { return 是(v, 种类::构造器) && 构造号之(v) == 构造操作符号 && 字段数之(v) == 4; }
inline 棠符值 操作符组件们(棠符值 op) { return 字段(op, 0); }
inline 棠符值 操作符标号(棠符值 op) { return 字段(op, 1); }
inline 棠符值 操作符阐述(棠符值 op) { return 字段(op, 2); }
inline 棠符值 操作符符名(棠符值 op) { return 字段(op, 3); }

inline 棠符值 字符串组件值(棠符值 串) { return 构造值(uint64_t(组件号::字符串组件), 串); }
inline 棠符值 组件值(组件号 k) { return 无字段构造值(uint64_t(k)); }
inline uint64_t 组件号之(棠符值 v) {
    if (!是(v, 种类::构造器)) return 0;
    uint64_t k = 构造号之(v);
    if (k == uint64_t(组件号::字符串组件)) return 字段数之(v) == 1 && 是文本(字段(v, 0)) ? k : 0;
    return 无字段构造号之(v, 3);
}
// The keyword text of a 字符串组件.
inline 棠符值 组件串(棠符值 组件) { return 字段(组件, 0); }

inline 棠符值 语义标记种类值(语义标记种类号 k) { return 无字段构造值(uint64_t(k)); }
inline uint64_t 语义标记种类号之(棠符值 v) { return 无字段构造号之(v, 语义标记种类数); }

inline 棠符值 语义标记草稿值(棠符值 种类值, 棠符值 文字) { return 构造值(构造语义标记草稿号, 种类值, 文字); }
inline bool 是语义标记草稿(棠符值 v) {
    return 是(v, 种类::构造器) && 构造号之(v) == 构造语义标记草稿号 && 字段数之(v) == 2 && 语义标记种类号之(字段(v, 0)) &&
           是文本(字段(v, 1));
}
inline 棠符值 草稿种类(棠符值 稿) { return 字段(稿, 0); }
inline 棠符值 草稿文字(棠符值 稿) { return 字段(稿, 1); }

constexpr uint64_t 栈素字段数[5] = {0, 2, 3, 2, 0};
inline uint64_t 栈素号之(棠符值 v) {
    if (!是(v, 种类::构造器)) return 0;
    uint64_t k = 构造号之(v);
    return k >= 1 && k <= 4 && 字段数之(v) == 栈素字段数[k] ? k : 0;
}
