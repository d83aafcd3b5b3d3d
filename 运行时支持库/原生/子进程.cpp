// Subprocess runs in four stream modes, and the executable-program lookup.
#include "运行时支持库/原生/子进程.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "运行时支持库/原生/代码层.h"

extern char** environ;

namespace {

// (n + 2) pointers must not overflow a size_t.
constexpr uint64_t 最大子进程参数数 = 2305843009213693949u;
constexpr size_t 读取片大小 = 16384;
// Not an error number (those are positive): a captured output beyond the text length limit.
constexpr int 输出超长 = -1;

enum class 流向 { 捕获, 静默, 传递, 继承 };

struct 子进程 {
    pid_t 进程号;
    int 输出读端, 错误读端;
};

// The child's argument vector: the program, the argument texts in order, the null entry.
// Each text goes to the child as its bytes before the first NUL.
char** 参数向量(棠符值 程序, 棠符值 参数数组) {
    棠符值 项 = 元组项(参数数组, 0);
    uint64_t n = uint64_t(整数之(元组项(参数数组, 1)));
    if (n > 最大子进程参数数) 报错并中止("子进程参数过多");
    if (n > 计数之(项)) 报错并中止("子进程参数数组不完整");
    auto** 表 = static_cast<char**>(std::malloc((n + 2) * sizeof(char*)));
    if (!表) 报错并中止("无法分配子进程参数数组");
    表[0] = 文本字节(程序);
    for (uint64_t i = 0; i < n; i++) 表[i + 1] = 文本字节(元组项(项, i));
    表[n + 1] = nullptr;
    return 表;
}

void 关闭管道(int 管道[2]) {
    for (int i = 0; i < 2; i++) {
        if (管道[i] >= 0) close(管道[i]);
        管道[i] = -1;
    }
}

// A descriptor that took the place of a closed standard stream would be closed or
// overwritten by the child's own stream set-up, so each pipe end is kept above them.
int 移出标准流(int& 端) {
    if (端 > 2) return 0;
    int 新端 = fcntl(端, F_DUPFD_CLOEXEC, 3);
    if (新端 < 0) return errno;
    close(端);
    端 = 新端;
    return 0;
}

int 设为非阻塞(int 端) {
    int 标志 = fcntl(端, F_GETFL);
    return 标志 < 0 || fcntl(端, F_SETFL, 标志 | O_NONBLOCK) < 0 ? errno : 0;
}

// Both ends close-on-exec, the read end non-blocking; on failure both ends are -1.
int 创建捕获管道(int 管道[2]) {
    管道[0] = 管道[1] = -1;
    int 错误 = pipe2(管道, O_CLOEXEC) < 0 ? errno : 0;
    if (!错误) 错误 = 移出标准流(管道[0]);
    if (!错误) 错误 = 移出标准流(管道[1]);
    if (!错误) 错误 = 设为非阻塞(管道[0]);
    if (错误) 关闭管道(管道);
    return 错误;
}

// The write end becomes the stream; the child keeps no other end of the pipe.
int 接到标准流(posix_spawn_file_actions_t* 动作, const int 管道[2], int 流) {
    int 错误 = posix_spawn_file_actions_adddup2(动作, 管道[1], 流);
    if (!错误) 错误 = posix_spawn_file_actions_addclose(动作, 管道[0]);
    if (!错误 && 管道[1] != 流) 错误 = posix_spawn_file_actions_addclose(动作, 管道[1]);
    return 错误;
}

int 安排标准流(posix_spawn_file_actions_t* 动作, 流向 方式, const int 输出管道[2], const int 错误管道[2]) {
    if (方式 == 流向::继承) return 0;
    int 错误 = posix_spawn_file_actions_addopen(动作, 0, "/dev/null", O_RDONLY, 0);
    if (错误 || 方式 == 流向::传递) return 错误;
    if (方式 == 流向::捕获) {
        错误 = 接到标准流(动作, 输出管道, 1);
        return 错误 ? 错误 : 接到标准流(动作, 错误管道, 2);
    }
    错误 = posix_spawn_file_actions_addopen(动作, 1, "/dev/null", O_WRONLY, 0);
    return 错误 ? 错误 : posix_spawn_file_actions_addopen(动作, 2, "/dev/null", O_WRONLY, 0);
}

// The runtime ignores SIGPIPE; the child gets the default back, so that it behaves as when
// started from a shell (a writer into a closed pipe ends quietly). No other attribute is set.
int 派生(pid_t* 进程号, const char* 程序, const posix_spawn_file_actions_t* 动作, char** 参数表) {
    posix_spawnattr_t 属性;
    sigset_t 恢复默认;
    sigemptyset(&恢复默认);
    sigaddset(&恢复默认, SIGPIPE);
    int 错误 = posix_spawnattr_init(&属性);
    if (错误) return 错误;
    错误 = posix_spawnattr_setsigdefault(&属性, &恢复默认);
    if (!错误) 错误 = posix_spawnattr_setflags(&属性, POSIX_SPAWN_SETSIGDEF);
    if (!错误) 错误 = posix_spawnp(进程号, 程序, 动作, &属性, 参数表, environ);
    posix_spawnattr_destroy(&属性);
    return 错误;
}

// Starts the child with its streams set up for the mode: 0 or an error number. In capture
// mode the parent keeps only the two read ends, and only when the child started.
int 派生进程(const char* 程序, char** 参数表, 流向 方式, 子进程& 子) {
    int 输出管道[2] = {-1, -1}, 错误管道[2] = {-1, -1};
    if (方式 == 流向::捕获) {
        if (int 错误 = 创建捕获管道(输出管道)) return 错误;
        if (int 错误 = 创建捕获管道(错误管道)) {
            关闭管道(输出管道);
            return 错误;
        }
    }
    posix_spawn_file_actions_t 动作;
    int 错误 = posix_spawn_file_actions_init(&动作);
    if (!错误) {
        错误 = 安排标准流(&动作, 方式, 输出管道, 错误管道);
        if (!错误) 错误 = 派生(&子.进程号, 程序, &动作, 参数表);
        posix_spawn_file_actions_destroy(&动作);
    }
    if (方式 == 流向::捕获) {
        close(输出管道[1]);
        close(错误管道[1]);
        if (错误) {
            close(输出管道[0]);
            close(错误管道[0]);
        } else {
            子.输出读端 = 输出管道[0];
            子.错误读端 = 错误管道[0];
        }
    }
    return 错误;
}

void 报告派生失败(棠符值 程序, int 错误) {
    std::fprintf(stderr, "派生子进程失败： %s: %s\n", 文本字节(程序), std::strerror(错误));
    std::fflush(stderr);
}

void 报告等待失败(int 错误) {
    if (!错误) return;
    std::fprintf(stderr, "等待子进程失败： %s\n", std::strerror(错误));
    std::fflush(stderr);
}

// 0 or the error number; interrupted waits are repeated.
int 等待子进程(pid_t 进程号, int& 状态) {
    while (waitpid(进程号, &状态, 0) < 0)
        if (errno != EINTR) return errno;
    return 0;
}

bool 正常退出且为零(int 状态) { return WIFEXITED(状态) && WEXITSTATUS(状态) == 0; }

int 解码退出状态(int 状态) {
    if (WIFEXITED(状态)) return WEXITSTATUS(状态);
    if (WIFSIGNALED(状态)) return 128 + WTERMSIG(状态);
    return 1;
}

// Runs the child to its end in a mode other than capture: the start error number (the
// child never started), else 0 with its wait status or the wait's error number.
struct 运行结果 {
    int 派生错误, 等待错误, 状态;
};
运行结果 运行(棠符值 程序, 棠符值 参数数组, 流向 方式) {
    char** 表 = 参数向量(程序, 参数数组);
    子进程 子{};
    运行结果 r{派生进程(文本字节(程序), 表, 方式, 子), 0, 0};
    std::free(表);
    if (r.派生错误) 报告派生失败(程序, r.派生错误);
    else r.等待错误 = 等待子进程(子.进程号, r.状态);
    return r;
}

输出缓冲 新输出缓冲() {
    auto* 数据 = static_cast<char*>(std::malloc(1));
    if (!数据) 报错并中止("无法分配子进程输出缓冲区");
    数据[0] = '\0';
    return {数据, 0, 1};
}

// Grows by doubling, so that output of any size is gathered in amortised linear time.
int 追加(输出缓冲& 缓冲, const char* 字节, size_t n) {
    if (n > 最大字节串长度 - 缓冲.长度) return 输出超长;
    uint64_t 容量 = 缓冲.容量;
    while (容量 < 缓冲.长度 + n + 1) 容量 *= 2;
    if (容量 != 缓冲.容量) {
        auto* 数据 = static_cast<char*>(std::realloc(缓冲.数据, 容量));
        if (!数据) return ENOMEM;
        缓冲.数据 = 数据;
        缓冲.容量 = 容量;
    }
    std::memcpy(缓冲.数据 + 缓冲.长度, 字节, n);
    缓冲.长度 += n;
    缓冲.数据[缓冲.长度] = '\0';
    return 0;
}

// Reads all the pipe holds now; end of input closes it and sets its descriptor to -1.
int 排空(pollfd& 端, 输出缓冲& 缓冲) {
    char 片[读取片大小];
    for (;;) {
        ssize_t n = read(端.fd, 片, sizeof 片);
        if (n > 0) {
            if (int 错误 = 追加(缓冲, 片, size_t(n))) return 错误;
        } else if (n == 0) {
            close(端.fd);
            端.fd = -1;
            return 0;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            return 0;
        } else if (errno != EINTR) {
            return errno;
        }
    }
}

// Drains whichever pipe is ready, standard output first in each pass, until both end, so
// the child can fill either pipe while the other is quiet.
int 收集输出(pollfd 端[2], 输出缓冲 缓冲[2]) {
    while (端[0].fd >= 0 || 端[1].fd >= 0) {
        if (poll(端, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        for (int i = 0; i < 2; i++) {
            if (端[i].revents & POLLNVAL) return EBADF;
            if (端[i].revents & (POLLIN | POLLERR | POLLHUP))
                if (int 错误 = 排空(端[i], 缓冲[i])) return 错误;
        }
    }
    return 0;
}

bool 可执行(const char* 路径) {
    struct stat 信息;
    return stat(路径, &信息) == 0 && S_ISREG(信息.st_mode) && access(路径, X_OK) == 0;
}

// Tests dir "/" name; when it qualifies, 结果 is (阳, that path).
bool 试候选(const char* 目录, size_t 目录长, const char* 名字, 棠符值& 结果) {
    size_t 名长 = std::strlen(名字);
    auto* 候选 = static_cast<char*>(std::malloc(目录长 + 1 + 名长 + 1));
    if (!候选) 报错并中止("查找可执行程序时无法分配内存");
    std::memcpy(候选, 目录, 目录长);
    候选[目录长] = '/';
    std::memcpy(候选 + 目录长 + 1, 名字, 名长 + 1);
    bool 可以 = 可执行(候选);
    if (可以) 结果 = 新元组(爻值(true), 新堆字节串(候选, 目录长 + 1 + 名长));
    std::free(候选);
    return 可以;
}

}  // namespace

捕获输出 运行子进程并捕获输出(棠符值 程序, 棠符值 参数数组) {
    char** 表 = 参数向量(程序, 参数数组);
    输出缓冲 缓冲[2] = {新输出缓冲(), 新输出缓冲()};
    子进程 子{};
    int 派生错误 = 派生进程(文本字节(程序), 表, 流向::捕获, 子);
    std::free(表);
    if (派生错误) {
        报告派生失败(程序, 派生错误);
        报错并中止("派生子进程失败");
    }
    pollfd 端[2] = {{子.输出读端, POLLIN, 0}, {子.错误读端, POLLIN, 0}};
    int 捕获错误 = 收集输出(端, 缓冲);
    // Closed before the wait, so that a child still writing after a failed capture ends.
    for (pollfd& p : 端)
        if (p.fd >= 0) close(p.fd);
    int 状态 = 0;
    int 等待错误 = 等待子进程(子.进程号, 状态);
    if (捕获错误 == 输出超长) 字节串长度超限();
    if (捕获错误 || 等待错误) {
        std::fprintf(stderr, "子进程输入输出失败： %s\n", std::strerror(捕获错误 ? 捕获错误 : 等待错误));
        报错并中止("子进程执行失败");
    }
    return {正常退出且为零(状态), 缓冲[0], 缓冲[1]};
}

uint64_t 捕获结果槽数(const 捕获输出& 输出) {
    return 3 + 文本块槽数(输出.标准输出.长度) + 文本块槽数(输出.标准错误.长度);
}

棠符值 捕获结果转棠符值(捕获输出& 输出) {
    棠符值 出 = 新堆字节串(输出.标准输出.数据, 输出.标准输出.长度);
    棠符值 错 = 新堆字节串(输出.标准错误.数据, 输出.标准错误.长度);
    std::free(输出.标准输出.数据);
    std::free(输出.标准错误.数据);
    输出.标准输出 = 输出.标准错误 = {nullptr, 0, 0};
    return 新元组(爻值(输出.成功), 出, 错);
}

棠符值 棠符_同步运行子进程并获取输出(棠符值 程序, 棠符值 参数数组) {
    捕获输出 输出 = 运行子进程并捕获输出(程序, 参数数组);
    return 捕获结果转棠符值(输出);
}

棠符值 棠符_同步运行子进程(棠符值 程序, 棠符值 参数数组) {
    运行结果 r = 运行(程序, 参数数组, 流向::静默);
    if (r.派生错误) return 爻值(false);
    报告等待失败(r.等待错误);
    return 爻值(!r.等待错误 && 正常退出且为零(r.状态));
}

棠符值 棠符_同步运行子进程并传递输出(棠符值 程序, 棠符值 参数数组) {
    运行结果 r = 运行(程序, 参数数组, 流向::传递);
    if (r.派生错误) return 整数值(r.派生错误);
    报告等待失败(r.等待错误);
    return 整数值(r.等待错误 ? r.等待错误 : 解码退出状态(r.状态));
}

棠符值 棠符_同步运行子进程并继承标准流(棠符值 程序, 棠符值 参数数组) {
    运行结果 r = 运行(程序, 参数数组, 流向::继承);
    if (r.派生错误) return 整数值(127);
    报告等待失败(r.等待错误);
    return 整数值(r.等待错误 ? 1 : 解码退出状态(r.状态));
}

棠符值 棠符_路径可执行(棠符值 路径) { return 爻值(可执行(文本字节(路径))); }

棠符值 棠符_查找可执行程序(棠符值 名字) {
    const char* 名 = 文本字节(名字);
    if (std::strchr(名, '/')) {
        if (!可执行(名)) return 未找到();
        return 新元组(爻值(true), 新堆字节串(名));
    }
    棠符值 结果;
    if (试候选(".", 1, 名, 结果)) return 结果;
    const char* 路径表 = std::getenv("PATH");
    if (!路径表) 路径表 = "/usr/local/bin:/usr/bin:/bin";
    for (const char* 项 = 路径表;; ) {
        const char* 尾 = strchrnul(项, ':');
        bool 找到 = 尾 == 项 ? 试候选(".", 1, 名, 结果) : 试候选(项, size_t(尾 - 项), 名, 结果);
        if (找到) return 结果;
        if (!*尾) return 未找到();
        项 = 尾 + 1;
    }
}
