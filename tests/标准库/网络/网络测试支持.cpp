// Helpers of the network tests: results shown as text, open-descriptor counts, real peers.
#include "网络测试支持.h"

#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <arpa/inet.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "标准库/网络/传输控制协议.h"

namespace 网络测试 {

namespace {

std::string 显示值(棠符值 v) {
    if (是(v, 种类::整数)) return std::to_string(整数之(v));
    if (是文本(v)) return "『" + 文本(v) + "』";
    if (是(v, 种类::空值)) return "空";
    return "?";
}

// Port 0 asks the kernel to choose one when the socket is bound, which 空闲端口 relies on.
sockaddr_in 回环地址(int 端口) {
    sockaddr_in 地址{};
    地址.sin_family = AF_INET;
    地址.sin_port = htons(uint16_t(端口));
    地址.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return 地址;
}

// On loopback the kernel completes the handshake once the peer listens, even before it accepts.
// The peer therefore sees one extra connection that closes without sending anything.
bool 可连接(int 端口) {
    int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in 地址 = 回环地址(端口);
    bool 连上 = connect(s, reinterpret_cast<sockaddr*>(&地址), sizeof 地址) == 0;
    close(s);
    return 连上;
}

// The child's standard output goes to 输出 (or /dev/null when it is -1), standard error to
// /dev/null, standard input from /dev/null.
pid_t 派生(const std::vector<std::string>& 参数, int 输出) {
    pid_t pid = fork();
    if (pid != 0) return pid;
    int 空 = open("/dev/null", O_RDWR);
    dup2(空, 0);
    // The duplicates on 0, 1 and 2 do not inherit close-on-exec, so the pipe stays open as
    // standard output while its original descriptors vanish at the exec.
    dup2(输出 >= 0 ? 输出 : 空, 1);
    dup2(空, 2);
    std::vector<char*> argv;
    for (const std::string& a : 参数) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // _exit skips the exit handlers and stdio buffers copied from the test process; 127 is the
    // shell's status for a command that was not found.
    _exit(127);
}

// The first line from the descriptor within the time, or "".
std::string 读一行(int 描述符, std::chrono::milliseconds 时限) {
    std::string 行;
    auto 截止 = std::chrono::steady_clock::now() + 时限;
    char c;
    while (std::chrono::steady_clock::now() < 截止) {
        pollfd p{描述符, POLLIN, 0};
        // Waiting in slices of 100 ms brings the loop back to its deadline check, and an
        // interrupted poll is simply tried again.
        if (poll(&p, 1, 100) <= 0) continue;
        // End of stream or a read error also ends the line, so text without a newline is returned
        // as far as it came.
        if (read(描述符, &c, 1) != 1 || c == '\n') return 行;
        行 += c;
    }
    return "";
}

// Runs the program to its end: (exit status, standard output and error together).
std::pair<int, std::string> 运行并收集(const std::vector<std::string>& 参数, const char* 环境变量 = nullptr) {
    int 管道[2];
    if (pipe2(管道, O_CLOEXEC) < 0) return {-1, "pipe failed"};
    pid_t pid = fork();
    if (pid == 0) {
        // putenv keeps the pointer itself, so the string must outlive the call. Only the child's
        // environment changes.
        if (环境变量) putenv(const_cast<char*>(环境变量));
        dup2(管道[1], 1);
        dup2(管道[1], 2);
        std::vector<char*> argv;
        for (const std::string& a : 参数) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // While the parent held this write end, the read loop below would never see end of stream.
    close(管道[1]);
    std::string 输出;
    char 块[4096];
    // Reading comes before waitpid because a child with more output than the pipe holds would
    // block, and neither side would finish.
    for (ssize_t n; (n = read(管道[0], 块, sizeof 块)) > 0;) 输出.append(块, size_t(n));
    close(管道[0]);
    int 状态 = 0;
    waitpid(pid, &状态, 0);
    return {WIFEXITED(状态) ? WEXITSTATUS(状态) : -1, 输出};
}

const char 隔离标记[] = "QZ_TEST_ISOLATED_NET=1";

}  // namespace

bool 在隔离网络中() {
    const char* v = std::getenv("QZ_TEST_ISOLATED_NET");
    return v && std::string(v) == "1";
}

隔离重跑结果 在隔离网络中重跑() {
    if (geteuid() != 0) return {false, -1, "not root: no network namespace can be made, skipped"};
    std::string unshare = 查找程序("unshare"), ip = 查找程序("ip");
    if (unshare.empty() || ip.empty()) return {false, -1, 缺少程序(unshare.empty() ? "unshare" : "ip (iproute2)")};
    // Being root is not enough where the capability is withheld, as in many containers, so a
    // harmless command tries it first.
    if (运行并收集({unshare, "-n", "true"}).first != 0)
        return {false, -1, "unshare -n is refused here: no network namespace, skipped"};
    char 自身[4096];
    ssize_t n = readlink("/proc/self/exe", 自身, sizeof 自身 - 1);
    if (n <= 0) return {false, -1, "cannot find the test program"};
    自身[n] = 0;
    const testing::TestInfo* 测试 = testing::UnitTest::GetInstance()->current_test_info();
    std::string 过滤 = "--gtest_filter=" + std::string(测试->test_suite_name()) + "." + 测试->name();
    // sh takes the argument after the script as $0 and the rest as $@, so exec runs this test
    // binary with the filter. A new namespace starts with loopback down; if ip fails, its status
    // becomes the exit code.
    auto [退出码, 输出] = 运行并收集(
        {unshare, "-n", "/bin/sh", "-c", ip + " link set lo up && exec \"$0\" \"$@\"", 自身, 过滤}, 隔离标记);
    return {true, 退出码, 输出};
}

std::string 显示结果(棠符值 结果) {
    switch (构造号之(结果)) {
        case 操作成功号: return "成功 " + 显示值(操作结果值(结果));
        case 暂需等待号: return "等待 " + 显示值(操作结果值(结果));
        case 连接已关闭号: return "已关闭";
        case 操作失败号: return "失败 " + 显示值(操作结果值(结果));
        default: return "?";
    }
}

std::string 显示结果(const 调用结果& r) { return r.有异常 ? "!" + 文本(r.值) : 显示结果(r.值); }

int 打开的描述符数() {
    int n = 0;
    DIR* d = opendir("/proc/self/fd");
    while (dirent* e = readdir(d))
        if (e->d_name[0] != '.') n++;
    closedir(d);
    return n;
}

std::string 查找程序(const std::string& 名称) {
    const char* 路径 = std::getenv("PATH");
    std::stringstream 各段(路径 ? 路径 : "");
    // An empty PATH entry means the current directory: "/a::/b" searches /a, then ".", then /b.
    for (std::string 目录; std::getline(各段, 目录, ':');) {
        std::string 全 = (目录.empty() ? "." : 目录) + "/" + 名称;
        if (access(全.c_str(), X_OK) == 0) return 全;
    }
    for (const char* 目录 : {"/usr/sbin", "/sbin"}) {
        std::string 全 = std::string(目录) + "/" + 名称;
        if (access(全.c_str(), X_OK) == 0) return 全;
    }
    return "";
}

std::string 缺少程序(const std::string& 名称) {
    return 名称 + " is not installed here: skipped (scripts/deps installs it as root, as CI does)";
}

int 空闲端口() {
    int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in 地址 = 回环地址(0);
    socklen_t 长度 = sizeof 地址;
    bind(s, reinterpret_cast<sockaddr*>(&地址), sizeof 地址);
    getsockname(s, reinterpret_cast<sockaddr*>(&地址), &长度);
    close(s);
    return ntohs(地址.sin_port);
}

对端进程::~对端进程() {
    // The guard matters because kill with -1 signals every process it may, and with 0 the whole
    // process group.
    if (进程 <= 0) return;
    kill(进程, SIGTERM);
    waitpid(进程, nullptr, 0);
}

bool 对端进程::启动(const std::vector<std::string>& 参数, int 端口) {
    进程 = 派生(参数, -1);
    端口号 = 端口;
    auto 截止 = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < 截止) {
        if (可连接(端口)) return true;
        // A peer that exits early, for example with 127 after a failed exec, ends the wait without
        // using up the ten seconds.
        if (waitpid(进程, nullptr, WNOHANG) == 进程) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    进程 = -1;
    return false;
}

bool 对端进程::启动并读端口(const std::vector<std::string>& 参数) {
    int 管道[2];
    if (pipe2(管道, O_CLOEXEC) < 0) return false;
    进程 = 派生(参数, 管道[1]);
    // With this copy closed, a peer that exits without printing gives end of stream at once.
    close(管道[1]);
    // atoi turns an empty or non-numeric line into 0, which is reported as failure; the destructor
    // still stops the process.
    端口号 = std::atoi(读一行(管道[0], std::chrono::seconds(10)).c_str());
    close(管道[0]);
    return 端口号 > 0;
}

std::vector<std::string> 对端脚本(const std::string& 模式, const std::string& 参数) {
    std::vector<std::string> v{"python3", std::string(QZ_SOURCE_DIR) + "/tests/标准库/网络/对端.py", 模式};
    if (!参数.empty()) v.push_back(参数);
    return v;
}

}  // namespace 网络测试
