// 标准库/控制/惰性求值: forcing lazy values.
#pragma once
#include "运行时支持库/原生/调用协议.h"

// The prelude (标准库/棠符标准内核) re-exports every row, in this order.
#define 标准库_控制_惰性求值_各定义(函数, 值, 后算) \
    函数(行)

namespace 标准库::控制::惰性求值 {
棠符_声明各定义(标准库_控制_惰性求值_各定义)
跳转 计算函数(棠符值* 帧);
}
