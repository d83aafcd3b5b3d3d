// 编译器核心/编译步骤/语法分析/表达式解析输入分析: the look-ahead of the expression parser: which
// operator keywords stand at the head of the input, grouped into parse-stack elements.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 编译器核心::编译步骤::语法分析::表达式解析输入分析 {
extern 棠符值 合并操作符栈素, 匹配操作符字符, 匹配操作符字符随后合并栈素;
跳转 计算函数(棠符值* 帧);
}
