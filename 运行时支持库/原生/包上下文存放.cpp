// The package-context store under ".qzbuild/棠构上下文" in the current folder.
//
// One protocol for every store: under the exclusive lock on 锁, the copies 1.上下文,
// 2.上下文, … are compared with the text up to the first missing number, and a text found
// nowhere becomes the copy under that number. Processes that all follow it never give one
// number to two texts nor store one text twice. Copies are never changed or removed.
//
// Nothing is reached through the path twice: both folders are opened without following a
// link and must belong to this user, and no one else may write in the context folder, so no
// one can plant, change or swap a copy; the lock and the copies are opened relative to that
// folder. A new copy is written whole to a temporary file (写出.h), flushed to disk and only
// then moved under its number without replacing anything, and the folder flushed after the
// move, so a crash never leaves a partial copy under a number. A temporary file that a killed
// store left goes at the next new copy. The path handed back must name the very file that
// matched or was written.
#include "运行时支持库/原生/包上下文存放.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "运行时支持库/原生/写出.h"
#include "运行时支持库/原生/异常.h"

namespace {

// The longest name, ".qzbuild/棠构上下文/" and twenty digits and ".上下文", is 55 bytes.
constexpr size_t 名字缓冲大小 = 160;
constexpr size_t 读取块大小 = 4096;

[[noreturn]] void 关闭锁后中止(int 锁, const char* 消息) {
    close(锁);
    报错并中止(消息);
}

[[noreturn]] void 丢弃新副本后中止(替换文件& 新副本, int 锁, const char* 消息) {
    放弃替换(新副本);
    关闭锁后中止(锁, 消息);
}

// A folder of the store, made when missing and opened without following a link: a folder of
// this user's, in which, when 私有, no one else may write.
int 打开存放文件夹(int 上级, const char* 名, bool 私有) {
    if (mkdirat(上级, 名, 0700) != 0 && errno != EEXIST) 报错并中止("无法创建包上下文目录");
    int 目录 = openat(上级, 名, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat 状态;
    if (目录 < 0 || fstat(目录, &状态) != 0 || !S_ISDIR(状态.st_mode) || 状态.st_uid != geteuid() ||
        (私有 && (状态.st_mode & (S_IWGRP | S_IWOTH)) != 0))
        报错并中止("包上下文目录不是普通目录");
    return 目录;
}

// The lock file, locked; the wait lasts as long as another store holds it.
int 取得锁(int 目录) {
    int 锁 = openat(目录, "锁", O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (锁 < 0) 报错并中止("无法打开包上下文锁");
    while (flock(锁, LOCK_EX) != 0)
        if (errno != EINTR) 关闭锁后中止(锁, "无法取得包上下文锁");
    return 锁;
}

// Whether the open candidate is a regular file holding exactly the text's bytes; 状态 tells
// which file it is.
bool 内容相同(int 副本, const char* 字节, uint64_t 长度, struct stat& 状态) {
    if (fstat(副本, &状态) != 0 || !S_ISREG(状态.st_mode) || uint64_t(状态.st_size) != 长度) return false;
    char 块[读取块大小];
    for (uint64_t 已比 = 0; 已比 < 长度;) {
        ssize_t n = read(副本, 块, sizeof 块);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || uint64_t(n) > 长度 - 已比 || std::memcmp(块, 字节 + 已比, size_t(n)) != 0) return false;
        已比 += uint64_t(n);
    }
    return true;
}

// Under the lock: the copy under 名, written whole to a temporary file (what crashed stores
// left is removed before), flushed and moved; 状态 tells which file it is.
void 写入新副本(int 目录, int 锁, const char* 名, const char* 字节, uint64_t 长度, struct stat& 状态) {
    清理临时文件(目录);
    替换文件 新副本;
    新副本.夹 = 目录;
    新副本.名 = 名;
    if (!创建临时文件(新副本, O_WRONLY, 0600)) 关闭锁后中止(锁, "无法创建包上下文");
    if (!写完(新副本.描述符, 字节, 长度) || fstat(新副本.描述符, &状态) != 0)
        丢弃新副本后中止(新副本, 锁, "无法写入包上下文");
    switch (完成替换(新副本, {.同步 = true, .覆盖 = false})) {
        case 替换结果::已完成: return;
        case 替换结果::写入失败: 丢弃新副本后中止(新副本, 锁, "无法写入包上下文");
        case 替换结果::保存失败: 丢弃新副本后中止(新副本, 锁, "无法保存包上下文");
    }
}

// The canonical path of copy N, which must be the file that 副本 describes.
棠符值 定位副本(unsigned long long N, const struct stat& 副本) {
    char 相对[名字缓冲大小];
    std::snprintf(相对, sizeof 相对, ".qzbuild/棠构上下文/%llu.上下文", N);
    char* 绝对 = realpath(相对, nullptr);
    struct stat 状态;
    if (!绝对 || stat(绝对, &状态) != 0 || 状态.st_dev != 副本.st_dev || 状态.st_ino != 副本.st_ino) {
        std::free(绝对);
        报错并中止("无法定位包上下文");
    }
    棠符值 结果 = 复制字符串为棠符值(std::strlen(绝对) + 1, 绝对);
    std::free(绝对);
    return 结果;
}

}  // namespace

棠符值 棠符_存放包上下文(棠符值 上下文文本) {
    const char* 字节 = 文本字节(上下文文本);
    uint64_t 长度 = 文本长度(上下文文本);
    int 存放 = 打开存放文件夹(AT_FDCWD, ".qzbuild", false);
    int 目录 = 打开存放文件夹(存放, "棠构上下文", true);
    close(存放);
    int 锁 = 取得锁(目录);
    struct stat 副本;
    unsigned long long N = 1;
    for (;; N++) {
        char 名[名字缓冲大小];
        std::snprintf(名, sizeof 名, "%llu.上下文", N);
        // Not blocking: a pipe under a number is no match rather than a wait with the lock held.
        int 候选 = openat(目录, 名, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (候选 < 0) {
            if (errno != ENOENT) 关闭锁后中止(锁, "无法读取包上下文");
            写入新副本(目录, 锁, 名, 字节, 长度, 副本);
            break;
        }
        bool 相同 = 内容相同(候选, 字节, 长度, 副本);
        close(候选);
        if (相同) break;
    }
    close(锁);  // releases the lock
    close(目录);
    return 定位副本(N, 副本);
}
