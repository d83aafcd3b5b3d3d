// 编译器核心/编译步骤/语法分析/抽象语法分析工具: cutting a file's lexical elements into top-level
// statements, what a file operation asks for, and structure names written with 之.
#pragma once
#include <string_view>

#include "运行时支持库/原生/调用协议.h"

#define 编译器核心_编译步骤_语法分析_抽象语法分析工具_各定义(函数, 值, 后算) \
    函数(需要导入)                                                           \
    函数(需要打开)                                                           \
    函数(需要导出)                                                           \
    函数(添加非空顶层语句)                                                   \
    函数(切分顶层语句)                                                       \
    函数(表达式结构名称转字符串列)                                           \
    函数(解结构名)

namespace 编译器核心::编译步骤::语法分析::抽象语法分析工具 {
棠符_声明各定义(编译器核心_编译步骤_语法分析_抽象语法分析工具_各定义)
跳转 计算函数(棠符值* 帧);

// For module code of the analysis: raising 头 followed by the printed text in slot 印
// (room made first; everything live lies below 帧 + 存活槽数).
跳转 抛出印出(棠符值* 帧, uint64_t 存活槽数, std::string_view 头, 棠符值& 印);
}
