// 标准库/数学运算/随机: random integers and decimals from the seeded generator.
#pragma once
#include "运行时支持库/原生/调用协议.h"

#define 标准库_数学运算_随机_各定义(函数, 值, 后算) \
    函数(获取随机整数)                              \
    函数(获取随机小数)

namespace 标准库::数学运算::随机 {
棠符_声明各定义(标准库_数学运算_随机_各定义)
跳转 计算函数(棠符值* 帧);
}
