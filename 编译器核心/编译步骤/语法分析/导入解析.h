// 编译器核心/编译步骤/语法分析/导入解析: the file an import names, found through the enabled
// package context.
#pragma once
#include "运行时支持库/原生/调用协议.h"

#define 编译器核心_编译步骤_语法分析_导入解析_各定义(函数, 值, 后算) 函数(解析导入文件名)

namespace 编译器核心::编译步骤::语法分析::导入解析 {
棠符_声明各定义(编译器核心_编译步骤_语法分析_导入解析_各定义)
跳转 计算函数(棠符值* 帧);
}
