// The standard streams and the terminal: line writers, the line and key readers, raw mode.
#include "运行时支持库/原生/控制台.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "运行时支持库/原生/代码层.h"

namespace {

// ---- The input buffer ----------------------------------------------------------------------
//
// Both readers take standard input from this one buffer (read(2) on descriptor 0), so bytes
// that the line reader read ahead are still there for the key reader, and the other way round.

struct 输入缓冲 {
    char* 字节 = nullptr;
    size_t 容量 = 0;
    size_t 开始 = 0;      // the first unread byte
    size_t 结束 = 0;      // the end of the bytes read
    bool 有行 = false;    // the unread bytes begin with a whole line, or the input has ended
    size_t 行长 = 0;      // that line's bytes, its line feed included; 0 when nothing is left
} 输入;

size_t 未读字节数() { return 输入.结束 - 输入.开始; }

void 取走(size_t n) {
    输入.开始 += n;
    输入.有行 = false;
    if (输入.开始 == 输入.结束) 输入.开始 = 输入.结束 = 0;
}

// One read(2) on descriptor 0, retried when a signal interrupts it.
ssize_t 读描述符零(char* 目标, size_t 最多) {
    ssize_t n;
    do n = read(0, 目标, 最多);
    while (n < 0 && errno == EINTR);
    return n;
}

// Room behind the unread bytes for one more read: the unread bytes move to the front, and
// the buffer doubles only when they fill it.
void 腾出读取空间() {
    if (输入.结束 < 输入.容量) return;
    if (输入.开始 > 0) {
        std::memmove(输入.字节, 输入.字节 + 输入.开始, 未读字节数());
        输入.结束 -= 输入.开始;
        输入.开始 = 0;
        return;
    }
    size_t 新容量 = 输入.容量 ? 2 * 输入.容量 : 65536;
    char* 新字节 = static_cast<char*>(std::realloc(输入.字节, 新容量));
    if (!新字节) 报错并中止("标准输入缓冲区无法扩展");
    输入.字节 = 新字节;
    输入.容量 = 新容量;
}

// Reads until the unread bytes hold a whole line or the input ends (or fails). A line is
// refused as soon as it is too long to become a text, even without its ending.
size_t 预读一行() {
    if (输入.有行) return 输入.行长;
    size_t 已查 = 0;
    for (;;) {
        const char* 首 = 输入.字节 + 输入.开始;
        size_t 未查 = 未读字节数() - 已查;
        const void* 换行 = 未查 ? std::memchr(首 + 已查, '\n', 未查) : nullptr;
        if (换行) {
            输入.行长 = size_t(static_cast<const char*>(换行) - 首) + 1;
            break;
        }
        已查 = 未读字节数();
        if (已查 >= 最大字节串长度 + 2) 字节串长度超限();
        腾出读取空间();
        ssize_t n = 读描述符零(输入.字节 + 输入.结束, 输入.容量 - 输入.结束);
        if (n <= 0) {
            输入.行长 = 未读字节数();
            break;
        }
        输入.结束 += size_t(n);
    }
    输入.有行 = true;
    return 输入.行长;
}

// The line without its line feed, CR LF, or (on the last line) a final CR.
size_t 去掉行尾(const char* 行, size_t 长) {
    if (行[长 - 1] == '\n') {
        长--;
        if (长 > 0 && 行[长 - 1] == '\r') 长--;
    } else if (行[长 - 1] == '\r') {
        长--;
    }
    return 长;
}

// ---- Keys ----------------------------------------------------------------------------------

constexpr size_t 按键缓冲长度 = 16;

// Takes up to 最多 bytes: buffered ones first, else one read of descriptor 0.
ssize_t 读入(char* 目标, size_t 最多) {
    if (size_t n = std::min(未读字节数(), 最多)) {
        std::memcpy(目标, 输入.字节 + 输入.开始, n);
        取走(n);
        return ssize_t(n);
    }
    return 读描述符零(目标, 最多);
}

// Reads until the key holds 目标长 bytes or the input ends; returns the bytes it holds.
size_t 读满(char* 键, size_t 已有, size_t 目标长) {
    while (已有 < 目标长) {
        ssize_t n = 读入(键 + 已有, 目标长 - 已有);
        if (n <= 0) break;
        已有 += size_t(n);
    }
    return 已有;
}

// Input is ready within 5 ms: long enough for the rest of an escape sequence that the
// terminal sends in one go, short enough that a lone ESC press is not held up.
bool 稍候可读() {
    if (未读字节数() > 0) return true;
    pollfd 等待{0, POLLIN, 0};
    return poll(&等待, 1, 5) == 1 && (等待.revents & POLLIN);
}

// ESC and what follows it at once, up to the key buffer's 16 bytes.
size_t 收集转义序列(char* 键) {
    size_t 已有 = 1;
    while (已有 < 按键缓冲长度 && 稍候可读()) {
        ssize_t n = 读入(键 + 已有, 按键缓冲长度 - 已有);
        if (n <= 0) break;
        已有 += size_t(n);
    }
    return 已有;
}

// ---- Raw mode ------------------------------------------------------------------------------

bool 已进入原始输入模式;
termios 原终端设置;

}  // namespace

棠符值 棠符_打印行(棠符值 文本) {
    std::fprintf(stdout, "%s\n", 文本字节(文本));
    std::fflush(stdout);
    return 空值;
}

void 标准错误写行(const char* 文本) {
    std::fprintf(stderr, "%s\n", 文本);
    std::fflush(stderr);
}

棠符值 棠符_标准错误打印行(棠符值 文本) {
    标准错误写行(文本字节(文本));
    return 空值;
}

棠符值 棠符_打印字符串(棠符值 文本) {
    std::fputs(文本字节(文本), stdout);
    std::fflush(stdout);
    return 空值;
}

uint64_t 下一行所需槽数() { return 文本块槽数(预读一行()) + 2; }

棠符值 棠符_尝试读取标准输入行() {
    size_t 长 = 预读一行();
    if (长 == 0) {
        输入.有行 = false;  // the next call asks descriptor 0 again
        return 未找到();
    }
    const char* 行 = 输入.字节 + 输入.开始;
    棠符值 文本 = 新堆字节串(行, 去掉行尾(行, 长));
    取走(长);
    return 新元组(爻值(true), 文本);
}

棠符值 棠符_标准输入是终端() { return 爻值(isatty(0)); }
棠符值 棠符_标准输出是终端() { return 爻值(isatty(1)); }

棠符值 棠符_进入终端原始输入模式() {
    static bool 已登记退出恢复;
    if (已进入原始输入模式) return 爻值(true);
    if (!isatty(0) || tcgetattr(0, &原终端设置) != 0) return 爻值(false);
    termios 原始 = 原终端设置;
    原始.c_iflag &= ~tcflag_t(BRKINT | ICRNL | INPCK | ISTRIP | IXON);
    原始.c_cflag |= CS8;
    原始.c_lflag &= ~tcflag_t(ECHO | ICANON | IEXTEN | ISIG);
    原始.c_cc[VMIN] = 1;
    原始.c_cc[VTIME] = 0;
    if (tcsetattr(0, TCSAFLUSH, &原始) != 0) return 爻值(false);
    已进入原始输入模式 = true;
    if (!已登记退出恢复) {
        std::atexit(&恢复终端输入模式);
        已登记退出恢复 = true;
    }
    return 爻值(true);
}

void 恢复终端输入模式() {
    if (!已进入原始输入模式) return;
    tcsetattr(0, TCSAFLUSH, &原终端设置);
    已进入原始输入模式 = false;
}

棠符值 棠符_退出终端原始输入模式() {
    恢复终端输入模式();
    return 空值;
}

棠符值 棠符_读取终端按键() {
    char 键[按键缓冲长度];
    if (读入(键, 1) != 1) return 未找到();
    size_t 长 = 1;
    if (键[0] == 27) 长 = 收集转义序列(键);
    else if (uint64_t 字长 = 首字节所示长度(uint8_t(键[0])); 字长 > 1) 长 = 读满(键, 1, 字长);
    return 新元组(爻值(true), 新堆字节串(键, 长));
}
