// 标准库/数据结构/可选值: the optional value 或可有, with 可有 (one field 物) and 可无.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 标准库::数据结构::可选值 {
extern 棠符值 或可有, 可有, 可无, 获取可有内容, 可有态射, 有吗, 可选值相等;
跳转 计算函数(棠符值* 帧);
}
