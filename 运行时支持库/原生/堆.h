// The heap of 16-byte slots, bump allocation, the root table and the copying collector; the
// figures of its policy (when to collect, grow, shrink or give up) stand together below.
//
// Invariants: memory above the allocation pointer reads as null (every heap is zero-filled
// when created); heap objects have no header except texts; a primitive never collects, so
// the values it is given stay where they are for the whole call. Collections start only at
// a call (or a safe point, or a request for room) made with the current frame stored.
//
// Every object has an allocation of its own, and no value points inside another object: the
// collector copies a block by the size that the first value reaching it gives, so a value
// into the middle of a block, or a smaller view of its start, would copy only that part and
// leave the rest behind. Build each tuple, text and constructor value with its own call of
// 分配槽位 (or of a builder on it), never by cutting one allocation into several objects.
#pragma once
#include "运行时支持库/原生/值.h"

#include <cstddef>

extern 棠符值* 棠符_当前分配指针;
extern 棠符值* 棠符_当前堆垃圾回收阈值;
extern 棠符值* 当前堆;
extern 棠符值* 当前堆结束;
extern 棠符值* 新堆;
extern 棠符值* 新堆结束;
extern bool 应扩展堆;
extern bool 垃圾回收调试标记;
extern uint64_t 垃圾回收次数;
constexpr uint64_t 垃圾回收根上限 = 65536;
extern 棠符值* 垃圾回收根[垃圾回收根上限];
extern uint64_t 垃圾回收根数量;
extern 棠符值* 棠符_栈指针;
extern 棠符值* 棠符栈开始;
extern 棠符值* 棠符栈结束;
extern 棠符值* 棠符栈垃圾回收阈值;
extern uint64_t 初始堆大小值;
extern uint64_t 最大堆大小;

// The collector's policy: every figure that decides when it collects and how big the heap
// is, one line each. Sizes count slots.
constexpr uint64_t 默认初始堆大小 = 0x100000;            // the first heap, 16 MiB: chosen by measurement
constexpr uint64_t 默认最大堆大小 = 0x80000000;          // 32 GiB, less where memory is smaller (启动.h)
constexpr uint64_t 回收阈值百分比 = 90;                  // a call collects once this much of the heap is used
constexpr uint64_t 余地分母 = 100 / (100 - 回收阈值百分比);  // the tenth above it: room for code between checks
constexpr double 扩展存活比 = 0.45;                     // more live after a collection: the next doubles the heap
constexpr uint64_t 收缩存活分母 = 10;                   // less than a tenth live: halved, down to the first size
constexpr uint64_t 徒劳余地分母 = 16;                   // at the maximum, under a sixteenth left free is futile
constexpr uint64_t 徒劳回收上限 = 5;                    // so many futile collections in a row: exhausted
constexpr uint64_t 大空间下限 = uint64_t(4) << 20;       // a space over 64 MiB: huge pages, no spare kept
static_assert(100 % (100 - 回收阈值百分比) == 0, "the room above the threshold is a whole part of the heap");

// Stops the run with the heap-exhausted report; nothing is written past the heap.
[[noreturn]] void 堆空间已用尽();
// A line the program adds after that report, where it can tell the user what to do.
extern void (*棠符_堆用尽附言)();

// n fresh slots at the allocation pointer. The heap-end compare is the only check.
inline 棠符值* 分配槽位(uint64_t n) {
    if (n > uint64_t(当前堆结束 - 棠符_当前分配指针)) [[unlikely]]
        堆空间已用尽();
    棠符值* p = 棠符_当前分配指针;
    棠符_当前分配指针 = p + n;
    return p;
}

// Collects, scanning the frame stack from its base up to callee frame + live slot count.
棠符值 棠符_函数调用前垃圾回收(棠符值* 被调帧, uint64_t 存活槽数);
棠符值* 棠符_登记垃圾回收根(棠符值* 槽);

// The one collector check: calls, tail calls and safe points all pass through it.
inline void 棠符_回收检查(棠符值* 帧, uint64_t 存活槽数) {
    if (棠符_当前分配指针 > 棠符_当前堆垃圾回收阈值) [[unlikely]]
        棠符_函数调用前垃圾回收(帧, 存活槽数);
}

// Makes room for n slots above the allocation pointer before a primitive whose result grows
// with its input: collects, and grows the heap to the live data and the room where the
// usual size does not hold them, up to the maximum heap (else the heap-exhausted stop).
// Everything live must be in frame slots below frame + live slot count, or in roots.
void 棠符_预留空间(棠符值* 帧, uint64_t 存活槽数, uint64_t 槽数);

// Creates the first heap; false when it cannot be allocated.
bool 创建主堆(uint64_t 槽数);
// Frees the heap and the spare space the collector keeps (a restart of the runtime).
void 释放主堆();
// Frees the spare space: a forked process would copy its parent's pages in reusing it.
void 放弃备用空间();

// Test builds: a check run after every collection, and the stress mode in which every
// collector check collects (the threshold sits at the heap start).
extern void (*棠符_回收后检查)();
extern bool 棠符_回收压力模式;
