// 标准库/数据结构/多态列: the list type 列 (罄, then 缀 with 头 and 尾) and its basic operations.
#pragma once
#include "运行时支持库/原生/代码层.h"

// The prelude (标准库/棠符标准内核) re-exports every row, in this order.
#define 标准库_数据结构_多态列_各定义(函数, 值, 后算) \
    函数(列)                                          \
    值(罄, 空列)                                      \
    函数(缀)                                          \
    函数(态射)                                        \
    值(打表态射, 新闭包(态射_首段))                   \
    函数(从右折叠)                                    \
    函数(从左折叠)                                    \
    函数(滤)                                          \
    函数(滤debug)                                     \
    函数(附加)                                        \
    函数(从左态射折叠)                                \
    函数(结尾多)                                      \
    函数(反转)                                        \
    函数(串联)                                        \
    函数(长度)                                        \
    函数(取)                                          \
    函数(放)                                          \
    函数(结尾放)                                      \
    函数(以起否)                                      \
    函数(以终否)                                      \
    函数(存在吗)                                      \
    函数(全部符合)                                    \
    函数(打表)                                        \
    函数(第N个)

namespace 标准库::数据结构::多态列 {
棠符_声明各定义(标准库_数据结构_多态列_各定义)
跳转 计算函数(棠符值* 帧);
}

// Lists as module code builds and reads them: constructor 1 is 罄, constructor 2 is 缀.
enum 列构造 : uint64_t { 罄号 = 1, 缀号 = 2 };
constexpr 棠符值 空列 = 无字段构造值(罄号);
inline 棠符值 列缀(棠符值 头, 棠符值 尾) { return 构造值(缀号, 头, 尾); }
inline bool 是空列(棠符值 v) { return 构造号之(v) == 罄号; }
inline 棠符值 列头(棠符值 v) { return 字段(v, 0); }
inline 棠符值 列尾(棠符值 v) { return 字段(v, 1); }
// A list of the values in order, made at once (within the margin a call leaves).
template <typename... 值们>
棠符值 列之(值们... 项) {
    棠符值 列 = 空列;
    棠符值 各项[] = {项..., 空列};
    for (uint64_t i = sizeof...(项); i > 0; i--) 列 = 列缀(各项[i - 1], 列);
    return 列;
}
// The booleans as module code makes them.
constexpr 棠符值 阳 = 零描述爻值(true), 阴 = 零描述爻值(false);

// The number of elements; walks the list, allocates nothing.
inline uint64_t 列长度(棠符值 列) {
    uint64_t n = 0;
    for (; !是空列(列); 列 = 列尾(列)) n++;
    return n;
}

// ---- Building a list front to back -------------------------------------------------------
//
// Two frame slots make a builder: 首 holds the first cell (罄 while nothing is added) and 末
// the last one. An element goes in as a new last cell whose address is written into the tail
// of the cell before it, so a list is built in one pass, with no reversal and no recursion.
// Only the builder's own cells are ever written, and never after 建列收尾 hands the list
// out, so lists stay immutable for everyone else. Both slots lie below the live slot count
// of every call and safe point in between (the collector moves the cells with the slots).
//
//     建列开始(棠符_局部(1), 棠符_局部(2));
//     while (…) { …; 建列追加(棠符_局部(1), 棠符_局部(2), 元素); 棠符_本帧回收检查(); }
//     棠符_返回(建列收尾(棠符_局部(1), 棠符_局部(2), 空列));

inline void 建列开始(棠符值& 首, 棠符值& 末) {
    首 = 空列;
    末 = 空值;
}

inline void 建列追加(棠符值& 首, 棠符值& 末, 棠符值 元素) {
    棠符值 格 = 列缀(元素, 空列);
    if (是空列(首)) 首 = 格;
    else 构造字段(末)[1] = 格;
    末 = 格;
}

// Ends the list with 尾 as its rest (shared, not copied) and gives the whole list.
inline 棠符值 建列收尾(棠符值& 首, 棠符值& 末, 棠符值 尾) {
    if (是空列(首)) return 尾;
    构造字段(末)[1] = 尾;
    return 首;
}

// Appends a copy of every cell of the list in slot 源 (which ends as 罄), passing a safe
// point per cell; the three slots and everything live lie below 帧 + 存活槽数.
void 建列复制(棠符值* 帧, uint64_t 存活槽数, 棠符值& 源, 棠符值& 首, 棠符值& 末);

// The list in slot 源 reversed into slot 目标 (源 ends as 罄), a safe point per cell; both
// slots and everything live lie below 帧 + 存活槽数.
void 反转列入槽(棠符值* 帧, uint64_t 存活槽数, 棠符值& 源, 棠符值& 目标);

// Raises the index failure "索引异常" of list and position operations.
跳转 抛出索引异常(棠符值* 帧);

// A cell of either constructor with its own field count, for code that walks lists it did not
// build; any other value is no list.
inline bool 是列单元(棠符值 v) {
    return 是(v, 种类::构造器) &&
           ((构造号之(v) == 罄号 && 字段数之(v) == 0) || (构造号之(v) == 缀号 && 字段数之(v) == 2));
}

// Whether the value is a whole list, every cell checked; the first cell that is none is left
// in 坏处.
inline bool 是整列(棠符值 v, 棠符值& 坏处) {
    for (;; v = 列尾(v)) {
        if (!是列单元(v)) return 坏处 = v, false;
        if (是空列(v)) return true;
    }
}
