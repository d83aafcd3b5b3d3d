// 标准库/数据结构/字符流术: character streams, the triple (text, byte length, byte position).
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 标准库::数据结构::字符流术 {
extern 棠符值 可索引字符串, 字符流, 字节长度, 创建字符流, 字符流获取剩余字符串, 字符流匹配字符串,
    字符流前进字符串, 字符流位置相等, 字符流已经结束, 字符流获取下个字符, 字符流获取庚纹字符串;
跳转 计算函数(棠符值* 帧);
}
