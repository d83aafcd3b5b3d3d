// 标准库/数学运算/随机: random integers and decimals from the seeded generator.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 标准库::数学运算::随机 {
extern 棠符值 获取随机整数, 获取随机小数;
跳转 计算函数(棠符值* 帧);
}
