// Running another program synchronously, and finding a program the way a shell does.
//
// The program and its arguments go to the child as they are, through posix_spawnp with an
// argument vector, never through a shell, with SIGPIPE at its default. Every descriptor made
// here is close-on-exec.
#pragma once
#include "运行时支持库/原生/值.h"

// The argument array is a runtime array of texts; the program itself is not part of it.
// 3-tuple (success, standard output, standard error); failures to start or read stop the run.
棠符值 棠符_同步运行子进程并获取输出(棠符值 程序, 棠符值 参数数组);
// All three streams on the null device; success.
棠符值 棠符_同步运行子进程(棠符值 程序, 棠符值 参数数组);
// Input from the null device, outputs the parent's; the exit status, or the error number.
棠符值 棠符_同步运行子进程并传递输出(棠符值 程序, 棠符值 参数数组);
// All three streams the parent's; the exit status, or 127 / 1 on failure.
棠符值 棠符_同步运行子进程并继承标准流(棠符值 程序, 棠符值 参数数组);
棠符值 棠符_路径可执行(棠符值 路径);
// (阳, path found) or (阴, empty text); the current folder is tried before PATH.
棠符值 棠符_查找可执行程序(棠符值 名字);

// The capture primitive in two steps, for a caller that makes room in between: the size of
// the result is known only once the child has ended, so the output is gathered outside the
// heap first. Module code runs the child, then asks 棠符_预留空间 for 捕获结果槽数 slots,
// then builds the result, which frees the buffers.
struct 输出缓冲 {
    char* 数据;
    uint64_t 长度;
    uint64_t 容量;
};
struct 捕获输出 {
    bool 成功;
    输出缓冲 标准输出, 标准错误;
};
// Touches nothing in the heap, so it never moves or allocates a value.
捕获输出 运行子进程并捕获输出(棠符值 程序, 棠符值 参数数组);
uint64_t 捕获结果槽数(const 捕获输出& 输出);
棠符值 捕获结果转棠符值(捕获输出& 输出);
