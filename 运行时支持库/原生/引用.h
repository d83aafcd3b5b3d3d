// References (one-slot tuples), reference arrays (n-slot tuples) and the unchecked cast.
#pragma once
#include "运行时支持库/原生/值.h"

棠符值 棠符_新建引用(棠符值 值);
棠符值 棠符_读取引用(棠符值 引用);
棠符值 棠符_写入引用(棠符值 值, 棠符值 引用);
棠符值 棠符_新建引用数组(棠符值 初始值, 棠符值 数量);
棠符值 棠符_新建未初始化引用数组(棠符值 数量);
棠符值 棠符_读取引用数组(棠符值 数组, 棠符值 序数);
棠符值 棠符_写入引用数组(棠符值 值, 棠符值 序数, 棠符值 数组);
棠符值 棠符_不安全转换(棠符值 值);

// The slot count of a new array; a negative or oversized count stops the run.
uint64_t 数组长度之(棠符值 数量);
