// 编译器核心/编译步骤/语法分析/注释操作: source comments as lexical elements, the wrappers
// that carry comment texts on expressions, and the attachment of a statement's comments to the
// identifiers and strings that carry them.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 编译器核心::编译步骤::语法分析::注释操作 {
extern 棠符值 表达式是词法注释, 词法注释文字, 词法注释方向, 去除表达式表层注释, 表达式表层前置注释,
    表达式表层后置注释, 添加注释列到表达式, 添加单个注释到表达式, 转移表达式表层注释, 添加顶层注释到表达式,
    带注释编译单元声明列, 带注释编译单元文件尾注释, 带注释编译单元添加待定顶层注释, 去除表达式注释, 去除词法注释列,
    表达式可承载词法注释, 向词法列最近承载元素添加注释, 附着后置词法注释, 附着前置词法注释, 附着语句内部注释,
    分离语句开头注释, 分离语句末尾注释;
跳转 计算函数(棠符值* 帧);

// For module code, allocating nothing: the expression inside every surface wrapper (what
// 去除表达式表层注释 gives), and the leading and the trailing texts of a 带注释节点 wrapper at
// the very top (what 表达式表层前置注释 and 表达式表层后置注释 give, 罄 without one).
棠符值 去表层(棠符值 式);
棠符值 表层前置注释之(棠符值 式);
棠符值 表层后置注释之(棠符值 式);
}
