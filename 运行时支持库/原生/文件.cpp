// File and folder primitives: whole-file reads and writes, folder listing, path tests; the
// output files of the site build.
#include "运行时支持库/原生/文件.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "运行时支持库/原生/代码层.h"
#include "运行时支持库/原生/文本.h"

namespace {

// The two-line stop: the path line (its format ends in a line feed), then the message.
// The path as standard error shows text that may come from a source tree.
[[noreturn]] void 路径报错并中止(const char* 格式, const char* 路径, const char* 消息) {
    std::fprintf(stderr, 格式, 可见文字(路径).c_str());
    报错并中止(消息);
}

[[noreturn]] void 关闭后中止(std::FILE* 文件, const char* 消息) {
    std::fclose(文件);
    报错并中止(消息);
}

// Opens a file for a whole read, or gives null. A folder counts as a failed open: on this
// platform it opens, and its end position says nothing about a size that could be read.
std::FILE* 试打开读取(const char* 路径) {
    std::FILE* 文件 = std::fopen(路径, "rbe");
    struct stat 状态;
    if (文件 && fstat(fileno(文件), &状态) == 0 && S_ISDIR(状态.st_mode)) {
        std::fclose(文件);
        文件 = nullptr;
    }
    return 文件;
}

std::FILE* 打开读取(const char* 路径, const char* 消息) {
    std::FILE* 文件 = 试打开读取(路径);
    if (!文件) 路径报错并中止("无法打开文件：%s\n", 路径, 消息);
    return 文件;
}

// The messages of one write primitive; a null path line means none is printed.
struct 写入消息 {
    const char* 复制失败;
    const char* 失败;
    const char* 关闭失败行;
    const char* 关闭失败;
};

constexpr 写入消息 文本写入消息{"写入文件失败", "写入文件失败", "无法写入文件：%s\n", "写入文件失败"};
constexpr 写入消息 字节串写入消息{"写入文件字节串时无法复制文件名", "写入文件字节串失败", nullptr, "关闭已写入文件失败"};

void 创建上级文件夹(const char* 路径, const 写入消息& 消息) {
    char* 副本 = strdup(路径);
    if (!副本) 报错并中止(消息.复制失败);
    char* 末斜杠 = std::strrchr(副本, '/');
    if (末斜杠) {
        *末斜杠 = '\0';
        if (递归创建文件夹(副本) != 0) 路径报错并中止("无法递归创建文件夹：%s\n", 路径, "创建文件夹失败");
    }
    std::free(副本);
}

// Writes every byte of the text, NUL bytes included, into the open file and closes it. A
// failed write or close stops the run: the file would not hold what was asked.
void 写满并关闭(std::FILE* 文件, const char* 路径, 棠符值 内容, const 写入消息& 消息) {
    const char* 字节 = 文本字节(内容);
    uint64_t 长度 = 文本长度(内容);
    for (uint64_t 已写 = 0; 已写 < 长度;) {
        size_t n = std::fwrite(字节 + 已写, 1, 长度 - 已写, 文件);
        if (n == 0) {
            std::fclose(文件);
            路径报错并中止("无法写入文件：%s\n", 路径, 消息.失败);
        }
        已写 += n;
    }
    if (std::fclose(文件) != 0) {
        if (消息.关闭失败行) std::fprintf(stderr, 消息.关闭失败行, 路径);
        报错并中止(消息.关闭失败);
    }
}

// Replaces the file by the text, creating missing parent folders.
void 写入全部(棠符值 路径值, 棠符值 内容, const 写入消息& 消息) {
    const char* 路径 = 棠符值转字符串(路径值);
    创建上级文件夹(路径, 消息);
    std::FILE* 文件 = std::fopen(路径, "wbe");
    if (!文件) 路径报错并中止("无法打开文件：%s\n", 路径, 消息.失败);
    写满并关闭(文件, 路径, 内容, 消息);
}

constexpr uint64_t 最大条目数 = 0xFFFFFFFFu;
constexpr uint64_t 初始条目数 = 32;

[[noreturn]] void 关闭文件夹后中止(DIR* 文件夹, const char* 消息) {
    closedir(文件夹);
    报错并中止(消息);
}

// Appends one name with its NUL: the table of starts doubles from 32 entries up to the
// largest tuple count, the bytes double as they need.
void 加入条目(文件夹条目& 条目, DIR* 文件夹, const char* 名字) {
    if (条目.数量 == 条目.容量) {
        if (条目.容量 == 最大条目数) 关闭文件夹后中止(文件夹, "目录条目过多");
        uint64_t 新容量 = 条目.容量 > 最大条目数 / 2 ? 最大条目数 : 2 * 条目.容量;
        auto* 新起点 = static_cast<uint64_t*>(std::realloc(条目.起点, 新容量 * sizeof(uint64_t)));
        if (!新起点) 关闭文件夹后中止(文件夹, "无法扩展目录条目");
        条目.起点 = 新起点;
        条目.容量 = 新容量;
    }
    size_t 长 = std::strlen(名字) + 1;
    while (条目.字节容量 - 条目.字节数 < 长) {
        auto* 新名字 = static_cast<char*>(std::realloc(条目.名字, 2 * 条目.字节容量));
        if (!新名字) 关闭文件夹后中止(文件夹, "无法扩展目录条目");
        条目.名字 = 新名字;
        条目.字节容量 *= 2;
    }
    条目.起点[条目.数量++] = 条目.字节数;
    std::memcpy(条目.名字 + 条目.字节数, 名字, 长);
    条目.字节数 += 长;
}

uint64_t 条目长度(const 文件夹条目& 条目, uint64_t i) {
    uint64_t 止 = i + 1 < 条目.数量 ? 条目.起点[i + 1] : 条目.字节数;
    return 止 - 条目.起点[i] - 1;
}

bool 查看(棠符值 路径, struct stat& 状态) { return stat(棠符值转字符串(路径), &状态) == 0; }

// stat of the path, or the two-line stop.
struct stat 查看或中止(棠符值 路径, const char* 路径行, const char* 消息) {
    struct stat 状态;
    if (!查看(路径, 状态)) 路径报错并中止(路径行, 棠符值转字符串(路径), 消息);
    return 状态;
}

// One level: an existing folder is accepted, anything else in the way is not a folder.
int 创建一层文件夹(const char* 路径) {
    if (mkdir(路径, 0777) == 0) return 0;
    if (errno != EEXIST) return -1;
    struct stat 状态;
    if (stat(路径, &状态) == 0 && S_ISDIR(状态.st_mode)) return 0;
    errno = ENOTDIR;
    return -1;
}

}  // namespace

// ---- Output files ------------------------------------------------------------------------
//
// A file of the output folder is replaced whole through a temporary file in its own folder
// (写出.h), with no flush: the replace is atomic against the process dying, not the machine.

namespace {

[[noreturn]] void 链接报错并中止(const std::string& 路径) {
    路径报错并中止("输出路径是符号链接：%s\n", 路径.c_str(), 文本写入消息.失败);
}

[[noreturn]] void 无法创建文件夹(const std::string& 路径) {
    路径报错并中止("无法递归创建文件夹：%s\n", 路径.c_str(), "创建文件夹失败");
}

// Opens the folder 名 inside the folder 夹, made first when missing, refusing a link in its
// place; 已走 is the path up to and including 名, for the message.
int 打开下层文件夹(int 夹, const std::string& 名, const std::string& 已走, const std::string& 路径) {
    if (名 != "..") mkdirat(夹, 名.c_str(), 0777);  // what is in the way shows at the open
    int 下 = openat(夹, 名.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (下 >= 0) return 下;
    struct stat 状态;
    if (fstatat(夹, 名.c_str(), &状态, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(状态.st_mode)) 链接报错并中止(已走);
    无法创建文件夹(路径);
}

void 关闭文件夹描述符(int 夹) {
    if (夹 != AT_FDCWD) close(夹);
}

// Every output folder this process writes into stays locked until it exits, so a second
// build into the same folder waits for the first to end instead of mixing files with it.
// The lock is on the folder itself: nothing is added to it. A file system without locks
// leaves the folder unlocked. Whether this process holds the lock.
bool 锁定输出文件夹(int 夹) {
    struct 已锁 {
        dev_t 设备;
        ino_t 节点;
        bool 锁住;
    };
    static std::vector<已锁> 已锁们;
    struct stat 状态;
    if (fstat(夹, &状态) != 0) return false;
    for (const 已锁& l : 已锁们)
        if (l.设备 == 状态.st_dev && l.节点 == 状态.st_ino) return l.锁住;
    int 锁 = fcntl(夹, F_DUPFD_CLOEXEC, 3);
    if (锁 < 0) return false;
    int 结果;
    while ((结果 = flock(锁, LOCK_EX)) != 0 && errno == EINTR) {
    }
    已锁们.push_back({状态.st_dev, 状态.st_ino, 结果 == 0});
    return 结果 == 0;
}

// The output root, made when missing and followed when it is a link (it is the caller's
// choice, named relatively or absolutely alike), locked for the rest of the run.
int 打开输出根(const std::string& 根, const std::string& 路径) {
    if (根.empty()) return AT_FDCWD;
    if (递归创建文件夹(根.c_str()) != 0) 无法创建文件夹(路径);
    int 夹 = open(根.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (夹 < 0) 无法创建文件夹(路径);
    锁定输出文件夹(夹);
    return 夹;
}

// The names of a path one after another, passing over "." and the empty ones between
// separators as the system does; 位置 is just after the last name given.
struct 路径名序 {
    std::string_view 路径;
    size_t 位置 = 0;

    // The next name; the empty one at the end.
    std::string_view 下个() {
        for (;;) {
            size_t 起 = 路径.find_first_not_of('/', 位置);
            if (起 == std::string_view::npos) return {};
            位置 = std::min(路径.find('/', 起), 路径.size());
            std::string_view 名 = 路径.substr(起, 位置 - 起);
            if (名 != ".") return 名;
        }
    }
};

// Where the names below the output root begin in the path: just after the root's last name,
// when the root's names begin the path's names and both are absolute or both relative (so
// "out" leads "out//x" but not "outer/x"); else npos.
size_t 根下起点(std::string_view 根, std::string_view 路径) {
    if (根.empty() || 根.starts_with('/') != 路径.starts_with('/')) return std::string_view::npos;
    路径名序 根名{根}, 路名{路径};
    for (std::string_view 名 = 根名.下个(); !名.empty(); 名 = 根名.下个())
        if (路名.下个() != 名) return std::string_view::npos;
    return 路名.位置;
}

// Where a path outside the output root is walked from: the root folder or the current one.
int 打开路径起点(const std::string& 路径) {
    if (!路径.starts_with('/')) return AT_FDCWD;
    int 夹 = open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (夹 < 0) 无法创建文件夹(路径);
    return 夹;
}

}  // namespace

void 清理输出文件夹(const std::string& 根) {
    if (根.empty()) return;
    // A missing folder has nothing to clean; the first file written makes and locks it.
    int 夹 = open(根.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (夹 < 0) return;
    if (锁定输出文件夹(夹)) 清理临时文件(夹);
    close(夹);
}

void 丢弃输出(输出文件& 文件) {
    放弃替换(文件);
    关闭文件夹描述符(文件.夹);
    文件.夹 = AT_FDCWD;
}

namespace {

[[noreturn]] void 输出失败(输出文件& 文件, const char* 路径行) {
    丢弃输出(文件);
    路径报错并中止(路径行, 文件.路径.c_str(), 文本写入消息.失败);
}

}  // namespace

bool 打开输出文件除非名过长(输出文件& 文件, const std::string& 根, const std::string& 路径) {
    // Below the root, and from the first step on when the path does not lie under it, every
    // step is opened without following a link.
    const size_t 根下 = 根下起点(根, 路径);
    const bool 在根下 = 根下 != std::string_view::npos;
    文件 = {};
    文件.路径 = 路径;
    文件.夹 = 在根下 ? 打开输出根(根, 路径) : 打开路径起点(路径);
    size_t 起 = 在根下 ? 根下 : 0;
    size_t 名起 = 路径.rfind('/');
    名起 = 名起 == std::string::npos || 名起 < 起 ? 起 : 名起 + 1;
    for (size_t i = 起; i < 名起;) {
        size_t 止 = std::min(路径.find('/', i), 名起);
        std::string 名 = 路径.substr(i, 止 - i);
        if (!名.empty() && 名 != ".") {
            int 下 = 打开下层文件夹(文件.夹, 名, 路径.substr(0, 止), 路径);
            关闭文件夹描述符(文件.夹);
            文件.夹 = 下;
        }
        i = 止 + 1;
    }
    文件.名 = 路径.substr(名起);
    struct stat 状态;
    const bool 在 = fstatat(文件.夹, 文件.名.c_str(), &状态, AT_SYMLINK_NOFOLLOW) == 0;
    const bool 名过长 = !在 && errno == ENAMETOOLONG, 是链接 = 在 && S_ISLNK(状态.st_mode);
    if (名过长 || 是链接) {
        关闭文件夹描述符(文件.夹);
        文件.夹 = AT_FDCWD;
    }
    if (是链接) 链接报错并中止(路径);
    if (名过长) return false;
    if (!创建临时文件(文件, O_WRONLY, 0666)) 输出失败(文件, "无法打开文件：%s\n");
    return true;
}

输出文件 打开输出文件(const std::string& 根, const std::string& 路径) {
    输出文件 文件;
    if (!打开输出文件除非名过长(文件, 根, 路径)) 路径报错并中止("无法打开文件：%s\n", 路径.c_str(), 文本写入消息.失败);
    return 文件;
}

void 写入输出(输出文件& 文件, const char* 字节, uint64_t 长度) {
    if (!写完(文件.描述符, 字节, 长度)) 输出失败(文件, "无法写入文件：%s\n");
}

// The copy through a buffer, where the file system cannot copy between the two files itself.
void 读出复制入输出(输出文件& 文件, int 来源, uint64_t 位置, uint64_t 长度) {
    static char 块[1 << 16];
    while (长度 > 0) {
        ssize_t n = pread(来源, 块, std::min<uint64_t>(长度, sizeof 块), off_t(位置));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) 输出失败(文件, "无法写入文件：%s\n");
        写入输出(文件, 块, uint64_t(n));
        位置 += uint64_t(n);
        长度 -= uint64_t(n);
    }
}

void 复制入输出(输出文件& 文件, int 来源, uint64_t 长度) {
    loff_t 位置 = 0;
    while (长度 > 0) {
        ssize_t n = copy_file_range(来源, &位置, 文件.描述符, nullptr, 长度, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP))
            return 读出复制入输出(文件, 来源, uint64_t(位置), 长度);
        if (n <= 0) 输出失败(文件, "无法写入文件：%s\n");
        长度 -= uint64_t(n);
    }
}

void 完成输出(输出文件& 文件) {
    if (完成替换(文件, {.同步 = false, .覆盖 = true}) != 替换结果::已完成) 输出失败(文件, "无法写入文件：%s\n");
    关闭文件夹描述符(文件.夹);
    文件.夹 = AT_FDCWD;
}

void 追加暂存(int 暂存, const char* 字节, uint64_t 长度, const std::string& 路径) {
    if (!写完(暂存, 字节, 长度)) 路径报错并中止("无法写入文件：%s\n", 路径.c_str(), 文本写入消息.失败);
}

void 确认可读取(const char* 路径, const char* 说明) {
    std::FILE* 文件 = 试打开读取(路径);
    if (文件) {
        std::fclose(文件);
        return;
    }
    std::fprintf(stderr, "无法打开文件：%s\n读取文件失败\n", 可见文字(路径).c_str());
    报错并中止(说明);
}

int 查看条目(const char* 路径, struct stat& 状态) { return stat(路径, &状态) == 0 ? 0 : errno; }

bool 已不在(int 错误号) { return 错误号 == ENOENT || 错误号 == ELOOP || 错误号 == ENOTDIR; }

void 条目查看失败(const char* 路径) { 路径报错并中止("无法读取路径状态：%s\n", 路径, "判断路径是否为文件夹失败"); }

bool 链向目录外(const char* 路径, std::string_view 真实目录) {
    struct stat 状态;
    if (lstat(路径, &状态) != 0 || !S_ISLNK(状态.st_mode)) return false;
    char* 真实 = realpath(路径, nullptr);
    if (!真实) return false;
    std::string_view 目标 = 真实;
    bool 在内 = 目标.starts_with(真实目录) &&
                (目标.size() == 真实目录.size() || 真实目录.ends_with('/') || 目标[真实目录.size()] == '/');
    std::free(真实);
    return !在内;
}

int 打开暂存文件(const std::string& 根) {
    const std::string 路径 = 根.empty() ? "暂存" : 根 + "/暂存";
    替换文件 暂存;
    暂存.夹 = 打开输出根(根, 路径);
    if (!创建临时文件(暂存, O_RDWR, 0666)) 路径报错并中止("无法打开文件：%s\n", 路径.c_str(), 文本写入消息.失败);
    // A named one goes at once: it only has to live as long as its descriptor.
    const int 描述符 = std::exchange(暂存.描述符, -1);
    放弃替换(暂存);
    关闭文件夹描述符(暂存.夹);
    return 描述符;
}

int 递归创建文件夹(const char* 路径) {
    char* 副本 = strdup(路径);
    if (!副本) return -1;
    size_t 长度 = std::strlen(副本);
    int 结果 = 0;
    // From the second byte: a leading "/" names the root, which is never created.
    for (size_t i = 1; 结果 == 0 && i <= 长度; i++) {
        if (副本[i] != '/' && 副本[i] != '\0') continue;
        char 原字节 = 副本[i];
        副本[i] = '\0';
        结果 = 创建一层文件夹(副本);
        副本[i] = 原字节;
    }
    int 错误号 = errno;
    std::free(副本);
    errno = 错误号;
    return 结果;
}

uint64_t 读取文件所需槽数(棠符值 路径) {
    struct stat 状态;
    if (!查看(路径, 状态) || !S_ISREG(状态.st_mode) || uint64_t(状态.st_size) > 最大字节串长度)
        return 文本块槽数(0);
    return 文本块槽数(uint64_t(状态.st_size));
}

棠符值 棠符_同步读取文件(棠符值 路径值) {
    std::FILE* 文件 = 打开读取(棠符值转字符串(路径值), "读取文件失败");
    if (std::fseek(文件, 0, SEEK_END) != 0) 关闭后中止(文件, "读取文件失败");
    long 大小 = std::ftell(文件);
    if (大小 < 0) 关闭后中止(文件, "读取文件失败");
    // Checked before the buffer: a longer result could never become a text.
    if (uint64_t(大小) > 最大字节串长度) 字节串长度超限();
    std::rewind(文件);
    char* 缓冲 = static_cast<char*>(std::malloc(size_t(大小) + 1));
    if (!缓冲) 关闭后中止(文件, "读取文件时无法分配内存");
    // A file that shrank since its size was taken gives what is left.
    size_t 长度 = std::fread(缓冲, 1, size_t(大小), 文件);
    if (std::ferror(文件)) 关闭后中止(文件, "读取文件失败");
    std::fclose(文件);
    棠符值 文本 = 新堆字节串(缓冲, 长度);
    std::free(缓冲);
    return 文本;
}

棠符值 棠符_同步读取文件字节串(棠符值 路径值) {
    std::FILE* 文件 = 打开读取(棠符值转字符串(路径值), "读取文件字节串失败");
    if (std::fseek(文件, 0, SEEK_END) != 0) 关闭后中止(文件, "读取文件字节串时无法确定文件大小");
    long 位置 = std::ftell(文件);
    if (位置 < 0 || uint64_t(位置) > 0xFFFFFFFFu) 关闭后中止(文件, "文件过大，无法读入字节串");
    if (std::fseek(文件, 0, SEEK_SET) != 0) 关闭后中止(文件, "读取文件字节串时无法回到文件开头");
    uint64_t 大小 = uint64_t(位置);
    棠符值 字节串 = 预留堆字节串(大小);
    char* 字节 = 文本字节(字节串);
    for (uint64_t 已读 = 0; 已读 < 大小;) {
        size_t n = std::fread(字节 + 已读, 1, 大小 - 已读, 文件);
        if (n == 0) 关闭后中止(文件, "读取文件字节串时未能读完整个文件");
        已读 += n;
    }
    if (std::fclose(文件) != 0) 报错并中止("关闭已读取文件失败");
    return 字节串;
}

棠符值 棠符_同步写入文件(棠符值 路径, 棠符值 文本) {
    写入全部(路径, 文本, 文本写入消息);
    return 空值;
}

棠符值 棠符_同步写入文件字节串(棠符值 路径, 棠符值 字节串) {
    写入全部(路径, 字节串, 字节串写入消息);
    return 空值;
}

棠符值 棠符_同步写入文件不经链接(棠符值 根值, 棠符值 路径值, 棠符值 内容) {
    输出文件 文件 = 打开输出文件(棠符值转字符串(根值), 棠符值转字符串(路径值));
    写入输出(文件, 文本字节(内容), 文本长度(内容));
    完成输出(文件);
    return 空值;
}

棠符值 棠符_同步删除文件(棠符值 路径值) {
    const char* 路径 = 棠符值转字符串(路径值);
    if (std::remove(路径) != 0) 路径报错并中止("无法删除文件：%s\n", 路径, "删除文件失败");
    return 空值;
}

int 读取文件夹条目或错误(const char* 路径, 文件夹条目& 条目) {
    DIR* 文件夹 = opendir(路径);
    if (!文件夹) return errno;
    条目 = {static_cast<char*>(std::malloc(初始条目数 * 16)), static_cast<uint64_t*>(std::malloc(初始条目数 * sizeof(uint64_t))),
            0, 初始条目数, 0, 初始条目数 * 16};
    if (!条目.名字 || !条目.起点) 关闭文件夹后中止(文件夹, "无法分配目录条目");
    for (;;) {
        errno = 0;
        dirent* 项 = readdir(文件夹);
        if (!项) break;
        加入条目(条目, 文件夹, 项->d_name);
    }
    if (errno != 0) 关闭文件夹后中止(文件夹, "读取目录条目失败");
    closedir(文件夹);
    return 0;
}

void 文件夹打开失败(const char* 路径) { 路径报错并中止("无法打开文件夹：%s\n", 路径, "无法读取文件夹"); }

文件夹条目 读取文件夹条目(棠符值 路径值) {
    const char* 路径 = 棠符值转字符串(路径值);
    文件夹条目 条目;
    if (读取文件夹条目或错误(路径, 条目) != 0) 文件夹打开失败(路径);
    return 条目;
}

uint64_t 文件夹条目槽数(const 文件夹条目& 条目) {
    uint64_t 槽数 = 2 + 条目.数量;
    for (uint64_t i = 0; i < 条目.数量; i++) 槽数 += 文本块槽数(条目长度(条目, i));
    return 槽数;
}

棠符值 文件夹条目转棠符值(文件夹条目& 条目) {
    棠符值* 槽;
    棠符值 数组 = 新数组(条目.数量, &槽);
    for (uint64_t i = 0; i < 条目.数量; i++) 槽[i] = 新堆字节串(条目.名字 + 条目.起点[i], 条目长度(条目, i));
    std::free(条目.名字);
    std::free(条目.起点);
    条目 = {};
    return 数组;
}

棠符值 棠符_同步列出文件夹(棠符值 路径) {
    文件夹条目 条目 = 读取文件夹条目(路径);
    return 文件夹条目转棠符值(条目);
}

棠符值 棠符_路径是文件夹(棠符值 路径) {
    return 爻值(S_ISDIR(查看或中止(路径, "无法读取路径状态：%s\n", "判断路径是否为文件夹失败").st_mode));
}

棠符值 棠符_路径是普通文件(棠符值 路径) {
    return 爻值(S_ISREG(查看或中止(路径, "无法读取路径状态：%s\n", "判断路径是否为普通文件失败").st_mode));
}

棠符值 棠符_路径存在(棠符值 路径) {
    struct stat 状态;
    return 爻值(查看(路径, 状态));
}

棠符值 棠符_路径为符号链接(棠符值 路径) {
    struct stat 状态;
    if (lstat(棠符值转字符串(路径), &状态) == 0) return 爻值(S_ISLNK(状态.st_mode));
    if (errno == ENOENT) return 爻值(false);
    报错并中止("无法检查路径的符号链接状态");
}

棠符值 棠符_文件夹标识(棠符值 路径) {
    struct stat 状态 = 查看或中止(路径, "无法读取路径状态：%s\n", "判断路径是否为文件夹失败");
    return 新元组(整数值(int64_t(状态.st_dev)), 整数值(int64_t(状态.st_ino)));
}

棠符值 棠符_获取文件修改时间(棠符值 路径) {
    return 整数值(int64_t(查看或中止(路径, "无法读取文件状态：%s\n", "获取文件修改时间失败").st_mtim.tv_sec));
}

棠符值 棠符_获取当前工作目录() {
    constexpr size_t 缓冲大小 = 1024;
    char* 缓冲 = static_cast<char*>(std::malloc(缓冲大小));
    if (!缓冲) 报错并中止("无法为当前工作目录分配路径缓冲区");
    if (!getcwd(缓冲, 缓冲大小)) 报错并中止("无法获取当前工作目录");
    棠符值 目录 = 新堆字节串(缓冲);
    std::free(缓冲);
    return 目录;
}

棠符值 棠符_切换当前工作目录(棠符值 路径) {
    if (chdir(棠符值转字符串(路径)) == 0) return 新元组(整数值(0), 新堆字节串("", 0));
    int 错误号 = errno;
    const char* 说明 = std::strerror(错误号);
    return 新元组(整数值(错误号), 新堆字节串(说明));
}

棠符值 棠符_取得真实路径(棠符值 路径) {
    char* 真实路径 = realpath(棠符值转字符串(路径), nullptr);
    if (!真实路径) 报错并中止("无法取得真实路径");
    棠符值 结果 = 新堆字节串(真实路径);
    std::free(真实路径);
    return 结果;
}
