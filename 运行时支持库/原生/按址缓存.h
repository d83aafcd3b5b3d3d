// A table of facts about heap objects by their addresses. An address names one object only
// between two collections of one heap (the heap is filled by a bump and never reused before a
// collection), so the table empties itself at its first use after a collection: a fact that
// took a walk to learn is learnt once per collection, no more often than the collector copies
// the object itself.
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "运行时支持库/原生/堆.h"

template <typename 事实>
class 按址缓存 {
  public:
    // The fact kept for the object at the address, or null; good until the next 记.
    事实* 找(uint64_t 址) {
        校准();
        if (格.empty()) return nullptr;
        项& e = 格[位置(址)];
        return e.址 == 址 ? &e.所记 : nullptr;
    }
    void 记(uint64_t 址, 事实 v) {
        校准();
        if (2 * (数 + 1) > 格.size()) 扩大();
        项& e = 格[位置(址)];
        if (e.址 == 0) 数++;
        e = {址, std::move(v)};
    }
    // Forgets everything (a restart of the runtime does).
    void 清空() {
        格.assign(格.size(), 项{});
        数 = 0;
        回收次数 = 垃圾回收次数;
        堆 = 当前堆;
    }

  private:
    struct 项 {
        uint64_t 址 = 0;  // no object lies at address 0
        事实 所记{};
    };
    std::vector<项> 格;  // open addressing over a power of two
    uint64_t 数 = 0, 回收次数 = 0;
    const 棠符值* 堆 = nullptr;

    void 校准() {
        if (回收次数 != 垃圾回收次数 || 堆 != 当前堆) 清空();
    }
    uint64_t 位置(uint64_t 址) const {
        uint64_t 掩 = 格.size() - 1, i = (址 * 0x9E3779B97F4A7C15u) >> 20 & 掩;
        while (格[i].址 != 0 && 格[i].址 != 址) i = (i + 1) & 掩;
        return i;
    }
    void 扩大() {
        std::vector<项> 旧 = std::move(格);
        格.assign(std::max<size_t>(64, 2 * 旧.size()), 项{});
        for (项& e : 旧) {
            if (e.址 != 0) 格[位置(e.址)] = std::move(e);
        }
    }
};
