// 标准库/数据结构/整数操作: integer arithmetic, comparisons and text forms.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 标准库::数据结构::整数操作 {
extern 棠符值 等, 整数相等, 等于, 大于, 不等于, 小于, 加, 乘, 除以, 表示, 整数表示, 减, 等零, 理解整数,
    整数最大值;
跳转 计算函数(棠符值* 帧);
}
