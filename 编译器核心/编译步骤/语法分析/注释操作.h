// 编译器核心/编译步骤/语法分析/注释操作: source comments as lexical elements, the wrappers
// that carry comment texts on expressions, and the attachment of a statement's comments to the
// identifiers and strings that carry them.
#pragma once
#include "运行时支持库/原生/调用协议.h"

#define 编译器核心_编译步骤_语法分析_注释操作_各定义(函数, 值, 后算) \
    函数(表达式是词法注释)               \
    函数(词法注释文字)                   \
    函数(词法注释方向)                   \
    函数(去除表达式表层注释)             \
    函数(表达式表层前置注释)             \
    函数(表达式表层后置注释)             \
    函数(添加注释列到表达式)             \
    函数(添加单个注释到表达式)           \
    函数(转移表达式表层注释)             \
    函数(添加顶层注释到表达式)           \
    函数(带注释编译单元声明列)           \
    函数(带注释编译单元文件尾注释)       \
    函数(带注释编译单元添加待定顶层注释) \
    函数(去除表达式注释)                 \
    函数(去除词法注释列)                 \
    函数(表达式可承载词法注释)           \
    函数(向词法列最近承载元素添加注释)   \
    函数(附着后置词法注释)               \
    函数(附着前置词法注释)               \
    函数(附着语句内部注释)               \
    函数(分离语句开头注释)               \
    函数(分离语句末尾注释)

namespace 编译器核心::编译步骤::语法分析::注释操作 {
棠符_声明各定义(编译器核心_编译步骤_语法分析_注释操作_各定义)
跳转 计算函数(棠符值* 帧);

// For module code, allocating nothing: the expression inside every surface wrapper (what
// 去除表达式表层注释 gives), and the leading and the trailing texts of a 带注释节点 wrapper at
// the very top (what 表达式表层前置注释 and 表达式表层后置注释 give, 罄 without one).
棠符值 去表层(棠符值 式);
棠符值 表层前置注释之(棠符值 式);
棠符值 表层后置注释之(棠符值 式);
}
