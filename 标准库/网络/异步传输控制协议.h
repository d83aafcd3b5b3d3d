// 标准库/网络/异步传输控制协议: the TCP operations as scheduler tasks that wait for readiness
// instead of blocking; a finished task's value is the operation's final 操作结果.
#pragma once
#include "运行时支持库/原生/调用协议.h"

#define 标准库_网络_异步传输控制协议_各定义(函数, 值, 后算)     \
    值(异步连接状态, 无字段构造值(1))                           \
    值(尚未开始连接, 无字段构造值(尚未开始连接号))              \
    值(正在建立连接, 新闭包(构造函数首段<正在建立连接号, 1>())) \
    函数(操作结果转异步步骤)                                    \
    函数(异步开始连接)                                          \
    函数(异步接受)                                              \
    函数(异步读取)                                              \
    函数(异步读取字节串)                                        \
    函数(异步从字节序数写入)                                    \
    函数(异步写入)                                              \
    函数(异步从字节序数写入字节串)                              \
    函数(异步写入字节串)

namespace 标准库::网络::异步传输控制协议 {
棠符_声明各定义(标准库_网络_异步传输控制协议_各定义)
跳转 计算函数(棠符值* 帧);
}
