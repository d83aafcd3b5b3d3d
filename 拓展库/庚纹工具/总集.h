// 拓展库/庚纹工具/总集: the JSON tools under one name: the value type, printing and reading.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 拓展库::庚纹工具::总集 {
extern 棠符值 庚纹, 庚纹空, 庚纹爻, 庚纹整数, 庚纹小数, 庚纹字符串, 庚纹数组, 庚纹对象, 庚纹字符串转义,
    庚纹表示, 庚纹解析;
跳转 计算函数(棠符值* 帧);
}
