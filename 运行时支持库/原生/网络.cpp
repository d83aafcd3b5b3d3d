// Non-blocking TCP sockets and readiness waits.
#include "运行时支持库/原生/网络.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "运行时支持库/原生/代码层.h"

namespace {

constexpr int64_t 最大超时 = INT_MAX;

棠符值 结果(int64_t 状态, 棠符值 值) { return 新元组(整数值(状态), 值); }
棠符值 套接字结果(int64_t 状态, int 套接字) { return 结果(状态, 整数值(套接字)); }

bool 在范围(int64_t 值, int64_t 下限, int64_t 上限) { return 值 >= 下限 && 值 <= 上限; }
bool 端口有效(int64_t 端口) { return 在范围(端口, 0, 65535); }
bool 超时有效(int64_t 毫秒) { return 毫秒 == -1 || 在范围(毫秒, 0, 最大超时); }
bool 兴趣有效(int64_t 兴趣) { return 在范围(兴趣, 1, 3); }
bool 暂无(int 错误) { return 错误 == EAGAIN || 错误 == EWOULDBLOCK; }

// A value outside int range is no open descriptor; truncated, it could name another one, so
// it becomes -1, which the system rejects with EBADF.
int 描述符之(棠符值 套接字) {
    int64_t 描述符 = 整数之(套接字);
    return 在范围(描述符, 0, INT_MAX) ? int(描述符) : -1;
}

// The system would cut a host name at its first NUL and resolve another name than the one
// given, so such a name is refused.
bool 含零字节(棠符值 文本) { return std::memchr(文本字节(文本), 0, 文本长度(文本)) != nullptr; }

// Closes a socket that did not make it and gives the error that sank it.
int 关闭并留错(int 套接字) {
    int 错误 = errno;
    close(套接字);
    return 错误;
}

bool 加标志(int 套接字, int 取, int 设, int 标志) {
    int 旧 = fcntl(套接字, 取);
    return 旧 >= 0 && fcntl(套接字, 设, 旧 | 标志) >= 0;
}

// Every socket handed out is non-blocking and closed on exec. There is no SO_NOSIGPIPE here:
// every send passes MSG_NOSIGNAL instead. 0, or the error after closing the socket.
int 设置套接字非阻塞且执行时关闭(int 套接字) {
    if (加标志(套接字, F_GETFL, F_SETFL, O_NONBLOCK) && 加标志(套接字, F_GETFD, F_SETFD, FD_CLOEXEC))
        return 0;
    return 关闭并留错(套接字);
}

// A set-up socket for the address, or -1 with the error in 错误.
int 新套接字(const addrinfo* 地址, int& 错误) {
    int 套接字 = socket(地址->ai_family, 地址->ai_socktype, 地址->ai_protocol);
    if (套接字 < 0) {
        错误 = errno;
        return -1;
    }
    错误 = 设置套接字非阻塞且执行时关闭(套接字);
    return 错误 ? -1 : 套接字;
}

// Resolves a TCP host (null for the wildcard) and port: 0, or the resolver's code - 20000.
int64_t 解析(const char* 主机, int64_t 端口, int 标志, addrinfo** 地址表) {
    char 端口文本[24];
    std::snprintf(端口文本, sizeof 端口文本, "%lld", (long long)端口);
    addrinfo 提示{};
    提示.ai_flags = 标志;
    提示.ai_family = AF_UNSPEC;
    提示.ai_socktype = SOCK_STREAM;
    提示.ai_protocol = IPPROTO_TCP;
    int 代码 = getaddrinfo(主机, 端口文本, &提示, 地址表);
    return 代码 ? int64_t(代码) - 20000 : 0;
}

// 0, or the error of the first step that fails.
int 绑定并监听(int 套接字, const addrinfo* 地址, int 积压数) {
    int 一 = 1;
    if (setsockopt(套接字, SOL_SOCKET, SO_REUSEADDR, &一, sizeof 一) < 0 ||
        bind(套接字, 地址->ai_addr, 地址->ai_addrlen) < 0 || listen(套接字, 积压数) < 0)
        return 关闭并留错(套接字);
    return 0;
}

// The first address that takes every step wins; otherwise the last error.
棠符值 监听首个可用(const addrinfo* 地址表, int 积压数) {
    int 错误 = EADDRNOTAVAIL;
    for (const addrinfo* 地址 = 地址表; 地址; 地址 = 地址->ai_next) {
        int 套接字 = 新套接字(地址, 错误);
        if (套接字 < 0) continue;
        错误 = 绑定并监听(套接字, 地址, 积压数);
        if (!错误) return 套接字结果(0, 套接字);
    }
    return 套接字结果(-错误, -1);
}

棠符值 连接首个可用(const addrinfo* 地址表) {
    int 错误 = ECONNREFUSED;
    for (const addrinfo* 地址 = 地址表; 地址; 地址 = 地址->ai_next) {
        int 套接字 = 新套接字(地址, 错误);
        if (套接字 < 0) continue;
        if (connect(套接字, 地址->ai_addr, 地址->ai_addrlen) == 0) return 套接字结果(0, 套接字);
        if (errno == EINPROGRESS || errno == EALREADY || errno == EINTR) return 套接字结果(1, 套接字);
        错误 = 关闭并留错(套接字);
    }
    return 套接字结果(-错误, -1);
}

// Text reads give a static empty text; byte-string reads a new heap one.
template <bool 字节串>
棠符值 空读取值() {
    if constexpr (字节串) return 新堆字节串("", 0);
    else return 棠符_文本("");
}

// A text read refuses 2^32 - 1 as its maximum; a byte-string read takes it, and a result that
// long stops the run as every over-long text does.
template <bool 字节串>
棠符值 读取(棠符值 套接字, 棠符值 最大字节数) {
    constexpr int64_t 最大上限 = 字节串 ? 4294967295 : 4294967294;
    int64_t 最大 = 整数之(最大字节数);
    if (!在范围(最大, 0, 最大上限)) return 结果(-EINVAL, 空读取值<字节串>());
    if (最大 == 0) return 结果(0, 空读取值<字节串>());
    char* 缓冲 = static_cast<char*>(std::malloc(size_t(最大)));
    if (!缓冲) return 结果(-ENOMEM, 空读取值<字节串>());
    ssize_t n;
    do n = recv(描述符之(套接字), 缓冲, size_t(最大), 0);
    while (n < 0 && errno == EINTR);
    int 错误 = errno;
    棠符值 数据 = n > 0 ? 新堆字节串(缓冲, uint64_t(n)) : 空读取值<字节串>();
    std::free(缓冲);
    if (n > 0) return 结果(0, 数据);
    if (n == 0) return 结果(2, 数据);
    return 结果(暂无(错误) ? 1 : -错误, 数据);
}

棠符值 从字节序数写入(棠符值 套接字, 棠符值 数据, 棠符值 字节序数) {
    int64_t 位置 = 整数之(字节序数);
    uint64_t 长度 = 文本长度(数据);
    if (位置 < 0 || uint64_t(位置) > 长度) return 结果(-EINVAL, 整数值(0));
    if (uint64_t(位置) == 长度) return 结果(0, 整数值(0));
    ssize_t n;
    do n = send(描述符之(套接字), 文本字节(数据) + 位置, 长度 - uint64_t(位置), MSG_NOSIGNAL);
    while (n < 0 && errno == EINTR);
    if (n >= 0) return 结果(0, 整数值(n));
    return 结果(暂无(errno) ? 1 : -errno, 整数值(0));
}

short 等待事件(int64_t 兴趣) { return short((兴趣 & 1 ? POLLIN | POLLPRI : 0) | (兴趣 & 2 ? POLLOUT : 0)); }

int64_t 就绪位(short 事件) {
    return (事件 & (POLLIN | POLLPRI) ? 1 : 0) | (事件 & POLLOUT ? 2 : 0) | (事件 & (POLLERR | POLLNVAL) ? 4 : 0) |
           (事件 & POLLHUP ? 8 : 0);
}

// An interrupted wait starts again with the whole timeout.
int 轮询(pollfd* 表, nfds_t 数量, int 毫秒) {
    int n;
    do n = poll(表, 数量, 毫秒);
    while (n < 0 && errno == EINTR);
    return n;
}

// The items' wait table, or -EINVAL at the first bad descriptor or interest.
int64_t 填等待表(const 棠符值* 项, uint64_t 数量, pollfd* 表) {
    for (uint64_t i = 0; i < 数量; i++) {
        int64_t 描述符 = 整数之(元组项(项[i], 0)), 兴趣 = 整数之(元组项(项[i], 1));
        if (!在范围(描述符, 0, INT_MAX) || !兴趣有效(兴趣)) return -EINVAL;
        表[i] = {int(描述符), 等待事件(兴趣), 0};
    }
    return 0;
}

棠符值 就绪位数组(const pollfd* 表, uint64_t 数量) {
    棠符值* 位;
    棠符值 数组 = 新数组(数量, &位);
    for (uint64_t i = 0; i < 数量; i++) 位[i] = 整数值(就绪位(表[i].revents));
    return 数组;
}

}  // namespace

棠符值 棠符_传输控制协议_监听(棠符值 主机, 棠符值 端口, 棠符值 积压数) {
    int64_t 口 = 整数之(端口), 积压 = 整数之(积压数);
    if (!在范围(积压, 0, INT_MAX) || !端口有效(口) || 含零字节(主机)) return 套接字结果(-EINVAL, -1);
    addrinfo* 地址表 = nullptr;
    if (int64_t 状态 = 解析(文本长度(主机) ? 文本字节(主机) : nullptr, 口, AI_PASSIVE, &地址表))
        return 套接字结果(状态, -1);
    棠符值 r = 监听首个可用(地址表, int(积压));
    freeaddrinfo(地址表);
    return r;
}

棠符值 棠符_传输控制协议_开始连接(棠符值 主机, 棠符值 端口) {
    int64_t 口 = 整数之(端口);
    if (文本长度(主机) == 0 || !端口有效(口) || 含零字节(主机)) return 套接字结果(-EINVAL, -1);
    addrinfo* 地址表 = nullptr;
    if (int64_t 状态 = 解析(文本字节(主机), 口, 0, &地址表)) return 套接字结果(状态, -1);
    棠符值 r = 连接首个可用(地址表);
    freeaddrinfo(地址表);
    return r;
}

// Called once the socket is writable. The socket stays open whatever the outcome.
棠符值 棠符_传输控制协议_完成连接(棠符值 套接字) {
    int 待决 = 0;
    socklen_t 长度 = sizeof 待决;
    if (getsockopt(描述符之(套接字), SOL_SOCKET, SO_ERROR, &待决, &长度) < 0) return 结果(-errno, 套接字);
    if (待决 == EINPROGRESS || 待决 == EALREADY) return 结果(1, 套接字);
    return 结果(-待决, 套接字);
}

棠符值 棠符_传输控制协议_接受(棠符值 套接字) {
    int 新 = -1;
    do 新 = accept(描述符之(套接字), nullptr, nullptr);
    while (新 < 0 && errno == EINTR);
    if (新 < 0) return 套接字结果(暂无(errno) ? 1 : -errno, -1);
    if (int 错误 = 设置套接字非阻塞且执行时关闭(新)) return 套接字结果(-错误, -1);
    return 套接字结果(0, 新);
}

棠符值 棠符_传输控制协议_读取(棠符值 套接字, 棠符值 最大字节数) { return 读取<false>(套接字, 最大字节数); }

棠符值 棠符_传输控制协议_读取字节串(棠符值 套接字, 棠符值 最大字节数) { return 读取<true>(套接字, 最大字节数); }

棠符值 棠符_传输控制协议_从字节序数写入(棠符值 套接字, 棠符值 文本, 棠符值 字节序数) {
    return 从字节序数写入(套接字, 文本, 字节序数);
}

棠符值 棠符_传输控制协议_从字节序数写入字节串(棠符值 套接字, 棠符值 字节串, 棠符值 字节序数) {
    return 从字节序数写入(套接字, 字节串, 字节序数);
}

棠符值 棠符_传输控制协议_等待(棠符值 套接字, 棠符值 兴趣, 棠符值 超时毫秒) {
    int64_t 要 = 整数之(兴趣), 毫秒 = 整数之(超时毫秒);
    if (!兴趣有效(要) || !超时有效(毫秒)) return 结果(-EINVAL, 整数值(0));
    // poll passes over a negative descriptor and would wait out the whole timeout.
    pollfd 项{描述符之(套接字), 等待事件(要), 0};
    if (项.fd < 0) return 结果(-EBADF, 整数值(0));
    if (轮询(&项, 1, int(毫秒)) < 0) return 结果(-errno, 整数值(0));
    if (项.revents & POLLNVAL) return 结果(-EBADF, 整数值(0));
    return 结果(0, 整数值(就绪位(项.revents)));  // no bits after a timeout
}

棠符值 棠符_传输控制协议_获取本地端口(棠符值 套接字) {
    sockaddr_storage 地址{};
    socklen_t 长度 = sizeof 地址;
    if (getsockname(描述符之(套接字), reinterpret_cast<sockaddr*>(&地址), &长度) < 0) return 套接字结果(-errno, -1);
    if (地址.ss_family == AF_INET) return 套接字结果(0, ntohs(reinterpret_cast<sockaddr_in&>(地址).sin_port));
    if (地址.ss_family == AF_INET6) return 套接字结果(0, ntohs(reinterpret_cast<sockaddr_in6&>(地址).sin6_port));
    return 套接字结果(-EAFNOSUPPORT, -1);
}

棠符值 棠符_传输控制协议_设置无延迟(棠符值 套接字, 棠符值 开启) {
    棠符_断言种类(开启, 是(开启, 种类::爻) || 是(开启, 种类::空值));  // booleans of either descriptor
    int 值 = 爻之(开启) ? 1 : 0;
    if (setsockopt(描述符之(套接字), IPPROTO_TCP, TCP_NODELAY, &值, sizeof 值) < 0) return 结果(-errno, 空值);
    return 结果(0, 空值);
}

棠符值 棠符_传输控制协议_关闭写入(棠符值 套接字) {
    return 结果(shutdown(描述符之(套接字), SHUT_WR) < 0 ? -errno : 0, 空值);
}

// A failed close is not retried: the descriptor is released either way.
棠符值 棠符_传输控制协议_关闭(棠符值 套接字) { return 结果(close(描述符之(套接字)) < 0 ? -errno : 0, 空值); }

棠符值 棠符_传输控制协议_错误消息(棠符值 状态) {
    int64_t s = 整数之(状态);
    const char* 消息;
    if (在范围(s, -20100, -20100 + 200)) {
        消息 = gai_strerror(int(s + 20000));
    } else {
        uint64_t 错误号 = s < 0 ? 0 - uint64_t(s) : uint64_t(s);
        消息 = strerrordesc_np(错误号 >= 2147483648u ? EINVAL : int(错误号));
    }
    if (!消息) 消息 = "未知传输控制协议错误";
    return 新堆字节串(消息);
}

棠符值 棠符_异步_输入输出多路等待(棠符值 项目, 棠符值 超时毫秒) {
    int64_t 毫秒 = 整数之(超时毫秒), 数量 = 整数之(元组项(项目, 1));
    // A count beyond the slot block would read past it.
    if (!超时有效(毫秒) || !在范围(数量, 0, INT_MAX) || uint64_t(数量) > 计数之(元组项(项目, 0)))
        return 结果(-EINVAL, 新数组(0));
    pollfd* 表 = nullptr;
    if (数量 && !(表 = static_cast<pollfd*>(std::malloc(size_t(数量) * sizeof(pollfd)))))
        return 结果(-ENOMEM, 新数组(0));
    const 棠符值* 项 = 数量 ? 元组槽(元组项(项目, 0)) : nullptr;
    int64_t 状态 = 填等待表(项, uint64_t(数量), 表);
    if (!状态 && 轮询(表, nfds_t(数量), int(毫秒)) < 0) 状态 = -errno;
    棠符值 r = 状态 ? 结果(状态, 新数组(0)) : 结果(0, 就绪位数组(表, uint64_t(数量)));
    std::free(表);
    return r;
}
