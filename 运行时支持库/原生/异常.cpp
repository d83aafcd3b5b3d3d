// Exception handler, continuation table, the global handler and the fatal stops.
#include "运行时支持库/原生/异常.h"

#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include "运行时支持库/原生/代码层.h"

// Keeps the current exception handler and a growing table from continuation numbers to stack
// frames, and ends the run on fatal errors. A number must be handed out before a frame is recorded
// under it; resuming looks the frame up, ends its entry and returns the value through it.
棠符值 当前异常处理器;
棠符值* 续延异常表;
uint64_t 续延异常表大小;
uint64_t 上个续延异常编号;
std::vector<uint64_t> 活动续延;

namespace {

uint64_t 检查编号(棠符值 编号) {
    uint64_t n = uint64_t(整数之(编号));
    // Also the bounds check for the table: growth keeps its size above the last number handed out.
    if (n == 0 || n > 上个续延异常编号) 报错并中止格式("续延编号 %llu 从未分配", (unsigned long long)n);
    return n;
}

}  // namespace

棠符值 棠符_获取当前异常处理器() { return 当前异常处理器; }

棠符值 棠符_设置当前异常处理器(棠符值 处理器) {
    当前异常处理器 = 处理器;
    return 空值;
}

棠符值 棠符_获取下个续延异常编号() {
    uint64_t n = 上个续延异常编号 + 1;
    if (n >= 续延异常表大小) {
        // Number 1 makes 16 slots, with slot 0 unused; number 16 doubles them to 32.
        uint64_t 容量 = 续延异常表大小 == 0 ? 16 : 2 * 续延异常表大小;
        auto* 新表 = static_cast<棠符值*>(std::realloc(续延异常表, 容量 * sizeof(棠符值)));
        if (!新表) 报错并中止("续延表无法扩展");
        // realloc leaves the added slots unset; null makes a number without a recorded frame fail
        // the lookup's kind test.
        for (uint64_t i = 续延异常表大小; i < 容量; i++) 新表[i] = 空值;
        续延异常表 = 新表;
        续延异常表大小 = 容量;
    }
    上个续延异常编号 = n;
    return 整数值(int64_t(n));
}

棠符值 棠符_设置续延异常处理器(棠符值 编号, 棠符值 帧) {
    uint64_t n = 检查编号(编号);
    续延异常表[n] = 帧;
    // Recording the newest live number again only replaces its frame, so the list stays strictly
    // ascending.
    if (活动续延.empty() || 活动续延.back() < n) 活动续延.push_back(n);
    return 空值;
}

棠符值 棠符_获取续延异常处理器(棠符值 编号) {
    uint64_t n = 检查编号(编号);
    if (!是(续延异常表[n], 种类::栈指针)) 报错并中止格式("续延 %llu 的帧已经返回，不能再恢复", (unsigned long long)n);
    return 续延异常表[n];
}

void 结束续延(棠符值 编号) {
    uint64_t n = 检查编号(编号);
    // With 2, 5 and 7 live, ending 5 clears 7 and 5 and keeps 2.
    while (!活动续延.empty() && 活动续延.back() >= n) {
        续延异常表[活动续延.back()] = 空值;
        活动续延.pop_back();
    }
}

跳转 恢复续延(棠符值 编号, 棠符值 值) {
    // Fetched first, because ending the entry nulls its slot.
    棠符值* 帧 = 帧之(棠符_获取续延异常处理器(编号));
    结束续延(编号);
    return 返回(帧, 值);
}

跳转 全局异常处理器(棠符值* 帧) {
    棠符值 异常值 = 帧[参数槽];
    std::fputs("未捕捉的棠符异常：\n", stderr);
    std::fputs("尝试打印异常值（打印过程也可能失败）：\n", stderr);
    std::fflush(stderr);
    if (是文本(异常值)) std::fputs(文本字节(异常值), stderr);
    else 打印棠符值(异常值.载荷, 异常值.描述, 0);
    std::fputs("\n", stderr);
    std::exit(1);
}

void (*棠符_致命停止钩子)(const char* 消息) = nullptr;

void 报错并中止(const char* 消息) {
    if (棠符_致命停止钩子) 棠符_致命停止钩子(消息);
    std::fprintf(stderr, "%s\n", 消息);
    std::exit(1);
}

void 报错并中止格式(const char* 格式, ...) {
    // Longer messages are cut to 255 bytes.
    char 消息[256];
    va_list 值们;
    va_start(值们, 格式);
    std::vsnprintf(消息, sizeof 消息, 格式, 值们);
    va_end(值们);
    报错并中止(消息);
}

void 棠符_运行时报错并中止(棠符值 消息, 棠符值 值) {
    std::fprintf(stderr, "%s\n", 棠符值转字符串(消息));
    打印棠符值(值.载荷, 值.描述, 0);
    std::fflush(stderr);
    std::abort();
}

void 不认识的调用序数(棠符值* 帧) { 棠符_运行时报错并中止(棠符_文本("不认识的调用序数"), 帧[调用序数槽]); }

void 栈已溢出() { 报错并中止("棠符栈已溢出，请增大栈空间后重试"); }

跳转 棠符_模式匹配失败(棠符值* 帧, 棠符值 值, const char* 匹配式) {
    棠符_打印通用值(棠符_文本("模式匹配失败式"), 值);
    static const char 前缀[] = "模式匹配错误，缺少分支：";
    // The case expression is cut after its first 1000 characters.
    uint64_t 长度 = 0;
    for (int 字符数 = 0; 匹配式[长度]; 长度++) {
        // Only a character's first byte counts, so the cut never splits a UTF-8 sequence.
        if (!是续字节(uint8_t(匹配式[长度])) && ++字符数 > 1000) break;
    }
    std::vector<char> 文本(前缀, 前缀 + sizeof 前缀 - 1);
    文本.insert(文本.end(), 匹配式, 匹配式 + 长度);
    return 抛出(帧, 新堆字节串(文本.data(), 文本.size()));
}
