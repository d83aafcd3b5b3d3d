// 标准库/数学运算/具体列: sums of integer and decimal lists.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 标准库::数学运算::具体列 {
extern 棠符值 求和, 小数列求和;
跳转 计算函数(棠符值* 帧);
}
