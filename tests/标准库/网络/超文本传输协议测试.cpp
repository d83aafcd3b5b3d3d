// The HTTP client: URL, request and response texts, then requests against real peers on
// loopback (python3's http.server, nginx, a scripted socket peer) and the failures of each step.
#include "标准库/网络/超文本传输协议.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "标准库/网络/传输控制协议.h"
#include "列测试支持.h"
#include "测试断言.h"
#include "网络测试支持.h"

namespace 超文本 = 标准库::网络::超文本传输协议;
namespace 协议 = 标准库::网络::传输控制协议;
using namespace 网络测试;
using 列测试::列之;

namespace {

棠符值 文(const std::string& s) { return 新文本(s); }
棠符值 整(int64_t n) { return 整数值(n); }
棠符值 对(const std::string& a, const std::string& b) { return 新元组(文(a), 文(b)); }

// Texts as they are; integers in decimal; a tuple's items joined by "|"; a list of pairs as
// (a,b)(c,d); a raise as "!" and its text.
std::string 显示(棠符值 v) {
    if (是文本(v)) return 文本(v);
    if (是(v, 种类::整数)) return std::to_string(整数之(v));
    if (是(v, 种类::构造器)) {
        std::string s;
        for (棠符值 p = v; !是空列(p); p = 列尾(p)) s += "(" + 显示(元组项(列头(p), 0)) + "," + 显示(元组项(列头(p), 1)) + ")";
        return s;
    }
    std::string s;
    for (uint64_t i = 0; i < 计数之(v); i++) s += (i ? "|" : "") + 显示(元组项(v, i));
    return s;
}
std::string 显示(const 调用结果& r) { return r.有异常 ? "!" + 文本(r.值) : 显示(r.值); }

struct 文本例 {
    std::string 输入, 期望;
};

void 逐例检查(棠符值& 函数, const std::vector<文本例>& 表) {
    for (const 文本例& e : 表) EXPECT_EQ(显示(调用(函数, {文(e.输入)})), e.期望) << e.输入;
}

TEST(超文本传输协议, 启动时按定义顺序登记) {
    using namespace 标准库::网络::超文本传输协议;
    棠符_检查登记顺序("标准库/网络/超文本传输协议", 标准库_网络_超文本传输协议_各定义);
    for (棠符值* 类型 : {&超文本::标头, &超文本::网址信息, &超文本::响应}) EXPECT_TRUE(是(*类型, 种类::空值));
}

TEST(超文本传输协议, 解析明文网址) {
    逐例检查(超文本::解析明文网址, {
        {"http://h", "h|80|/"},
        {"http://h:81", "h|81|/"},
        {"http://h:80/x/y?q=1#f", "h|80|/x/y?q=1#f"},
        {"http://h?q=1", "h?q=1|80|/"},
        {"http://h/", "h|80|/"},
        {"http://:81/", "|81|/"},
        {"http://h:65535", "h|65535|/"},
        {"http://h:81abc/", "h|81|/"},
        {"http://h: 81", "h|81|/"},  // read as strtol reads it
        {"http://a:1:2", "a:1|2|/"},
        {"http://[::1]:8080/", "[::1]|8080|/"},
        {"http://甲.乙/丙", "甲.乙|80|/丙"},
        {"https://h", "!目前只支持以 http:// 开头的明文网址"},
        {"HTTP://h", "!目前只支持以 http:// 开头的明文网址"},
        {"http:", "!目前只支持以 http:// 开头的明文网址"},
        // The byte after the prefix continues its last character, which is then no "/".
        {"http://\x80h", "!目前只支持以 http:// 开头的明文网址"},
        {"http://", "!网址缺少主机"},
        {"http:///x", "!网址缺少主机"},
        {"http://h:/", "!网址端口超出范围"},
        {"http://h:0", "!网址端口超出范围"},
        {"http://h:65536", "!网址端口超出范围"},
        {"http://h:-1", "!网址端口超出范围"},
        {"http://h:x", "!网址端口超出范围"},
    });
}

TEST(超文本传输协议, 编制请求) {
    auto 请求 = [](const std::string& 方法, const std::string& 主机, int64_t 端口, const std::string& 目标,
                   std::vector<std::pair<std::string, std::string>> 标头们, const std::string& 正文) {
        棠符值 列 = 空列;
        for (auto p = 标头们.rbegin(); p != 标头们.rend(); ++p) 列 = 列缀(对(p->first, p->second), 列);
        return 显示(调用(超文本::编制请求, {文(方法), 文(主机), 整(端口), 文(目标), 列, 文(正文)}));
    };
    EXPECT_EQ(请求("GET", "h", 81, "/a", {}, ""),
              "GET /a HTTP/1.1\r\nHost: h:81\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
    // The length counts bytes; caller headers follow the fixed ones unmerged, colons in values
    // and empty names pass.
    EXPECT_EQ(请求("POST", "h", 80, "/", {{"Host", "x"}, {"A", "b:c"}, {"", "空名"}}, "中"),
              "POST / HTTP/1.1\r\nHost: h\r\nConnection: close\r\nContent-Length: 3\r\nHost: x\r\nA: b:c\r\n"
              ": 空名\r\n\r\n中");
    // Spaces and NUL in method and target go as given.
    EXPECT_EQ(请求(std::string("G T\0", 4), "h", 80, "/a b", {}, ""),
              std::string("G T\0", 4) + " /a b HTTP/1.1\r\nHost: h\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");

    struct 坏例 {
        std::string 方法, 主机, 目标;
        std::vector<std::pair<std::string, std::string>> 标头们;
        std::string 期望;
    };
    const std::vector<坏例> 表 = {
        {"GET\r", "h", "/", {}, "!请求方法和主机中不可含有换行符"},
        {"GET", "h\n", "/", {}, "!请求方法和主机中不可含有换行符"},
        {"GET", "h", "/\n", {{"A:", "1"}}, "!请求目标中不可含有换行符"},
        {"GET", "h", "/", {{"A", "1\n"}}, "!标头中不可含有换行符"},
        {"GET", "h", "/", {{"A\r", "1"}}, "!标头中不可含有换行符"},
        {"GET", "h", "/", {{"A:", "1"}}, "!标头名称中不可含有冒号"},
        // The first bad header in list order decides.
        {"GET", "h", "/", {{"A", "1"}, {"B:", "2"}, {"C", "\r"}}, "!标头名称中不可含有冒号"},
        {"GET", "h", "/", {{"C", "\r"}, {"B:", "2"}}, "!标头中不可含有换行符"},
    };
    for (const 坏例& e : 表) EXPECT_EQ(请求(e.方法, e.主机, 80, e.目标, e.标头们, ""), e.期望) << e.期望;
}

TEST(超文本传输协议, 标头与主机标头值) {
    EXPECT_EQ(显示(调用(超文本::编制标头, {对("A", " 1 ")})), "A:  1 \r\n");
    EXPECT_EQ(显示(调用(超文本::编制标头, {对("A:", "1")})), "!标头名称中不可含有冒号");
    EXPECT_EQ(显示(调用(超文本::编制标头们, {空列})), "");
    EXPECT_EQ(显示(调用(超文本::编制标头们, {列之({对("A", "1"), 对("A", "2")})})), "A: 1\r\nA: 2\r\n");
    EXPECT_EQ(显示(调用(超文本::主机标头值, {文("h"), 整(80)})), "h");
    EXPECT_EQ(显示(调用(超文本::主机标头值, {文("h"), 整(8080)})), "h:8080");
}

TEST(超文本传输协议, 解析状态行) {
    逐例检查(超文本::解析状态行, {
        {"HTTP/1.1 404 Not Found", "404|Not Found"},
        {"HTTP/1.1 200 ", "200|"},
        {"HTTP/9.x 599 ", "599|"},
        {"HTTP/1.0 100 继续", "100|继续"},
        {"HTTP/1.1 99 X", "!响应状态码超出范围"},
        {"HTTP/1.1 600 X", "!响应状态码超出范围"},
        {"HTTP/1.1  200 OK", "!响应状态码超出范围"},  // the empty code text reads 0
        {"HTTP/1.1 200", "!响应状态行缺少原因短语"},
        {"HTTP/1.1", "!响应状态行缺少状态码"},
        {"http/1.1 200 OK", "!响应状态行缺少协议版本"},
        {"", "!响应状态行缺少协议版本"},
    });
}

TEST(超文本传输协议, 解析标头行) {
    逐例检查(超文本::解析标头行, {
        {"A: 1", "A|1"},
        {"A:", "A|"},
        {"A: \t x \t", "A|x \t"},
        {" A: 1", " A|1"},
        {"A:b:c", "A|b:c"},
        {"A: 1\n2", "A|1\n2"},
        {"folded line", "!无效响应标头：folded line"},
    });
    EXPECT_EQ(显示(调用(超文本::解析标头行们, {列之({文("A: 1"), 文("B:2")})})), "(A,1)(B,2)");
    EXPECT_EQ(显示(调用(超文本::解析标头行们, {列之({文("A: 1"), 文("坏"), 文("更坏")})})), "!无效响应标头：坏");
    EXPECT_EQ(显示(调用(超文本::解析标头行们, {空列})), "");
}

TEST(超文本传输协议, 解析响应) {
    逐例检查(超文本::解析响应, {
        // Only the first empty line ends the head.
        {"HTTP/1.1 200 OK\r\nA: 1\r\nA:2\r\n\r\nx\r\n\r\ny", "200|OK|(A,1)(A,2)|x\r\n\r\ny"},
        {"HTTP/1.0 404 Not Found\r\n\r\n", "404|Not Found||"},
        {"HTTP/1.1 200 OK\r\nA: 1\n2\r\n\r\nb", "200|OK|(A,1\n2)|b"},
        {"HTTP/1.1 200 OK\nA: 1\n\nbody", "!响应中没有标头结束标记"},
        {"HTTP/1.1 200 OK\r\nA: 1\r\n", "!响应中没有标头结束标记"},
        {"", "!响应中没有标头结束标记"},
        {"\r\n\r\nHTTP/1.1 200 OK", "!响应状态行缺少协议版本"},
        {"HTTP/1.1 99 X\r\n坏\r\n\r\n", "!响应状态码超出范围"},
        {"HTTP/1.1 200 OK\r\n坏\r\n\r\n", "!无效响应标头：坏"},
        // Bytes that are not UTF-8 beside the empty line: a continuation byte after its LF
        // joins that character, so that is no CR LF CR LF (and the next one ends the head);
        // one before its CR changes nothing. After a space it makes no blank either.
        {"HTTP/1.1 200 OK\r\n\r\n\x80" "b", "!响应中没有标头结束标记"},
        {"HTTP/1.1 200 OK\r\n\r\n\x80\r\n\r\nb", "!无效响应标头：\r\n\x80"},
        {"HTTP/1.1 200 OK\r\nA: \x80\r\n\r\n\xff", "200|OK|(A, \x80)|\xff"},
    });
}

TEST(超文本传输协议, 分隔与空白) {
    auto 分隔 = [](const std::string& 分隔符, const std::string& 内容) {
        std::string s;
        棠符值 r = 求值(超文本::按字符串分隔, {文(分隔符), 文(内容)});
        for (棠符值 p = r; !是空列(p); p = 列尾(p)) s += "[" + 文本(列头(p)) + "]";
        return s;
    };
    EXPECT_EQ(分隔(",", "a,,b,"), "[a][][b][]");
    EXPECT_EQ(分隔(",", ""), "[]");
    EXPECT_EQ(分隔("ab", "xabyab"), "[x][y][]");
    EXPECT_EQ(分隔("\n", "a\n\x80" "b\nc"), "[a\n\x80" "b][c]");  // "\n\x80" is one character
    EXPECT_EQ(显示(调用(超文本::按字符串分隔, {文(""), 文("a")})), "!分隔符不可为空");
    逐例检查(超文本::去除开头空白, {{" \t x \t", "x \t"}, {"", ""}, {"  ", ""}, {" \x80", " \x80"}, {"　x", "　x"}});
    std::vector<bool> 换行;
    for (const char* s : {"a\rb", "a\nb", "ab", ""}) 换行.push_back(爻之(求值(超文本::含换行吗, {文(s)})));
    EXPECT_EQ(换行, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(显示(调用(超文本::中止为, {文("停")})), "!停");
}

// Every answer a wait can give; the TCP operations themselves never give the middle two.
TEST(超文本传输协议, 确认有事件) {
    struct 例 {
        uint64_t 构造号;
        int64_t 值;
        std::string 期望;
    };
    const std::vector<例> 表 = {
        {操作成功号, 9, "空"},
        {操作成功号, 0, "!网络操作超时"},
        {暂需等待号, 0, "!等待事件时意外要求再次等待"},
        {连接已关闭号, 0, "!等待事件时连接已经关闭"},
        {操作失败号, -EBADF, "!等待网络事件失败：" + std::string(strerror(EBADF))},
    };
    for (const 例& e : 表) {
        棠符值 结果 = e.构造号 == 连接已关闭号 ? 无字段构造值(连接已关闭号) : 构造值(e.构造号, 整(e.值));
        调用结果 r = 调用(超文本::确认有事件, {结果});
        EXPECT_EQ(r.有异常 ? "!" + 文本(r.值) : 是(r.值, 种类::空值) ? "空" : "?", e.期望);
    }
}

// ---- Requests ------------------------------------------------------------------------------

class 超文本传输协议请求 : public 临时文件夹测试 {
protected:
    void SetUp() override {
        临时文件夹测试::SetUp();
        重启运行时();
    }

    static std::string 网址(int 端口, const std::string& 目标 = "/") {
        return "http://127.0.0.1:" + std::to_string(端口) + 目标;
    }

    // 请求网址 with a caller's header list of pairs; the response or "!" and the raise.
    static std::string 请求(const std::string& 方法, const std::string& 网址文本, const std::string& 正文 = "",
                            int64_t 超时 = 5000) {
        return 显示(调用(超文本::请求网址, {文(方法), 文(网址文本), 空列, 文(正文), 整(超时)}));
    }

    // The same, for a request that must fail without leaving a descriptor open.
    static std::string 失败的请求(const std::string& 方法, const std::string& 网址文本, int64_t 超时 = 5000) {
        int 之前 = 打开的描述符数();
        std::string r = 请求(方法, 网址文本, "", 超时);
        EXPECT_EQ(打开的描述符数(), 之前) << r;
        return r;
    }

    // The scripted peer in a mode.
    static bool 启动脚本(对端进程& 对端, const std::string& 模式, const std::string& 参数 = "") {
        return 对端.启动并读端口(对端脚本(模式, 参数));
    }

    void 写文件(const std::string& 路径, const std::string& 内容) { std::ofstream(路径, std::ios::binary) << 内容; }
};

// HTTP/1.0, closing after each response; any status is a result.
TEST_F(超文本传输协议请求, Python的http服务器) {
    写文件(目录 + "/index.txt", "你好，世界\n");
    对端进程 对端;
    int 端口 = 空闲端口();
    ASSERT_TRUE(对端.启动({"python3", "-m", "http.server", "--bind", "127.0.0.1", "--directory", 目录,
                           std::to_string(端口)},
                          端口));
    棠符值 r = 求值(超文本::获取, {文(网址(端口, "/index.txt"))});
    EXPECT_EQ(整数之(元组项(r, 0)), 200);
    EXPECT_EQ(文本(元组项(r, 1)), "OK");
    EXPECT_EQ(文本(元组项(r, 3)), "你好，世界\n");
    std::string 标头们 = 显示(元组项(r, 2));
    EXPECT_NE(标头们.find("(Content-Length,16)"), std::string::npos) << 标头们;
    EXPECT_NE(标头们.find("(Server,SimpleHTTP"), std::string::npos) << 标头们;

    r = 求值(超文本::获取, {文(网址(端口, "/没有.txt"))});
    EXPECT_EQ(整数之(元组项(r, 0)), 404);
    EXPECT_EQ(文本(元组项(r, 1)), "File not found");
}

// HTTP/1.1 with Content-Length; the Connection line makes it close.
TEST_F(超文本传输协议请求, nginx) {
    if (查找程序("nginx").empty()) GTEST_SKIP() << 缺少程序("nginx");
    int 端口 = 空闲端口();
    std::filesystem::create_directories(目录 + "/www");
    写文件(目录 + "/www/index.txt", "静态文件");
    写文件(目录 + "/nginx.conf",
           "daemon off; master_process off; worker_processes 1; pid " + 目录 + "/nginx.pid;\n"
           "error_log " + 目录 + "/error.log;\nevents { worker_connections 16; }\n"
           "http { access_log off; client_body_temp_path " + 目录 + "/body; proxy_temp_path " + 目录 +
           "/proxy; fastcgi_temp_path " + 目录 + "/fastcgi; uwsgi_temp_path " + 目录 + "/uwsgi; scgi_temp_path " +
           目录 + "/scgi;\n  server { listen 127.0.0.1:" + std::to_string(端口) + "; root " + 目录 +
           "/www; location = /fail { return 500 \"boom\"; } } }\n");
    对端进程 对端;
    ASSERT_TRUE(对端.启动({"nginx", "-p", 目录, "-e", 目录 + "/error.log", "-c", 目录 + "/nginx.conf"}, 端口));
    棠符值 r = 求值(超文本::获取, {文(网址(端口, "/index.txt"))});
    EXPECT_EQ(整数之(元组项(r, 0)), 200);
    EXPECT_EQ(文本(元组项(r, 3)), "静态文件");
    std::string 标头们 = 显示(元组项(r, 2));
    EXPECT_NE(标头们.find("(Content-Length,12)"), std::string::npos) << 标头们;
    EXPECT_NE(标头们.find("(Connection,close)"), std::string::npos) << 标头们;
    r = 求值(超文本::提交, {文(网址(端口, "/fail")), 文("体")});
    EXPECT_EQ(整数之(元组项(r, 0)), 500);
    EXPECT_EQ(文本(元组项(r, 1)), "Internal Server Error");
    EXPECT_EQ(文本(元组项(r, 3)), "boom");
}

// The echo peer answers with the request it read, so the bytes sent show.
TEST_F(超文本传输协议请求, 请求原样送出) {
    对端进程 对端;
    ASSERT_TRUE(启动脚本(对端, "echo"));
    std::string 主机 = "127.0.0.1:" + std::to_string(对端.端口());
    std::string 期望 = "GET / HTTP/1.1\r\nHost: " + 主机 + "\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
    EXPECT_EQ(显示(调用(超文本::获取, {文(网址(对端.端口()))})),
              "200|OK|(Content-Length," + std::to_string(期望.size()) + ")|" + 期望);
    棠符值 r = 求值(超文本::请求网址, {文("PUT"), 文(网址(对端.端口(), "/路径?q=1")), 列之({对("X-甲", "乙")}),
                                      文("正文"), 整(-1)});
    EXPECT_EQ(文本(元组项(r, 3)), "PUT /路径?q=1 HTTP/1.1\r\nHost: " + 主机 +
                                     "\r\nConnection: close\r\nContent-Length: 6\r\nX-甲: 乙\r\n\r\n正文");
    // A request larger than the socket buffers goes out in several sends.
    std::string 大(压力测试中() ? 300000 : 3000000, 'b');
    r = 求值(超文本::提交, {文(网址(对端.端口())), 文(大)});
    期望 = "POST / HTTP/1.1\r\nHost: " + 主机 + "\r\nConnection: close\r\nContent-Length: " +
           std::to_string(大.size()) + "\r\n\r\n" + 大;
    EXPECT_TRUE(文本(元组项(r, 3)) == 期望);
}

// What this client makes of responses that other clients would read differently: each is kept.
TEST_F(超文本传输协议请求, 脚本对端的各种响应) {
    struct 例 {
        std::string 模式, 参数;
        int64_t 超时;
        std::string 期望;
    };
    const std::vector<例> 表 = {
        {"chunked", "", 5000, "200|OK|(Transfer-Encoding,chunked)|3\r\nabc\r\n0\r\n\r\n"},
        {"interim", "", 5000, "100|Continue||HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"},
        {"blank-line-in-body", "", 5000, "200|OK|(A,1)(A,2)(Content-Length,1)|x\r\n\r\ny"},
        {"lf-only", "", 5000, "!响应中没有标头结束标记"},
        {"no-head-end", "", 5000, "!响应中没有标头结束标记"},
        {"close", "", 5000, "!响应中没有标头结束标记"},
        // Ten pieces 150 ms apart outlast one 1000 ms timeout, which starts again at each wait.
        {"drip", "150", 1000, "200|OK|(A,1)|0123456"},
        {"keep-alive", "", 300, "!网络操作超时"},
        {"reset", "", 5000, "!读取失败：" + std::string(strerror(ECONNRESET))},
        {"drip", "100", 0, "!网络操作超时"},
        {"drip", "100", -2, "!等待网络事件失败：" + std::string(strerror(EINVAL))},
    };
    for (const 例& e : 表) {
        对端进程 对端;
        ASSERT_TRUE(启动脚本(对端, e.模式, e.参数)) << e.模式;
        int 之前 = 打开的描述符数();
        EXPECT_EQ(请求("GET", 网址(对端.端口()), "", e.超时), e.期望) << e.模式 << " " << e.超时;
        EXPECT_EQ(打开的描述符数(), 之前) << e.模式;
    }
}

// A peer that resets, unread, a request larger than the buffers: the sends after it fail.
TEST_F(超文本传输协议请求, 写入时被重置) {
    对端进程 对端;
    ASSERT_TRUE(启动脚本(对端, "reset-unread"));
    重启运行时(设置_兆(压力测试中() ? 32 : 256));  // room for the body made here in C++
    登记定义(列测试::留存, 文(std::string(压力测试中() ? 8 << 20 : 32 << 20, 'x')));
    int 之前 = 打开的描述符数();
    std::string r = 显示(调用(超文本::提交, {文(网址(对端.端口())), 列测试::留存}));
    EXPECT_TRUE(r == "!写入失败：" + std::string(strerror(ECONNRESET)) || r == "!写入失败：" + std::string(strerror(EPIPE)))
        << r;
    EXPECT_EQ(打开的描述符数(), 之前);
    重启运行时();
}

TEST_F(超文本传输协议请求, 大正文整段读回) {
    const int64_t 大小 = 压力测试中() ? 200000 : 20000000;
    对端进程 对端;
    ASSERT_TRUE(启动脚本(对端, "large", std::to_string(大小)));
    棠符值 r = 求值(超文本::获取, {文(网址(对端.端口()))});
    ASSERT_EQ(文本长度(元组项(r, 3)), uint64_t(大小));
    std::string 正文 = 文本(元组项(r, 3));
    bool 全对 = true;
    for (int64_t i = 0; i < 大小; i++) 全对 = 全对 && 正文[size_t(i)] == char('0' + i % 10);
    EXPECT_TRUE(全对);
}

// Past the response limit a request raises, catchably, its connection closed: so it does
// with a peer that never ends its head or its body. A response as long as the limit is read
// whole. The limit, the longest text, is lowered here: reaching 4 GiB would take too long.
TEST_F(超文本传输协议请求, 响应超过长度上限) {
    struct 复原上限 {
        uint64_t 原 = 超文本::响应长度上限;
        ~复原上限() { 超文本::响应长度上限 = 原; }
    } 复原;
    const uint64_t 上限 = 压力测试中() ? 256 << 10 : 4 << 20;
    超文本::响应长度上限 = 上限;
    const std::string 超出 = "!响应超过运行时长度上限";
    for (const char* 模式 : {"endless-head", "endless-body"}) {
        对端进程 对端;
        ASSERT_TRUE(启动脚本(对端, 模式)) << 模式;
        int 之前 = 打开的描述符数();
        EXPECT_EQ(请求("GET", 网址(对端.端口())), 超出) << 模式;
        EXPECT_EQ(打开的描述符数(), 之前) << 模式;
    }
    // The large peer's head is 19 bytes.
    for (uint64_t 正文长 : {上限 - 19, 上限 - 18}) {
        对端进程 对端;
        ASSERT_TRUE(启动脚本(对端, "large", std::to_string(正文长)));
        调用结果 r = 调用(超文本::获取, {文(网址(对端.端口()))});
        std::string 所得 = r.有异常 ? "!" + 文本(r.值) : std::to_string(文本长度(元组项(r.值, 3)));
        EXPECT_EQ(所得, 正文长 == 上限 - 19 ? std::to_string(正文长) : 超出);
    }
}

TEST_F(超文本传输协议请求, 连接失败与地址错误) {
    int 听 = socket(AF_INET, SOCK_STREAM, 0);
    int 端口 = 空闲端口();
    close(听);
    std::string 拒绝 = strerror(ECONNREFUSED);
    std::string r = 失败的请求("GET", 网址(端口));
    EXPECT_TRUE(r == "!开始连接失败：" + 拒绝 || r == "!完成连接失败：" + 拒绝) << r;
    EXPECT_EQ(失败的请求("GET", "http://:" + std::to_string(端口) + "/"), "!开始连接失败：" + std::string(strerror(EINVAL)));
    EXPECT_EQ(失败的请求("GET", std::string("http://127.0.0.1\0x:80/", 22)), "!开始连接失败：" + std::string(strerror(EINVAL)));
}

// Text failures come before any connection: the listener never sees one.
TEST_F(超文本传输协议请求, 文本错误不建立连接) {
    棠符值 听 = 求值(协议::监听, {文("127.0.0.1"), 整(0), 整(16)});
    int64_t 描述符 = 整数之(操作结果值(听));
    int64_t 端口 = 整数之(操作结果值(求值(协议::获取本地端口, {整(描述符)})));
    EXPECT_EQ(失败的请求("GET\n", 网址(int(端口))), "!请求方法和主机中不可含有换行符");
    EXPECT_EQ(失败的请求("GET", 网址(int(端口), "/\r")), "!请求目标中不可含有换行符");
    EXPECT_EQ(失败的请求("GET", "ftp://127.0.0.1/"), "!目前只支持以 http:// 开头的明文网址");
    EXPECT_EQ(显示(调用(超文本::请求网址, {文("GET"), 文(网址(int(端口))), 列之({对("A", "\n")}), 文(""), 整(100)})),
              "!标头中不可含有换行符");
    EXPECT_EQ(显示结果(求值(协议::接受, {整(描述符)})), "等待 -1");
    close(int(描述符));
}

// A listener that never accepts, with backlog 0: its one queue place taken, the next SYN is
// dropped and the connection stays in progress until the timeout.
TEST_F(超文本传输协议请求, 连接超时) {
    int 听 = int(整数之(操作结果值(求值(协议::监听, {文("127.0.0.1"), 整(0), 整(0)}))));
    int64_t 端口 = 整数之(操作结果值(求值(协议::获取本地端口, {整(听)})));
    sockaddr_in 地址{};
    地址.sin_family = AF_INET;
    地址.sin_port = htons(uint16_t(端口));
    地址.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::vector<int> 占位;
    for (int i = 0; i < 2; i++) {
        占位.push_back(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        connect(占位.back(), reinterpret_cast<sockaddr*>(&地址), sizeof 地址);
    }
    usleep(50000);
    auto 开始 = std::chrono::steady_clock::now();
    EXPECT_EQ(失败的请求("GET", 网址(int(端口)), 200), "!网络操作超时");
    EXPECT_GE(std::chrono::steady_clock::now() - 开始, std::chrono::milliseconds(190));
    for (int s : 占位) close(s);
    close(听);
}

// Inside a network namespace of its own, with only loopback up, no query leaves the machine.
TEST_F(超文本传输协议请求, 隔离网络中的名字解析失败) {
    if (!在隔离网络中()) {
        隔离重跑结果 r = 在隔离网络中重跑();
        if (!r.能隔离) GTEST_SKIP() << r.输出;
        EXPECT_EQ(r.退出码, 0) << r.输出;
        return;
    }
    棠符值 r = 求值(协议::开始连接, {文("没有这台主机.invalid"), 整(80)});
    ASSERT_EQ(构造号之(r), 操作失败号);
    std::string 消息 = 文本(求值(协议::错误消息, {操作结果值(r)}));
    EXPECT_EQ(失败的请求("GET", "http://没有这台主机.invalid/"), "!开始连接失败：" + 消息);
}

// ---- The probe -----------------------------------------------------------------------------

// The probe's run; under stress its small heap's notice, the first line on standard error, is
// dropped.
子进程结果 探针(const std::vector<std::string>& 参数) {
    子进程结果 r = 运行可执行文件(QZ_PROBE_PATH, 参数);
    去掉堆提示(r);
    return r;
}

TEST_F(超文本传输协议请求, 探针获取与提交) {
    写文件(目录 + "/README.md", "# 说明\n");
    对端进程 文件服务;
    int 端口 = 空闲端口();
    ASSERT_TRUE(文件服务.启动({"python3", "-m", "http.server", "--bind", "127.0.0.1", "--directory", 目录,
                               std::to_string(端口)},
                              端口));
    子进程结果 r = 探针({"获取", 网址(端口, "/README.md")});
    EXPECT_EQ(r.退出码, 0) << r.标准错误;
    EXPECT_EQ(r.标准输出.rfind("200 OK\nServer: SimpleHTTP", 0), 0u) << r.标准输出;
    EXPECT_NE(r.标准输出.find("\nContent-Length: 9\n"), std::string::npos) << r.标准输出;
    EXPECT_TRUE(r.标准输出.ends_with("\n\n# 说明\n")) << r.标准输出;

    对端进程 回声;
    ASSERT_TRUE(启动脚本(回声, "echo"));
    r = 探针({"提交", 网址(回声.端口(), "/x"), "体", "1000"});
    EXPECT_EQ(r.退出码, 0) << r.标准错误;
    EXPECT_TRUE(r.标准输出.ends_with("\nContent-Length: 3\r\n\r\n体")) << r.标准输出;

    r = 探针({"获取", "https://h/"});
    EXPECT_EQ(r.退出码, 1);
    EXPECT_EQ(r.标准错误, "目前只支持以 http:// 开头的明文网址\n");
    EXPECT_EQ(r.标准输出, "");
    r = 探针({"提交", "http://h/"});
    EXPECT_EQ(r.退出码, 2);
    EXPECT_EQ(r.标准错误, "用法：qz探针 提交 URL BODY [timeout]\n");
}

}  // namespace
