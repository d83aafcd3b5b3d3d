// Asynchronous TCP on loopback: each operation as a task, an echo server of tasks with 200
// clients on the one thread, and socat as client and as server.
#include "标准库/网络/异步传输控制协议.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "列测试支持.h"
#include "标准库/控制/异步.h"
#include "标准库/数据结构/多态列.h"
#include "标准库/网络/传输控制协议.h"
#include "网络测试支持.h"
#include "异步回显.h"
#include "运行时支持库/原生/引用.h"

namespace 异步 = 标准库::控制::异步;
namespace 异步传输 = 标准库::网络::异步传输控制协议;
namespace 协议 = 标准库::网络::传输控制协议;
using namespace 网络测试;

namespace {

std::string 失败(int 错误号) { return "失败 " + std::to_string(-错误号); }

// A client's bytes: every client sends other bytes, so that a stream crossed with another
// one shows.
std::string 客户字节(uint64_t 客户, uint64_t 长度) {
    std::string s(长度, '\0');
    uint64_t x = 客户 * 0x9E3779B97F4A7C15u + 1;
    for (char& c : s) {
        x ^= x << 13, x ^= x >> 7, x ^= x << 17;
        c = char(x);
    }
    return s;
}

// Captures the listening socket, its port, the client count and the bytes per client: runs
// the echo server for that many connections and the clients at once, then awaits every
// client and the server. The clients' small send buffers make every client write in parts.
// Gives (clients whose echo came back whole, connections accepted).
enum 回显场景槽 : uint64_t { 服务任务, 客户任务们, 客户号, 客户操作值, 客户任务, 整回数, 客户答, 服务答, 回显场景槽数 };
棠符_函数_带捕获(回显场景, 1, 回显场景槽数, 4)
    棠符_调用(棠符_局部(服务任务), 异步::派生, 异步回显::服务操作(棠符_捕获(0), 整数之(棠符_捕获(2))));
    棠符_局部(客户任务们) = 空列;
    for (棠符_局部(客户号) = 整数值(0); 整数之(棠符_局部(客户号)) < 整数之(棠符_捕获(2));
         棠符_局部(客户号) = 整数值(整数之(棠符_局部(客户号)) + 1)) {
        棠符_本帧预留空间(文本块槽数(uint64_t(整数之(棠符_捕获(3)))) + 8);
        {
            std::string 字节 = 客户字节(uint64_t(整数之(棠符_局部(客户号))), uint64_t(整数之(棠符_捕获(3))));
            棠符_局部(客户操作值) = 异步回显::客户操作(棠符_文本("127.0.0.1"), 棠符_捕获(1), 新文本(字节), 16 << 10);
        }
        棠符_调用(棠符_局部(客户任务), 异步::派生, 棠符_局部(客户操作值));
        棠符_局部(客户任务们) = 列缀(棠符_局部(客户任务), 棠符_局部(客户任务们));
    }
    for (棠符_局部(整回数) = 整数值(0); !是空列(棠符_局部(客户任务们));
         棠符_局部(客户任务们) = 列尾(棠符_局部(客户任务们))) {
        棠符_调用(棠符_局部(客户答), 异步::等待, 列头(棠符_局部(客户任务们)));
        if (爻之(棠符_局部(客户答))) 棠符_局部(整回数) = 整数值(整数之(棠符_局部(整回数)) + 1);
    }
    棠符_调用(棠符_局部(服务答), 异步::等待, 棠符_局部(服务任务));
    棠符_返回(新元组(棠符_局部(整回数), 棠符_局部(服务答)));
棠符_结束

// Captures the port, the client count and the bytes per client: the clients alone, against
// a server elsewhere. Gives the number whose echo came back whole. Locals: the client tasks,
// a counter, a value.
棠符_函数_带捕获(客户场景, 1, 3, 3)
    棠符_局部(0) = 空列;
    for (棠符_局部(1) = 整数值(0); 整数之(棠符_局部(1)) < 整数之(棠符_捕获(1));
         棠符_局部(1) = 整数值(整数之(棠符_局部(1)) + 1)) {
        棠符_本帧预留空间(文本块槽数(uint64_t(整数之(棠符_捕获(2)))) + 8);
        {
            std::string 字节 = 客户字节(uint64_t(整数之(棠符_局部(1))), uint64_t(整数之(棠符_捕获(2))));
            棠符_局部(2) = 异步回显::客户操作(棠符_文本("127.0.0.1"), 棠符_捕获(0), 新文本(字节));
        }
        棠符_调用(棠符_局部(2), 异步::派生, 棠符_局部(2));
        棠符_局部(0) = 列缀(棠符_局部(2), 棠符_局部(0));
    }
    for (棠符_局部(1) = 整数值(0); !是空列(棠符_局部(0)); 棠符_局部(0) = 列尾(棠符_局部(0))) {
        棠符_调用(棠符_局部(2), 异步::等待, 列头(棠符_局部(0)));
        if (爻之(棠符_局部(2))) 棠符_局部(1) = 整数值(整数之(棠符_局部(1)) + 1);
    }
    棠符_返回(棠符_局部(1));
棠符_结束

bool 可读(int 描述符) {
    pollfd p{描述符, POLLIN, 0};
    return poll(&p, 1, 0) == 1;
}

int 描述符数(pid_t 进程) {
    int n = 0;
    std::string 目录 = "/proc/" + std::to_string(进程) + "/fd";
    for (const auto& e : std::filesystem::directory_iterator(目录)) n += e.path().filename().string()[0] != '.';
    return n;
}

class 异步传输控制协议 : public testing::Test {
protected:
    void SetUp() override {
        之前描述符 = 打开的描述符数();
        重启运行时();
        登记定义(任务, 空值);
    }
    void TearDown() override {
        for (int fd : 打开的) close(fd);
        EXPECT_EQ(打开的描述符数(), 之前描述符) << "a descriptor was left open";
    }

    int 记下(int fd) {
        打开的.push_back(fd);
        return fd;
    }

    // A loopback listener on a port the system chooses.
    int 监听(int64_t 积压 = 16) {
        棠符值 r = 求值(协议::监听, {新文本("127.0.0.1"), 整数值(0), 整数值(积压)});
        EXPECT_EQ(构造号之(r), 操作成功号) << 显示结果(r);
        return 记下(int(整数之(操作结果值(r))));
    }
    static int 端口(int 听) { return int(整数之(操作结果值(求值(协议::获取本地端口, {整数值(听)})))); }

    // A connected pair (client, accepted side), made with blocking calls.
    std::pair<int, int> 连接对() {
        int 听 = 监听();
        sockaddr_in 地址{};
        地址.sin_family = AF_INET;
        地址.sin_port = htons(uint16_t(端口(听)));
        地址.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        int 客 = 记下(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        EXPECT_EQ(connect(客, reinterpret_cast<sockaddr*>(&地址), sizeof 地址), 0);
        pollfd p{听, POLLIN, 0};
        EXPECT_EQ(poll(&p, 1, 5000), 1);
        int 服 = 记下(accept4(听, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
        return {客, 服};
    }

    // Runs the task's unit once, then says whether it has finished.
    bool 跑一次() {
        求值(异步::让出, {空值});
        return 爻之(求值(异步::完成了吗, {任务}));
    }
    std::string 等() { return 显示结果(调用(异步::等待, {任务})); }
    static uint64_t 登记等待数() { return 列长度(棠符_读取引用(异步::输入输出等待项们)); }

    int 之前描述符 = 0;
    std::vector<int> 打开的;
    棠符值 任务;
};

TEST(异步传输控制协议定义, 启动时登记与构造器) {
    using namespace 标准库::网络::异步传输控制协议;
    棠符_检查登记顺序("标准库/网络/异步传输控制协议", 标准库_网络_异步传输控制协议_各定义);
    EXPECT_EQ(异步传输::异步连接状态.描述, 无字段构造值(1).描述);
    EXPECT_EQ(异步传输::尚未开始连接.描述, 无字段构造值(1).描述);
    棠符值 正在 = 求值(异步传输::正在建立连接, {整数值(9)});
    EXPECT_EQ(构造号之(正在), 2u);
    EXPECT_EQ(整数之(字段(正在, 0)), 9);
}

TEST(异步传输控制协议定义, 操作结果转异步步骤) {
    重启运行时();
    struct 例 {
        uint64_t 号;
        int64_t 值;
        std::string 步骤;
    };
    const 例 表[] = {
        {操作成功号, 7, "完成 成功 7"},
        {暂需等待号, -1, "等待 5 2"},  // the value it carries is not the descriptor
        {连接已关闭号, 0, "完成 已关闭"},
        {操作失败号, -22, "完成 失败 -22"},
    };
    for (const 例& e : 表) {
        棠符值 结果 = e.号 == 连接已关闭号 ? 无字段构造值(e.号) : 构造值(e.号, 整数值(e.值));
        棠符值 步骤 = 求值(异步传输::操作结果转异步步骤, {整数值(5), 整数值(2), 结果});
        std::string 显示 = 构造号之(步骤) == 异步步骤完成号
                               ? "完成 " + 显示结果(字段(步骤, 0))
                               : "等待 " + std::to_string(整数之(字段(步骤, 0))) + " " + std::to_string(整数之(字段(步骤, 1)));
        EXPECT_EQ(显示, e.步骤);
    }
}

TEST_F(异步传输控制协议, 读取的边界) {
    auto [客, 服] = 连接对();
    ASSERT_EQ(write(客, "abc", 3), 3);
    usleep(20000);
    任务 = 求值(异步传输::异步读取, {整数值(服), 整数值(100)});
    EXPECT_TRUE(跑一次()) << "data already waiting: the first run finishes";
    EXPECT_EQ(登记等待数(), 0u);
    EXPECT_EQ(等(), "成功 『abc』");

    任务 = 求值(异步传输::异步读取, {整数值(服), 整数值(0)});
    EXPECT_TRUE(跑一次());
    EXPECT_EQ(等(), "成功 『』");

    任务 = 求值(异步传输::异步读取字节串, {整数值(服), 整数值(-1)});
    EXPECT_EQ(等(), 失败(EINVAL));

    任务 = 求值(异步传输::异步读取字节串, {整数值(服), 整数值(100)});
    EXPECT_FALSE(跑一次()) << "nothing yet: it waits";
    EXPECT_EQ(登记等待数(), 1u);
    close(客);
    打开的.erase(打开的.begin() + 1);
    EXPECT_EQ(等(), "已关闭");
    EXPECT_EQ(登记等待数(), 0u);
}

TEST_F(异步传输控制协议, 写入的边界与部分写入) {
    auto [客, 服] = 连接对();
    任务 = 求值(异步传输::异步写入, {整数值(服), 新文本("")});
    EXPECT_TRUE(跑一次());
    EXPECT_EQ(等(), "成功 0");
    EXPECT_FALSE(可读(客)) << "nothing was sent";
    任务 = 求值(异步传输::异步从字节序数写入, {整数值(服), 新文本("ab"), 整数值(3)});
    EXPECT_EQ(等(), 失败(EINVAL));
    任务 = 求值(异步传输::异步从字节序数写入字节串, {整数值(服), 新文本("ab"), 整数值(-1)});
    EXPECT_EQ(等(), 失败(EINVAL));
    任务 = 求值(异步传输::异步从字节序数写入, {整数值(服), 新文本("甲乙"), 整数值(3)});
    EXPECT_EQ(等(), "成功 3");
    任务 = 求值(异步传输::异步写入字节串, {整数值(服), 新文本("丙")});
    EXPECT_EQ(等(), "成功 3");
    char 收[16];
    usleep(20000);
    EXPECT_EQ(std::string(收, size_t(read(客, 收, sizeof 收))), "乙丙");

    // A text larger than the buffers take is sent in part; the count is the task's value.
    int 小 = 65536;
    ASSERT_EQ(setsockopt(服, SOL_SOCKET, SO_SNDBUF, &小, sizeof 小), 0);
    const size_t 大小 = 压力测试中() ? 1 << 20 : 8 << 20;
    任务 = 求值(异步传输::异步写入, {整数值(服), 新文本(std::string(大小, 'x'))});
    棠符值 r = 求值(异步::等待, {任务});
    ASSERT_EQ(构造号之(r), 操作成功号) << 显示结果(r);
    EXPECT_GT(整数之(操作结果值(r)), 0);
    EXPECT_LT(整数之(操作结果值(r)), int64_t(大小));
}

TEST_F(异步传输控制协议, 接受被客户唤醒) {
    int 听 = 监听();
    任务 = 求值(异步传输::异步接受, {整数值(听)});
    EXPECT_FALSE(跑一次());
    EXPECT_EQ(登记等待数(), 1u) << "a readable wait on the listening socket";
    EXPECT_EQ(整数之(字段(列头(棠符_读取引用(异步::输入输出等待项们)), 0)), 听);
    int 客 = 记下(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in 地址{};
    地址.sin_family = AF_INET;
    地址.sin_port = htons(uint16_t(端口(听)));
    地址.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(客, reinterpret_cast<sockaddr*>(&地址), sizeof 地址), 0);
    棠符值 r = 求值(异步::等待, {任务});
    ASSERT_EQ(构造号之(r), 操作成功号) << 显示结果(r);
    记下(int(整数之(操作结果值(r))));
}

TEST_F(异步传输控制协议, 连接成功与被拒) {
    int 口 = 端口(监听());  // first: a call may move the text made for the next one
    任务 = 求值(异步传输::异步开始连接, {新文本("127.0.0.1"), 整数值(口)});
    棠符值 r = 求值(异步::等待, {任务});
    ASSERT_EQ(构造号之(r), 操作成功号) << 显示结果(r);
    记下(int(整数之(操作结果值(r))));

    // Nothing listens there: the connect fails, on the first run or after the wait, and its
    // socket is closed either way (TearDown counts the descriptors).
    任务 = 求值(异步传输::异步开始连接, {新文本("127.0.0.1"), 整数值(空闲端口())});
    EXPECT_EQ(等(), 失败(ECONNREFUSED));
    任务 = 求值(异步传输::异步开始连接, {新文本(""), 整数值(80)});
    EXPECT_EQ(等(), 失败(EINVAL));
}

TEST_F(异步传输控制协议, 不驱动就没有传输控制协议调用) {
    int 听 = 监听(), 口 = 端口(听);
    auto [客, 服] = 连接对();
    ASSERT_EQ(write(客, "x", 1), 1);
    usleep(20000);
    求值(异步传输::异步读取, {整数值(服), 整数值(10)});
    求值(异步传输::异步写入, {整数值(服), 新文本("y")});
    求值(异步传输::异步开始连接, {新文本("127.0.0.1"), 整数值(口)});
    求值(异步传输::异步接受, {整数值(听)});
    EXPECT_EQ(登记等待数(), 0u);
    usleep(20000);
    char c;
    EXPECT_EQ(recv(服, &c, 1, MSG_PEEK), 1) << "unread";
    EXPECT_FALSE(可读(客)) << "unsent";
    EXPECT_FALSE(可读(听)) << "no connection made";
    EXPECT_EQ(打开的描述符数(), 之前描述符 + 4) << "no socket made";
}

TEST_F(异步传输控制协议, 任务回显服务与两百个客户) {
    // Under the sanitizers and the collector stress, fewer and smaller.
    const int64_t 客户数 = 压力测试中() ? 8 : 200, 字节数 = 压力测试中() ? 64 << 10 : 256 << 10;
    int 听 = 监听(256);
    异步回显::写入次数 = 0;
    棠符值 r = 求值(异步::运行, {新闭包(回显场景_首段, 整数值(听), 整数值(端口(听)), 整数值(客户数), 整数值(字节数))});
    EXPECT_EQ(整数之(元组项(r, 0)), 客户数) << "clients whose echo came back whole";
    EXPECT_EQ(整数之(元组项(r, 1)), 客户数) << "connections accepted";
    EXPECT_GE(异步回显::写入次数, uint64_t(2 * 客户数)) << "writes in parts";
    EXPECT_EQ(登记等待数(), 0u);
}

TEST_F(异步传输控制协议, 我们的客户对socat回显服务) {
    if (查找程序("socat").empty()) GTEST_SKIP() << 缺少程序("socat");
    对端进程 对端;
    int 端口号 = 空闲端口();
    ASSERT_TRUE(对端.启动({"socat", "-t", "10", "TCP-LISTEN:" + std::to_string(端口号) + ",bind=127.0.0.1,reuseaddr,fork",
                           "EXEC:cat"},
                          端口号));
    const int64_t 客户数 = 压力测试中() ? 4 : 20;
    棠符值 r = 求值(异步::运行, {新闭包(客户场景_首段, 整数值(端口号), 整数值(客户数), 整数值(64 << 10))});
    EXPECT_EQ(整数之(r), 客户数);
}

TEST(异步回显服务探针, 同时服务五十个socat客户) {
    if (查找程序("socat").empty()) GTEST_SKIP() << 缺少程序("socat");
    对端进程 服务;
    ASSERT_TRUE(服务.启动并读端口({QZ_PROBE_PATH, "回显服务", "127.0.0.1", "0"}));
    int 之前 = 描述符数(服务.进程号());
    std::string 命令 = "seq 50 | xargs -P 50 -I{} sh -c 'echo {} | socat -t 10 - TCP:127.0.0.1:" +
                       std::to_string(服务.端口()) + "' | sort -n";
    子进程结果 r = 运行可执行文件("/bin/sh", {"-c", 命令});
    std::string 期望;
    for (int i = 1; i <= 50; i++) 期望 += std::to_string(i) + "\n";
    EXPECT_EQ(r.标准输出, 期望);
    EXPECT_EQ(r.退出码, 0) << r.标准错误;
    // Every connection's socket is closed once its client has gone.
    for (int i = 0; i < 100 && 描述符数(服务.进程号()) != 之前; i++) usleep(20000);
    EXPECT_EQ(描述符数(服务.进程号()), 之前);
}

TEST(异步回显服务探针, 用法与监听失败) {
    子进程结果 r = 运行可执行文件(QZ_PROBE_PATH, {"回显服务", "127.0.0.1"});
    EXPECT_EQ(r.退出码, 2);
    EXPECT_TRUE(r.标准错误.ends_with("用法：qz探针 回显服务 HOST PORT\n")) << r.标准错误;
    r = 运行可执行文件(QZ_PROBE_PATH, {"回显服务", "127.0.0.1", "65536"});
    EXPECT_EQ(r.退出码, 1);
    EXPECT_TRUE(r.标准错误.ends_with(std::string(strerror(EINVAL)) + "\n")) << r.标准错误;
}

}  // namespace
