// Process start: the profiling switches, the four start-up settings, heap, handler, stack.
#pragma once
#include "运行时支持库/原生/调用协议.h"

extern int 全局参数数量;
extern char** 全局参数值;

constexpr uint64_t 默认栈大小 = 0x2000000;  // slots: 512 MiB

struct 启动设置 {
    uint64_t 初始堆大小 = 默认初始堆大小;      // slots
    uint64_t 最大堆大小 = 默认最大堆大小;      // slots
    uint64_t 栈大小 = 默认栈大小;              // slots
    uint64_t 最大堆默认 = 默认最大堆大小;    // what the maximum is when no setting names it
    bool 调试 = false;
    uint64_t 工作进程 = 0;  // QZ_WORKERS: the processes a site build runs on, 0 for one per processor
};

// The bytes this process may use: the smallest of physical memory, its cgroup's limit and
// its address-space limit, less the frame stack and a margin for code and libraries there.
uint64_t 可用内存(uint64_t 栈字节);

// The default maximum heap in slots for a frame stack of the given slots: the smaller of
// 32 GiB and three eighths of the memory the process may use (physical memory, its cgroup's
// limit, its address-space limit less the stack).
uint64_t 默认最大堆(uint64_t 栈大小);

// Drops the leading profiling switches: the program sees its name and the rest.
void 去除性能分析开关(int 参数数量, char** 参数值);
// Reads the settings from the environment; a value that gives no usable size stops the run.
启动设置 读取启动设置();
// SIGPIPE ignored, heap (with its notices), trace flag, global handler, random seed, stack
// (with its notice).
void 初始化运行时(const 启动设置& 设置);
void 创建棠符栈(uint64_t 槽数);

跳转 棠符程序退出续延(棠符值* 帧);
