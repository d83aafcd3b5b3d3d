// Non-blocking TCP sockets and readiness waits.
//
// Every primitive but the message one returns (status, value): 0 done, 1 not yet (would
// block, or a connection still being made), 2 end of stream, -errno on failure, and the
// resolver's code - 20000 when a name cannot be resolved. Only the two waits block, and no
// network error stops the run.
#pragma once
#include "运行时支持库/原生/值.h"

棠符值 棠符_传输控制协议_监听(棠符值 主机, 棠符值 端口, 棠符值 积压数);
棠符值 棠符_传输控制协议_开始连接(棠符值 主机, 棠符值 端口);
棠符值 棠符_传输控制协议_完成连接(棠符值 套接字);
棠符值 棠符_传输控制协议_接受(棠符值 套接字);
// Receives at most the maximum number of bytes, once.
棠符值 棠符_传输控制协议_读取(棠符值 套接字, 棠符值 最大字节数);
棠符值 棠符_传输控制协议_读取字节串(棠符值 套接字, 棠符值 最大字节数);
// Sends from the byte position to the end in one call; the count sent may be short.
棠符值 棠符_传输控制协议_从字节序数写入(棠符值 套接字, 棠符值 文本, 棠符值 字节序数);
棠符值 棠符_传输控制协议_从字节序数写入字节串(棠符值 套接字, 棠符值 字节串, 棠符值 字节序数);
// Interest: 1 read, 2 write, 3 both. Readiness bits: 1 readable, 2 writable, 4 error,
// 8 hang-up. Timeouts in milliseconds, -1 for none.
棠符值 棠符_传输控制协议_等待(棠符值 套接字, 棠符值 兴趣, 棠符值 超时毫秒);
棠符值 棠符_传输控制协议_获取本地端口(棠符值 套接字);
棠符值 棠符_传输控制协议_设置无延迟(棠符值 套接字, 棠符值 开启);
棠符值 棠符_传输控制协议_关闭写入(棠符值 套接字);
棠符值 棠符_传输控制协议_关闭(棠符值 套接字);
// The text for a failure status (no pair).
棠符值 棠符_传输控制协议_错误消息(棠符值 状态);
// Items: a runtime array of (descriptor, interest) pairs. Gives a runtime array of readiness
// bits in item order; a descriptor that is not open shows bit 4 instead of failing the wait.
棠符值 棠符_异步_输入输出多路等待(棠符值 项目, 棠符值 超时毫秒);
