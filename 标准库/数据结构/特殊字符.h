// 标准库/数据结构/特殊字符: the line feed, the indent, the carriage return and the line end.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 标准库::数据结构::特殊字符 {
extern 棠符值 新行, 制表, 回车, 回车换行;
跳转 计算函数(棠符值* 帧);
}
