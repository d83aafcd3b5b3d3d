// 标准库/语言核心/不安全: the unchecked cast.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 标准库::语言核心::不安全 {
extern 棠符值 不安全转换;
跳转 计算函数(棠符值* 帧);
}
