// Heap texts, the bridge to C text and the value dump of error reports.
#include "运行时支持库/原生/值.h"

#include <cstdio>

#include "运行时支持库/原生/异常.h"
#include "运行时支持库/原生/堆.h"

// Builds heap texts and dumps values to standard error. The text builders all go through one
// reservation step, which checks the length and writes the header, and the copying ones then fill
// in the bytes. The dump alternates between printing one value and printing a run of slots,
// handing the nesting depth along.
const char* 棠符值转字符串(棠符值 文本) { return 文本字节(文本); }

void 字节串长度超限() { 报错并中止("字节串长度超过运行时上限"); }

void 元组序数越界(uint64_t i, uint64_t n) {
    报错并中止格式("元组序数越界：序数 %llu，元组长度 %llu", (unsigned long long)i, (unsigned long long)n);
}

棠符值 预留堆字节串(uint64_t 长度) {
    // The descriptor stores length + 1 in 32 bits, so 4294967294 is the longest length that fits.
    if (长度 > 最大字节串长度) 字节串长度超限();
    // A 20-byte text takes 3 slots: one header and two for 21 bytes.
    棠符值* 头 = 分配槽位(文本块槽数(长度));  // fresh heap memory is zero
    头[0] = {0, 描述符(种类::字节串头, 长度 + 1)};
    return {uint64_t(reinterpret_cast<uintptr_t>(头)), 描述符(种类::堆字节串, 长度 + 1)};
}

棠符值 新堆字节串(const char* 字节, uint64_t 长度) {
    棠符值 文本 = 预留堆字节串(长度);
    if (长度) std::memcpy(文本字节(文本), 字节, 长度);  // the NUL and the padding stay zero
    return 文本;
}

棠符值 新堆字节串(const char* 字符串) { return 新堆字节串(字符串, std::strlen(字符串)); }

棠符值 复制字符串为棠符值(uint64_t 大小, const char* 字符串) {
    // The zero test comes first, since 大小 - 1 would wrap around. "abc" arrives with size 4 and is
    // stored with length 3.
    if (大小 == 0 || !字符串 || 字符串[大小 - 1] != '\0')
        报错并中止("复制 C 字符串时长度必须包含结尾零字节");
    return 新堆字节串(字符串, 大小 - 1);
}

namespace {

void 打印槽序列(const 棠符值* 槽, uint64_t n, int 深度) {
    for (uint64_t i = 0; i < n; i++) {
        if (i) std::fputs(", ", stderr);
        打印棠符值(槽[i].载荷, 槽[i].描述, 深度);
    }
}

}  // namespace

void 打印棠符值(uint64_t 载荷, uint64_t 描述, int 深度) {
    // Bounds the recursion: a value at depth 11 prints as dots.
    if (深度 > 10) {
        std::fputs("...", stderr);
        return;
    }
    棠符值 v{载荷, 描述};
    auto 计数 = (unsigned long long)计数之(v);
    void* 地址 = reinterpret_cast<void*>(uintptr_t(载荷));
    switch (种类之(v)) {
        // A boolean made with descriptor 0 also prints here, whatever its payload.
        case 种类::空值: std::fputs("（空值）", stderr); break;
        case 种类::元组:
            std::fprintf(stderr, "元组(%llu): [", 计数);
            打印槽序列(static_cast<const 棠符值*>(地址), 计数, 深度 + 1);
            std::fputs("]", stderr);
            break;
        case 种类::整数: std::fprintf(stderr, "整数：%lld", (long long)载荷); break;
        case 种类::小数: std::fprintf(stderr, "小数：%f", 小数之(v)); break;
        case 种类::静态字节串: std::fprintf(stderr, "静态字节串（长度：%llu）", 计数 - 1); break;
        case 种类::爻: std::fprintf(stderr, "爻：%s", 载荷 ? "阳" : "阴"); break;
        case 种类::函数指针: std::fprintf(stderr, "函数指针：%p", 地址); break;
        case 种类::静态对象指针: std::fprintf(stderr, "静态对象指针：%p", 地址); break;
        case 种类::栈指针: std::fprintf(stderr, "栈指针：%p", 地址); break;
        case 种类::转移地址: std::fprintf(stderr, "转移地址：%p", 地址); break;
        case 种类::堆字节串: std::fprintf(stderr, "堆字节串（长度：%llu）", 计数 - 1); break;
        case 种类::字节串头: std::fprintf(stderr, "字节串头（长度：%llu）", 计数 - 1); break;
        case 种类::构造器:
            std::fprintf(stderr, "<构造器(%llu)：", 计数);
            // The payload points at the fields as a tuple's does, so only the descriptor changes;
            // fields land two levels deeper.
            打印棠符值(载荷, 描述符(种类::元组, 字段数之(v)), 深度 + 1);
            std::fputs(">", stderr);
            break;
        default: std::fprintf(stderr, "未知类型：%llu", (unsigned long long)(描述 & 0xF));
    }
}

棠符值 棠符_打印通用值(棠符值 标签, 棠符值 值) {
    std::fprintf(stderr, "[棠符通用值打印] %s: ", 棠符值转字符串(标签));
    打印棠符值(值.载荷, 值.描述, 0);
    std::fputs("\n", stderr);
    std::fflush(stderr);
    return 空值;
}
