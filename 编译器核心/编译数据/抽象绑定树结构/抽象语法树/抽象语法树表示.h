// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示: the one-line notation of syntax
// trees that every error text of the front end shows.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树表示 {
extern 棠符值 棠符_字符串表示转义, 参式表示, 定义透明性表示, 构造器文件名表示, 节点名称表示, 表达式表示,
    表达式列表示, 树组表示;
跳转 计算函数(棠符值* 帧);
}
