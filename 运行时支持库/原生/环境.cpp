// Clock, random numbers, exit, environment variables, arguments and platform primitives.
#include "运行时支持库/原生/环境.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "运行时支持库/原生/代码层.h"
#include "运行时支持库/原生/启动.h"

namespace {

enum class 平台 { Windows, MacOS, Linux, 其他 };
#if defined(_WIN32)
constexpr 平台 本平台 = 平台::Windows;
#elif defined(__APPLE__)
constexpr 平台 本平台 = 平台::MacOS;
#elif defined(__linux__)
constexpr 平台 本平台 = 平台::Linux;
#else
constexpr 平台 本平台 = 平台::其他;
#endif
constexpr bool 平台是(平台 p) { return 本平台 == p; }

// The random values are those of a 31-bit rand.
static_assert(RAND_MAX == 2147483647);

棠符值 空文本() { return 新堆字节串("", 0); }

棠符值 静态文本(const char* s) { return 静态文本值(s, std::strlen(s)); }

// strftime gives 0 both when the result does not fit and when it is empty, so a result that
// does not fit twice the format's length is retried in larger buffers, up to far beyond what
// any conversion writes; past that the result is empty.
constexpr uint64_t 格式化最大倍数 = 256;

棠符值 格式化本地时间(const char* 格式, uint64_t 格式长度, const std::tm& 时刻) {
    for (uint64_t 容量 = 2 * 格式长度; 容量 && 容量 <= 格式化最大倍数 * 格式长度; 容量 *= 2) {
        std::string 缓冲(容量, '\0');
        size_t n = std::strftime(缓冲.data(), 容量, 格式, &时刻);
        if (n) return 新堆字节串(缓冲.data(), n);
    }
    return 空文本();
}

}  // namespace

// As unsigned, a negative n exceeds every draw, so it gives the draw itself, as 0 does.
棠符值 棠符_获取随机整数(棠符值 n) {
    uint64_t 上界 = uint64_t(整数之(n));
    uint64_t r = uint64_t(std::rand());
    return 整数值(int64_t(上界 ? r % 上界 : r));
}

棠符值 棠符_获取随机小数() { return 小数值(std::rand() / 2147483647.0); }

// exit, not _exit: buffered output is flushed and the exit hooks run.
void 棠符_退出进程(棠符值 状态) { std::exit(int(整数之(状态))); }

棠符值 棠符_获取当前本地日期时间字符串() {
    std::time_t 现在 = std::time(nullptr);
    const char* 文本 = std::ctime(&现在);
    return 文本 ? 新堆字节串(文本) : 空文本();
}

棠符值 棠符_格式化当前本地日期时间(棠符值 格式) {
    std::time_t 现在 = std::time(nullptr);
    std::tm 时刻;
    if (!localtime_r(&现在, &时刻)) return 空文本();
    return 格式化本地时间(文本字节(格式), 文本长度(格式), 时刻);
}

棠符值 棠符_获取当前纳秒时间() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return 小数值(double(int64_t(t.tv_sec) * 1000000000 + t.tv_nsec));
}

// The name goes to the environment up to its first NUL byte.
棠符值 棠符_获取环境变量(棠符值 名称) {
    const char* 值 = std::getenv(文本字节(名称));
    if (!值) return 未找到();
    return 新元组(爻值(true), 新堆字节串(值));
}

// A process started with an empty argument vector has no name: it reads as the empty text.
棠符值 棠符_获取命令行程序名() { return 静态文本(全局参数数量 > 0 ? 全局参数值[0] : ""); }

棠符值 棠符_获取命令行参数() {
    uint64_t c = 全局参数数量 > 1 ? uint64_t(全局参数数量 - 1) : 0;
    棠符值* 槽;
    棠符值 数组 = 新数组(c, &槽);
    for (uint64_t i = 0; i < c; i++) 槽[i] = 静态文本(全局参数值[i + 1]);
    return 数组;
}

// The platform the runtime was built for.
棠符值 棠符_运行于Windows() { return 爻值(平台是(平台::Windows)); }
棠符值 棠符_运行于MacOS() { return 爻值(平台是(平台::MacOS)); }
棠符值 棠符_运行于Linux() { return 爻值(平台是(平台::Linux)); }

uint64_t 获取环境变量所需槽数(棠符值 名称) {
    const char* 值 = std::getenv(文本字节(名称));
    return 2 + 文本块槽数(值 ? std::strlen(值) : 0);
}

// The arguments are static texts: only the element slots and the array pair are new.
uint64_t 获取命令行参数所需槽数() { return uint64_t(全局参数数量 > 1 ? 全局参数数量 - 1 : 0) + 2; }

uint64_t 格式化当前本地日期时间所需槽数(棠符值 格式) { return 文本块槽数(格式化最大倍数 * 文本长度(格式)); }
