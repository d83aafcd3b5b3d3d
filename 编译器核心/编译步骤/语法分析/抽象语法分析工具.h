// 编译器核心/编译步骤/语法分析/抽象语法分析工具: cutting a file's lexical elements into top-level
// statements, what a file operation asks for, and structure names written with 之.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 编译器核心::编译步骤::语法分析::抽象语法分析工具 {
extern 棠符值 需要导入, 需要打开, 需要导出, 添加非空顶层语句, 切分顶层语句, 表达式结构名称转字符串列, 解结构名;
跳转 计算函数(棠符值* 帧);
}
