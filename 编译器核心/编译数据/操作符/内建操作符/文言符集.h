// 编译器核心/编译数据/操作符/内建操作符/文言符集: the 41 classical-Chinese operators in the order
// in which input analysis meets their keywords, and the precedence relation between forms.
#pragma once
#include <string_view>

#include "运行时支持库/原生/调用协议.h"

// The set, joined at start-up, and the relation.
#define 编译器核心_编译数据_操作符_内建操作符_文言符集_各定义(函数, 值, 后算) \
    后算(文言符集)                                                         \
    函数(文言优先级关系)

namespace 编译器核心::编译数据::操作符::内建操作符::文言符集 {
棠符_声明各定义(编译器核心_编译数据_操作符_内建操作符_文言符集_各定义)
跳转 计算函数(棠符值* 帧);

// The answer of the relation: none, reduce the stack top first (左规约), or shift (右规约);
// the last two carry the constructor numbers of 优先级关系.
enum class 优先级答 : uint8_t { 无 = 0, 左 = 1, 右 = 2 };

// The relation written out as its two stages, for any two texts.
优先级答 优先级直译(std::string_view 顶, std::string_view 入);
// The same answer, read from the table over the known forms when both are known (the table
// is filled when the module initialises).
优先级答 优先级查表(std::string_view 顶, std::string_view 入);

// The forms the table knows: the 41 of the set, then the printed names of the 16 built-in
// constants, in the order of the default operator set.
constexpr uint64_t 已知符名数 = 57;
std::string_view 已知符名(uint64_t i);
// The place of a known form, 已知符名数 for any other text; and the relation's answer for two
// known forms by their places, the one 优先级查表 gives them.
uint64_t 已知符名序(std::string_view 符名);
优先级答 优先级按序(uint64_t 顶, uint64_t 入);
}  // namespace 编译器核心::编译数据::操作符::内建操作符::文言符集
