// 编译器核心/编译数据/操作符/内建操作符/总集: the operators that read the printed names of the
// built-in constants, and the default operator set that the expression parser parses with.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 编译器核心::编译数据::操作符::内建操作符::总集 {
extern 棠符值 内建符, 默认操作符;
跳转 计算函数(棠符值* 帧);
}
