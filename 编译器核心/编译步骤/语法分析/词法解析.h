// 编译器核心/编译步骤/语法分析/词法解析: the lexer, which turns a source text into identifiers,
// strings, nestable comments and single characters.
#pragma once
#include "运行时支持库/原生/调用协议.h"

// The token type and its one constructor, then the scanners over character lists, the stack
// entry type and the two lexers.
#define 编译器核心_编译步骤_语法分析_词法解析_各定义(函数, 值, 后算)   \
    值(令符, 空值)                                                    \
    值(令符开始, 无字段构造值(uint64_t(令符号::令符开始)))             \
    函数(令符表示)                                                    \
    函数(解析转义序列)                                                \
    函数(扫描词法转义序列)                                            \
    函数(扫描词法字符串)                                              \
    函数(扫描词法注释)                                                \
    函数(扫描词法标识符)                                              \
    值(栈素, 空值)                                                    \
    函数(词法栈素表示)                                                \
    函数(词法解析)                                                    \
    函数(词法解析顶层)

namespace 编译器核心::编译步骤::语法分析::词法解析 {
棠符_声明各定义(编译器核心_编译步骤_语法分析_词法解析_各定义)
跳转 计算函数(棠符值* 帧);
}

// The token type has one constructor; a stack entry is the pair (token, elements so far).
enum class 令符号 : uint64_t { 令符开始 = 1 };
