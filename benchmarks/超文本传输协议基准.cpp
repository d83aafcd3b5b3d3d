// 读取完整 of a response of 16, 64 and 256 MB from a local peer: the speed, and the peak memory
// the read takes beside what the process held before it, as a multiple of the body.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "标准库/网络/超文本传输协议.h"
#include "测试支持.h"

namespace {

// A field of /proc/self/status, in kB.
int64_t 状态千字节(const char* 名) {
    std::ifstream f("/proc/self/status");
    for (std::string 行; std::getline(f, 行);)
        if (行.rfind(名, 0) == 0) return std::stoll(行.substr(std::strlen(名)));
    return 0;
}

// Starts the peak resident size again from the current one.
void 重置峰值() { std::ofstream("/proc/self/clear_refs") << "5"; }

// A child process that connects to the port, sends the bytes and closes; the accepted side,
// non-blocking as the runtime's sockets are.
int 对端发送(int 听, uint64_t 字节数, pid_t& 子) {
    sockaddr_in 地址{};
    socklen_t 长度 = sizeof 地址;
    getsockname(听, reinterpret_cast<sockaddr*>(&地址), &长度);
    子 = fork();
    if (子 == 0) {
        int s = socket(AF_INET, SOCK_STREAM, 0);
        if (connect(s, reinterpret_cast<sockaddr*>(&地址), sizeof 地址) < 0) _exit(1);
        std::vector<char> 块(1 << 20, 'x');
        for (uint64_t 已送 = 0; 已送 < 字节数;) {
            ssize_t n = send(s, 块.data(), std::min<uint64_t>(块.size(), 字节数 - 已送), 0);
            if (n <= 0) _exit(1);
            已送 += uint64_t(n);
        }
        close(s);
        _exit(0);
    }
    int 连接 = accept4(听, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    return 连接;
}

void 读取完整(benchmark::State& 状态) {
    const uint64_t 字节数 = uint64_t(状态.range(0)) << 20;
    重启运行时(测试默认设置());
    int 听 = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in 地址{};
    地址.sin_family = AF_INET;
    地址.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(听, reinterpret_cast<sockaddr*>(&地址), sizeof 地址);
    listen(听, 1);
    double 最大倍数 = 0;
    for (auto _ : 状态) {
        pid_t 子;
        int 连接 = 对端发送(听, 字节数, 子);
        重置峰值();
        int64_t 之前 = 状态千字节("VmRSS:");
        auto 开始 = std::chrono::steady_clock::now();
        棠符值 正文 = 求值(标准库::网络::超文本传输协议::读取完整, {整数值(连接), 整数值(30000)});
        auto 结束 = std::chrono::steady_clock::now();
        int64_t 峰值 = 状态千字节("VmHWM:");
        if (文本长度(正文) != 字节数) 状态.SkipWithError("short read");
        最大倍数 = std::max(最大倍数, double(峰值 - 之前) * 1024 / double(字节数));
        状态.SetIterationTime(std::chrono::duration<double>(结束 - 开始).count());
        close(连接);
        waitpid(子, nullptr, 0);
        重启运行时(测试默认设置());  // the next round starts from a fresh heap
    }
    close(听);
    状态.SetBytesProcessed(int64_t(状态.iterations() * 字节数));
    状态.counters["峰值内存倍数"] = 最大倍数;
}

BENCHMARK(读取完整)->Arg(16)->Arg(64)->Arg(256)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
