// 标准库/数据结构/小数操作: decimal arithmetic and text forms.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 标准库::数据结构::小数操作 {
extern 棠符值 加, 乘, 除以, 减, 小数表示, 表示, 理解小数;
跳转 计算函数(棠符值* 帧);
}
