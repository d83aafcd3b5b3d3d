// 拓展库/庚纹工具/总集: the JSON tools under one name: the value type, printing and reading.
#pragma once
#include "运行时支持库/原生/调用协议.h"

// The type, the constant, printing and reading are the values of 庚纹数据结构 and 庚纹解析; the
// constructor functions are this module's own closures of the same code (本模块的).
#define 拓展库_庚纹工具_总集_各定义(函数, 值, 后算)    \
    值(庚纹, 庚纹数据结构::庚纹)                       \
    值(庚纹空, 庚纹数据结构::庚纹空)                   \
    值(庚纹爻, 本模块的(庚纹数据结构::庚纹爻))         \
    值(庚纹整数, 本模块的(庚纹数据结构::庚纹整数))     \
    值(庚纹小数, 本模块的(庚纹数据结构::庚纹小数))     \
    值(庚纹字符串, 本模块的(庚纹数据结构::庚纹字符串)) \
    值(庚纹数组, 本模块的(庚纹数据结构::庚纹数组))     \
    值(庚纹对象, 本模块的(庚纹数据结构::庚纹对象))     \
    值(庚纹字符串转义, 庚纹数据结构::庚纹字符串转义)   \
    值(庚纹表示, 庚纹数据结构::庚纹表示)               \
    值(庚纹解析, 庚纹解析::庚纹解析)

namespace 拓展库::庚纹工具::总集 {
棠符_声明各定义(拓展库_庚纹工具_总集_各定义)
跳转 计算函数(棠符值* 帧);
}
