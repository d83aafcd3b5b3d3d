// 编译器核心/编译步骤/语法分析/函数合集: reference cells through which modules initialised before
// the expression parser and the abstract syntax analysis can reach their entries.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 编译器核心::编译步骤::语法分析::函数合集 {
extern 棠符值 解表达式类型, 解表达式引用, 解表达式默认操作符类型, 解表达式默认操作符引用, 抽象语法解析编译单元类型,
    抽象语法解析编译单元引用, 编译全局主模块类型, 编译全局主模块引用;
跳转 计算函数(棠符值* 帧);
}
