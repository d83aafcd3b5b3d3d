// Process start: the steps of main before the start-up sequence is entered.
#include "运行时支持库/原生/启动.h"

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>

#include "运行时支持库/原生/代码层.h"
#include "运行时支持库/原生/工作进程.h"

int 全局参数数量;
char** 全局参数值;

namespace {

constexpr char 性能分析开关[] = "@棠符:启用性能分析=1";
static_assert(sizeof 性能分析开关 - 1 == 28);

[[noreturn]] void 设置无效(const char* 名称, const char* 文本, long long 上限) {
    std::fprintf(stderr, "启动设置 %s 的值“%s”无效：应为 1 至 %lld 之间的整数\n", 名称, 文本, 上限);
    std::exit(1);
}

// Read like atoi (leading blanks, a sign, the leading digits), but a value outside 1..上限
// is refused: such a setting gives no usable size.
uint64_t 读取大小(const char* 名称, uint64_t 默认, uint64_t 单位, long long 上限) {
    const char* 文本 = std::getenv(名称);
    if (!文本) return 默认;
    const char* p = 文本;
    while (std::isspace(uint8_t(*p))) p++;
    bool 负 = *p == '-';
    if (*p == '+' || *p == '-') p++;
    long long 值 = 0;
    for (; std::isdigit(uint8_t(*p)) && 值 <= 上限; p++) 值 = 值 * 10 + (*p - '0');
    if (负 || 值 < 1 || 值 > 上限) 设置无效(名称, 文本, 上限);
    return uint64_t(值) * 单位;
}

// A count given as digits alone, in 1..上限 (0 when the setting is not given): a count with
// anything else in it ("4x", "1e3", " 4", "+3") was meant as something else.
uint64_t 读取个数(const char* 名称, long long 上限) {
    const char* 文本 = std::getenv(名称);
    if (!文本) return 0;
    long long 值 = 0;
    const char* p = 文本;
    for (; std::isdigit(uint8_t(*p)) && 值 <= 上限; p++) 值 = 值 * 10 + (*p - '0');
    if (*p != '\0' || 值 < 1 || 值 > 上限) 设置无效(名称, 文本, 上限);
    return uint64_t(值);
}

void 安装全局异常处理器() {
    棠符值* 闭包 = 分配槽位(1);
    闭包[0] = 代码值(&全局异常处理器);
    当前异常处理器 = 元组值(闭包, 1);
    棠符_登记垃圾回收根(&当前异常处理器);
}

// A limit in bytes from a cgroup file: a number, or "max" and the like for none.
uint64_t 读取限制(const std::string& 文件) {
    std::FILE* f = std::fopen(文件.c_str(), "re");
    if (!f) return UINT64_MAX;
    unsigned long long 值 = 0;
    bool 有 = std::fscanf(f, "%llu", &值) == 1;
    std::fclose(f);
    return 有 ? uint64_t(值) : UINT64_MAX;
}

// The memory limit of the process's cgroup (either version), read where the process sees it.
uint64_t 控制组内存限制() {
    uint64_t 限 = UINT64_MAX;
    std::FILE* f = std::fopen("/proc/self/cgroup", "re");
    if (!f) return 限;
    char 行[4096];
    while (std::fgets(行, sizeof 行, f)) {
        std::string_view l = 行;
        if (l.ends_with('\n')) l.remove_suffix(1);
        size_t 一 = l.find(':'), 二 = l.find(':', 一 + 1);
        if (一 == l.npos || 二 == l.npos) continue;
        std::string_view 控制器 = l.substr(一 + 1, 二 - 一 - 1);
        std::string 路径(l.substr(二 + 1));
        if (控制器.empty()) {
            限 = std::min({限, 读取限制("/sys/fs/cgroup" + 路径 + "/memory.max"), 读取限制("/sys/fs/cgroup/memory.max")});
        } else if (控制器 == "memory") {
            限 = std::min({限, 读取限制("/sys/fs/cgroup/memory" + 路径 + "/memory.limit_in_bytes"),
                            读取限制("/sys/fs/cgroup/memory/memory.limit_in_bytes")});
        }
    }
    std::fclose(f);
    return 限;
}

}  // namespace

uint64_t 可用内存(uint64_t 栈字节) {
    uint64_t 内存 = uint64_t(sysconf(_SC_PHYS_PAGES)) * uint64_t(sysconf(_SC_PAGESIZE));
    内存 = std::min(内存, 控制组内存限制());
    rlimit 地址空间;
    if (getrlimit(RLIMIT_AS, &地址空间) == 0 && 地址空间.rlim_cur != RLIM_INFINITY) {
        const uint64_t 另需 = 栈字节 + (uint64_t(64) << 20);
        内存 = std::min(内存, 地址空间.rlim_cur > 另需 ? uint64_t(地址空间.rlim_cur) - 另需 : 0);
    }
    return 内存;
}

void 去除性能分析开关(int 参数数量, char** 参数值) {
    int 开关数 = 0;
    for (int i = 1; i < 参数数量; i++)
        if (std::strncmp(参数值[i], 性能分析开关, sizeof 性能分析开关 - 1) == 0) 开关数++;
    参数值[开关数] = 参数值[0];
    全局参数数量 = 参数数量 - 开关数;
    全局参数值 = 参数值 + 开关数;
}

uint64_t 默认最大堆(uint64_t 栈大小) {
    // A collection holds two spaces, so three eighths keep both within three quarters.
    uint64_t 槽数 = 可用内存(栈大小 * sizeof(棠符值)) / 8 * 3 / sizeof(棠符值);
    return std::clamp<uint64_t>(槽数, 1, 默认最大堆大小);
}

启动设置 读取启动设置() {
    启动设置 设置;
    // The stack product is formed in 32-bit signed arithmetic, so 2048 units would overflow.
    设置.栈大小 = 读取大小("QZ_GC_INITIAL_STACK_SIZE_MB", 默认栈大小, uint64_t(1) << 20, 2047);
    设置.最大堆默认 = 默认最大堆(设置.栈大小);
    设置.初始堆大小 = 读取大小("QZ_GC_INITIAL_HEAP_SIZE_MB", 默认初始堆大小, 65536, INT_MAX);
    设置.最大堆大小 = 读取大小("QZ_GC_MAX_HEAP_SIZE_MB", 设置.最大堆默认, 65536, INT_MAX);
    设置.工作进程 = 读取个数("QZ_WORKERS", 4096);
    const char* 调试 = std::getenv("QZ_GC_DEBUG_FLAG");
    设置.调试 = 调试 && std::strcmp(调试, "1") == 0;
    return 设置;
}

void 创建棠符栈(uint64_t 槽数) {
    std::free(棠符栈开始);
    棠符栈开始 = static_cast<棠符值*>(std::calloc(槽数, sizeof(棠符值)));
    if (!棠符栈开始) 报错并中止("无法分配棠符栈");
    棠符栈结束 = 棠符栈开始 + 槽数;
    棠符栈垃圾回收阈值 = 棠符栈开始 + 槽数 * 80 / 100;
    棠符_栈指针 = 棠符栈开始;
}

void 初始化运行时(const 启动设置& 设置) {
    // Console write errors are not reported: a closed output must not end the run halfway
    // (children get the default back).
    std::signal(SIGPIPE, SIG_IGN);
    工作进程设置 = 设置.工作进程;
    初始堆大小值 = 设置.初始堆大小;
    最大堆大小 = 设置.最大堆大小;
    if (初始堆大小值 != 默认初始堆大小)
        std::fprintf(stderr, "棠符初始堆已设为 %.2f MB\n", double(初始堆大小值) * 16 / 1048576);
    if (最大堆大小 != 设置.最大堆默认)
        std::fprintf(stderr, "棠符最大堆已设为 %.2f MB\n", double(最大堆大小) * 16 / 1048576);
    if (!创建主堆(初始堆大小值 < 最大堆大小 ? 初始堆大小值 : 最大堆大小)) 报错并中止("无法初始化主堆");
    垃圾回收调试标记 = 设置.调试;
    安装全局异常处理器();
    std::srand(unsigned(std::time(nullptr)));
    if (设置.栈大小 != 默认栈大小)
        std::fprintf(stderr, "棠符初始栈已设为 %.0f MB\n", double(设置.栈大小) * 16 / 1048576);
    创建棠符栈(设置.栈大小);
}

跳转 棠符程序退出续延(棠符值* 帧) {
    棠符_栈指针 = 帧;
    return {nullptr, 帧};
}
