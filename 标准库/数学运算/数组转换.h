// 标准库/数学运算/数组转换: lists to and from runtime arrays, pairs to and from 2-slot arrays.
#pragma once
#include "运行时支持库/原生/调用协议.h"

#define 标准库_数学运算_数组转换_各定义(函数, 值, 后算) \
    函数(多态列转数组)                                  \
    函数(数组转多态列)                                  \
    函数(对子转数组)                                    \
    函数(数组转对子)

namespace 标准库::数学运算::数组转换 {
棠符_声明各定义(标准库_数学运算_数组转换_各定义)
跳转 计算函数(棠符值* 帧);
}
