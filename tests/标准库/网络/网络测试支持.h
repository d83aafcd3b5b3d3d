// Helpers of the network tests: results shown as text, open-descriptor counts, and real peers
// started on loopback ports for the length of a test.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

#include "测试支持.h"

namespace 网络测试 {

// An 操作结果 as text: "成功 v", "等待 v", "已关闭", "失败 s"; v an integer, 『text』 or 空.
std::string 显示结果(棠符值 结果);
// A call's 操作结果, or "!" and the raised text.
std::string 显示结果(const 调用结果& r);

// The entries of /proc/self/fd: what the process holds open (the listing's own one included).
int 打开的描述符数();

// The program's path on PATH, or "" when it is not installed.
std::string 查找程序(const std::string& 名称);
// The skip message of a test whose peer program is missing here (CI installs it).
std::string 缺少程序(const std::string& 名称);

// A loopback port that was free a moment ago, for peers that cannot report the port they got.
int 空闲端口();

// A program serving on a loopback port for the life of the object, stopped and reaped at the
// end. Its standard output and error go to /dev/null, but for the port line of 启动并读端口.
class 对端进程 {
public:
    对端进程() = default;
    对端进程(const 对端进程&) = delete;
    对端进程& operator=(const 对端进程&) = delete;
    ~对端进程();

    // Starts the program and waits (up to ten seconds) until the port takes a connection.
    bool 启动(const std::vector<std::string>& 参数, int 端口);
    // Starts the program and reads the port from the first line it prints.
    bool 启动并读端口(const std::vector<std::string>& 参数);
    int 端口() const { return 端口号; }
    pid_t 进程号() const { return 进程; }

private:
    pid_t 进程 = -1;
    int 端口号 = 0;
};

// The socket peer script: python3 tests/标准库/网络/对端.py MODE [ARG], on 127.0.0.1, which
// prints its port first. Modes are listed in the script.
std::vector<std::string> 对端脚本(const std::string& 模式, const std::string& 参数 = "");

// Whether this process is the rerun of a test inside a network namespace of its own.
bool 在隔离网络中();
struct 隔离重跑结果 {
    bool 能隔离;      // false: no namespace can be made here, and 输出 says why
    int 退出码 = -1;
    std::string 输出;  // standard output and error together
};
// Runs the current test again in a new process inside a new network namespace where only
// loopback is up (unshare -n, as root), so that nothing it sends leaves the machine.
隔离重跑结果 在隔离网络中重跑();

}  // namespace 网络测试
