// 标准库/数学运算: the collection of the number modules.
#pragma once
#include "运行时支持库/原生/导出表.h"

// The entries in definition order: a submodule's name (null), or the very value of the
// definition of that name in 源 (under 标准库).
#define 标准库_数学运算_各条目(模块名, 复制)                                             \
    模块名(转换) 模块名(具体列) 模块名(随机) 复制(大小, 数学运算::大小) 模块名(数组转换)

namespace 标准库::数学运算::本模块 {
标准库_数学运算_各条目(棠符_声明导出槽, 棠符_声明导出槽)
extern const std::span<const 导出条目> 导出表;
跳转 计算函数(棠符值* 帧);
}
