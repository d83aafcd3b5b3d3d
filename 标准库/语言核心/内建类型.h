// 标准库/语言核心/内建类型: the built-in type names; types are erased, so each holds null.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 标准库::语言核心::内建类型 {
extern 棠符值 字符串, 整数, 小数, 动态分类值, 有, 爻, 元类型, 类型;
跳转 计算函数(棠符值* 帧);
}
