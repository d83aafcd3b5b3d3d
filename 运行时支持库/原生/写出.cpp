// Writing out: whole buffers to a descriptor, and files replaced whole through a temporary file.
#include "运行时支持库/原生/写出.h"

#include <dirent.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

bool 写完(int 描述符, const char* 字节, uint64_t 长度) {
    while (长度 > 0) {
        // A gibibyte at a time: one write never takes much more than two on Linux.
        ssize_t n = write(描述符, 字节, std::min<uint64_t>(长度, 1u << 30));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        字节 += n;
        长度 -= uint64_t(n);
    }
    return true;
}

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

// ---- The named temporary files of the process, for the signal handler --------------------
//
// The folder's descriptor (open until the file is moved or removed) and the name, in static
// storage. A slot is taken before the name is made and given back once it is gone, so the
// handler may meet a name that is not there, never miss one that is.
struct 在途临时文件 {
    volatile sig_atomic_t 在用;
    int 夹;
    char 名[72];
};
static_assert(临时名前缀.size() + 10 + 1 + 20 < sizeof(在途临时文件::名), "pid and count in decimal");
在途临时文件 在途[16];

constexpr int 终止信号[] = {SIGINT, SIGTERM, SIGHUP};
bool 已接管[std::size(终止信号)];
bool 接管过 = false;  // since the process started or was forked

void 删除在途临时文件(int 信号) {
    for (在途临时文件& t : 在途)
        if (t.在用) unlinkat(t.夹, t.名, 0);
    // Then the end the signal would have brought: it is delivered again as the handler returns.
    signal(信号, SIG_DFL);
    raise(信号);
}

// A child forked later (a worker) owns none of its parent's temporary files: the signals end
// it as they would have, until it names one of its own.
void 交还终止信号() {
    for (size_t i = 0; i < std::size(终止信号); i++)
        if (std::exchange(已接管[i], false)) signal(终止信号[i], SIG_DFL);
    for (在途临时文件& t : 在途) t.在用 = 0;
    接管过 = false;
}

// At the first named temporary file of the process; a signal ignored from the start stays
// ignored.
void 接管终止信号() {
    if (接管过) return;
    接管过 = true;
    struct sigaction 处理 {};
    处理.sa_handler = 删除在途临时文件;
    sigemptyset(&处理.sa_mask);
    for (int 信号 : 终止信号) sigaddset(&处理.sa_mask, 信号);
    for (size_t i = 0; i < std::size(终止信号); i++) {
        struct sigaction 原;
        已接管[i] = sigaction(终止信号[i], nullptr, &原) == 0 && 原.sa_handler == SIG_DFL &&
                    sigaction(终止信号[i], &处理, nullptr) == 0;
    }
    // Once: a forked child inherits the registration.
    static const bool 分叉时交还 = pthread_atfork(nullptr, nullptr, 交还终止信号) == 0;
    (void)分叉时交还;
}

// The slot of a temporary name about to be made; -1 when the table is full, and the next
// clean-up of the folder is left to remove that file should a signal end the run.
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

// ---- The temporary file and its move -------------------------------------------------------

bool 可用无名文件() {
    static const bool 可用 = access("/proc/self/fd", X_OK) == 0;
    return 可用;
}

// Gives an unnamed file a name in its folder, for the move.
bool 命名临时文件(替换文件& 文件) {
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

// The move of the named temporary file under its name. Where the file system has no rename that
// refuses to replace, a hard link does the same, after which the temporary name goes.
bool 移入(替换文件& 文件, bool 覆盖) {
    const char* 临时 = 文件.临时名.c_str();
    if (覆盖) return renameat(文件.夹, 临时, 文件.夹, 文件.名.c_str()) == 0;
    if (renameat2(文件.夹, 临时, 文件.夹, 文件.名.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (linkat(文件.夹, 临时, 文件.夹, 文件.名.c_str(), 0) != 0) return false;
    unlinkat(文件.夹, 临时, 0);
    return true;
}

}  // namespace

bool 创建临时文件(替换文件& 文件, int 读写, mode_t 权限) {
    if (可用无名文件()) {
        文件.描述符 = openat(文件.夹, ".", O_TMPFILE | 读写 | O_CLOEXEC, 权限);
        if (文件.描述符 >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return 文件.描述符 >= 0;
    }
    // A name taken already is one that a killed run of the same process number left.
    for (;;) {
        文件.临时名 = 下个临时文件名();
        文件.在途号 = 登记在途(文件.夹, 文件.临时名);
        文件.描述符 = openat(文件.夹, 文件.临时名.c_str(), 读写 | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 权限);
        if (文件.描述符 >= 0) return true;
        int 错误号 = errno;
        注销在途(文件.在途号);
        文件.临时名.clear();
        errno = 错误号;
        if (错误号 != EEXIST) return false;
    }
}

替换结果 完成替换(替换文件& 文件, 替换方式 方式) {
    if (方式.同步 && fsync(文件.描述符) != 0) return 替换结果::写入失败;
    if (!命名临时文件(文件)) return 替换结果::保存失败;
    if (close(std::exchange(文件.描述符, -1)) != 0 || !移入(文件, 方式.覆盖)) return 替换结果::保存失败;
    注销在途(文件.在途号);
    文件.临时名.clear();
    if (方式.同步 && fsync(文件.夹) != 0) return 替换结果::保存失败;
    return 替换结果::已完成;
}

void 放弃替换(替换文件& 文件) {
    if (文件.描述符 >= 0) close(std::exchange(文件.描述符, -1));
    if (!文件.临时名.empty()) unlinkat(文件.夹, 文件.临时名.c_str(), 0);
    文件.临时名.clear();
    注销在途(文件.在途号);
}

void 清理临时文件(int 夹) {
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
        // A folder that another process holds is its output folder, temporary files and all.
        // The lock also keeps a folder mounted below itself from being walked again.
        if (flock(下, LOCK_EX | LOCK_NB) == 0) 清理临时文件(下);
        close(下);
    }
}
