// 源码树浏览器/入口
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 源码树浏览器::入口 {
跳转 计算函数(棠符值* 帧);
}
