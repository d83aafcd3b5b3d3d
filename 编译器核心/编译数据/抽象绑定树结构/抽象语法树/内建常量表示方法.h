// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量表示方法: the printed form of a built-in
// constant.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::内建常量表示方法 {
extern 棠符值 内建常量表示;
跳转 计算函数(棠符值* 帧);
}
