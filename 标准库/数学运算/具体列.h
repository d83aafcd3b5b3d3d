// 标准库/数学运算/具体列: sums of integer and decimal lists.
#pragma once
#include "运行时支持库/原生/调用协议.h"

#define 标准库_数学运算_具体列_各定义(函数, 值, 后算) \
    函数(求和)                                         \
    函数(小数列求和)

namespace 标准库::数学运算::具体列 {
棠符_声明各定义(标准库_数学运算_具体列_各定义)
跳转 计算函数(棠符值* 帧);
}
