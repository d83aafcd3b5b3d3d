// 编译器核心/编译数据/操作符/操作符操作: accessors of operators, component tests, the start and
// continuation keyword lists, the bound name after a keyword, and the printers of operators
// and parse stacks.
#pragma once
#include "运行时支持库/原生/调用协议.h"

#define 编译器核心_编译数据_操作符_操作符操作_各定义(函数, 值, 后算) \
    函数(组件表示)                                                    \
    函数(操作符表示)                                                  \
    函数(获取标号)                                                    \
    函数(获取所有组件)                                                \
    函数(操作符是开放的)                                              \
    函数(获取组件)                                                    \
    函数(获取符序组件)                                                \
    函数(组件是字符串组件)                                            \
    函数(读取组件字符串)                                              \
    函数(获取操作符组件字符串)                                        \
    函数(获取阐述)                                                    \
    函数(获取符名)                                                    \
    函数(获取操作符的所有关键字)                                      \
    函数(获取操作符的开始关键字)                                      \
    函数(获取所有开始关键词)                                          \
    函数(获取操作符的继续关键字)                                      \
    函数(获取所有继续关键词)                                          \
    函数(获取绑定字符串)                                              \
    函数(获取随后的绑定信息)                                          \
    函数(栈素表示)                                                    \
    函数(栈表示)

namespace 编译器核心::编译数据::操作符::操作符操作 {
棠符_声明各定义(编译器核心_编译数据_操作符_操作符操作_各定义)
跳转 计算函数(棠符值* 帧);

// The parser asks for the keywords of the default set at every position: its start keywords
// and its continuation keywords with skip count 1 are worked out once, and the two keyword
// operations answer from them when given the very value of the set's definition slot (any
// other set is walked). The table below is made at the same time, with room made for it.
void 缓存默认集(棠符值* 帧, uint64_t 存活槽数, 棠符值& 集槽, 棠符值& 开始关键词, 棠符值& 继续关键词);
// The slots (roots) of the two cached lists, or null before they are cached.
棠符值* 默认集开始关键词();
棠符值* 默认集继续关键词();
// Whether the value is the very set the lists and the table were made from.
bool 是默认集(棠符值 集);
}  // namespace 编译器核心::编译数据::操作符::操作符操作

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "标准库/数据结构/多态列.h"
#include "编译器核心/编译数据/操作符/操作符数据结构.h"

// ---- Facts of components, for module code ----------------------------------------------

namespace 编译器核心::编译数据::操作符::操作符操作 {

// What the continuation search does with a pair (operator, i) whose operand is on top: try
// the keyword at i + 2, look further down (the operand completes the operator), or raise.
enum class 续接 : uint8_t { 试关键词, 下探, 纯真连续, 长度不正确 };

struct 组件事实 {
    组件号 号;
    std::string 文;  // a keyword's text
    uint32_t 字数;    // and its length in characters
    // For a keyword at index i: component i + 1 is a bound-name slot and i + 2 a keyword, the
    // one 获取随后的绑定信息 gives.
    bool 后随绑定;
    续接 续;
};

// Whether the value is an operator with a list of components of the right shapes, and how
// many; else the value of a wrong shape and what was expected there.
形状不对 操作符完好(棠符值 操作符, uint32_t& 组件数);
// The facts of component i of a sound operator of that many components.
组件事实 组件事实之(棠符值 操作符, uint32_t i, uint32_t 组件数);
// The pairs (operator, index) of an operator set's start keywords (开始) or of its continuation
// keywords with skip count 1, in set order, as the two keyword operations list them; else the
// value of a wrong shape the operations would fail on. The values are good until the next
// allocation.
形状不对 集关键词对(棠符值 集, bool 开始, std::vector<std::pair<棠符值, int64_t>>& 出);

// Component i (from 0) of an operator whose components are well formed.
inline 棠符值 组件值之(棠符值 op, int64_t i) {
    棠符值 l = 操作符组件们(op);
    for (; i > 0; i--) l = 列尾(l);
    return 列头(l);
}

// A pair (operator, index) names component index of the operator, as a 栈操作符's candidates
// do: a tuple of two with an integer index.
inline bool 是符序(棠符值 对) { return 是(对, 种类::元组) && 计数之(对) == 2; }
// A pair read: the operator, the index, the operator's row in the default set's table (below;
// 默认集::不在 for none) and its number of components, from the table or counted along its
// list. Else the value of a wrong shape: the pair ("符序"), the operator or its list. The
// parser takes any index and tests it against the count itself; input analysis, which reads
// the component at the index, refuses a negative one (收负序 false) as a pair of a wrong shape.
struct 符序读法 {
    棠符值 操作符;
    int64_t 序数;
    int64_t 组件数;
    uint32_t 行;
};
形状不对 读符序(棠符值 对, 符序读法& 出, bool 收负序 = true);

}  // namespace 编译器核心::编译数据::操作符::操作符操作

// ---- The default set as a table ---------------------------------------------------------
//
// The parser reads the same few facts of the default set's operators at every element. They
// are tabled when the set is made: per operator its label and components, per keyword
// component the pair (operator, index), the list of that one pair and the 栈操作符 element of
// that one pair, made once; and per list of start or continuation keywords, the keywords by
// their first character, each with the element of all its pairs. Elements come in lists of
// one too, as input analysis gives them to push. The table answers for the
// very operator values it was made from, found by label and checked by identity: any other
// value, another set's or a copy, is not in it. Values read from it are good until the next
// call; every number in it stays.
namespace 编译器核心::编译数据::操作符::操作符操作::默认集 {

constexpr uint32_t 不在 = UINT32_MAX;

// A keyword of a list, with every pair of the list that has it, in list order.
struct 关键词组 {
    std::string 文;
    uint32_t 字数;
    uint32_t 值序;  // of the list of its one 栈操作符 element, for 值
};

// The row of an operator value, or 不在.
uint32_t 行(棠符值 操作符);
// The number of a component over all rows: 组序(t, i) for component i of row t.
uint32_t 组序(uint32_t 行, uint32_t i);
uint32_t 组件数(uint32_t 行);
uint32_t 行数();
const 组件事实& 组件之(uint32_t 组序);
// The operator of a row; for a keyword's component number, its pair, one-pair list, one-pair
// element and the list of that element (null for a slot's).
棠符值 操作符(uint32_t 行);
棠符值 符序(uint32_t 组序);
棠符值 单符序列(uint32_t 组序);
棠符值 单符栈素(uint32_t 组序);
棠符值 单符栈素列(uint32_t 组序);
// The keywords of the start list (0) or the continuation list (1) that begin with the
// character (its bytes), in the order of their first pair; null for an unknown character.
const std::vector<关键词组>* 首字关键词(int 列, std::string_view 字);
棠符值 值(uint32_t 值序);
// Whether the table was made (after start-up it is).
bool 已造();

}  // namespace 编译器核心::编译数据::操作符::操作符操作::默认集
