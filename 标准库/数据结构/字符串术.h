// 标准库/数据结构/字符串术: texts with positions in characters, joins, searches and the display
// forms of texts, lists and optional values.
#pragma once
#include <initializer_list>
#include <string_view>

#include "运行时支持库/原生/调用协议.h"
#include "运行时支持库/原生/文本.h"

// The prelude (标准库/棠符标准内核) re-exports every row, in this order.
#define 标准库_数据结构_字符串术_各定义(函数, 值, 后算) \
    函数(串转通字符)                                    \
    值(获取字符, 串转通字符)                            \
    函数(通字符转串)                                    \
    值(合并, 通字符转串)                                \
    值(串组合并, 通字符转串)                            \
    函数(字符串拼接)                                    \
    函数(间合)                                          \
    函数(字符串相等吗)                                  \
    值(串相等, 字符串相等吗)                            \
    值(字符串相等, 字符串相等吗)                        \
    函数(串组相等)                                      \
    函数(是子字符串吗)                                  \
    函数(串结尾是它吗)                                  \
    函数(串开头是它吗)                                  \
    函数(去除串结尾)                                    \
    函数(去除串开头)                                    \
    函数(表示串)                                        \
    函数(获取子字符串)                                  \
    函数(串长度)                                        \
    函数(搜索单个)                                      \
    函数(串从左搜索单个)                                \
    函数(串从右搜索单个)                                \
    函数(字节长度)                                      \
    函数(字符转整数)                                    \
    函数(字节转字符串)                                  \
    函数(字符串转无调拼音)                              \
    函数(字符串转拼音首字母)                            \
    函数(串是模糊子序列吗)                              \
    函数(串含非阿斯基字符吗)                            \
    函数(串查找替换)                                    \
    函数(多态列表示)                                    \
    函数(串列表示)                                      \
    函数(可选值表示)

namespace 标准库::数据结构::字符串术 {
棠符_声明各定义(标准库_数据结构_字符串术_各定义)
跳转 计算函数(棠符值* 帧);
}

// The same operations for module code that works on texts in C++, with the results the
// definitions give (positions in characters as 棠符_获取通字符 cuts them). A view of a heap
// text holds while nothing collects.
//
// Joins are measured first; the caller makes room for 拼接文本所需槽数 of the total, then builds
// from values read again after the room request, since it may have moved them.
inline std::string_view 视图(棠符值 文本) { return {文本字节(文本), 文本长度(文本)}; }
uint64_t 各段总长(std::initializer_list<std::string_view> 段);
棠符值 合并各段(std::initializer_list<std::string_view> 段);
// A list of texts with the separator between neighbours.
uint64_t 间合总长(棠符值 分隔符, 棠符值 列);
棠符值 间合之(棠符值 分隔符, 棠符值 列, uint64_t 总长);

// Whether the characters of the affix begin or end the text's characters.
bool 以串开头(std::string_view 前缀, std::string_view 文本);
bool 以串结尾(std::string_view 后缀, std::string_view 文本);
// The byte offset of the first (from the left) or last occurrence of the needle's characters
// among the text's, or 无此字符; the needle is not empty.
uint64_t 搜索串(std::string_view 针, std::string_view 文本, bool 从左);

// A text joined from pieces that 各段 hands to the function it is given: once to measure and,
// after the room request, once to build, so that it reads the frame again.
//
//     合并各段于帧(帧, 存活槽数, [&](auto 做) { return 做({视图(棠符_局部(0)), "：", 视图(棠符_局部(1))}); })
template <typename 各段>
棠符值 合并各段于帧(棠符值* 帧, uint64_t 存活槽数, 各段 段) {
    棠符_预留空间(帧, 存活槽数, 拼接文本所需槽数(段(各段总长)));
    return 段(合并各段);
}

// The texts of the list with the separator between neighbours, after room for the result: the
// list (and the separator, unless it lies outside the heap) sits in frame slots below 帧 +
// 存活槽数, and is read again after the room is made. Pass the slots themselves, never a
// copy (棠符_参数 of any argument but the last is one).
inline 棠符值 间合于帧(棠符值* 帧, uint64_t 存活槽数, const 棠符值& 分隔符, const 棠符值& 列) {
    uint64_t 总长 = 间合总长(分隔符, 列);
    棠符_预留空间(帧, 存活槽数, 拼接文本所需槽数(总长));
    return 间合之(分隔符, 列, 总长);
}

// The closure of (function)(separator)(list): each item as the function gives it (a text, or
// a missing case of "字符串"), joined with the separator, e.g. a stack shown element by
// element with 逐参应用闭包().
棠符值 印出间合闭包();

// A new text of the bytes [起, 止) of the text that 取文本 reads from the frame, after room for
// it; everything live lies below 帧 + 存活槽数.
template <typename 取文本>
棠符值 切出(棠符值* 帧, uint64_t 存活槽数, 取文本 文本, uint64_t 起, uint64_t 止) {
    棠符_预留空间(帧, 存活槽数, 文本块槽数(止 - 起));
    return 新堆字节串(文本字节(文本()) + 起, 止 - 起);
}
// The same in a leaf without locals.
template <typename 取文本>
棠符值 切出(棠符值* 帧, 取文本 文本, uint64_t 起, uint64_t 止) {
    return 切出(帧, 首局部槽, 文本, 起, 止);
}
