// 标准库/网络/异步传输控制协议: the TCP operations as scheduler tasks that wait for readiness
// instead of blocking; a finished task's value is the operation's final 操作结果.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 标准库::网络::异步传输控制协议 {
extern 棠符值 异步连接状态, 尚未开始连接, 正在建立连接, 操作结果转异步步骤, 异步开始连接, 异步接受, 异步读取,
    异步读取字节串, 异步从字节序数写入, 异步写入, 异步从字节序数写入字节串, 异步写入字节串;
跳转 计算函数(棠符值* 帧);
}
