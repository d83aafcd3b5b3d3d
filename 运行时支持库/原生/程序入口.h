// The start-up sequence and its table of module initialisers.
#pragma once
#include "运行时支持库/原生/调用协议.h"

struct 模块项 {
    const char* 名称;
    代码 计算函数;
};
// The modules in start-up order. A module is added in one place: its line in the table (and
// its header's include) in 程序入口.cpp; the count and the sequence's ordinals follow.
extern const 模块项 棠符_模块表[];
extern const uint64_t 模块数;

跳转 棠符_程序入口(棠符值* 帧);
