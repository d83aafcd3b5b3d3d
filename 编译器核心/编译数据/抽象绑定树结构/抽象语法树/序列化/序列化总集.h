// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/序列化总集: syntax trees and tree groups
// written as 庚纹 values and read back.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::序列化::序列化总集 {
extern 棠符值 抽象语法序列化, 表达式树组序列化, 抽象语法反序列化, 表达式树组反序列化;
跳转 计算函数(棠符值* 帧);
}
