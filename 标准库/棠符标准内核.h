// 标准库/棠符标准内核: the prelude: the core vocabulary of the standard library under one roof,
// each entry under its source definition's name.
//
// Its entries are the definition lists of twelve modules, each list whole and in its own
// order, so a definition added to one of those lists is in the prelude with no row of its own
// here. 引用 writes its list in parts, which the prelude takes in another order.
#pragma once
#include <string_view>

#include "标准库/控制/惰性求值.h"
#include "标准库/数据结构/可选值.h"
#include "标准库/数据结构/多态列.h"
#include "标准库/数据结构/多态列工具.h"
#include "标准库/数据结构/字典术.h"
#include "标准库/数据结构/字符串术.h"
#include "标准库/数据结构/整数操作.h"
#include "标准库/数据结构/爻术.h"
#include "标准库/语言核心/内建类型.h"
#include "标准库/语言核心/异常.h"
#include "标准库/语言核心/引用.h"
#include "标准库/输入输出/笔.h"
#include "运行时支持库/原生/导出表.h"

// The source lists in the prelude's order (源 is the defining module under 标准库).
#define 标准库_棠符标准内核_各来源(来源)                             \
    来源(标准库_语言核心_内建类型_各定义, 语言核心::内建类型)         \
    来源(标准库_语言核心_引用_类型, 语言核心::引用)                   \
    来源(标准库_语言核心_引用_单元与数组, 语言核心::引用)             \
    来源(标准库_语言核心_引用_混合数组类型, 语言核心::引用)           \
    来源(标准库_语言核心_引用_混合数组, 语言核心::引用)               \
    来源(标准库_语言核心_异常_各定义, 语言核心::异常)                 \
    来源(标准库_数据结构_多态列_各定义, 数据结构::多态列)             \
    来源(标准库_数据结构_多态列工具_各定义, 数据结构::多态列工具)     \
    来源(标准库_数据结构_字符串术_各定义, 数据结构::字符串术)         \
    来源(标准库_数据结构_爻术_各定义, 数据结构::爻术)                 \
    来源(标准库_数据结构_整数操作_各定义, 数据结构::整数操作)         \
    来源(标准库_数据结构_可选值_各定义, 数据结构::可选值)             \
    来源(标准库_数据结构_字典术_各定义, 数据结构::字典术)             \
    来源(标准库_控制_惰性求值_各定义, 控制::惰性求值)                 \
    来源(标准库_输入输出_笔_各定义, 输入输出::笔)

// What a row becomes: a 值 row of 空值 (a type name) a name, the types and constructors below
// made anew by number as their modules make them, and every other row a copy.
namespace 标准库::棠符标准内核::条目规则 {

struct 新造 {
    std::string_view 名字;
    导出类别 类别;
    代码 首段;
    uint64_t 构造号;
};
constexpr 新造 类型函数(std::string_view 名) { return {名, 导出类别::类型函数, 构造函数首段<1, 1>(), 0}; }
constexpr 新造 类型常量(std::string_view 名) { return {名, 导出类别::类型常量, nullptr, 1}; }
template <uint64_t 号, int 字段数>
constexpr 新造 构造器(std::string_view 名) {
    return {名, 导出类别::构造器, 构造函数首段<号, 字段数>(), 号};
}

constexpr 新造 各新造[] = {
    类型函数("引用类"), 类型函数("数组引用类"), 类型常量("混合数组引用类"),  // 引用
    类型函数("列"), 构造器<1, 0>("罄"), 构造器<2, 2>("缀"),                 // 多态列
    类型函数("或可有"), 构造器<1, 1>("可有"), 构造器<2, 0>("可无"),         // 可选值
    类型函数("串典"), 构造器<1, 1>("构造串典"),                            // 字典术
};

// The entry of a row 名 (槽 the re-exporting slot, 源 the definition it stands for).
constexpr 导出条目 条目(const char* 名, std::string_view 初值, 棠符值* 槽, const 棠符值* 源) {
    for (const 新造& n : 各新造)
        if (n.名字 == 名) return {名, n.类别, 槽, 源, n.首段, n.构造号};
    return {名, 初值 == "空值" ? 导出类别::名称 : 导出类别::复制, 槽, 源, nullptr, 0};
}

}  // namespace 标准库::棠符标准内核::条目规则

// The entries of the prelude's rows, in order, made where 内核行源 names the namespace that
// the rows' names are taken from.
#define 棠符_内核函数行(名) ::标准库::棠符标准内核::条目规则::条目(#名, "", &名, &内核行源::名),
#define 棠符_内核值行(名, 初值) ::标准库::棠符标准内核::条目规则::条目(#名, #初值, &名, &内核行源::名),
#define 棠符_内核来源条目(表, 源) 表(棠符_内核函数行, 棠符_内核值行, 棠符_内核函数行)
#define 棠符_内核来源声明(表, 源) 棠符_声明各定义(表)
#define 棠符_内核来源定义(表, 源) 棠符_定义各定义(表)

namespace 标准库::棠符标准内核 {
标准库_棠符标准内核_各来源(棠符_内核来源声明)
extern const std::span<const 导出条目> 导出表;
跳转 计算函数(棠符值* 帧);
}
