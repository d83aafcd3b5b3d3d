// 编译器核心/编译数据/编译配置/编译期输出: the time-stamped debug lines of the compiler, gated by
// the compile settings.
//
// Every output function takes a message function of the unit value and calls it only when its
// line prints, so a disabled line costs one setting read (and one list scan for the forms
// selected by identifier) and allocates nothing.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 编译器核心::编译数据::编译配置::编译期输出 {
extern 棠符值 时间格式, 详细调试打印行, 非常详细调试打印行, 编译调试打印行, 编译调试条件检查,
    粗略调试打印行, 非常粗略调试打印行;
跳转 计算函数(棠符值* 帧);

// True when 编译调试打印行 with this identifier returns at once: the identifier list is a
// well-formed list and no element of it has the identifier's bytes.
bool 编译调试打印已关闭(棠符值 标识符);
}  // namespace 编译器核心::编译数据::编译配置::编译期输出
