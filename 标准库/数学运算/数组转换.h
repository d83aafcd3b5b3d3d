// 标准库/数学运算/数组转换: lists to and from runtime arrays, pairs to and from 2-slot arrays.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 标准库::数学运算::数组转换 {
extern 棠符值 多态列转数组, 数组转多态列, 对子转数组, 数组转对子;
跳转 计算函数(棠符值* 帧);
}
