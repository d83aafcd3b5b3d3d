// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/副作用检查: whether evaluating an expression has
// no side effect, by one rule per node kind.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::副作用检查 {
extern 棠符值 表达式无副作用;
跳转 计算函数(棠符值* 帧);
}
