// 编译器核心/编译步骤/语法分析/函数合集: reference cells through which modules initialised before
// the expression parser and the abstract syntax analysis can reach their entries.
#pragma once
#include "运行时支持库/原生/调用协议.h"

// Each cell holds a placeholder that raises until its module writes it; the type names have
// no content. Eight small objects: well inside the headroom an initialiser starts with.
#define 编译器核心_编译步骤_语法分析_函数合集_各定义(函数, 值, 后算)              \
    值(解表达式类型, 空值)                                                        \
    值(解表达式引用, 棠符_新建引用(新闭包(未设置_首段)))                           \
    值(解表达式默认操作符类型, 空值)                                              \
    值(解表达式默认操作符引用, 棠符_新建引用(新闭包(未设置两参数_首段)))           \
    值(抽象语法解析编译单元类型, 空值)                                            \
    值(抽象语法解析编译单元引用, 棠符_新建引用(新闭包(未设置两参数_首段)))         \
    值(编译全局主模块类型, 空值)                                                  \
    值(编译全局主模块引用, 棠符_新建引用(新闭包(主模块未设置_首段)))

namespace 编译器核心::编译步骤::语法分析::函数合集 {
棠符_声明各定义(编译器核心_编译步骤_语法分析_函数合集_各定义)
跳转 计算函数(棠符值* 帧);
}
