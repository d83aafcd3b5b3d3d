// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/副作用检查: whether evaluating an expression has
// no side effect, by one rule per node kind.
#pragma once
#include "运行时支持库/原生/调用协议.h"

#define 编译器核心_编译数据_抽象绑定树结构_抽象语法树_副作用检查_各定义(函数, 值, 后算) 函数(表达式无副作用)

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::副作用检查 {
棠符_声明各定义(编译器核心_编译数据_抽象绑定树结构_抽象语法树_副作用检查_各定义)
跳转 计算函数(棠符值* 帧);
}
