// 标准库/数据结构/字典术: the string dictionary 串典, an association list behind one constructor.
#pragma once
#include "运行时支持库/原生/调用协议.h"

// The prelude (标准库/棠符标准内核) re-exports every row, in this order.
#define 标准库_数据结构_字典术_各定义(函数, 值, 后算)                       \
    值(串典, 新闭包(构造串典_首段))  /* the type name is the constructor */ \
    函数(构造串典)                                                          \
    值(空串典, 典值(空列))                                                  \
    函数(串典态射)                                                          \
    函数(串典插入)                                                          \
    函数(串典查找)                                                          \
    函数(串典所有键)                                                        \
    函数(串典读取)                                                          \
    函数(串典删除)                                                          \
    函数(存在键)                                                            \
    函数(串典删除如果存在)                                                  \
    函数(串典操作)                                                          \
    值(串典引用操作, 新闭包(引用上施_首段, 串典操作))                       \
    函数(串典更新)                                                          \
    值(串典引用更新, 新闭包(引用上施_首段, 串典更新))

namespace 标准库::数据结构::字典术 {
棠符_声明各定义(标准库_数据结构_字典术_各定义)
跳转 计算函数(棠符值* 帧);
}
