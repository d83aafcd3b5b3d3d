// Worker processes: forked copies of this process that take jobs over a pipe and send their
// results back over another, so that independent pieces of work run on every processor.
//
// A worker starts from the parent's state at the fork (heap, definitions, counter) and dies
// with the parent. Messages on a pipe are a length (eight bytes, little-endian) and that many
// bytes; the parent reads results without blocking, a worker reads its jobs blocking. A kind
// of message is a struct that names its fields once, sent and read through that one list.
#pragma once
#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "运行时支持库/原生/值.h"

// The workers to start: the setting QZ_WORKERS when it is given (1 builds in this process
// alone), else one per processor this process may run on, as far as the memory it may use
// holds them at 每工作进程内存 each.
extern uint64_t 工作进程设置;  // 0 when not given
uint64_t 工作进程数();
// A worker's memory: its heap at the initial size and the space a collection copies it into,
// kept within three quarters of its share as the maximum heap keeps its two spaces, and what
// it holds of its own (code, frames, the C library's pool: about 2 MiB measured, taken twice).
constexpr uint64_t 工作进程自有内存 = uint64_t(4) << 20;
uint64_t 每工作进程内存();

// A message read whole into a block of its own length.
struct 消息 {
    std::unique_ptr<char[]> 字节;
    uint64_t 长度 = 0;
    std::string_view 视图() const { return {字节.get(), 长度}; }
};

// Each message on a pipe is its length in this many bytes (least significant first), then itself.
constexpr uint64_t 长度字节 = 8;
// No message is longer than a site build's result (源码树浏览器/站点队列.h): two numbers and
// three texts of the longest length, each text after its length.
constexpr uint64_t 消息长度上限 = 5 * 长度字节 + 3 * 最大字节串长度;

struct 工作进程 {
    pid_t 进程号 = 0;
    int 任务端 = -1;  // the parent writes jobs here
    int 结果端 = -1;  // and reads results here
    // The result being read: its length's bytes, then the message.
    char 长度头[长度字节];
    uint64_t 已读 = 0;
    消息 收到;
};

// Forks a worker. The parent gets it with its two pipe ends; the child gets 进程号 0 and keeps
// only its own two ends (on 任务端 it reads, on 结果端 it writes), with standard output and
// standard error going nowhere: everything it would print, the parent prints when it matters.
工作进程 启动工作进程();

// The child's side: the next job (false at the end of the jobs, the parent being done, or
// where what comes cannot be a message).
bool 读取任务(int 端, std::string& 任务);

// The parent's side: the results that came in without waiting; 有消息 when 收到 holds a
// whole message, which 取出消息 takes; 已损坏 when the length that came is no message's.
enum class 读取结果 { 待续, 有消息, 已结束, 已损坏 };
读取结果 读取可得结果(工作进程& 进程);
消息 取出消息(工作进程& 进程);
// Waits until one of the result ends has something to read or its worker has ended.
void 等待工作进程(const std::vector<int>& 结果端们);
// Ends the worker (closing its pipes) and waits for it: its exit status, or 128 + the signal
// that ended it. 强制 kills it first.
int 结束工作进程(工作进程& 进程, bool 强制);

// Messages are built and read field by field. A text stays where it is (a worker's result
// lies in its buffers) until the message is sent, and is not copied.
class 消息写 {
  public:
    void 数(uint64_t 值);
    void 文(std::string_view 文本);
    // Sends the message whole on the pipe end; false when the other side is gone.
    bool 发送(int 端);

  private:
    std::string 字节;                  // the fields since the last text
    std::vector<std::string> 先前;      // the fields before it
    std::vector<std::string_view> 引用;  // after each of those
    uint64_t 长度 = 0;
};
// Fields are read in the order they were written. One that would run past the end of the
// message reads as 0 or the empty text and marks the message 损坏, never reading outside it.
struct 消息读 {
    std::string_view 余;
    bool 损坏 = false;
    uint64_t 数();
    std::string_view 文();
    // Every field read whole, and nothing after them.
    bool 完整() const { return !损坏 && 余.empty(); }
};

// A message type names its fields once, in order: `static void 各字段(auto& 消息, auto 字段)`
// calls 字段 on each (a bool, an int64_t or a std::string_view). The sender and the reader
// both go through it, so each side reads what the other wrote and a new field is one edit.
template <typename 类型>
bool 发送消息(int 端, const 类型& 消息值) {
    消息写 写;
    类型::各字段(消息值, [&](const auto& 项) {
        if constexpr (std::is_same_v<std::decay_t<decltype(项)>, std::string_view>) 写.文(项);
        else 写.数(uint64_t(项));
    });
    return 写.发送(端);
}
// The fields of the message's bytes; false when they are not the type's fields, whole.
template <typename 类型>
bool 读出消息(std::string_view 字节, 类型& 消息值) {
    消息读 读{字节};
    类型::各字段(消息值, [&](auto& 项) {
        using 项类型 = std::decay_t<decltype(项)>;
        if constexpr (std::is_same_v<项类型, std::string_view>) 项 = 读.文();
        else 项 = 项类型(读.数());
    });
    return 读.完整();
}
