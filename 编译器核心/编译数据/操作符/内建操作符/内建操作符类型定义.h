// 编译器核心/编译数据/操作符/内建操作符/内建操作符类型定义: the eight classical-Chinese operators
// that bind a name in a body or build function types, and the guard of the dependent forms.
#pragma once
#include "运行时支持库/原生/调用协议.h"

// The operators in the order their labels are drawn, made by the initialiser; the guard among
// them.
#define 编译器核心_编译数据_操作符_内建操作符_内建操作符类型定义_各定义(函数, 值, 后算) \
    后算(过期的不动点操作符)                                                           \
    后算(拉姆达操作符)                                                                 \
    后算(有类型的拉姆达操作符)                                                         \
    后算(隐拉姆达操作符)                                                               \
    后算(普通函数类型操作符)                                                           \
    函数(旧类型参数定义域检查)                                                         \
    后算(派函数类型操作符)                                                             \
    后算(隐派函数类型操作符)                                                           \
    后算(隐派函数无类型类型操作符)

namespace 编译器核心::编译数据::操作符::内建操作符::内建操作符类型定义 {
棠符_声明各定义(编译器核心_编译数据_操作符_内建操作符_内建操作符类型定义_各定义)
跳转 计算函数(棠符值* 帧);
}
