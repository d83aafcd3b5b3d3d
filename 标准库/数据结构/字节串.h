// 标准库/数据结构/字节串: raw byte sequences in the text representation.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 标准库::数据结构::字节串 {
extern 棠符值 字节串, 空字节串, 字节串长度, 字节串取字节, 字符串转字节串, 单字节串, 拼接字节串;
跳转 计算函数(棠符值* 帧);
}
