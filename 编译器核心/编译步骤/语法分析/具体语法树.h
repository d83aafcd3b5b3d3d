// 编译器核心/编译步骤/语法分析/具体语法树: whether lexical elements begin with the characters of
// a keyword.
#pragma once
#include <string_view>

#include "运行时支持库/原生/调用协议.h"

#define 编译器核心_编译步骤_语法分析_具体语法树_各定义(函数, 值, 后算) 函数(顶层匹配)

namespace 编译器核心::编译步骤::语法分析::具体语法树 {
棠符_声明各定义(编译器核心_编译步骤_语法分析_具体语法树_各定义)
跳转 计算函数(棠符值* 帧);

// Whether the input begins with one bare character element per character of the keyword
// (cut as 串转通字符 cuts), each with the same bytes; *余 is then the input after them.
// Allocates nothing.
bool 以关键词开头(棠符值 输入, std::string_view 关键词, 棠符值* 余);
}
