// TCP operations as 操作结果 values, over loopback and against real peers (socat, curl).
#include "标准库/网络/传输控制协议.h"

#include <netdb.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "列测试支持.h"
#include "网络测试支持.h"

namespace 协议 = 标准库::网络::传输控制协议;
using namespace 网络测试;

namespace {

棠符值 整(int64_t n) { return 整数值(n); }
// Takes a positive errno and negates it, as the results do: 失败(EINVAL) is "失败 -22" on Linux.
std::string 失败(int 错误号) { return "失败 " + std::to_string(-错误号); }

std::string 调(棠符值 f, std::initializer_list<棠符值> 参数) { return 显示结果(调用(f, 参数)); }

// The value of an 操作结果 that must be 操作成功 or 暂需等待 (as an integer).
int64_t 取整数(棠符值 f, std::initializer_list<棠符值> 参数) {
    棠符值 r = 求值(f, 参数);
    EXPECT_TRUE(构造号之(r) == 操作成功号 || 构造号之(r) == 暂需等待号) << 显示结果(r);
    // 连接已关闭 has no field to read, so −1 is returned for it. A failed operation also gets here,
    // after the recorded failure, and returns its status.
    return 构造号之(r) == 连接已关闭号 ? -1 : 整数之(操作结果值(r));
}

// Fixture for the tests that open sockets. Descriptors passed through 记下 are closed in TearDown,
// so they are released even when an assertion ends the test early.
class 传输控制协议模块 : public testing::Test {
protected:
    void SetUp() override { 重启运行时(); }
    void TearDown() override {
        for (int fd : 打开的) close(fd);
    }

    // A negative value is a status or "no descriptor", so it is returned but not kept for closing.
    int 记下(int64_t fd) {
        if (fd >= 0) 打开的.push_back(int(fd));
        return int(fd);
    }

    // Port 0 lets the system choose a free port, which 端口 then reads back; tests need no fixed
    // port number.
    int 监听() { return 记下(取整数(协议::监听, {新文本("127.0.0.1"), 整(0), 整(16)})); }
    static int64_t 端口(int 听) { return 取整数(协议::获取本地端口, {整(听)}); }

    // 开始连接, and 完成连接 once writable.
    int 连接(const char* 主机, int64_t 端口号) {
        棠符值 r = 求值(协议::开始连接, {新文本(主机), 整(端口号)});
        // This check does not stop the helper: after a failure the value is a negative status,
        // which 记下 does not keep.
        EXPECT_NE(构造号之(r), 操作失败号) << 显示结果(r);
        int 客 = 记下(整数之(操作结果值(r)));
        // A connect still in progress already carries its descriptor. Writability (event 2) only
        // says that the attempt has ended; 完成连接 then tells whether it succeeded and gives the same
        // descriptor back.
        if (构造号之(r) == 暂需等待号) {
            EXPECT_EQ(调(协议::等待可写, {整(客), 整(5000)}), "成功 2");
            EXPECT_EQ(调(协议::完成连接, {整(客)}), "成功 " + std::to_string(客));
        }
        return 客;
    }

    int 接受(int 听) {
        // 接受 does not block: with nobody queued it answers "等待 -1", so the wait has to come first.
        EXPECT_EQ(调(协议::等待可读, {整(听), 整(5000)}), "成功 1");
        return 记下(取整数(协议::接受, {整(听)}));
    }

    // A connected loopback pair: (client, accepted side).
    std::pair<int, int> 连接对() {
        // One thread can play both ends because the kernel completes the handshake into the
        // listener's queue, before 接受 is called.
        int 听 = 监听();
        int 客 = 连接("127.0.0.1", 端口(听));
        return {客, 接受(听)};
    }

    // Readable within five seconds (end of stream and hang-up included).
    static bool 可读(int 套接字) {
        棠符值 r = 求值(协议::等待可读, {整(套接字), 整(5000)});
        // Only bit 1 is tested, as other events may come with it: 9, readable plus hang-up, still
        // counts.
        return 构造号之(r) == 操作成功号 && (整数之(操作结果值(r)) & 1);
    }

    // Everything the peer sends until it closes, waiting for readability between reads.
    std::string 读到关闭(int 套接字) {
        std::string 收到;
        // The limit on rounds ends the loop if the peer never closes. A round that finds no data
        // waits in 可读 instead of spinning.
        for (int 轮 = 0; 轮 < 10000; 轮++) {
            棠符值 r = 求值(协议::读取, {整(套接字), 整(4096)});
            if (构造号之(r) == 连接已关闭号) return 收到;
            if (构造号之(r) == 操作成功号) 收到 += 文本(操作结果值(r));
            else EXPECT_TRUE(可读(套接字));
        }
        ADD_FAILURE() << "the peer did not close";
        return 收到;
    }

    void 写完(int 套接字, const std::string& 数据) {
        size_t 已写 = 0;
        while (已写 < 数据.size()) {
            // A send may take only part, so the next one starts at the byte offset reached: after
            // 4 of 6 bytes, at 4. The text is built again each time because a call may move it.
            棠符值 r = 求值(协议::从字节序数写入, {整(套接字), 新文本(数据), 整(int64_t(已写))});
            if (构造号之(r) == 操作成功号) 已写 += size_t(整数之(操作结果值(r)));
            else ASSERT_EQ(调(协议::等待可写, {整(套接字), 整(5000)}), "成功 2");
        }
    }

    std::vector<int> 打开的;
};

TEST(传输控制协议定义, 常量与构造器) {
    EXPECT_TRUE(是(协议::传输连接, 种类::空值));
    std::vector<int64_t> 常量;
    for (棠符值 v : {协议::关注可读, 协议::关注可写, 协议::关注可读写, 协议::事件可读, 协议::事件可写, 协议::事件错误,
                    协议::事件挂断})
        常量.push_back(整数之(v));
    // The events are separate bits, so they can be added into one mask. Interests reuse 1 and 2,
    // and 3 asks for both.
    EXPECT_EQ(常量, (std::vector<int64_t>{1, 2, 3, 1, 2, 4, 8}));
    EXPECT_EQ(显示结果(协议::连接已关闭), "已关闭");
    EXPECT_EQ(字段数之(协议::连接已关闭), 0u);
    EXPECT_EQ(调(协议::操作成功, {整(7)}), "成功 7");
    EXPECT_EQ(调(协议::暂需等待, {整(-1)}), "等待 -1");
    EXPECT_EQ(调(协议::操作失败, {整(-22)}), "失败 -22");
    棠符值 类型 = 求值(协议::操作结果, {整(5)});
    EXPECT_EQ(构造号之(类型), 1u);
    EXPECT_EQ(整数之(字段(类型, 0)), 5);
}

TEST(传输控制协议定义, 转换操作结果按状态) {
    struct 例 {
        int64_t 状态;
        std::string 期望;
    };
    // Statuses 0, 1 and 2 choose success, wait and closed, and closed drops the value. Other
    // statuses, even the positive 3, become a failure that carries the status in place of the
    // value.
    const 例 表[] = {{0, "成功 『值』"}, {1, "等待 『值』"}, {2, "已关闭"}, {3, "失败 3"}, {-22, "失败 -22"}, {-20002, "失败 -20002"}};
    for (const 例& e : 表)
        EXPECT_EQ(调(协议::转换操作结果, {新元组(整(e.状态), 棠符_文本("值"))}), e.期望) << e.状态;
}

TEST(传输控制协议定义, 事件包含只看那一位) {
    struct 例 {
        int64_t 事件, 标志;
        bool 期望;
    };
    // 9 is 8 + 1, so it contains 1 and 8 but not 2; 7 is 4 + 2 + 1 and lacks 8.
    const 例 表[] = {
        {9, 1, true}, {9, 8, true}, {9, 2, false}, {9, 0, false},  // a flag of 0 divides by 0
        {15, 4, true}, {0, 1, false}, {8, 8, true}, {7, 8, false},
    };
    for (const 例& e : 表) {
        棠符值 r = 求值(协议::事件包含, {整(e.事件), 整(e.标志)});
        EXPECT_EQ(爻之(r), e.期望) << e.事件 << " " << e.标志;
        EXPECT_TRUE(是(r, 种类::空值)) << "the library's own boolean";
    }
    // 9 is readable plus hang-up and 6 is writable plus error, so between them each predicate is
    // seen giving both answers.
    std::vector<bool> 九, 六;
    // The slots are read at each call: a call may move what they hold.
    for (棠符值* 谓词 : {&协议::事件可读吗, &协议::事件可写吗, &协议::事件错误吗, &协议::事件挂断吗}) {
        九.push_back(爻之(求值(*谓词, {整(9)})));
        六.push_back(爻之(求值(*谓词, {整(6)})));
    }
    EXPECT_EQ(九, (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(六, (std::vector<bool>{false, true, true, false}));
}

TEST(传输控制协议定义, 错误消息) {
    EXPECT_EQ(文本(求值(协议::错误消息, {整(-22)})), strerror(EINVAL));
    // Resolver codes are shifted by −20000 to keep them apart from negated errno values: with
    // glibc EAI_NONAME is −2 and becomes −20002.
    EXPECT_EQ(文本(求值(协议::错误消息, {整(EAI_NONAME - 20000)})), gai_strerror(EAI_NONAME));
}

TEST_F(传输控制协议模块, 监听本地端口与接受) {
    int 听 = 监听();
    EXPECT_GT(端口(听), 0);
    EXPECT_EQ(调(协议::接受, {整(听)}), "等待 -1") << "nobody is waiting";
    // 65536 is one past the largest port.
    EXPECT_EQ(调(协议::监听, {新文本("127.0.0.1"), 整(65536), 整(16)}), 失败(EINVAL));
    // An empty host is refused for connecting, although 监听 accepts it as the wildcard address.
    EXPECT_EQ(调(协议::开始连接, {新文本(""), 整(80)}), 失败(EINVAL));
    int 客 = 连接("127.0.0.1", 端口(听));
    int 服 = 接受(听);
    EXPECT_EQ(调(协议::设置无延迟, {整(客), 零描述爻值(true)}), "成功 空");
    写完(客, "你好");
    EXPECT_EQ(调(协议::等待可读, {整(服), 整(5000)}), "成功 1");
    EXPECT_EQ(调(协议::读取, {整(服), 整(100)}), "成功 『你好』");
}

TEST_F(传输控制协议模块, 读取的边界) {
    auto [客, 服] = 连接对();
    // Asking for 0 bytes succeeds with an empty text; it must not be taken for end of stream,
    // where recv returns 0 as well.
    EXPECT_EQ(调(协议::读取, {整(服), 整(0)}), "成功 『』");
    EXPECT_EQ(调(协议::读取, {整(服), 整(-1)}), 失败(EINVAL));
    // Lengths beyond 32 bits must be refused, not cut down: 4294967296 would turn into 0 and
    // 4294967295 into −1.
    EXPECT_EQ(调(协议::读取, {整(服), 整(4294967295)}), 失败(EINVAL));
    EXPECT_EQ(调(协议::读取字节串, {整(服), 整(4294967296)}), 失败(EINVAL));
    EXPECT_EQ(调(协议::读取, {整(服), 整(100)}), "等待 『』") << "nothing pending";
    EXPECT_EQ(调(协议::读取字节串, {整(服), 整(100)}), "等待 『』");
    写完(客, "abc");
    // Shutting the sending side queues the end of stream behind "abc", so the reader gets "ab" and
    // "c" before 已关闭, which later reads repeat.
    EXPECT_EQ(调(协议::关闭写入, {整(客)}), "成功 空");
    EXPECT_EQ(调(协议::等待可读, {整(服), 整(5000)}), "成功 1");
    EXPECT_EQ(调(协议::读取字节串, {整(服), 整(2)}), "成功 『ab』");
    EXPECT_EQ(调(协议::读取, {整(服), 整(100)}), "成功 『c』");
    EXPECT_EQ(调(协议::读取, {整(服), 整(100)}), "已关闭");
    EXPECT_EQ(调(协议::读取字节串, {整(服), 整(100)}), "已关闭");
    EXPECT_EQ(调(协议::关闭, {整(服)}), "成功 空");
    // The accepted side was recorded last; dropping it keeps TearDown from closing that number a
    // second time.
    打开的.pop_back();
    EXPECT_EQ(调(协议::读取, {整(服), 整(1)}), 失败(EBADF));
}

TEST_F(传输控制协议模块, 写入的边界与部分写入) {
    auto [客, 服] = 连接对();
    auto 文 = [] { return 新文本("甲乙"); };  // made anew for each call: a call may move it
    // The text is 6 bytes in UTF-8, three per character. Offset 6 is its end and sends nothing, 7
    // lies outside, and 3 below sends just 乙.
    EXPECT_EQ(调(协议::从字节序数写入, {整(客), 文(), 整(6)}), "成功 0");
    EXPECT_EQ(调(协议::从字节序数写入, {整(客), 文(), 整(7)}), 失败(EINVAL));
    EXPECT_EQ(调(协议::从字节序数写入, {整(客), 文(), 整(-1)}), 失败(EINVAL));
    EXPECT_EQ(调(协议::从字节序数写入字节串, {整(客), 文(), 整(7)}), 失败(EINVAL));
    EXPECT_EQ(调(协议::写入字节串, {整(客), 文()}), "成功 6");
    EXPECT_EQ(调(协议::从字节序数写入, {整(客), 文(), 整(3)}), "成功 3");
    EXPECT_EQ(调(协议::写入, {整(客), 新文本("")}), "成功 0");
    EXPECT_EQ(调(协议::等待可读, {整(服), 整(5000)}), "成功 1");
    EXPECT_EQ(调(协议::读取, {整(服), 整(100)}), "成功 『甲乙乙』");

    // A text larger than what the buffers take is sent in part.
    int 小 = 65536;
    // A size set by hand stops Linux from growing the send buffer on its own, which could
    // otherwise let it take far more of the text.
    ASSERT_EQ(setsockopt(客, SOL_SOCKET, SO_SNDBUF, &小, sizeof 小), 0);
    const int64_t 大小 = 压力测试中() ? 1 << 20 : 8 << 20;
    // The text stays in a registered slot that is read afresh for each call, since a call may move
    // it.
    登记定义(列测试::留存, 新文本(std::string(size_t(大小), 'x')));
    int64_t 已送 = 取整数(协议::写入, {整(客), 列测试::留存});
    EXPECT_GT(已送, 0);
    EXPECT_LT(已送, 大小);
    std::string 再写;
    // One short write does not prove the buffers full, as the kernel may still pass bytes on to
    // the receiver. Writing is repeated until a call takes nothing.
    for (int i = 0; i < 100 && 再写 != "等待 0"; i++) 再写 = 调(协议::写入, {整(客), 列测试::留存});
    EXPECT_EQ(再写, "等待 0") << "the buffers fill up";
}

TEST_F(传输控制协议模块, 等待的边界) {
    auto [客, 服] = 连接对();
    // With a timeout of 0 the wait returns at once, and no event is a success with mask 0, not a
    // failure.
    EXPECT_EQ(调(协议::等待, {整(服), 协议::关注可读, 整(0)}), "成功 0") << "polled once";
    EXPECT_EQ(调(协议::等待, {整(服), 整(0), 整(0)}), 失败(EINVAL));
    // Interests outside 1 to 3 are refused.
    EXPECT_EQ(调(协议::等待, {整(服), 整(4), 整(0)}), 失败(EINVAL));
    EXPECT_EQ(调(协议::等待, {整(服), 协议::关注可读, 整(-2)}), 失败(EINVAL));
    // −1 is a valid timeout, unlike −2 above; an idle connected socket is writable, so the call
    // returns.
    EXPECT_EQ(调(协议::等待可写, {整(客), 整(-1)}), "成功 2");
    写完(客, "x");
    EXPECT_EQ(调(协议::等待, {整(服), 协议::关注可读写, 整(5000)}), "成功 3");
    EXPECT_EQ(调(协议::关闭, {整(客)}), "成功 空");
    打开的.erase(打开的.begin());
    EXPECT_EQ(调(协议::等待可读, {整(客), 整(1000)}), 失败(EBADF));
    EXPECT_EQ(调(协议::关闭, {整(客)}), 失败(EBADF));
}

// Every descriptor that a failed sequence obtained is released by the caller's 关闭; nothing
// else stays open.
TEST_F(传输控制协议模块, 失败的序列不留描述符) {
    int 听 = 监听();
    int64_t 端口号 = 端口(听);
    int 之前 = 打开的描述符数();
    // The port is taken: bind fails, and the attempt's socket is closed by the runtime.
    EXPECT_EQ(调(协议::监听, {新文本("127.0.0.1"), 整(端口号), 整(16)}), 失败(EADDRINUSE));
    EXPECT_EQ(打开的描述符数(), 之前);

    // Closing the listener leaves its port with nobody listening, so the connect below is refused.
    // The baseline count is then taken again.
    EXPECT_EQ(调(协议::关闭, {整(听)}), "成功 空");
    打开的.clear();
    之前 = 打开的描述符数();
    // Refused at once or after the wait; the caller closes what 开始连接 gave.
    棠符值 r = 求值(协议::开始连接, {新文本("127.0.0.1"), 整(端口号)});
    if (构造号之(r) == 暂需等待号) {
        int64_t 客 = 整数之(操作结果值(r));
        // Which events a refused connect reports is left open; only a timeout, mask 0, is ruled
        // out.
        EXPECT_NE(调(协议::等待可写, {整(客), 整(5000)}), "成功 0");
        EXPECT_EQ(调(协议::完成连接, {整(客)}), 失败(ECONNREFUSED));
        EXPECT_EQ(调(协议::关闭, {整(客)}), "成功 空");
    } else {
        // An immediate failure carries a status and no descriptor, so there is nothing for the
        // caller to close.
        EXPECT_EQ(显示结果(r), 失败(ECONNREFUSED));
    }
    EXPECT_EQ(打开的描述符数(), 之前);
}

TEST_F(传输控制协议模块, 与socat回声往返) {
    if (查找程序("socat").empty()) GTEST_SKIP() << 缺少程序("socat");
    对端进程 对端;
    int 端口号 = 空闲端口();
    ASSERT_TRUE(对端.启动({"socat", "TCP-LISTEN:" + std::to_string(端口号) + ",bind=127.0.0.1,reuseaddr,fork", "PIPE"},
                          端口号));
    int 客 = 连接("127.0.0.1", 端口号);
    写完(客, "回声测试");
    // The echo ends only once socat sees end of stream; without this 读到关闭 would keep waiting for a
    // close.
    EXPECT_EQ(调(协议::关闭写入, {整(客)}), "成功 空");
    EXPECT_EQ(读到关闭(客), "回声测试");
}

TEST_F(传输控制协议模块, curl是我们监听的客户) {
    std::string curl = 查找程序("curl");
    if (curl.empty()) GTEST_SKIP() << 缺少程序("curl");
    int 听 = 监听();
    std::string 网址 = "http://127.0.0.1:" + std::to_string(端口(听)) + "/lujing";
    int 管道[2];
    ASSERT_EQ(pipe(管道), 0);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(管道[1], 1);
        execl(curl.c_str(), "curl", "-s", "-S", "--max-time", "20", "--data-binary", "请求体", 网址.c_str(), nullptr);
        // Reached only if execl fails; _exit leaves the child without running the test program's
        // exit handlers.
        _exit(127);
    }
    // The parent must give up its copy of the write end, or the read loop below would never see
    // end of file.
    close(管道[1]);
    int 服 = 接受(听);
    std::string 请求;
    // TCP may deliver the headers and the body separately, so reading goes on until the body text
    // has arrived.
    while (请求.find("请求体") == std::string::npos) {
        棠符值 r = 求值(协议::读取, {整(服), 整(4096)});
        if (构造号之(r) == 操作成功号) 请求 += 文本(操作结果值(r));
        else if (构造号之(r) == 暂需等待号) ASSERT_EQ(调(协议::等待可读, {整(服), 整(5000)}), "成功 1");
        else FAIL() << 显示结果(r) << " after " << 请求;
    }
    EXPECT_EQ(请求.rfind("POST /lujing HTTP/1.1\r\n", 0), 0u) << 请求;
    // Content-Length is 6 because 答复 is two characters of three bytes each.
    写完(服, "HTTP/1.1 200 OK\r\nContent-Length: 6\r\nConnection: close\r\n\r\n答复");
    EXPECT_EQ(调(协议::关闭, {整(服)}), "成功 空");
    打开的.pop_back();
    std::string 输出;
    char 块[256];
    // The pipe is drained before waitpid, so curl cannot block on a full pipe while the parent
    // waits for it.
    for (ssize_t n; (n = read(管道[0], 块, sizeof 块)) > 0;) 输出.append(块, size_t(n));
    close(管道[0]);
    int 状态 = 0;
    waitpid(pid, &状态, 0);
    EXPECT_EQ(WEXITSTATUS(状态), 0);
    EXPECT_EQ(输出, "答复");
}

// Inside a network namespace of its own, with only loopback up, no query leaves the machine.
TEST_F(传输控制协议模块, 隔离网络中的名字解析失败与通配监听) {
    // Outside the isolated network this process only reruns the test inside one and checks its
    // exit code; the steps below run in that inner process.
    if (!在隔离网络中()) {
        隔离重跑结果 r = 在隔离网络中重跑();
        if (!r.能隔离) GTEST_SKIP() << r.输出;
        EXPECT_EQ(r.退出码, 0) << r.输出;
        return;
    }
    棠符值 r = 求值(协议::开始连接, {新文本("没有这台主机.invalid"), 整(80)});
    ASSERT_EQ(构造号之(r), 操作失败号) << 显示结果(r);
    int64_t 状态 = 整数之(操作结果值(r));
    // Undoing the shift must give a small resolver code: −20002 gives −2, while an errno status
    // such as −111 would give 19889.
    EXPECT_GE(状态 + 20000, -100);
    EXPECT_LE(状态 + 20000, 100);
    EXPECT_EQ(文本(求值(协议::错误消息, {整(状态)})), gai_strerror(int(状态 + 20000)));

    // The empty host listens on the first wildcard address the resolver offers.
    int 听 = 记下(取整数(协议::监听, {新文本(""), 整(0), 整(16)}));
    // The client connects over IPv4, so if the wildcard is an IPv6 address the listener has to
    // take IPv4 clients too.
    int 客 = 连接("127.0.0.1", 端口(听));
    int 服 = 接受(听);
    写完(客, "通配");
    EXPECT_EQ(调(协议::等待可读, {整(服), 整(5000)}), "成功 1");
    EXPECT_EQ(调(协议::读取, {整(服), 整(100)}), "成功 『通配』");
}

}  // namespace

namespace 标准库::网络::传输控制协议 {
TEST(传输控制协议定义, 启动时按定义顺序登记) {
    棠符_检查登记顺序("标准库/网络/传输控制协议", 标准库_网络_传输控制协议_各定义);
}
}  // namespace 标准库::网络::传输控制协议
