// Echo over the scheduler, written as module code.
//
// A task that calls 等待 stays on the frames below whatever runs meanwhile, and it can go on
// only once all of that has finished. Long-lived tasks that wait on each other's progress
// would therefore lock each other out: the accepting task, the echo of a connection and the
// client's writer and reader are 派生可等待 steps that keep their progress in a state of
// their own and never call 等待. Only the client awaits, and only those steps.
#include "异步回显.h"

#include <sys/socket.h>

#include <cstring>

#include "标准库/控制/异步.h"
#include "标准库/数据结构/多态列.h"
#include "标准库/网络/传输控制协议.h"
#include "标准库/网络/异步传输控制协议.h"
#include "运行时支持库/原生/引用.h"

namespace 异步回显 {

uint64_t 写入次数;

namespace {

namespace 异步 = 标准库::控制::异步;
namespace 异步传输 = 标准库::网络::异步传输控制协议;
namespace 协议 = 标准库::网络::传输控制协议;

constexpr int64_t 块 = 65536;
constexpr int64_t 关注可读值 = 1, 关注可写值 = 2;

bool 成功(棠符值 结果) { return 构造号之(结果) == 操作成功号; }
bool 暂需等待(棠符值 结果) { return 构造号之(结果) == 暂需等待号; }
int64_t 整(棠符值 v) { return 整数之(v); }

// The wait on the socket that the result asks for, as the asynchronous operations make it.
跳转 等待就绪(棠符值* 帧, 棠符值 套接字, int64_t 关注, 棠符值 结果) {
    棠符_尾调用(逐参应用闭包(), 新元组(异步传输::操作结果转异步步骤, 套接字, 整数值(关注), 结果));
}

// One connection's echo. Captures the socket and its state: null while reading, (bytes,
// offset) while sending them back. At end of stream or a failure it closes the socket and
// finishes. Locals: a call's result.
棠符_函数_带捕获(回显步骤, 1, 1, 2)
    while (true) {
        if (是(棠符_读取引用(棠符_捕获(1)), 种类::空值)) {
            棠符_调用(棠符_局部(0), 逐参应用闭包(), 新元组(协议::读取字节串, 棠符_捕获(0), 整数值(块)));
            if (!成功(棠符_局部(0))) break;
            棠符_写入引用(新元组(操作结果值(棠符_局部(0)), 整数值(0)), 棠符_捕获(1));
        } else {
            棠符_调用(棠符_局部(0), 逐参应用闭包(),
                      新元组(协议::从字节序数写入字节串, 棠符_捕获(0), 元组项(棠符_读取引用(棠符_捕获(1)), 0),
                             元组项(棠符_读取引用(棠符_捕获(1)), 1)));
            if (!成功(棠符_局部(0))) break;
            {
                棠符值 待发 = 元组项(棠符_读取引用(棠符_捕获(1)), 0);
                int64_t 已发 = 整(元组项(棠符_读取引用(棠符_捕获(1)), 1)) + 整(操作结果值(棠符_局部(0)));
                棠符_写入引用(uint64_t(已发) == 文本长度(待发) ? 空值 : 新元组(待发, 整数值(已发)), 棠符_捕获(1));
            }
        }
    }
    if (暂需等待(棠符_局部(0))) {
        return 等待就绪(帧, 棠符_捕获(0), 是(棠符_读取引用(棠符_捕获(1)), 种类::空值) ? 关注可读值 : 关注可写值,
                        棠符_局部(0));
    }
    棠符_调用(帧[结果槽], 协议::关闭, 棠符_捕获(0));
    棠符_返回(步骤完成值(棠符_局部(0)));
棠符_结束

// Accepts every connection waiting and starts its echo, up to the limit (−1: none).
// Captures the listening socket, the limit and a reference to the count. Finishes with the
// count, or with the result of an accept that failed. Locals: a call's result.
棠符_函数_带捕获(接受步骤, 1, 1, 3)
    while (整(棠符_捕获(1)) < 0 || 整(棠符_读取引用(棠符_捕获(2))) < 整(棠符_捕获(1))) {
        棠符_调用(棠符_局部(0), 协议::接受, 棠符_捕获(0));
        if (!成功(棠符_局部(0))) break;
        棠符_调用(帧[结果槽], 异步::派生可等待, 新闭包(回显步骤_首段, 操作结果值(棠符_局部(0)), 棠符_新建引用(空值)));
        棠符_写入引用(整数值(整(棠符_读取引用(棠符_捕获(2))) + 1), 棠符_捕获(2));
    }
    if (整(棠符_捕获(1)) >= 0 && 整(棠符_读取引用(棠符_捕获(2))) == 整(棠符_捕获(1)))
        棠符_返回(步骤完成值(棠符_读取引用(棠符_捕获(2))));
    if (暂需等待(棠符_局部(0))) return 等待就绪(帧, 棠符_捕获(0), 关注可读值, 棠符_局部(0));
    棠符_返回(步骤完成值(棠符_局部(0)));
棠符_结束

// Captures the listening socket and the limit: runs the accepting task to its end.
// Locals: the task.
棠符_函数_带捕获(服务, 1, 1, 2)
    棠符_调用(棠符_局部(0), 异步::派生可等待,
              新闭包(接受步骤_首段, 棠符_捕获(0), 棠符_捕获(1), 棠符_新建引用(整数值(0))));
    棠符_尾调用(异步::等待, 棠符_局部(0));
棠符_结束

// Sends the bytes, each send from where the last one stopped, then shuts the sending side.
// Captures the socket, the bytes and a reference to the offset. Finishes with 阳, or 阴
// when a send fails. Locals: a call's result.
棠符_函数_带捕获(写步骤, 1, 1, 3)
    while (uint64_t(整(棠符_读取引用(棠符_捕获(2)))) < 文本长度(棠符_捕获(1))) {
        棠符_调用(棠符_局部(0), 逐参应用闭包(),
                  新元组(协议::从字节序数写入字节串, 棠符_捕获(0), 棠符_捕获(1), 棠符_读取引用(棠符_捕获(2))));
        if (!成功(棠符_局部(0))) break;
        写入次数++;
        棠符_写入引用(整数值(整(棠符_读取引用(棠符_捕获(2))) + 整(操作结果值(棠符_局部(0)))), 棠符_捕获(2));
    }
    if (uint64_t(整(棠符_读取引用(棠符_捕获(2)))) == 文本长度(棠符_捕获(1))) {
        棠符_调用(帧[结果槽], 协议::关闭写入, 棠符_捕获(0));
        棠符_返回(步骤完成值(阳));
    }
    if (暂需等待(棠符_局部(0))) return 等待就绪(帧, 棠符_捕获(0), 关注可写值, 棠符_局部(0));
    棠符_返回(步骤完成值(阴));
棠符_结束

// Reads to end of stream, comparing with the bytes expected as it goes. Captures the socket,
// the bytes and a reference to the count matched. Finishes with 阳 when all came back and
// nothing more. Locals: a call's result.
棠符_函数_带捕获(读步骤, 1, 1, 3)
    while (true) {
        棠符_调用(棠符_局部(0), 逐参应用闭包(), 新元组(协议::读取字节串, 棠符_捕获(0), 整数值(块)));
        if (!成功(棠符_局部(0))) break;
        {
            棠符值 收到 = 操作结果值(棠符_局部(0));
            uint64_t 已有 = uint64_t(整(棠符_读取引用(棠符_捕获(2)))), n = 文本长度(收到);
            if (已有 + n > 文本长度(棠符_捕获(1)) || std::memcmp(文本字节(棠符_捕获(1)) + 已有, 文本字节(收到), n) != 0)
                棠符_返回(步骤完成值(阴));
            棠符_写入引用(整数值(int64_t(已有 + n)), 棠符_捕获(2));
        }
    }
    if (暂需等待(棠符_局部(0))) return 等待就绪(帧, 棠符_捕获(0), 关注可读值, 棠符_局部(0));
    if (构造号之(棠符_局部(0)) != 连接已关闭号) 棠符_返回(步骤完成值(阴));
    棠符_返回(步骤完成值(零描述爻值(uint64_t(整(棠符_读取引用(棠符_捕获(2)))) == 文本长度(棠符_捕获(1)))));
棠符_结束

// Captures the host, the port, the bytes and the send buffer's size. Locals: the socket, the
// writer, the reader.
棠符_函数_带捕获(客户, 1, 3, 4)
    棠符_调用(棠符_局部(0), 逐参应用闭包(), 新元组(异步传输::异步开始连接, 棠符_捕获(0), 棠符_捕获(1)));
    棠符_调用(棠符_局部(0), 异步::等待, 棠符_局部(0));
    if (!成功(棠符_局部(0))) 棠符_返回(阴);
    棠符_局部(0) = 操作结果值(棠符_局部(0));
    if (整(棠符_捕获(3)) > 0) {
        int 大小 = int(整(棠符_捕获(3)));
        setsockopt(int(整(棠符_局部(0))), SOL_SOCKET, SO_SNDBUF, &大小, sizeof 大小);
    }
    棠符_调用(棠符_局部(1), 异步::派生可等待,
              新闭包(写步骤_首段, 棠符_局部(0), 棠符_捕获(2), 棠符_新建引用(整数值(0))));
    棠符_调用(棠符_局部(2), 异步::派生可等待,
              新闭包(读步骤_首段, 棠符_局部(0), 棠符_捕获(2), 棠符_新建引用(整数值(0))));
    棠符_调用(棠符_局部(1), 异步::等待, 棠符_局部(1));
    棠符_调用(棠符_局部(2), 异步::等待, 棠符_局部(2));
    棠符_调用(帧[结果槽], 协议::关闭, 棠符_局部(0));
    棠符_返回(零描述爻值(爻之(棠符_局部(1)) && 爻之(棠符_局部(2))));
棠符_结束

}  // namespace

棠符值 服务操作(棠符值 监听描述符, int64_t 上限) { return 新闭包(服务_首段, 监听描述符, 整数值(上限)); }

棠符值 客户操作(棠符值 主机, 棠符值 端口, 棠符值 字节, int64_t 发送缓冲) {
    return 新闭包(客户_首段, 主机, 端口, 字节, 整数值(发送缓冲));
}

}  // namespace 异步回显
