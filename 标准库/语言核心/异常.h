// 标准库/语言核心/异常: raising and catching exceptions.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 标准库::语言核心::异常 {
extern 棠符值 抛出异常, 内建尝试运行, 发生事故, 尝试运行;
跳转 计算函数(棠符值* 帧);
}
