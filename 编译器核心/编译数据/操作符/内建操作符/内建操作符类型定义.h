// 编译器核心/编译数据/操作符/内建操作符/内建操作符类型定义: the eight classical-Chinese operators
// that bind a name in a body or build function types, and the guard of the dependent forms.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 编译器核心::编译数据::操作符::内建操作符::内建操作符类型定义 {
extern 棠符值 过期的不动点操作符, 拉姆达操作符, 有类型的拉姆达操作符, 隐拉姆达操作符, 普通函数类型操作符,
    旧类型参数定义域检查, 派函数类型操作符, 隐派函数类型操作符, 隐派函数无类型类型操作符;
跳转 计算函数(棠符值* 帧);
}
