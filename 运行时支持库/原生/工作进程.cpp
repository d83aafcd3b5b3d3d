// Worker processes: fork, the two pipes of each worker, framed messages, waiting and ending.
#include "运行时支持库/原生/工作进程.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <new>

#include "运行时支持库/原生/写出.h"
#include "运行时支持库/原生/启动.h"
#include "运行时支持库/原生/异常.h"

namespace {

// Forks workers and carries length-prefixed messages over two pipes per worker. The parent gathers
// a result piece by piece: the worker record keeps the count of bytes read, so a later call
// resumes where the last one stopped, and taking the finished message resets that count for the
// next. Outgoing messages interleave owned number bytes with borrowed texts.
uint64_t 读长度(const char* p) {
    uint64_t n = 0;
    for (uint64_t i = 0; i < 长度字节; i++) n |= uint64_t(uint8_t(p[i])) << (8 * i);
    return n;
}

void 写长度(char* p, uint64_t n) {
    for (uint64_t i = 0; i < 长度字节; i++) p[i] = char(n >> (8 * i));
}

bool 读完(int 端, char* 字节, uint64_t 长度) {
    while (长度 > 0) {
        ssize_t n = read(端, 字节, std::min<uint64_t>(长度, 1u << 30));
        if (n < 0 && errno == EINTR) continue;
        // End of input counts as failure even between messages, which is how a worker's job loop
        // learns that the jobs are over.
        if (n <= 0) return false;
        字节 += n;
        长度 -= uint64_t(n);
    }
    return true;
}

// The pipe's two ends, above the standard descriptors and closed on exec.
void 建管道(int 端[2]) {
    if (pipe2(端, O_CLOEXEC) != 0) 报错并中止("无法创建工作进程的管道");
}

// The child keeps its two ends as descriptors 3 and 4 and nothing else the parent had open:
// no other worker's pipe (whose end it would keep open), no output file, no lock.
void 只留自己的端(int 任务端, int 结果端) {
    int 空 = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (空 >= 0) {
        dup2(空, 1);
        dup2(空, 2);
    }
    // Both ends first move to 10 or above, because one may already sit on 3 or 4 and the first
    // dup2 would overwrite it. The final close_range drops these copies and the originals.
    int 任务 = fcntl(任务端, F_DUPFD, 10), 结果 = fcntl(结果端, F_DUPFD, 10);
    dup2(任务, 3);
    dup2(结果, 4);
    close_range(5, ~0u, 0);
}

}  // namespace

uint64_t 工作进程设置;

uint64_t 每工作进程内存() { return 工作进程自有内存 + 初始堆大小值 * sizeof(棠符值) * 2 * 4 / 3; }

uint64_t 工作进程数() {
    if (工作进程设置 != 0) return 工作进程设置;
    cpu_set_t 集;
    const uint64_t 处理器数 = sched_getaffinity(0, sizeof 集, &集) == 0 ? uint64_t(std::max(CPU_COUNT(&集), 1)) : 1;
    const uint64_t 内存可容 = 可用内存(uint64_t(棠符栈结束 - 棠符栈开始) * sizeof(棠符值)) / 每工作进程内存();
    // The result is at least 1 even when memory holds no worker; the processor count is kept at 1
    // or more so that the clamp's bounds stay in order.
    return std::clamp<uint64_t>(内存可容, 1, 处理器数);
}

工作进程 启动工作进程() {
    int 任务[2], 结果[2];
    建管道(任务);
    建管道(结果);
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t 父 = getpid();
    pid_t pid = fork();
    if (pid < 0) 报错并中止("无法启动工作进程");
    工作进程 进程;
    if (pid == 0) {
        // A worker outlives nothing: it ends when the parent does, however the parent ends.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died before prctl took effect, no death signal would come; the changed
        // parent number reveals that case.
        if (getppid() != 父) _exit(1);
        只留自己的端(任务[0], 结果[1]);
        进程.任务端 = 3;
        进程.结果端 = 4;
        return 进程;
    }
    close(任务[0]);
    close(结果[1]);
    fcntl(结果[0], F_SETFL, O_NONBLOCK);
    进程.进程号 = pid;
    进程.任务端 = 任务[1];
    进程.结果端 = 结果[0];
    return 进程;
}

bool 读取任务(int 端, std::string& 任务) {
    char 头[长度字节];
    if (!读完(端, 头, 长度字节) || 读长度(头) > 消息长度上限) return false;
    任务.resize(读长度(头));
    return 读完(端, 任务.data(), 任务.size());
}

读取结果 读取可得结果(工作进程& 进程) {
    for (;;) {
        // The length first, then the message straight into a block of that length.
        const bool 有长度 = 进程.已读 >= 长度字节;
        // The count covers length and body together: a 300-byte message is whole at 308, an empty
        // one at 8 without another read.
        if (有长度 && 进程.已读 == 长度字节 + 进程.收到.长度) return 读取结果::有消息;
        char* 处 = 有长度 ? 进程.收到.字节.get() + (进程.已读 - 长度字节) : 进程.长度头 + 进程.已读;
        uint64_t 要 = 有长度 ? 长度字节 + 进程.收到.长度 - 进程.已读 : 长度字节 - 进程.已读;
        ssize_t n = read(进程.结果端, 处, std::min<uint64_t>(要, 1u << 30));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return 读取结果::待续;
        if (n <= 0) return 读取结果::已结束;
        进程.已读 += uint64_t(n);
        if (!有长度 && 进程.已读 == 长度字节) {
            进程.收到.长度 = 读长度(进程.长度头);
            if (进程.收到.长度 > 消息长度上限) return 读取结果::已损坏;
            进程.收到.字节.reset(new (std::nothrow) char[进程.收到.长度]);
            if (!进程.收到.字节) return 读取结果::已损坏;
        }
    }
}

消息 取出消息(工作进程& 进程) {
    消息 m = std::move(进程.收到);
    // Moving empties the pointer but leaves the old length behind, so the record is reset
    // explicitly.
    进程.收到 = {};
    进程.已读 = 0;
    return m;
}

void 等待工作进程(const std::vector<int>& 结果端们) {
    std::vector<pollfd> 等;
    for (int 端 : 结果端们) 等.push_back({端, POLLIN, 0});
    while (poll(等.data(), 等.size(), -1) < 0 && errno == EINTR) {
    }
}

int 结束工作进程(工作进程& 进程, bool 强制) {
    if (强制) kill(进程.进程号, SIGKILL);
    // Closing the job end before waiting lets an unforced worker see end of input and finish.
    close(进程.任务端);
    close(进程.结果端);
    int 状态 = 0;
    while (waitpid(进程.进程号, &状态, 0) < 0 && errno == EINTR) {
    }
    进程 = {};
    return WIFSIGNALED(状态) ? 128 + WTERMSIG(状态) : WEXITSTATUS(状态);
}

void 消息写::数(uint64_t 值) {
    char b[长度字节];
    写长度(b, 值);
    字节.append(b, 长度字节);
    长度 += 长度字节;
}

// Each earlier run ends with the length of its text. Number, "abc", number gives a 16-byte run,
// the text and 8 bytes: length 27.
void 消息写::文(std::string_view 文本) {
    数(文本.size());
    先前.push_back(std::move(字节));
    字节.clear();
    引用.push_back(文本);
    长度 += 文本.size();
}

bool 消息写::发送(int 端) {
    char 头[长度字节];
    写长度(头, 长度);
    if (!写完(端, 头, 长度字节)) return false;
    for (size_t i = 0; i < 先前.size(); i++)
        if (!写完(端, 先前[i].data(), 先前[i].size()) || !写完(端, 引用[i].data(), 引用[i].size())) return false;
    return 写完(端, 字节.data(), 字节.size());
}

uint64_t 消息读::数() {
    if (余.size() < 长度字节) {
        损坏 = true;
        // Dropping the rest makes every later field fail too, instead of reading from a wrong
        // position.
        余 = {};
        return 0;
    }
    uint64_t n = 读长度(余.data());
    余.remove_prefix(长度字节);
    return n;
}

std::string_view 消息读::文() {
    uint64_t n = 数();
    if (n > 余.size()) {
        损坏 = true;
        余 = {};
        return {};
    }
    std::string_view t = 余.substr(0, n);
    余.remove_prefix(n);
    return t;
}
