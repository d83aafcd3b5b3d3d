// The start-up sequence and its table of module initialisers.
#pragma once
#include "运行时支持库/原生/调用协议.h"

struct 模块项 {
    const char* 名称;
    代码 计算函数;
};
constexpr uint64_t 模块数 = 100;
extern const 模块项 棠符_模块表[模块数];

跳转 棠符_程序入口(棠符值* 帧);
