// 标准库/数据结构/字典术: the string dictionary 串典, an association list behind one constructor.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 标准库::数据结构::字典术 {
extern 棠符值 串典, 构造串典, 空串典, 串典态射, 串典插入, 串典查找, 串典所有键, 串典读取, 串典删除, 存在键,
    串典删除如果存在, 串典操作, 串典引用操作, 串典更新, 串典引用更新;
跳转 计算函数(棠符值* 帧);
}
