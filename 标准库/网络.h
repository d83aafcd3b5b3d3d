// 标准库/网络: the namespace of the network modules; each slot names a submodule (null).
#pragma once
#include "运行时支持库/原生/导出表.h"

namespace 标准库::网络::本模块 {
extern 棠符值 传输控制协议, 异步传输控制协议, 超文本传输协议;
extern const std::span<const 导出条目> 导出表;
跳转 计算函数(棠符值* 帧);
}
