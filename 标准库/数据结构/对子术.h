// 标准库/数据结构/对子术: pairs and triples, the plain 2- and 3-slot tuples.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 标准库::数据结构::对子术 {
extern 棠符值 二对子取零, 二对子取一, 解构二对子, 二对子操作, 二对子操作零, 二对子操作一, 二对子相等, 二对子表示,
    三对子取零, 三对子取一, 三对子取二;
跳转 计算函数(棠符值* 帧);
}
