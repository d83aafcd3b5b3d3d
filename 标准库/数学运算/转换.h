// 标准库/数学运算/转换: conversions between integers and decimals.
#pragma once
#include "运行时支持库/原生/调用协议.h"

#define 标准库_数学运算_转换_各定义(函数, 值, 后算) \
    函数(整数转小数)                                \
    函数(小数转整数)

namespace 标准库::数学运算::转换 {
棠符_声明各定义(标准库_数学运算_转换_各定义)
跳转 计算函数(棠符值* 帧);
}
