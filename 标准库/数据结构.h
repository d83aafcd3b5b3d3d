// 标准库/数据结构
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 标准库::数据结构::本模块 {
// Declares the collection's 计算函数, which takes a frame pointer as the submodules' do.
跳转 计算函数(棠符值* 帧);
}
