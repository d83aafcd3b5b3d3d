// 编译器核心/编译步骤/语法分析/具体语法树: whether lexical elements begin with the characters of
// a keyword.
#pragma once
#include <string_view>

#include "运行时支持库/原生/调用协议.h"

namespace 编译器核心::编译步骤::语法分析::具体语法树 {
extern 棠符值 顶层匹配;
跳转 计算函数(棠符值* 帧);

// Whether the input begins with one bare character element per character of the keyword
// (cut as 串转通字符 cuts), each with the same bytes; *余 is then the input after them.
// Allocates nothing.
bool 以关键词开头(棠符值 输入, std::string_view 关键词, 棠符值* 余);
}
