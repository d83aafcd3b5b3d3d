// 标准库/数学运算/大小: the ordering type.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 标准库::数学运算::大小 {
extern 棠符值 大小, 大于关系, 小于关系, 等于关系;
跳转 计算函数(棠符值* 帧);
}
