// 标准库/语言核心/续延: the one-shot escape continuation.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 标准库::语言核心::续延 {
extern 棠符值 以当前续延调用;
跳转 计算函数(棠符值* 帧);
}
