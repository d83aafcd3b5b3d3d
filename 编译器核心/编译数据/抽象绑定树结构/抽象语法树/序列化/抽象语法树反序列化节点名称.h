// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/抽象语法树反序列化节点名称: reading a node
// kind back from its 庚纹 form.
#pragma once
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/抽象语法树反序列化工具.h"

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::序列化::抽象语法树反序列化节点名称 {
extern 棠符值 节点名称反序列化;
跳转 计算函数(棠符值* 帧);
}

// The kind read, or false with the failure: the whole value is checked against the form
// table before any field is read.
bool 读节点名称(两遍建造& 建, 棠符值 v, 棠符值& 出, 读入失败& 失败);
