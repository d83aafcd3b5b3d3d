// 拓展库/庚纹工具/总集
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 拓展库::庚纹工具::总集 {
跳转 计算函数(棠符值* 帧);
}
