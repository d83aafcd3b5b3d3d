// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/抽象语法树反序列化节点名称: reading a node
// kind back from its 庚纹 form.
#pragma once
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/抽象语法树反序列化工具.h"

#define 编译器核心_编译数据_抽象绑定树结构_抽象语法树_序列化_抽象语法树反序列化节点名称_各定义(函数, 值, 后算) 函数(节点名称反序列化)

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::序列化::抽象语法树反序列化节点名称 {
棠符_声明各定义(编译器核心_编译数据_抽象绑定树结构_抽象语法树_序列化_抽象语法树反序列化节点名称_各定义)
跳转 计算函数(棠符值* 帧);
}

// The kind read, or false with the failure: the whole value is checked against the form
// table before any field is read.
bool 读节点名称(两遍建造& 建, 棠符值 v, 棠符值& 出, 读入失败& 失败);
