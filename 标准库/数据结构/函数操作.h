// 标准库/数据结构/函数操作: currying between pair arguments and curried arguments.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 标准库::数据结构::函数操作 {
extern 棠符值 柯里化, 逆柯里化;
跳转 计算函数(棠符值* 帧);
}
