// TCP and readiness primitives, over loopback only. Every wait has a timeout.
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "运行时支持库/原生/网络.h"
#include "测试支持.h"

namespace {

// The socket calls return a (status, value) tuple. Status 0 is success, 1 means not ready yet, 2
// is the end of the stream on a read, and a negative status is a negated error number or a shifted
// resolver code.
int64_t 状态(棠符值 r) { return 整数之(元组项(r, 0)); }
棠符值 值(棠符值 r) { return 元组项(r, 1); }
棠符值 整(int64_t n) { return 整数值(n); }

// Interest is a bit set: 1 asks for readable, 2 for writable, 3 for both. The value of the result
// uses the same bits and may add others.
棠符值 等待(int 套接字, int64_t 兴趣, int64_t 毫秒) {
    return 棠符_传输控制协议_等待(整(套接字), 整(兴趣), 整(毫秒));
}

// A runtime array of (descriptor, interest) pairs.
棠符值 项目数组(const std::vector<std::pair<int64_t, int64_t>>& 项) {
    // 块 is a raw pointer held while the inner tuples are allocated, so this works only as long as
    // an allocation moves nothing.
    棠符值* 块 = 分配槽位(项.size());
    for (size_t i = 0; i < 项.size(); i++) 块[i] = 新元组(整(项[i].first), 整(项[i].second));
    return 新元组(元组值(块, 项.size()), 整(int64_t(项.size())));
}

std::vector<int64_t> 数组整数(棠符值 数组) {
    std::vector<int64_t> 位;
    for (int64_t i = 0; i < 整数之(元组项(数组, 1)); i++) 位.push_back(整数之(元组项(元组项(数组, 0), uint64_t(i))));
    return 位;
}

bool 是空数组(棠符值 数组) { return 计数之(元组项(数组, 0)) == 0 && 整数之(元组项(数组, 1)) == 0; }

// A descriptor number that is not open: nothing is opened between this and its use.
int 未打开的描述符() {
    // dup picks a free number and close frees it again. Opening any descriptor before the use
    // could take the same number and make the test act on a live one.
    int fd = dup(0);
    close(fd);
    return fd;
}

bool 已打开(int fd) { return fcntl(fd, F_GETFD) >= 0; }

void 检查套接字设置(int fd) {
    // Non-blocking mode is what turns a would-be stall into status 1; close-on-exec keeps the
    // socket out of programs started later.
    EXPECT_TRUE(fcntl(fd, F_GETFL) & O_NONBLOCK);
    EXPECT_TRUE(fcntl(fd, F_GETFD) & FD_CLOEXEC);
}

class 传输控制协议 : public testing::Test {
protected:
    void SetUp() override { 重启运行时(); }
    void TearDown() override {
        for (int fd : 打开的) close(fd);
    }

    int 记下(int64_t fd) {
        // Failed calls hand in -1, which is passed on to the caller but not kept for closing.
        if (fd >= 0) 打开的.push_back(int(fd));
        return int(fd);
    }
    // For a socket the test closes itself.
    void 忘记(int fd) { 打开的.erase(std::remove(打开的.begin(), 打开的.end(), fd), 打开的.end()); }
    void 关闭(int fd) {
        // Forgotten first, because TearDown would otherwise close the number a second time, and by
        // then it may belong to another socket.
        忘记(fd);
        EXPECT_EQ(状态(棠符_传输控制协议_关闭(整(fd))), 0);
    }

    // A listening socket on an ephemeral port, or -1 with the status in *失败.
    int 监听(const char* 主机, int64_t* 失败 = nullptr) {
        // Port 0 lets the system choose a free port, so tests never collide on a fixed one; 端口
        // reads the choice back.
        棠符值 r = 棠符_传输控制协议_监听(新文本(主机), 整(0), 整(16));
        if (失败) *失败 = 状态(r);
        else EXPECT_EQ(状态(r), 0);
        return 记下(整数之(值(r)));
    }
    static int64_t 端口(int 套接字) { return 整数之(值(棠符_传输控制协议_获取本地端口(整(套接字)))); }

    // Starts a connection and finishes it once writable.
    int 连接(const char* 主机, int64_t 端口号) {
        棠符值 r = 棠符_传输控制协议_开始连接(新文本(主机), 整(端口号));
        int 客 = 记下(整数之(值(r)));
        // Status 1 means the handshake is still under way. Becoming writable only says that it
        // ended, so 完成连接 has to be asked how. The mask lets other readiness bits through.
        if (状态(r) == 1) {
            EXPECT_EQ(整数之(值(等待(客, 2, 5000))) & 2, 2);
            EXPECT_EQ(状态(棠符_传输控制协议_完成连接(整(客))), 0);
        } else {
            EXPECT_EQ(状态(r), 0);
        }
        return 客;
    }

    int 接受(int 听) {
        // Accepting does not block, so the wait comes first; without it a slow handshake would
        // show up as status 1.
        EXPECT_EQ(整数之(值(等待(听, 1, 5000))), 1);
        棠符值 r = 棠符_传输控制协议_接受(整(听));
        EXPECT_EQ(状态(r), 0);
        return 记下(整数之(值(r)));
    }

    // A connected loopback pair: (client, accepted side).
    std::pair<int, int> 连接对(const char* 主机 = "127.0.0.1") {
        int 听 = 监听(主机);
        // One thread can connect before it accepts because the system finishes the handshake on
        // behalf of the listening socket. The listener stays open until TearDown.
        int 客 = 连接(主机, 端口(听));
        return {客, 接受(听)};
    }

    void 写完(int 套接字, const std::string& 数据) {
        棠符值 r = 棠符_传输控制协议_从字节序数写入(整(套接字), 新文本(数据), 整(0));
        // Meant for short data that fits the send buffer in one go. A failed ASSERT leaves only
        // this helper, not the calling test.
        ASSERT_EQ(状态(r), 0);
        ASSERT_EQ(整数之(值(r)), int64_t(数据.size()));
    }

    std::vector<int> 打开的;
};

class 回环地址 : public 传输控制协议, public testing::WithParamInterface<const char*> {};

TEST_P(回环地址, 监听端口零后连接接受并往返) {
    int64_t 失败 = 0;
    // Passing 失败 stops the helper from reporting a failure itself, so a machine without IPv6
    // loopback skips the case.
    int 听 = 监听(GetParam(), &失败);
    if (失败 == -EADDRNOTAVAIL || 失败 == -EAFNOSUPPORT) GTEST_SKIP() << "no such loopback here";
    ASSERT_EQ(失败, 0);
    检查套接字设置(听);
    ASSERT_GT(端口(听), 0);
    EXPECT_EQ(状态(棠符_传输控制协议_接受(整(听))), 1) << "nothing is waiting yet";

    int 客 = 连接(GetParam(), 端口(听));
    int 服 = 接受(听);
    检查套接字设置(客);
    检查套接字设置(服);
    写完(客, "你好");
    ASSERT_EQ(整数之(值(等待(服, 1, 5000))), 1);
    棠符值 r = 棠符_传输控制协议_读取(整(服), 整(100));
    EXPECT_EQ(状态(r), 0);
    EXPECT_EQ(文本(值(r)), "你好");
}

INSTANTIATE_TEST_SUITE_P(传输控制协议, 回环地址, testing::Values("127.0.0.1", "::1", "localhost"));

TEST_F(传输控制协议, 坏参数得负二十二) {
    auto [客, 服] = 连接对();
    棠符值 文 = 棠符_文本("abc");
    // (-22, -1): no socket.
    std::vector<std::function<棠符值()>> 套接字例 = {
        [] { return 棠符_传输控制协议_监听(棠符_文本("127.0.0.1"), 整(65536), 整(1)); },
        [] { return 棠符_传输控制协议_监听(棠符_文本("127.0.0.1"), 整(-1), 整(1)); },
        [] { return 棠符_传输控制协议_监听(棠符_文本("127.0.0.1"), 整(0), 整(-1)); },
        [] { return 棠符_传输控制协议_监听(棠符_文本("127.0.0.1"), 整(0), 整(2147483648)); },
        [] { return 棠符_传输控制协议_开始连接(棠符_文本(""), 整(80)); },
        [] { return 棠符_传输控制协议_开始连接(棠符_文本("127.0.0.1"), 整(65536)); },
        [] { return 棠符_传输控制协议_开始连接(棠符_文本("127.0.0.1"), 整(-1)); },
        // The system would read only the name before the NUL.
        [] { return 棠符_传输控制协议_开始连接(新文本(std::string("127.0.0.1\0.example", 18)), 整(80)); },
        [] { return 棠符_传输控制协议_监听(新文本(std::string("\0::1", 4)), 整(0), 整(1)); },
    };
    // The refused values sit just outside their ranges: port 65536 is one past 16 bits, and
    // 2147483648 is one past a 32-bit int. The name with a NUL inside is 9 + 1 + 8 = 18 bytes long
    // and has to be refused whole, not cut to its valid front part.
    for (size_t i = 0; i < 套接字例.size(); i++) {
        棠符值 r = 套接字例[i]();
        EXPECT_EQ(状态(r), -EINVAL) << "case " << i;
        EXPECT_EQ(整数之(值(r)), -1) << "case " << i;
    }
    // (-22, 0): counts and readiness bits.
    std::vector<std::function<棠符值()>> 计数例 = {
        [&] { return 棠符_传输控制协议_从字节序数写入(整(客), 文, 整(4)); },
        [&] { return 棠符_传输控制协议_从字节序数写入(整(客), 文, 整(-1)); },
        [&] { return 棠符_传输控制协议_从字节序数写入字节串(整(客), 文, 整(4)); },
        [&] { return 等待(客, 0, 0); },
        [&] { return 等待(客, 4, 0); },
        [&] { return 等待(客, 2, -2); },
        [&] { return 等待(客, 2, 2147483648); },
    };
    // Offset 4 is past the end of the three-byte text; an offset equal to the length is legal and
    // sends nothing. Interest 0 asks for nothing, and 4 is a bit that may appear in results but
    // not in a request.
    for (size_t i = 0; i < 计数例.size(); i++) {
        棠符值 r = 计数例[i]();
        EXPECT_EQ(状态(r), -EINVAL) << "case " << i;
        EXPECT_EQ(整数之(值(r)), 0) << "case " << i;
    }
    // The two readers differ in their limits by one, and in the empty value that comes with an
    // error: static text here, a heap byte string below.
    for (int64_t 最大 : {int64_t(-1), int64_t(4294967295)}) {
        棠符值 r = 棠符_传输控制协议_读取(整(服), 整(最大));
        EXPECT_EQ(状态(r), -EINVAL);
        EXPECT_TRUE(是(值(r), 种类::静态字节串) && 文本长度(值(r)) == 0);
    }
    for (int64_t 最大 : {int64_t(-1), int64_t(4294967296)}) {
        棠符值 r = 棠符_传输控制协议_读取字节串(整(服), 整(最大));
        EXPECT_EQ(状态(r), -EINVAL);
        EXPECT_TRUE(是(值(r), 种类::堆字节串) && 文本长度(值(r)) == 0);
    }
    // (-22, empty array).
    棠符值 过长 = 新元组(元组值(nullptr, 0), 整(1));  // a count beyond its slot block
    std::vector<std::function<棠符值()>> 多路例 = {
        [&] { return 棠符_异步_输入输出多路等待(项目数组({{客, 0}}), 整(0)); },
        [&] { return 棠符_异步_输入输出多路等待(项目数组({{客, 2}, {服, 4}}), 整(0)); },
        [&] { return 棠符_异步_输入输出多路等待(项目数组({{-1, 1}}), 整(0)); },
        [&] { return 棠符_异步_输入输出多路等待(项目数组({{2147483648, 1}}), 整(0)); },
        [&] { return 棠符_异步_输入输出多路等待(项目数组({{客, 2}}), 整(-2)); },
        [&] { return 棠符_异步_输入输出多路等待(过长, 整(0)); },
        [&] { return 棠符_异步_输入输出多路等待(新元组(元组值(nullptr, 0), 整(-1)), 整(0)); },
    };
    // One bad item refuses the whole call, even when the items before it are valid, so no partial
    // list of bits comes back.
    for (size_t i = 0; i < 多路例.size(); i++) {
        棠符值 r = 多路例[i]();
        EXPECT_EQ(状态(r), -EINVAL) << "case " << i;
        EXPECT_TRUE(是空数组(值(r))) << "case " << i;
    }
}

TEST_F(传输控制协议, 名字解析失败得解析器代码减两万) {
    // A scope that names no interface fails in the resolver itself, without asking the network.
    const int64_t 期望 = int64_t(EAI_NONAME) - 20000;
    棠符值 r = 棠符_传输控制协议_监听(棠符_文本("::1%无此接口"), 整(0), 整(1));
    EXPECT_EQ(状态(r), 期望);
    EXPECT_EQ(整数之(值(r)), -1);
    r = 棠符_传输控制协议_开始连接(棠符_文本("::1%无此接口"), 整(80));
    EXPECT_EQ(状态(r), 期望);
    EXPECT_EQ(整数之(值(r)), -1);
    EXPECT_EQ(文本(棠符_传输控制协议_错误消息(整(期望))), gai_strerror(EAI_NONAME));
}

TEST_F(传输控制协议, 无人监听时连接被拒) {
    int 听 = 监听("127.0.0.1");
    int64_t 端口号 = 端口(听);
    // Listening and then closing yields a port number that was free a moment ago and now has no
    // listener.
    关闭(听);
    棠符值 r = 棠符_传输控制协议_开始连接(棠符_文本("127.0.0.1"), 整(端口号));
    // The refusal may come at once or only after the wait. The status ends up the same, but the
    // value differs: an immediate failure leaves no socket, a late one returns the socket, which
    // the caller must still close.
    if (状态(r) == 1) {
        int 客 = 记下(整数之(值(r)));
        ASSERT_EQ(状态(等待(客, 2, 5000)), 0);
        r = 棠符_传输控制协议_完成连接(整(客));
        EXPECT_EQ(整数之(值(r)), 客) << "the socket stays with the caller";
    } else {
        EXPECT_EQ(整数之(值(r)), -1);
    }
    EXPECT_EQ(状态(r), -ECONNREFUSED);
}

TEST_F(传输控制协议, 读取的四种结果) {
    auto [客, 服] = 连接对();
    棠符值 r = 棠符_传输控制协议_读取(整(服), 整(100));
    EXPECT_EQ(状态(r), 1) << "no data yet";
    EXPECT_TRUE(是(值(r), 种类::静态字节串) && 文本长度(值(r)) == 0);
    r = 棠符_传输控制协议_读取字节串(整(服), 整(100));
    EXPECT_EQ(状态(r), 1);
    EXPECT_TRUE(是(值(r), 种类::堆字节串) && 文本长度(值(r)) == 0);

    // Bytes come back whole, NULs included, and never more than the maximum.
    写完(客, std::string("a\0b\0c", 5));
    EXPECT_EQ(状态(棠符_传输控制协议_关闭写入(整(客))), 0);
    ASSERT_EQ(整数之(值(等待(服, 1, 5000))) & 1, 1);
    // Five bytes are waiting and at most three are taken, so the NUL and "c" remain for the next
    // read. Only when those are gone does the shutdown show as status 2, and it shows again on
    // every later read here.
    r = 棠符_传输控制协议_读取字节串(整(服), 整(3));
    EXPECT_EQ(状态(r), 0);
    EXPECT_EQ(文本(值(r)), std::string("a\0b", 3));
    r = 棠符_传输控制协议_读取(整(服), 整(100));
    EXPECT_EQ(状态(r), 0);
    EXPECT_EQ(文本(值(r)), std::string("\0c", 2));
    r = 棠符_传输控制协议_读取(整(服), 整(100));
    EXPECT_EQ(状态(r), 2) << "end of stream";
    EXPECT_EQ(文本长度(值(r)), 0u);
    r = 棠符_传输控制协议_读取字节串(整(服), 整(100));
    EXPECT_EQ(状态(r), 2);
    EXPECT_TRUE(是(值(r), 种类::堆字节串) && 文本长度(值(r)) == 0);

    // A maximum of 0 reads nothing, so even a closed descriptor gives (0, empty).
    关闭(服);
    r = 棠符_传输控制协议_读取(整(服), 整(0));
    EXPECT_EQ(状态(r), 0);
    EXPECT_EQ(文本长度(值(r)), 0u);
    // With room for one byte the same closed descriptor does reach the system and fails.
    EXPECT_EQ(状态(棠符_传输控制协议_读取(整(服), 整(1))), -EBADF);
    EXPECT_EQ(状态(棠符_传输控制协议_读取字节串(整(服), 整(1))), -EBADF);
}

TEST_F(传输控制协议, 从字节序数写入只送余下的字节) {
    auto [客, 服] = 连接对();
    棠符值 文 = 新文本("甲乙丙");
    // Each character is three bytes in UTF-8, so starting at 3 skips the first and sends the other
    // six. The count returned covers only this call, not the offset.
    棠符值 r = 棠符_传输控制协议_从字节序数写入(整(客), 文, 整(3));
    EXPECT_EQ(状态(r), 0);
    EXPECT_EQ(整数之(值(r)), 6);
    r = 棠符_传输控制协议_从字节序数写入字节串(整(客), 文, 整(9));
    EXPECT_EQ(状态(r), 0) << "nothing left to send";
    EXPECT_EQ(整数之(值(r)), 0);
    ASSERT_EQ(整数之(值(等待(服, 1, 5000))), 1);
    EXPECT_EQ(文本(值(棠符_传输控制协议_读取(整(服), 整(100)))), "乙丙");
}

TEST_F(传输控制协议, 部分写入从返回的位置续写) {
    auto [客, 服] = 连接对();
    // Fixed buffer sizes stop the system from growing them to fit, so that the writer can be made
    // to stall.
    int 小 = 65536;
    ASSERT_EQ(setsockopt(客, SOL_SOCKET, SO_SNDBUF, &小, sizeof 小), 0);
    ASSERT_EQ(setsockopt(服, SOL_SOCKET, SO_RCVBUF, &小, sizeof 小), 0);
    std::string 数据(压力测试中() ? 256 * 1024 : 1024 * 1024, '\0');
    // The pattern repeats every 251 bytes, which divides no power of two. A lost or doubled block
    // of 65536 bytes would shift it by 25 and show in the final comparison.
    for (size_t i = 0; i < 数据.size(); i++) 数据[i] = char(i * 7 % 251);
    棠符值 文 = 静态文本值(数据.data(), 数据.size());  // outside the heap, which holds only what is read
    int64_t 位置 = 0;
    // A short write is a success with a smaller count, so the position moves by what was taken.
    // Status 1 must come with a count of zero, or bytes would be sent twice.
    auto 写一次 = [&] {
        棠符值 w = 棠符_传输控制协议_从字节序数写入字节串(整(客), 文, 整(位置));
        int64_t n = 整数之(值(w));
        if (状态(w) == 0) {
            EXPECT_GT(n, 0);
            EXPECT_LE(位置 + n, int64_t(数据.size()));
            位置 += n;
        } else {
            EXPECT_EQ(状态(w), 1);
            EXPECT_EQ(n, 0);
        }
        return 状态(w);
    };
    // With nobody reading, the buffers fill and the writer is told to wait.
    int64_t s = 0;
    // The round limit keeps the loop finite should the writer never be told to wait.
    for (int i = 0; i < 1000 && s == 0; i++) s = 写一次();
    ASSERT_EQ(s, 1);
    ASSERT_GT(位置, 0);
    ASSERT_LT(位置, int64_t(数据.size()));

    std::string 收到;
    // Each round offers more data and then drains some. The writer may get status 1 here, but then
    // bytes are still in flight and the wait below has something to report.
    for (int 轮 = 0; 轮 < 1000000 && 收到.size() < 数据.size(); 轮++) {
        if (位置 < int64_t(数据.size())) 写一次();
        ASSERT_EQ(状态(等待(服, 1, 5000)), 0);
        棠符值 r = 棠符_传输控制协议_读取字节串(整(服), 整(65536));
        if (状态(r) == 0) 收到 += 文本(值(r));
        else ASSERT_EQ(状态(r), 1);
    }
    EXPECT_EQ(位置, int64_t(数据.size()));
    // Compared inside EXPECT_TRUE so that a mismatch does not print the whole data twice.
    EXPECT_TRUE(收到 == 数据);
}

TEST_F(传输控制协议, 对端关闭后写入报错而不发信号) {
    auto [客, 服] = 连接对();
    关闭(服);
    // The first write may still be taken; the peer's reset then fails the next one. A signal
    // would end this test process.
    int64_t s = 0;
    for (int i = 0; i < 100 && s >= 0; i++) {
        s = 状态(棠符_传输控制协议_从字节序数写入(整(客), 棠符_文本("数据"), 整(0)));
        // Gives the reset up to 50 ms to arrive; the outcome of the wait does not matter.
        if (s >= 0) 等待(客, 1, 50);
    }
    EXPECT_TRUE(s == -EPIPE || s == -ECONNRESET) << s;
}

TEST_F(传输控制协议, 等待单个套接字) {
    auto [客, 服] = 连接对();
    棠符值 r = 等待(服, 1, 0);
    // A timeout is no error: status 0 with no bits set, unlike a read, which says 1 when nothing
    // is there.
    EXPECT_EQ(状态(r), 0);
    EXPECT_EQ(整数之(值(r)), 0) << "idle socket, zero timeout";
    EXPECT_EQ(整数之(值(等待(客, 2, 1000))), 2);
    写完(客, "x");
    EXPECT_EQ(整数之(值(等待(服, 3, 1000))), 3);

    // Both ways shut: readable (end of stream) and hung up.
    EXPECT_EQ(状态(棠符_传输控制协议_关闭写入(整(客))), 0);
    ASSERT_EQ(整数之(值(等待(服, 1, 5000))), 1);
    关闭(服);
    auto 开始 = std::chrono::steady_clock::now();
    int64_t 位 = 0;
    // The hang-up arrives some time after the close, so short waits repeat until bit 8 appears or
    // five seconds pass.
    while ((位 & 8) == 0 && std::chrono::steady_clock::now() - 开始 < std::chrono::seconds(5))
        位 = 整数之(值(等待(客, 1, 100)));
    EXPECT_EQ(位 & 9, 9);

    int 空号 = 未打开的描述符();
    r = 等待(空号, 1, 5000);
    // A descriptor that is not open fails the single wait as a whole, instead of being reported as
    // a readiness bit.
    EXPECT_EQ(状态(r), -EBADF);
    EXPECT_EQ(整数之(值(r)), 0);
    // poll would pass over a negative descriptor and sit out the timeout.
    开始 = std::chrono::steady_clock::now();
    EXPECT_EQ(状态(等待(-1, 1, 3000)), -EBADF);
    EXPECT_LT(std::chrono::steady_clock::now() - 开始, std::chrono::seconds(1));
}

TEST_F(传输控制协议, 多路等待按项目顺序给出就绪位) {
    auto [客, 服] = 连接对();
    int 空号 = 未打开的描述符();
    // The same socket may be listed twice and each entry is answered by its own interest: 服 gives
    // 0 for readable and 2 for both. The closed number gets bit 4 in its own place and does not
    // fail the call.
    棠符值 r = 棠符_异步_输入输出多路等待(项目数组({{服, 1}, {客, 2}, {空号, 1}, {服, 3}}), 整(1000));
    ASSERT_EQ(状态(r), 0);
    EXPECT_EQ(数组整数(值(r)), (std::vector<int64_t>{0, 2, 4, 2}));

    写完(客, "x");
    ASSERT_EQ(状态(等待(服, 1, 5000)), 0);
    r = 棠符_异步_输入输出多路等待(项目数组({{服, 1}}), 整(1000));
    EXPECT_EQ(数组整数(值(r)), std::vector<int64_t>{1});

    // A timeout gives a zero per item; no items wait for the timeout alone.
    auto 开始 = std::chrono::steady_clock::now();
    r = 棠符_异步_输入输出多路等待(项目数组({{客, 1}}), 整(30));
    EXPECT_EQ(状态(r), 0);
    EXPECT_EQ(数组整数(值(r)), std::vector<int64_t>{0});
    r = 棠符_异步_输入输出多路等待(项目数组({}), 整(30));
    EXPECT_EQ(状态(r), 0);
    EXPECT_TRUE(是空数组(值(r)));
    // Two waits of 30 ms come to 60; 55 leaves some slack for rounding.
    EXPECT_GE(std::chrono::steady_clock::now() - 开始, std::chrono::milliseconds(55));
}

TEST_F(传输控制协议, 本地端口) {
    int 听 = 监听("127.0.0.1");
    sockaddr_in 地址{};
    socklen_t 长度 = sizeof 地址;
    ASSERT_EQ(getsockname(听, reinterpret_cast<sockaddr*>(&地址), &长度), 0);
    // The system stores the port in network byte order, hence ntohs.
    EXPECT_EQ(端口(听), ntohs(地址.sin_port));

    int 对[2];
    // Local sockets do have an address to query, but its family carries no port.
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, 对), 0);
    记下(对[0]);
    记下(对[1]);
    棠符值 r = 棠符_传输控制协议_获取本地端口(整(对[0]));
    EXPECT_EQ(状态(r), -EAFNOSUPPORT) << "not an internet address";
    EXPECT_EQ(整数之(值(r)), -1);
    r = 棠符_传输控制协议_获取本地端口(整(未打开的描述符()));
    EXPECT_EQ(状态(r), -EBADF);
    EXPECT_EQ(整数之(值(r)), -1);
}

TEST_F(传输控制协议, 设置无延迟) {
    auto [客, 服] = 连接对();
    auto 无延迟 = [&] {
        // Starts at -1 so that a failing getsockopt cannot pass for on or off.
        int v = -1;
        socklen_t 长度 = sizeof v;
        getsockopt(客, IPPROTO_TCP, TCP_NODELAY, &v, &长度);
        return v;
    };
    // The order matters: the option is off before the last case, so the value made by 零描述爻值 must
    // really switch it on.
    for (auto [开启, 期望] : {std::pair{爻值(true), 1}, {爻值(false), 0}, {零描述爻值(true), 1}}) {
        棠符值 r = 棠符_传输控制协议_设置无延迟(整(客), 开启);
        EXPECT_EQ(状态(r), 0);
        EXPECT_TRUE(是(值(r), 种类::空值));
        EXPECT_EQ(无延迟(), 期望);
    }
    EXPECT_EQ(状态(棠符_传输控制协议_设置无延迟(整(未打开的描述符()), 爻值(true))), -EBADF);
}

TEST_F(传输控制协议, 关闭与关闭写入) {
    int 管道[2];
    ASSERT_EQ(pipe(管道), 0);
    记下(管道[0]);
    记下(管道[1]);
    EXPECT_EQ(状态(棠符_传输控制协议_关闭写入(整(管道[0]))), -ENOTSOCK);
    int 听 = 监听("127.0.0.1");
    EXPECT_EQ(状态(棠符_传输控制协议_接受(整(连接("127.0.0.1", 端口(听))))), -EINVAL) << "not listening";
    关闭(听);
    // Nothing was opened since the first close, so the number is still free and closing it again
    // fails.
    棠符值 r = 棠符_传输控制协议_关闭(整(听));
    EXPECT_EQ(状态(r), -EBADF);
    EXPECT_TRUE(是(值(r), 种类::空值));
    EXPECT_EQ(状态(棠符_传输控制协议_完成连接(整(听))), -EBADF);
}

TEST_F(传输控制协议, 超出整型的描述符不截断成别的描述符) {
    auto [客, 服] = 连接对();
    // Adding 2 to the power 32 leaves the low 32 bits equal to 客. Narrowing to int before the
    // check would therefore close or write to the open client.
    const int64_t 高位 = int64_t(1) << 32;
    EXPECT_EQ(状态(棠符_传输控制协议_关闭(整(高位 + 客))), -EBADF);
    EXPECT_EQ(状态(棠符_传输控制协议_从字节序数写入(整(高位 + 客), 棠符_文本("x"), 整(0))), -EBADF);
    EXPECT_EQ(状态(棠符_传输控制协议_等待(整(高位 + 客), 整(2), 整(0))), -EBADF);
    EXPECT_TRUE(已打开(客));
    // Proves that the refused write sent no byte through the truncated number.
    EXPECT_EQ(状态(棠符_传输控制协议_读取(整(服), 整(1))), 1) << "nothing was sent";
}

TEST_F(传输控制协议, 读取结果放不下时以堆耗尽中止) {
    auto [客, 服] = 连接对();
    写完(客, std::string(4000, 'x'));
    ASSERT_EQ(整数之(值(等待(服, 1, 5000))), 1);
    // Runs in a child, since running out of heap ends the process. The capture copies 服 by name
    // because C++17 lambdas cannot capture a structured binding directly.
    子进程结果 r = 在子进程中运行([服 = 服] {
        // Takes all but 100 slots of the heap, too little room for the 4000 bytes to be read.
        分配槽位(uint64_t(当前堆结束 - 棠符_当前分配指针) - 100);
        棠符_传输控制协议_读取(整(服), 整(4000));
    });
    EXPECT_EQ(r.退出码, 1);
    std::vector<std::string> 行;
    for (size_t 始 = 0, 终; (终 = r.标准错误.find('\n', 始)) != std::string::npos; 始 = 终 + 1)
        行.push_back(r.标准错误.substr(始, 终 - 始));
    ASSERT_EQ(行.size(), 4u) << r.标准错误;
    EXPECT_EQ(行[0], "[运行时栈] 堆空间已经用尽，且当前尚不能执行垃圾回收。");
    // Only the start of this line and the next is compared, since the numbers after it vary from
    // run to run.
    EXPECT_EQ(行[1].rfind("堆开始 ", 0), 0u);
    EXPECT_EQ(行[2].rfind("堆大小 ", 0), 0u);
    EXPECT_EQ(行[3], "主堆空间已经用尽；请降低垃圾回收阈值，使回收更早发生");
}

TEST(传输控制协议错误消息, 状态对应的文本) {
    struct 例 {
        int64_t 状态;
        std::string 期望;
    };
    // Statuses from -20100 to -19900 belong to the resolver: adding 20000 gives codes from -100 to
    // 100. Outside that band the sign is flipped to get an error number. -2147483647 still flips
    // into an int and is merely unknown, while -2147483648 does not fit and reads as EINVAL.
    const 例 表[] = {
        {-EINVAL, strerror(EINVAL)},
        {-ECONNREFUSED, strerror(ECONNREFUSED)},
        {int64_t(EAI_NONAME) - 20000, gai_strerror(EAI_NONAME)},
        {-20100, gai_strerror(-100)},
        {-19900, gai_strerror(100)},
        // Beyond the resolver's band the status is an error number again.
        {-20101, "未知传输控制协议错误"},
        {-2147483647, "未知传输控制协议错误"},
        {-2147483648, strerror(EINVAL)},
        {INT64_MIN, strerror(EINVAL)},
    };
    for (const 例& e : 表) {
        棠符值 m = 棠符_传输控制协议_错误消息(整(e.状态));
        EXPECT_TRUE(是(m, 种类::堆字节串));
        EXPECT_EQ(文本(m), e.期望) << e.状态;
    }
}

}  // namespace
