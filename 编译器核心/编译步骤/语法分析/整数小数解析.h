// 编译器核心/编译步骤/语法分析/整数小数解析: whether the text of an identifier is a numeral in
// ASCII or Chinese digits, and its value.
#pragma once
#include <string_view>

#include "运行时支持库/原生/调用协议.h"

#define 编译器核心_编译步骤_语法分析_整数小数解析_各定义(函数, 值, 后算) \
    值(单字解析结果, 空值) \
    函数(整数解析)         \
    函数(小数解析)         \
    函数(解析单个字符)     \
    函数(转换单个字符)     \
    函数(编译整数)         \
    函数(编译小数)         \
    函数(尝试解析字符串为数字)

namespace 编译器核心::编译步骤::语法分析::整数小数解析 {
棠符_声明各定义(编译器核心_编译步骤_语法分析_整数小数解析_各定义)
跳转 计算函数(棠符值* 帧);

// 尝试解析字符串为数字 for module code: the 或可有 of the reading of the text in slot 文本, after
// room for it; everything live lies in slots below 帧 + 存活槽数.
棠符值 尝试解析数字(棠符值* 帧, uint64_t 存活槽数, 棠符值& 文本);

// The same reading without allocating, for module code that builds many within one room: 是数
// is false for a text that is no numeral; a decimal's ASCII digits, 整数位 and 小数位, view a
// buffer that the next reading reuses.
struct 数字读法 {
    bool 是数 = false;
    bool 有点 = false;
    int64_t 整数 = 0;
    double 小数 = 0;
    std::string_view 整数位, 小数位;
};
数字读法 读数字(std::string_view 文本);
}  // namespace 编译器核心::编译步骤::语法分析::整数小数解析

// The constructors of 单字解析结果: 整数解析 holds the 整数; 小数解析 the 小数, then the pair of
// digit texts (integer part, fraction part).
enum class 单字解析结果号 : uint64_t { 整数解析 = 1, 小数解析 = 2 };
