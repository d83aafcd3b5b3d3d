// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树相等方法: equality of passing forms, of
// free variables and of built-in constants.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树相等方法 {
extern 棠符值 参式相等, 表达式相等, 内建常量相等;
跳转 计算函数(棠符值* 帧);
}
