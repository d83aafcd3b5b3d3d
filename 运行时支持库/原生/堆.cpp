// The two-space breadth-first copying collector and its heap. Its policy (threshold,
// growth, shrinking, the futile-collection stop, big spaces) is the block of figures in 堆.h.
#include "运行时支持库/原生/堆.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/mman.h>

#include "运行时支持库/原生/异常.h"

棠符值* 棠符_当前分配指针;
棠符值* 棠符_当前堆垃圾回收阈值;
棠符值* 当前堆;
棠符值* 当前堆结束;
棠符值* 新堆;
棠符值* 新堆结束;
bool 应扩展堆;
bool 垃圾回收调试标记;
uint64_t 垃圾回收次数;
棠符值* 垃圾回收根[垃圾回收根上限];
uint64_t 垃圾回收根数量;
棠符值* 棠符_栈指针;
棠符值* 棠符栈开始;
棠符值* 棠符栈结束;
棠符值* 棠符栈垃圾回收阈值;
uint64_t 初始堆大小值 = 默认初始堆大小;
uint64_t 最大堆大小 = 默认最大堆大小;
void (*棠符_回收后检查)();
bool 棠符_回收压力模式;

namespace {

棠符值* 新堆分配指针;  // the to-space allocation pointer during a collection

// The space the last collection left behind: it becomes the next to-space of its size, so a
// collection writes to pages already in memory instead of faulting in fresh zeroed ones.
// Only the slots it used need clearing. Sanitizer builds free it instead, so that a stale
// C++ copy of a moved value is a use-after-free report rather than a read of cleared memory.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool 保留旧空间 = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool 保留旧空间 = false;
#else
constexpr bool 保留旧空间 = true;
#endif
#else
constexpr bool 保留旧空间 = true;
#endif
棠符值* 备用空间;
uint64_t 备用空间大小, 备用空间已用;

// A big heap keeps no spare: its two spaces would hold twice its memory for good, where a
// fresh to-space is only touched as far as the collection copies. A big space is mapped on
// huge pages where the system has them, so that touching it costs a fault per 2 MiB rather
// than per 4 KiB; a small one comes from the C library, and sanitizer builds take every
// space from there.
constexpr uint64_t 大页 = uint64_t(2) << 20;

bool 映射为大空间(uint64_t 槽数) { return 保留旧空间 && 槽数 > 大空间下限; }
uint64_t 大空间字节(uint64_t 槽数) { return (槽数 * sizeof(棠符值) + 大页 - 1) / 大页 * 大页; }

// A zero-filled space of the slots, or null.
棠符值* 分配空间(uint64_t 槽数) {
    if (!映射为大空间(槽数)) return static_cast<棠符值*>(std::calloc(槽数, sizeof(棠符值)));
    // Mapped a huge page larger, so that it can start on one; the rest is given back.
    const uint64_t 用 = 大空间字节(槽数), 映射 = 用 + 大页;
    void* p = mmap(nullptr, 映射, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return nullptr;
    const uintptr_t 起 = (uintptr_t(p) + 大页 - 1) / 大页 * 大页, 止 = 起 + 用;
    if (起 > uintptr_t(p)) munmap(p, 起 - uintptr_t(p));
    if (uintptr_t(p) + 映射 > 止) munmap(reinterpret_cast<void*>(止), uintptr_t(p) + 映射 - 止);
    madvise(reinterpret_cast<void*>(起), 用, MADV_HUGEPAGE);
    return reinterpret_cast<棠符值*>(起);
}

void 释放空间(棠符值* 空间, uint64_t 槽数) {
    if (!空间) return;  // no spare
    if (!映射为大空间(槽数)) return std::free(空间);
    munmap(空间, 大空间字节(槽数));
}
uint64_t 堆大小() { return uint64_t(当前堆结束 - 当前堆); }
uint64_t 在用槽数() { return uint64_t(棠符_当前分配指针 - 当前堆); }
uint64_t 剩余槽数() { return uint64_t(当前堆结束 - 棠符_当前分配指针); }

// The threshold's offset in a heap of the slots: the product and quotient are taken in
// double precision, then truncated.
uint64_t 阈值槽数(uint64_t 槽数) { return uint64_t(double(槽数) * 回收阈值百分比 / 100); }

void 设为当前堆(棠符值* 开始, uint64_t 槽数, 棠符值* 分配指针) {
    当前堆 = 开始;
    当前堆结束 = 开始 + 槽数;
    棠符_当前分配指针 = 分配指针;
    棠符_当前堆垃圾回收阈值 = 棠符_回收压力模式 ? 开始 : 开始 + 阈值槽数(槽数);
}

// Slots of the object that a heap-referring value addresses.
uint64_t 对象槽数(棠符值 v) {
    switch (种类之(v)) {
        case 种类::元组: return 计数之(v);
        case 种类::堆字节串: return 文本块槽数(计数之(v) - 1);
        default: return 字段数之(v);
    }
}

[[noreturn]] void 新堆空间不足(uint64_t 请求) {
    std::fprintf(stderr,
                 "垃圾回收期间新堆空间不足：新堆大小 %td，堆偏移 %td，请求后偏移 %td，请求大小 %llu\n",
                 新堆结束 - 新堆, 新堆分配指针 - 新堆, 新堆分配指针 - 新堆 + ptrdiff_t(请求),
                 (unsigned long long)请求);
    报错并中止("垃圾回收器未为新堆预留足够空间，或对象头标记不正确");
}

// Phase 1: forward one value. Only tuples, heap texts and constructor values refer to heap
// objects; anything outside the from-space (static data, values already moved) stays.
void 疏散(棠符值& 槽) {
    种类 k = 种类之(槽);
    if (k != 种类::元组 && k != 种类::堆字节串 && k != 种类::构造器) return;
    棠符值* 旧址 = reinterpret_cast<棠符值*>(uintptr_t(槽.载荷));
    if (旧址 < 当前堆 || 旧址 >= 当前堆结束) return;
    棠符值* 新址;
    if (是(旧址[0], 种类::转移地址)) {
        新址 = reinterpret_cast<棠符值*>(uintptr_t(旧址[0].载荷));
    } else {
        uint64_t n = 对象槽数(槽);
        if (n > uint64_t(新堆结束 - 新堆分配指针)) 新堆空间不足(n);
        新址 = 新堆分配指针;
        std::memcpy(新址, 旧址, n * sizeof(棠符值));
        新堆分配指针 += n;
        旧址[0] = {uint64_t(reinterpret_cast<uintptr_t>(新址)), uint64_t(种类::转移地址)};
    }
    槽.载荷 = uint64_t(reinterpret_cast<uintptr_t>(新址));
    // Only the descriptor's fields survive the move: any other bit is dropped.
    槽.描述 = 描述符(种类之(槽), 计数之(槽), 字段数之(槽));
}

// Phase 2: the roots, in registration order, then the frame stack up to the scanned top.
void 疏散根(棠符值* 栈顶) {
    for (uint64_t i = 0; i < 垃圾回收根数量; i++) 疏散(*垃圾回收根[i]);
    for (棠符值* p = 棠符栈开始; p < 栈顶; p++) 疏散(*p);
}

// Phase 3: the Cheney scan. Text bodies are bytes, not values, so they are skipped whole.
void 扫描新堆() {
    棠符值* s = 新堆;
    while (s < 新堆分配指针) {
        if (是(*s, 种类::字节串头)) {
            s += 文本块槽数(计数之(*s) - 1);
        } else {
            疏散(*s);
            s++;
        }
    }
}

// A zero-filled to-space: the spare one when it has the size, cleared as far as it was used.
棠符值* 取得新空间(uint64_t 槽数) {
    if (备用空间 && 备用空间大小 == 槽数) {
        棠符值* p = 备用空间;
        std::memset(p, 0, 备用空间已用 * sizeof(棠符值));
        备用空间 = nullptr;
        return p;
    }
    释放空间(备用空间, 备用空间大小);
    备用空间 = nullptr;
    棠符值* p = 分配空间(槽数);
    if (!p) 报错并中止("无法分配新的主堆");
    return p;
}

void 留作备用(棠符值* 空间, uint64_t 槽数, uint64_t 已用) {
    if (!保留旧空间 || 映射为大空间(槽数)) return 释放空间(空间, 槽数);
    备用空间 = 空间;
    备用空间大小 = 槽数;
    备用空间已用 = 已用;
}

uint64_t 徒劳回收次数;

uint64_t 常规新堆大小() {
    uint64_t 大小 = 应扩展堆 ? 2 * 堆大小() : 堆大小();
    应扩展堆 = false;
    return std::min(大小, 最大堆大小);
}

// A collection at the maximum heap that leaves less than a sixteenth of it below the
// threshold frees almost nothing: the next calls would collect again and again. A few of them
// in a row stop the run as an exhausted heap does, rather than collect for ever.
void 记下回收结果(uint64_t 存活, uint64_t 大小) {
    if (double(存活) / double(大小) > 扩展存活比) 应扩展堆 = true;
    const bool 徒劳 = 大小 == 最大堆大小 && 存活 + 大小 / 徒劳余地分母 > 阈值槽数(大小);
    徒劳回收次数 = 徒劳 ? 徒劳回收次数 + 1 : 0;
    if (徒劳回收次数 >= 徒劳回收上限) 堆空间已用尽();
}

// One whole collection into a to-space of the given size; the frame stack is scanned up to
// 棠符_栈指针, which the caller has set to the end of the live range.
void 回收(uint64_t 新大小) {
    垃圾回收次数++;
    if (垃圾回收调试标记) {
        std::fprintf(stderr, "第 %llu 次垃圾回收，当前堆偏移 %td。", (unsigned long long)垃圾回收次数,
                     棠符_当前分配指针 - 当前堆);
        std::fflush(stderr);
    }
    新堆 = 取得新空间(新大小);
    新堆结束 = 新堆 + 新大小;
    新堆分配指针 = 新堆;
    疏散根(棠符_栈指针);
    扫描新堆();
    ptrdiff_t 存活 = 新堆分配指针 - 新堆;
    ptrdiff_t 原用 = 棠符_当前分配指针 - 当前堆;
    // The closing trace line names the old heap, so it is written just before that is freed.
    if (垃圾回收调试标记) {
        std::fprintf(stderr, "垃圾回收完成：%td 个存活槽位，原共 %td 个槽位（每槽十六字节）。", 存活, 原用);
        std::fprintf(stderr, "新堆 %p 至 %p，大小 %llu；旧堆 %p 至 %p，大小 %llu。\n", (void*)新堆,
                     (void*)新堆结束, (unsigned long long)新大小, (void*)当前堆, (void*)当前堆结束,
                     (unsigned long long)堆大小());
        std::fflush(stderr);
    }
    留作备用(当前堆, 堆大小(), uint64_t(原用));
    设为当前堆(新堆, 新大小, 新堆分配指针);
    新堆 = 新堆结束 = nullptr;
    if (棠符_回收后检查) 棠符_回收后检查();
    记下回收结果(uint64_t(存活), 新大小);
}

// What every collection checks first, with the callee frame stored.
void 回收前检查(棠符值* 帧) {
    棠符_栈指针 = 帧;
    if (棠符_当前分配指针 > 当前堆结束) 堆空间已用尽();
    if (帧 >= 棠符栈垃圾回收阈值) 栈已溢出();
}

// A heap that holds less than a tenth live after a collection is copied once more into one
// half its size, down to the initial size: a big file's heap is not kept for the small files
// after it. That copy is of a tenth of the heap at most, and growth (above 45 % live) and
// shrinking are far apart, so the size does not swing.
void 收缩空置的堆() {
    uint64_t 大小 = 堆大小(), 半 = std::max(大小 / 2, 初始堆大小值);
    if (在用槽数() < 大小 / 收缩存活分母 && 半 < 大小 && !应扩展堆) 回收(半);
}

}  // namespace

void (*棠符_堆用尽附言)();

[[noreturn]] void 堆空间已用尽() {
    std::fprintf(stderr,
                 "[运行时栈] 堆空间已经用尽，且当前尚不能执行垃圾回收。\n"
                 "堆开始 %p，堆结束 %p，垃圾回收阈值 %p，分配指针 %p\n"
                 "堆大小 %td，堆偏移 %td，回收点大小 %td\n",
                 (void*)当前堆, (void*)当前堆结束, (void*)棠符_当前堆垃圾回收阈值,
                 (void*)棠符_当前分配指针, 当前堆结束 - 当前堆, 棠符_当前分配指针 - 当前堆,
                 棠符_当前堆垃圾回收阈值 - 当前堆);
    static constexpr char 消息[] = "主堆空间已经用尽；请降低垃圾回收阈值，使回收更早发生";
    if (!棠符_堆用尽附言) 报错并中止(消息);
    std::fprintf(stderr, "%s\n", 消息);
    棠符_堆用尽附言();
    std::exit(1);
}

棠符值 棠符_函数调用前垃圾回收(棠符值* 被调帧, uint64_t 存活槽数) {
    回收前检查(被调帧);
    棠符_栈指针 = 被调帧 + 存活槽数;
    回收(常规新堆大小());
    收缩空置的堆();
    棠符_栈指针 = 被调帧;
    return 空值;
}

void 棠符_预留空间(棠符值* 帧, uint64_t 存活槽数, uint64_t 槽数) {
    // Besides the room itself, the part of the heap above the threshold that code allocates
    // in between collector checks, so that the caller's next allocation still fits; that
    // margin is given up only where the maximum heap leaves no space for it. Under stress
    // every request collects, so that a value held across one in a C++ local shows.
    uint64_t 想要 = 槽数 + 堆大小() / 余地分母;
    if (!棠符_回收压力模式 && 想要 <= 剩余槽数()) return;
    回收前检查(帧);
    // No to-space is made for a request that no heap up to the maximum could meet.
    if (槽数 > 最大堆大小) 堆空间已用尽();
    棠符_栈指针 = 帧 + 存活槽数;
    // The normal collection first: the heap grows beyond its usual step only by what the
    // live data and the room need, never by the dead data of the old heap.
    回收(常规新堆大小());
    if (想要 > 剩余槽数()) {
        uint64_t 存活 = 在用槽数();
        if (存活 + 槽数 > 最大堆大小) 堆空间已用尽();
        回收(std::min(存活 + 想要, 最大堆大小));
    }
    棠符_栈指针 = 帧;
}

棠符值* 棠符_登记垃圾回收根(棠符值* 槽) {
    if (垃圾回收根数量 >= 垃圾回收根上限) 报错并中止("垃圾回收根数量超过上限");
    垃圾回收根[垃圾回收根数量++] = 槽;
    return 槽;
}

void 释放主堆() {
    释放空间(当前堆, 堆大小());
    释放空间(备用空间, 备用空间大小);
    当前堆 = 当前堆结束 = 棠符_当前分配指针 = 棠符_当前堆垃圾回收阈值 = 备用空间 = nullptr;
    应扩展堆 = false;
    徒劳回收次数 = 0;
}

void 放弃备用空间() {
    释放空间(备用空间, 备用空间大小);
    备用空间 = nullptr;
}

bool 创建主堆(uint64_t 槽数) {
    棠符值* 开始 = 分配空间(槽数);
    if (!开始) return false;
    设为当前堆(开始, 槽数, 开始);
    return true;
}
