// 标准库/数据结构/爻术: the boolean operations on 爻.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 标准库::数据结构::爻术 {
extern 棠符值 非, 且, 或者, 爻表示, 爻相等;
跳转 计算函数(棠符值* 帧);
}
