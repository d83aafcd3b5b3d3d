// 编译器核心/编译步骤/语法分析/表达式解析输入分析: the look-ahead of the expression parser: which
// operator keywords stand at the head of the input, grouped into parse-stack elements.
#pragma once
#include "运行时支持库/原生/代码层.h"
#include "运行时支持库/原生/调用协议.h"

#define 编译器核心_编译步骤_语法分析_表达式解析输入分析_各定义(函数, 值, 后算) \
    函数(合并操作符栈素)                                                       \
    函数(匹配操作符字符)                                                       \
    函数(匹配操作符字符随后合并栈素)                                           \
    函数(分析输入)                                                             \
    函数(处理下个字符开始)                                                     \
    函数(处理下个字符后续)                                                     \
    函数(扫描绑定)

namespace 编译器核心::编译步骤::语法分析::表达式解析输入分析 {
棠符_声明各定义(编译器核心_编译步骤_语法分析_表达式解析输入分析_各定义)
跳转 计算函数(棠符值* 帧);

// ---- Analysis for module code ---------------------------------------------------------------

// What an analysis ends with besides its candidates: nothing more, a text to raise, the text
// "解表73：输入是" with the input shown, or a value of a wrong shape (a missing case).
struct 分析结局 {
    enum 类别 { 成, 抛文, 解表73, 形坏 } 类 = 成;
    const char* 文 = nullptr;  // the text raised
    形状不对 形{};              // for 形坏
};

// 分析输入 of the stack and the input in the two slots, natively: its candidate list into 出.
// An operand's tag stands alone in its 栈式 when 单标记, else in a list of one as the
// definition gives it. With 单候选槽, a lone candidate goes into those three slots as its
// stack, elements and rest, and 出 is null. With 轨迹槽, the continuation searches that begin
// go into it as pairs (index, element), for the very detailed lines (they are written before
// anything else). Room is made for what it builds; everything live lies below 帧 + 存活槽数.
分析结局 分析于槽(棠符值* 帧, uint64_t 存活槽数, 棠符值& 栈, 棠符值& 输入, 棠符值& 出, bool 单标记, 棠符值* 轨迹槽,
                  棠符值* 单候选槽 = nullptr);
// The jump that raises what an analysis of that input ended with.
跳转 分析失败(棠符值* 帧, const 分析结局& 结局, 棠符值 输入);
// The very detailed line of one noted search (index, element).
棠符值 续接调试消息(棠符值 轨迹项);
}
