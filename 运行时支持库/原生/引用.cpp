// References, reference arrays and the unchecked cast. Arrays are bounds-checked: an index
// outside the array stops the run instead of touching memory outside it.
#include "运行时支持库/原生/引用.h"

#include <cinttypes>
#include <cstdio>

#include "运行时支持库/原生/异常.h"
#include "运行时支持库/原生/堆.h"

namespace {

棠符值& 数组槽(棠符值 数组, 棠符值 序数) {
    int64_t i = 整数之(序数);
    if (i < 0 || uint64_t(i) >= 计数之(数组)) 报错并中止格式("数组序数越界：序数 %" PRId64 "，数组长度 %" PRIu64, i, 计数之(数组));
    return 元组槽(数组)[i];
}

}  // namespace

uint64_t 数组长度之(棠符值 数量) {
    int64_t n = 整数之(数量);
    if (n < 0) 报错并中止格式("数组长度不能为负数：%" PRId64, n);
    if (uint64_t(n) > 0xFFFFFFFFu) 报错并中止("数组长度超过运行时上限");
    return uint64_t(n);
}

棠符值 棠符_新建引用(棠符值 值) {
    棠符值* 槽 = 分配槽位(1);
    槽[0] = 值;
    return 元组值(槽, 1);
}

棠符值 棠符_读取引用(棠符值 引用) { return 元组槽(引用)[0]; }

棠符值 棠符_写入引用(棠符值 值, 棠符值 引用) {
    元组槽(引用)[0] = 值;
    return 空值;
}

棠符值 棠符_新建未初始化引用数组(棠符值 数量) {
    uint64_t n = 数组长度之(数量);
    return n ? 元组值(分配槽位(n), n) : 元组值(nullptr, 0);  // fresh heap reads as null
}

棠符值 棠符_新建引用数组(棠符值 初始值, 棠符值 数量) {
    棠符值 数组 = 棠符_新建未初始化引用数组(数量);
    棠符值* 槽 = 元组槽(数组);
    for (uint64_t i = 0; i < 计数之(数组); i++) 槽[i] = 初始值;
    return 数组;
}

棠符值 棠符_读取引用数组(棠符值 数组, 棠符值 序数) { return 数组槽(数组, 序数); }

棠符值 棠符_写入引用数组(棠符值 值, 棠符值 序数, 棠符值 数组) {
    数组槽(数组, 序数) = 值;
    return 空值;
}

棠符值 棠符_不安全转换(棠符值 值) { return 值; }
