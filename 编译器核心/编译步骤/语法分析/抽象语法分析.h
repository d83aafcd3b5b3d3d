// 编译器核心/编译步骤/语法分析/抽象语法分析: the top of the front end: a file's lexical elements
// to its definition list and its unplaced semantic tags.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 编译器核心::编译步骤::语法分析::抽象语法分析 {
// 内部匿名顶层表达式_112 is the slot of the module's anonymous top-level expression, which
// writes the late-binding cell; it holds null.
extern 棠符值 近似类型占位式, 内部匿名顶层表达式名, 需要自动递归的类型, 需要自动递归的定义, 去除顶层绑定, 需要自动递归,
    按需自动递归定义, 结构名末位, 添加文件操作近似定义, 表达式分析后名称表达式转字符串, 表达式分析后转换顶层表达式,
    归并类型声明文件定义列, 尝试解析标识符为内建常量, 解析标识符字面量, 解析文件定义列标识符字面量,
    解析语义标记草稿标识符字面量, 抽象语法解析带注释声明列及语义标记, 带注释声明列转文件定义列,
    抽象语法解析声明列及语义标记, 抽象语法解析声明列, 抽象语法解析编译单元, 抽象语法解析编译单元带注释,
    抽象语法解析编译单元及语义标记, 内部匿名顶层表达式_112, 抽象语法解析编译单元顶层, 抽象语法解析编译单元顶层及语义标记;
跳转 计算函数(棠符值* 帧);
}
