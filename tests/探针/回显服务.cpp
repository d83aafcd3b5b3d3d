// Mode 回显服务 HOST PORT: an echo server made of scheduler tasks on the host and port (0: one
// the system chooses). Prints the port it listens on, then serves until it is stopped.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "标准库/控制/异步.h"
#include "标准库/网络/传输控制协议.h"
#include "探针.h"
#include "标准库/网络/异步回显.h"
#include "测试支持.h"

namespace 协议 = 标准库::网络::传输控制协议;

namespace {

constexpr int64_t 积压数 = 128;

int 失败(棠符值 结果) {
    std::fprintf(stderr, "%s\n", 文本(求值(协议::错误消息, {操作结果值(结果)})).c_str());
    return 1;
}

}  // namespace

int 回显服务模式(const std::vector<std::string>& 参数) {
    char* 尾 = nullptr;
    errno = 0;
    long long 端口 = 参数.size() == 2 ? std::strtoll(参数[1].c_str(), &尾, 10) : -1;
    if (参数.size() != 2 || errno || 尾 == 参数[1].c_str() || *尾) {
        std::fputs("用法：qz探针 回显服务 HOST PORT\n", stderr);
        return 2;
    }
    棠符值 听 = 求值(协议::监听, {新文本(参数[0]), 整数值(端口), 整数值(积压数)});
    if (构造号之(听) != 操作成功号) return 失败(听);
    int64_t 描述符 = 整数之(操作结果值(听));
    std::printf("%lld\n", (long long)整数之(操作结果值(求值(协议::获取本地端口, {整数值(描述符)}))));
    std::fflush(stdout);
    棠符值 结果 = 求值(标准库::控制::异步::运行, {异步回显::服务操作(整数值(描述符), -1)});
    return 失败(结果);  // only a failed accept ends the server
}
