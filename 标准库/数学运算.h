// 标准库/数学运算: the collection of the number modules.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 标准库::数学运算::本模块 {
extern 棠符值 转换, 具体列, 随机, 大小, 数组转换;
跳转 计算函数(棠符值* 帧);
}
