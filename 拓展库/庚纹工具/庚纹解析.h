// 拓展库/庚纹工具/庚纹解析: the system's JSON reader, 庚纹解析, which is the shift-reduce one.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 拓展库::庚纹工具::庚纹解析 {
extern 棠符值 庚纹解析;
跳转 计算函数(棠符值* 帧);
}
