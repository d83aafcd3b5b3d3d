// 标准库/语言核心/续延: the one-shot escape continuation.
#pragma once
#include "运行时支持库/原生/调用协议.h"

#define 标准库_语言核心_续延_各定义(函数, 值, 后算) \
    函数(以当前续延调用)

namespace 标准库::语言核心::续延 {
棠符_声明各定义(标准库_语言核心_续延_各定义)
跳转 计算函数(棠符值* 帧);
}
