// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法友好表示方法: syntax trees and tree groups
// as indented text for people to read.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法友好表示方法 {
extern 棠符值 换行, 缩进长度, 抽象语法友好表示, 抽象语法友好表示顶层, 表达式树组友好表示;
跳转 计算函数(棠符值* 帧);
}
