// 编译器核心/编译步骤/语法分析/导入解析: the file an import names, found through the enabled
// package context.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 编译器核心::编译步骤::语法分析::导入解析 {
extern 棠符值 解析导入文件名;
跳转 计算函数(棠符值* 帧);
}
