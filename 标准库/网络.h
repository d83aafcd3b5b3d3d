// 标准库/网络: the namespace of the network modules; each slot names a submodule (null).
#pragma once
#include "运行时支持库/原生/导出表.h"

// The names of the submodules, in definition order.
#define 标准库_网络_各条目(模块名) 模块名(传输控制协议) 模块名(异步传输控制协议) 模块名(超文本传输协议)

namespace 标准库::网络::本模块 {
标准库_网络_各条目(棠符_声明导出槽)
extern const std::span<const 导出条目> 导出表;
跳转 计算函数(棠符值* 帧);
}
