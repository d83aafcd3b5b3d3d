// 标准库/网络/异步传输控制协议: the TCP operations as 派生可等待 tasks.
//
// A task makes no TCP call until the scheduler runs it. Each run of its step makes the call;
// 暂需等待 registers a wait on the socket, and the run after the wake makes the same call
// with the same arguments. TCP failures and end of stream are values of the finished task.
#include "标准库/网络/异步传输控制协议.h"

#include "标准库/控制/异步.h"
#include "标准库/网络/传输控制协议.h"
#include "运行时支持库/原生/引用.h"

namespace 标准库::网络::异步传输控制协议 {

棠符_定义各定义(标准库_网络_异步传输控制协议_各定义)

namespace {

namespace 协议 = 标准库::网络::传输控制协议;
namespace 异步 = 标准库::控制::异步;

enum 连接状态号 : uint64_t { 尚未开始连接号 = 1, 正在建立连接号 = 2 };
constexpr uint8_t 连接状态形状[] = {0, 1};
constexpr uint8_t 结果形状[] = {1, 1, 0, 1};
constexpr int64_t 关注可读值 = 1, 关注可写值 = 2;

// 暂需等待 waits on the descriptor the caller passed, whatever value it carries; every other
// result finishes the task as it is.
跳转 返回步骤(棠符值* 帧, 棠符值 连接值, 棠符值 关注, 棠符值 结果) {
    uint64_t 号 = 按形状构造号之(结果, 结果形状);
    if (号 == 0) return 棠符_模式匹配失败(帧, 结果, "操作结果");
    if (号 == 暂需等待号) 棠符_返回(步骤等待值(连接值, 关注));
    棠符_返回(步骤完成值(结果));
}

棠符_叶(操作结果转异步步骤, 3) { return 返回步骤(帧, 棠符_参数(0), 棠符_参数(1), 棠符_参数(2)); }

// The step of a one-call operation. Captures the call (the TCP function, the socket, its
// other arguments) and the interest of its wait. Locals: the call's result.
棠符_函数_带捕获(一次调用步骤, 1, 1, 2)
    棠符_调用(棠符_局部(0), 逐参应用闭包(), 棠符_捕获(0));
    return 返回步骤(帧, 元组项(棠符_捕获(0), 1), 棠符_捕获(1), 棠符_局部(0));
棠符_结束

跳转 一次调用任务(棠符值* 帧, 棠符值 调用, int64_t 关注) {
    棠符_尾调用(异步::派生可等待, 新闭包(一次调用步骤_首段, 调用, 整数值(关注)));
}

棠符值 连接值之(棠符值 状态) { return 字段(状态, 0); }

// The connect step: 开始连接 on the first run, 完成连接 after each writable wait. A connect
// that fails after the wait closes its socket, which nobody else holds. Captures the host,
// the port and the task's own connect state. Locals: the call's result.
棠符_函数_带捕获(连接步骤, 1, 1, 3)
    {
        uint64_t 号 = 按形状构造号之(棠符_读取引用(棠符_捕获(2)), 连接状态形状);
        if (号 == 0) return 棠符_模式匹配失败(帧, 棠符_读取引用(棠符_捕获(2)), "异步连接状态");
    }
    if (构造号之(棠符_读取引用(棠符_捕获(2))) == 尚未开始连接号) {
        棠符_调用(棠符_局部(0), 逐参应用闭包(), 新元组(协议::开始连接, 棠符_捕获(0), 棠符_捕获(1)));
        if (按形状构造号之(棠符_局部(0), 结果形状) != 暂需等待号) return 返回步骤(帧, 空值, 空值, 棠符_局部(0));
        棠符_写入引用(构造值(正在建立连接号, 操作结果值(棠符_局部(0))), 棠符_捕获(2));
        棠符_返回(步骤等待值(操作结果值(棠符_局部(0)), 整数值(关注可写值)));
    }
    棠符_调用(棠符_局部(0), 协议::完成连接, 连接值之(棠符_读取引用(棠符_捕获(2))));
    if (按形状构造号之(棠符_局部(0), 结果形状) == 操作失败号) {
        棠符_调用(帧[结果槽], 协议::关闭, 连接值之(棠符_读取引用(棠符_捕获(2))));
        棠符_返回(步骤完成值(棠符_局部(0)));
    }
    return 返回步骤(帧, 连接值之(棠符_读取引用(棠符_捕获(2))), 整数值(关注可写值), 棠符_局部(0));
棠符_结束

棠符_叶(异步开始连接, 2) {
    棠符值 状态 = 棠符_新建引用(无字段构造值(尚未开始连接号));
    棠符_尾调用(异步::派生可等待, 新闭包(连接步骤_首段, 棠符_参数(0), 棠符_参数(1), 状态));
}

棠符_叶(异步接受, 1) { return 一次调用任务(帧, 新元组(协议::接受, 棠符_参数(0)), 关注可读值); }
棠符_叶(异步读取, 2) { return 一次调用任务(帧, 新元组(协议::读取, 棠符_参数(0), 棠符_参数(1)), 关注可读值); }
棠符_叶(异步读取字节串, 2) {
    return 一次调用任务(帧, 新元组(协议::读取字节串, 棠符_参数(0), 棠符_参数(1)), 关注可读值);
}
棠符_叶(异步从字节序数写入, 3) {
    return 一次调用任务(帧, 新元组(协议::从字节序数写入, 棠符_参数(0), 棠符_参数(1), 棠符_参数(2)), 关注可写值);
}
棠符_叶(异步写入, 2) {
    return 一次调用任务(帧, 新元组(协议::从字节序数写入, 棠符_参数(0), 棠符_参数(1), 整数值(0)), 关注可写值);
}
棠符_叶(异步从字节序数写入字节串, 3) {
    return 一次调用任务(帧, 新元组(协议::从字节序数写入字节串, 棠符_参数(0), 棠符_参数(1), 棠符_参数(2)), 关注可写值);
}
棠符_叶(异步写入字节串, 2) {
    return 一次调用任务(帧, 新元组(协议::从字节序数写入字节串, 棠符_参数(0), 棠符_参数(1), 整数值(0)), 关注可写值);
}

}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(标准库_网络_异步传输控制协议_各定义)
    return 返回(帧, 空值);
}

}  // namespace 标准库::网络::异步传输控制协议
