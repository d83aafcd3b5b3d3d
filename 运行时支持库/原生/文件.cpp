// File and folder primitives: whole-file reads and writes, folder listing, path tests.
#include "运行时支持库/原生/文件.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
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
// A file of the output folder is written to a temporary file in its own folder, then renamed
// over the old one, so that a reader, or a run that stops halfway, sees the old file or the
// new one and never a mix. The temporary file is unnamed where the file system allows (it
// vanishes with the process) and is given a name only just before the rename.
//
// A temporary name is "." + 临时名前缀 + the process number + "-" + a count of the process:
// short whatever the target's name, and of a shape that nothing but this program makes, so
// that the next build into the folder can remove what a killed run left. The signals that end
// a run from outside (SIGINT, SIGTERM, SIGHUP) remove the named ones first.

namespace {

constexpr std::string_view 临时名前缀 = ".qz源码树浏览器-临时-";

std::string 下个临时文件名() {
    static uint64_t 计数 = 0;
    return std::string(临时名前缀) + std::to_string(getpid()) + "-" + std::to_string(计数++);
}

bool 全是数字(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool 是临时文件名(std::string_view 名) {
    if (!名.starts_with(临时名前缀)) return false;
    名.remove_prefix(临时名前缀.size());
    size_t 横 = 名.find('-');
    return 横 != std::string_view::npos && 全是数字(名.substr(0, 横)) && 全是数字(名.substr(横 + 1));
}

// The named temporary files of the process, for the signal handler: the folder's descriptor
// (open until the file is renamed or removed) and the name, in static storage. A slot is taken
// before the name is made and given back once it is gone, so the handler may meet a name that
// is not there, never miss one that is.
struct 在途临时文件 {
    volatile sig_atomic_t 在用;
    int 夹;
    char 名[72];
};
static_assert(临时名前缀.size() + 10 + 1 + 20 < sizeof(在途临时文件::名), "pid and count in decimal");
在途临时文件 在途[16];

constexpr int 终止信号[] = {SIGINT, SIGTERM, SIGHUP};
bool 已接管[std::size(终止信号)];

void 删除在途临时文件(int 信号) {
    for (在途临时文件& t : 在途)
        if (t.在用) unlinkat(t.夹, t.名, 0);
    // Then the end the signal would have brought: it is delivered again as the handler returns.
    signal(信号, SIG_DFL);
    raise(信号);
}

// A child forked later (a worker) has no temporary file of its own: the signals end it as
// they would have.
void 交还终止信号() {
    for (size_t i = 0; i < std::size(终止信号); i++)
        if (已接管[i]) signal(终止信号[i], SIG_DFL);
}

// Once, at the first named temporary file; a signal ignored from the start stays ignored.
void 接管终止信号() {
    static bool 已做 = false;
    if (已做) return;
    已做 = true;
    struct sigaction 处理 {};
    处理.sa_handler = 删除在途临时文件;
    sigemptyset(&处理.sa_mask);
    for (int 信号 : 终止信号) sigaddset(&处理.sa_mask, 信号);
    for (size_t i = 0; i < std::size(终止信号); i++) {
        struct sigaction 原;
        if (sigaction(终止信号[i], nullptr, &原) != 0 || 原.sa_handler != SIG_DFL) continue;
        已接管[i] = sigaction(终止信号[i], &处理, nullptr) == 0;
    }
    pthread_atfork(nullptr, nullptr, 交还终止信号);
}

// The slot of a temporary name about to be made; -1 when the table is full, and the next
// build's clean-up is left to remove that file should a signal end the run.
int 登记在途(int 夹, const std::string& 名) {
    接管终止信号();
    for (int i = 0; i < int(std::size(在途)); i++) {
        在途临时文件& t = 在途[i];
        if (t.在用) continue;
        t.夹 = 夹;
        std::memcpy(t.名, 名.c_str(), 名.size() + 1);
        std::atomic_signal_fence(std::memory_order_release);
        t.在用 = 1;
        return i;
    }
    return -1;
}

void 注销在途(int& 号) {
    if (号 >= 0) 在途[号].在用 = 0;
    号 = -1;
}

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

bool 可用无名文件() {
    static const bool 可用 = access("/proc/self/fd", X_OK) == 0;
    return 可用;
}

// A temporary file in the folder: unnamed where that works, else under a name of its own
// made exclusively (a name taken already is one a killed run of the same number left).
int 创建临时文件(int 夹, std::string& 临时名, int& 在途号, int 读写 = O_WRONLY) {
    if (可用无名文件()) {
        int 描述符 = openat(夹, ".", O_TMPFILE | 读写 | O_CLOEXEC, 0666);
        if (描述符 >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return 描述符;
    }
    for (;;) {
        临时名 = 下个临时文件名();
        在途号 = 登记在途(夹, 临时名);
        int 描述符 = openat(夹, 临时名.c_str(), 读写 | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (描述符 >= 0) return 描述符;
        int 错误号 = errno;
        注销在途(在途号);
        临时名.clear();
        errno = 错误号;
        if (错误号 != EEXIST) return -1;
    }
}

// Removes the temporary files in the open folder and the folders below it.
void 清理文件夹(int 夹) {
    int 读 = fcntl(夹, F_DUPFD_CLOEXEC, 3);
    DIR* 列 = 读 >= 0 ? fdopendir(读) : nullptr;
    if (!列) {
        if (读 >= 0) close(读);
        return;
    }
    std::vector<std::string> 下层;
    while (dirent* 项 = readdir(列)) {
        std::string_view 名 = 项->d_name;
        if (名 == "." || 名 == "..") continue;
        unsigned char 类 = 项->d_type;
        struct stat 状态;
        if (类 == DT_UNKNOWN && fstatat(夹, 项->d_name, &状态, AT_SYMLINK_NOFOLLOW) == 0)
            类 = S_ISDIR(状态.st_mode) ? DT_DIR : S_ISREG(状态.st_mode) ? DT_REG : DT_UNKNOWN;
        if (类 == DT_DIR) 下层.emplace_back(名);
        else if (类 == DT_REG && 是临时文件名(名)) unlinkat(夹, 项->d_name, 0);
    }
    closedir(列);
    for (const std::string& 名 : 下层) {
        int 下 = openat(夹, 名.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (下 < 0) continue;
        // A folder that another run holds is its output folder, temporary files and all. The
        // lock also keeps a folder mounted below itself from being walked again.
        if (flock(下, LOCK_EX | LOCK_NB) == 0) 清理文件夹(下);
        close(下);
    }
}

}  // namespace

void 清理输出文件夹(const std::string& 根) {
    if (根.empty()) return;
    // A missing folder has nothing to clean; the first file written makes and locks it.
    int 夹 = open(根.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (夹 < 0) return;
    if (锁定输出文件夹(夹)) 清理文件夹(夹);
    close(夹);
}

void 丢弃输出(输出文件& 文件) {
    if (文件.描述符 >= 0) close(文件.描述符);
    if (!文件.临时名.empty()) unlinkat(文件.夹, 文件.临时名.c_str(), 0);
    注销在途(文件.在途号);
    关闭文件夹描述符(文件.夹);
    文件.描述符 = -1;
    文件.夹 = AT_FDCWD;
}

namespace {

[[noreturn]] void 输出失败(输出文件& 文件, const char* 路径行) {
    丢弃输出(文件);
    路径报错并中止(路径行, 文件.路径.c_str(), 文本写入消息.失败);
}

// Gives an unnamed file a name in its folder, for the rename.
bool 命名临时文件(输出文件& 文件) {
    if (!文件.临时名.empty()) return true;
    const std::string 来源 = "/proc/self/fd/" + std::to_string(文件.描述符);
    for (;;) {
        std::string 名 = 下个临时文件名();
        文件.在途号 = 登记在途(文件.夹, 名);
        if (linkat(AT_FDCWD, 来源.c_str(), 文件.夹, 名.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            文件.临时名 = 名;
            return true;
        }
        注销在途(文件.在途号);
        if (errno != EEXIST) return false;
    }
}

}  // namespace

bool 打开输出文件除非名过长(输出文件& 文件, const std::string& 根, const std::string& 路径) {
    // Below the root, and from the current folder on when the path does not start with it,
    // every step is opened without following a link.
    const bool 在根下 = !根.empty() && 路径.starts_with(根);
    文件 = {};
    文件.路径 = 路径;
    文件.夹 = 在根下 ? 打开输出根(根, 路径) : AT_FDCWD;
    size_t 起 = 在根下 ? 根.size() : 0;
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
    文件.描述符 = 创建临时文件(文件.夹, 文件.临时名, 文件.在途号);
    if (文件.描述符 < 0) 输出失败(文件, "无法打开文件：%s\n");
    return true;
}

输出文件 打开输出文件(const std::string& 根, const std::string& 路径) {
    输出文件 文件;
    if (!打开输出文件除非名过长(文件, 根, 路径)) 路径报错并中止("无法打开文件：%s\n", 路径.c_str(), 文本写入消息.失败);
    return 文件;
}

void 写入输出(输出文件& 文件, const char* 字节, uint64_t 长度) {
    for (uint64_t 已写 = 0; 已写 < 长度;) {
        ssize_t n = write(文件.描述符, 字节 + 已写, std::min<uint64_t>(长度 - 已写, 1u << 30));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) 输出失败(文件, "无法写入文件：%s\n");
        已写 += uint64_t(n);
    }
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
    if (!命名临时文件(文件)) 输出失败(文件, "无法写入文件：%s\n");
    int 描述符 = 文件.描述符;
    文件.描述符 = -1;
    if (close(描述符) != 0 || renameat(文件.夹, 文件.临时名.c_str(), 文件.夹, 文件.名.c_str()) != 0)
        输出失败(文件, "无法写入文件：%s\n");
    注销在途(文件.在途号);
    关闭文件夹描述符(文件.夹);
    文件.夹 = AT_FDCWD;
}

void 追加暂存(int 暂存, const char* 字节, uint64_t 长度, const std::string& 路径) {
    for (uint64_t 已写 = 0; 已写 < 长度;) {
        ssize_t n = write(暂存, 字节 + 已写, std::min<uint64_t>(长度 - 已写, 1u << 30));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) 路径报错并中止("无法写入文件：%s\n", 路径.c_str(), 文本写入消息.失败);
        已写 += uint64_t(n);
    }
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
    int 夹 = 打开输出根(根, 路径);
    std::string 临时名;
    int 在途号 = -1;
    int 描述符 = 创建临时文件(夹, 临时名, 在途号, O_RDWR);
    int 错误号 = errno;
    // A named one is unlinked at once: it only has to live as long as its descriptor.
    if (描述符 >= 0 && !临时名.empty()) unlinkat(夹, 临时名.c_str(), 0);
    注销在途(在途号);
    关闭文件夹描述符(夹);
    if (描述符 < 0) {
        errno = 错误号;
        路径报错并中止("无法打开文件：%s\n", 路径.c_str(), 文本写入消息.失败);
    }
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
