// 标准库/数学运算/转换: conversions between integers and decimals.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 标准库::数学运算::转换 {
extern 棠符值 整数转小数, 小数转整数;
跳转 计算函数(棠符值* 帧);
}
