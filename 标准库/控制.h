// 标准库/控制: the namespace of the control modules; each slot names a submodule (null).
#pragma once
#include "运行时支持库/原生/导出表.h"

namespace 标准库::控制::本模块 {
extern 棠符值 惰性求值, 异步;
extern const std::span<const 导出条目> 导出表;
跳转 计算函数(棠符值* 帧);
}
