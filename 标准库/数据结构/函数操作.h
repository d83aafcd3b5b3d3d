// 标准库/数据结构/函数操作: currying between pair arguments and curried arguments.
#pragma once
#include "运行时支持库/原生/调用协议.h"

#define 标准库_数据结构_函数操作_各定义(函数, 值, 后算) \
    函数(柯里化)                                        \
    函数(逆柯里化)

namespace 标准库::数据结构::函数操作 {
棠符_声明各定义(标准库_数据结构_函数操作_各定义)
跳转 计算函数(棠符值* 帧);
}
