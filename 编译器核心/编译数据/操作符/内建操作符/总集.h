// 编译器核心/编译数据/操作符/内建操作符/总集: the operators that read the printed names of the
// built-in constants, and the default operator set that the expression parser parses with.
#pragma once
#include "运行时支持库/原生/调用协议.h"

// Both made at start-up: the constants' operators draw their labels then.
#define 编译器核心_编译数据_操作符_内建操作符_总集_各定义(函数, 值, 后算) \
    后算(内建符)                                                         \
    后算(默认操作符)

namespace 编译器核心::编译数据::操作符::内建操作符::总集 {
棠符_声明各定义(编译器核心_编译数据_操作符_内建操作符_总集_各定义)
跳转 计算函数(棠符值* 帧);
}
