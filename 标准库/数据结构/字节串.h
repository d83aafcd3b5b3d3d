// 标准库/数据结构/字节串: raw byte sequences in the text representation.
#pragma once
#include "运行时支持库/原生/调用协议.h"

#define 标准库_数据结构_字节串_各定义(函数, 值, 后算)            \
    值(字节串, 无字段构造值(1))  /* a type without parameters */ \
    函数(空字节串)                                               \
    函数(字节串长度)                                             \
    函数(字节串取字节)                                           \
    函数(字符串转字节串)                                         \
    函数(单字节串)                                               \
    函数(拼接字节串)

namespace 标准库::数据结构::字节串 {
棠符_声明各定义(标准库_数据结构_字节串_各定义)
跳转 计算函数(棠符值* 帧);
}
