// 编译器核心/编译数据/语义标记信息: positioned semantic tags, the source cursor that walks a
// text by characters, lines and columns, and the tag file.
#pragma once
#include "编译器核心/编译数据/操作符/操作符数据结构.h"
#include "运行时支持库/原生/调用协议.h"
#include "运行时支持库/原生/文本.h"

// The tag type and its constructor, the cursor type, then the functions.
#define 编译器核心_编译数据_语义标记信息_各定义(函数, 值, 后算)                     \
    值(语义标记, 空值)                                                               \
    值(构造语义标记, 新闭包(构造函数首段<构造语义标记号, 语义标记字段数>()))           \
    值(语义源码状态, 空值)                                                           \
    函数(语义状态剩余)                                                               \
    函数(语义状态偏移)                                                               \
    函数(语义状态行)                                                                 \
    函数(语义状态列)                                                                 \
    函数(语义状态以串开头)                                                           \
    函数(语义状态前进一字)                                                           \
    函数(语义状态前进)                                                               \
    函数(语义状态是注释开头)                                                         \
    函数(语义状态是注释结尾)                                                         \
    函数(语义跳过注释)                                                               \
    函数(语义跳过字符串转义)                                                         \
    函数(语义跳过字符串)                                                             \
    函数(语义跳过标识符)                                                             \
    函数(以状态范围构造语义标记)                                                     \
    函数(语义空白)                                                                   \
    函数(语义标记未对齐信息)                                                         \
    函数(定位语义标记)                                                               \
    函数(语义标记种类文字)                                                           \
    函数(文字转语义标记种类)                                                         \
    函数(语义标记转庚纹)                                                             \
    函数(语义标记自庚纹)                                                             \
    函数(语义标记信息转JSON)                                                         \
    函数(语义标记信息自JSON)                                                         \
    函数(写语义标记信息)

namespace 编译器核心::编译数据::语义标记信息 {
棠符_声明各定义(编译器核心_编译数据_语义标记信息_各定义)
跳转 计算函数(棠符值* 帧);

// The tag-file text of a path and a tag list, as 语义标记信息转JSON gives it, after what 出
// holds; with 排出 given, in pieces. False, with the value in 坏处, for a path or a tag list of
// a wrong shape.
bool 写语义标记文件文本(std::string& 出, 棠符值 路径, 棠符值 标记们, 棠符值& 坏处, const 排出器& 排出 = nullptr);
}  // namespace 编译器核心::编译数据::语义标记信息

// A tag is constructor 1 with seven fields: the kind, then six integers (start and end
// offsets, start line and column, end line and column). A cursor is the 4-tuple (remaining
// characters, offset, line, column).
constexpr uint64_t 构造语义标记号 = 1, 语义标记字段数 = 7;

// The kind texts of the tag file: row k is kind k, read both ways.
struct 语义标记种类文字行 {
    语义标记种类号 种类;
    const char* 文字;
};
inline constexpr 语义标记种类文字行 语义标记种类文字表[语义标记种类数] = {
    {语义标记种类号::结构操作符标记, "结构操作符"}, {语义标记种类号::类型操作符标记, "类型操作符"},
    {语义标记种类号::控制操作符标记, "控制操作符"}, {语义标记种类号::普通操作符标记, "普通操作符"},
    {语义标记种类号::内建类型标记, "内建类型"},     {语义标记种类号::内建函数标记, "内建函数"},
    {语义标记种类号::内建常量标记, "内建常量"},     {语义标记种类号::绑定标识符标记, "绑定标识符"},
    {语义标记种类号::引用标识符标记, "引用标识符"}, {语义标记种类号::数值标记, "数值"},
    {语义标记种类号::字符串标记, "字符串"},         {语义标记种类号::注释标记, "注释"},
    {语义标记种类号::结构终止符标记, "结构终止符"},
};
constexpr bool 语义标记种类文字表按序() {
    for (uint64_t i = 0; i < 语义标记种类数; i++) {
        if (uint64_t(语义标记种类文字表[i].种类) != i + 1) return false;
    }
    return true;
}
static_assert(语义标记种类文字表按序(), "one row per kind, in constructor order");
