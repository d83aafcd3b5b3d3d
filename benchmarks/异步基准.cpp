// The scheduler: spawning and running an empty task, 1,000 tasks waiting on 1,000 sockets
// woken one at a time, and loopback echo through the scheduler with 64 KiB reads.
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <iterator>
#include <string>
#include <vector>

#include "标准库/控制/异步.h"
#include "标准库/网络/传输控制协议.h"
#include "标准库/网络/异步回显.h"
#include "测试支持.h"
#include "运行时支持库/原生/引用.h"

namespace 异步 = 标准库::控制::异步;
namespace 协议 = 标准库::网络::传输控制协议;

namespace {

constexpr int64_t 轮数 = 100000;

// Root slots of the benchmarks, registered after each restart.
棠符值 留存;
棠符值 任务[1000];

棠符_叶(空操作, 1) { 棠符_返回(空值); }

// n rounds of 派生 and 等待 of an empty task. Locals: the counter, the task.
棠符_函数(派生并等待, 1, 2)
    for (棠符_局部(0) = 整数值(0); 整数之(棠符_局部(0)) < 整数之(棠符_参数(0));
         棠符_局部(0) = 整数值(整数之(棠符_局部(0)) + 1)) {
        棠符_调用(棠符_局部(1), 异步::派生, 新闭包(空操作_首段));
        棠符_调用(帧[结果槽], 异步::等待, 棠符_局部(1));
    }
    棠符_返回(空值);
棠符_结束

void 空任务(benchmark::State& 状态) {
    重启运行时(测试默认设置());
    登记定义(留存, 新闭包(派生并等待_首段));
    for (auto _ : 状态) 求值(留存, {整数值(轮数)});
    状态.SetItemsProcessed(int64_t(状态.iterations()) * 轮数);
}
BENCHMARK(空任务)->Unit(benchmark::kMillisecond);

// A step that waits for readability once, then takes its one byte and finishes. Captures the
// descriptor and whether it has waited (a reference).
棠符_叶_带捕获(等一字节, 1, 2) {
    if (!爻之(棠符_读取引用(棠符_捕获(1)))) {
        棠符_写入引用(零描述爻值(true), 棠符_捕获(1));
        棠符_返回(步骤等待值(棠符_捕获(0), 整数值(1)));
    }
    char c;
    if (recv(int(整数之(棠符_捕获(0))), &c, 1, 0) != 1) std::abort();
    棠符_返回(步骤完成值(空值));
}

std::pair<int, int> 回环连接对(int 听, const sockaddr_in& 地址) {
    int 客 = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connect(客, reinterpret_cast<const sockaddr*>(&地址), sizeof 地址) < 0) std::abort();
    int 服 = accept4(听, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    return {客, 服};
}

// Non-blocking, as the runtime's listening sockets are.
int 回环监听(sockaddr_in& 地址, int 积压) {
    int 听 = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    地址 = {};
    地址.sin_family = AF_INET;
    地址.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t 长度 = sizeof 地址;
    bind(听, reinterpret_cast<sockaddr*>(&地址), sizeof 地址);
    listen(听, 积压);
    getsockname(听, reinterpret_cast<sockaddr*>(&地址), &长度);
    return 听;
}

// Each wake is one readiness wait over every task still waiting, so it costs in proportion to
// their number: 1,000 down to 1, 500 on average.
void 千个等待逐个唤醒(benchmark::State& 状态) {
    constexpr int 个数 = std::size(任务);
    rlimit 限{};
    getrlimit(RLIMIT_NOFILE, &限);
    限.rlim_cur = 限.rlim_max;
    setrlimit(RLIMIT_NOFILE, &限);
    sockaddr_in 地址;
    int 听 = 回环监听(地址, 个数);
    std::vector<std::pair<int, int>> 对;
    for (int i = 0; i < 个数; i++) 对.push_back(回环连接对(听, 地址));
    重启运行时(测试默认设置());
    for (棠符值& t : 任务) 登记定义(t, 空值);
    for (auto _ : 状态) {
        状态.PauseTiming();
        for (int i = 0; i < 个数; i++)
            任务[i] = 求值(异步::派生可等待, {新闭包(等一字节_首段, 整数值(对[i].second), 棠符_新建引用(零描述爻值(false)))});
        for (int i = 0; i < 个数; i++) 求值(异步::让出, {空值});
        状态.ResumeTiming();
        for (int i = 0; i < 个数; i++) {
            if (write(对[i].first, "x", 1) != 1) std::abort();
            求值(异步::等待, {任务[i]});
        }
    }
    状态.SetItemsProcessed(int64_t(状态.iterations()) * 个数);
    for (auto [客, 服] : 对) close(客), close(服);
    close(听);
}
BENCHMARK(千个等待逐个唤醒)->Unit(benchmark::kMillisecond);

// Captures the listening socket, its port and the bytes: one echo connection and one client
// that sends the bytes while it takes them back. Locals: the server, the client.
棠符_函数_带捕获(一条回显, 1, 2, 3)
    棠符_调用(棠符_局部(0), 异步::派生, 异步回显::服务操作(棠符_捕获(0), 1));
    棠符_调用(棠符_局部(1), 异步::派生, 异步回显::客户操作(棠符_文本("127.0.0.1"), 棠符_捕获(1), 棠符_捕获(2)));
    棠符_调用(棠符_局部(1), 异步::等待, 棠符_局部(1));
    棠符_调用(帧[结果槽], 异步::等待, 棠符_局部(0));
    棠符_返回(棠符_局部(1));
棠符_结束

// The bytes go out and come back: each byte is counted once.
void 回环回显吞吐(benchmark::State& 状态) {
    const uint64_t 字节数 = uint64_t(状态.range(0)) << 20;
    sockaddr_in 地址;
    int 听 = 回环监听(地址, 4);
    重启运行时(测试默认设置());
    登记定义(留存, 新文本(std::string(字节数, 'x')));
    for (auto _ : 状态) {
        棠符值 成 = 求值(异步::运行, {新闭包(一条回显_首段, 整数值(听), 整数值(ntohs(地址.sin_port)), 留存)});
        if (!爻之(成)) 状态.SkipWithError("the echo did not come back whole");
    }
    状态.SetBytesProcessed(int64_t(状态.iterations() * 字节数));
    close(听);
}
BENCHMARK(回环回显吞吐)->Arg(64)->Unit(benchmark::kMillisecond);

}  // namespace
