// Echo over the scheduler, written as module code: a server of tasks (one accepting, one per
// connection echoing until end of stream) and a client that sends bytes from one task while
// another takes the echo back, both tasks of 派生可等待 steps. The tests, the benchmarks and
// qz探针 share it.
#pragma once
#include "运行时支持库/原生/代码层.h"

namespace 异步回显 {

// An operation for 派生 or 运行: accepts up to 上限 connections on the listening socket (−1:
// no limit) and spawns an echo task for each. Its value is the number accepted, or the
// 操作结果 of an accept that failed.
棠符值 服务操作(棠符值 监听描述符, int64_t 上限);

// An operation: connects to the host and port, sends the bytes and then shuts the sending
// side while a reader takes the echo back, and closes. Its value is 阳 when every byte came
// back in order and nothing more; 阴 otherwise, also when the connect fails. A send buffer
// of that many bytes (0: the system's) makes large sends go in parts.
棠符值 客户操作(棠符值 主机, 棠符值 端口, 棠符值 字节, int64_t 发送缓冲 = 0);

// The sends the clients have made so far: more than one per client shows partial writes.
extern uint64_t 写入次数;

}  // namespace 异步回显
