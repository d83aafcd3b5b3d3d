// 编译器核心/编译步骤/语法分析/词法解析: the lexer, which turns a source text into identifiers,
// strings, nestable comments and single characters.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 编译器核心::编译步骤::语法分析::词法解析 {
extern 棠符值 令符, 令符开始, 令符表示, 解析转义序列, 扫描词法转义序列, 扫描词法字符串, 扫描词法注释,
    扫描词法标识符, 栈素, 词法栈素表示, 词法解析, 词法解析顶层;
跳转 计算函数(棠符值* 帧);
}

// The token type has one constructor; a stack entry is the pair (token, elements so far).
enum class 令符号 : uint64_t { 令符开始 = 1 };
