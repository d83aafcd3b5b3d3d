// 编译器核心/编译步骤/语法分析/表达式解析输入分析: the look-ahead of the expression parser: which
// operator keywords stand at the head of the input, grouped into parse-stack elements.
#pragma once
#include <initializer_list>

#include "运行时支持库/原生/调用协议.h"

namespace 编译器核心::编译步骤::语法分析::表达式解析输入分析 {
extern 棠符值 合并操作符栈素, 匹配操作符字符, 匹配操作符字符随后合并栈素, 分析输入, 处理下个字符开始,
    处理下个字符后续, 扫描绑定;
跳转 计算函数(棠符值* 帧);

// The message function of a debug line: the pieces in order, each a text or a pair (printer,
// value) whose printed text stands in its place. Nothing is printed or joined before the line
// asks for its message. Allocates the closure only.
棠符值 调试消息(std::initializer_list<棠符值> 各段);
// Whether the compile setting (a definition slot holding a reference) holds 阳.
bool 调试已开(棠符值 设置);
}
