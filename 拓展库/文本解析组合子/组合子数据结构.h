// 拓展库/文本解析组合子/组合子数据结构: parse results, parsers and running a parser.
#pragma once
#include "运行时支持库/原生/代码层.h"

// The two types are functions of their one parameter (单参类型).
#define 拓展库_文本解析组合子_组合子数据结构_各定义(函数, 值, 后算) \
    值(解析结果, 新闭包(单参类型_首段))                             \
    函数(成功解析)                                                  \
    函数(失败解析)                                                  \
    值(解析器, 新闭包(单参类型_首段))                               \
    函数(构造解析器)                                                \
    函数(运行解析器)

namespace 拓展库::文本解析组合子::组合子数据结构 {
棠符_声明各定义(拓展库_文本解析组合子_组合子数据结构_各定义)
跳转 计算函数(棠符值* 帧);
}

// Parse results and parsers as module code builds and reads them. A parser is constructor 1
// holding its parse function, a closure from a character stream to a result.
enum 解析结果构造 : uint64_t { 成功解析号 = 1, 失败解析号 = 2 };
inline 棠符值 成功结果(棠符值 结果, 棠符值 剩余) { return 构造值(成功解析号, 结果, 剩余); }
inline 棠符值 失败结果(棠符值 原因, 棠符值 剩余) { return 构造值(失败解析号, 原因, 剩余); }
inline bool 是成功(棠符值 r) { return 构造号之(r) == 成功解析号; }
inline 棠符值 结果之(棠符值 r) { return 字段(r, 0); }  // the value, or the failure's message
inline 棠符值 剩余之(棠符值 r) { return 字段(r, 1); }
inline 棠符值 解析器值(棠符值 解析函数) { return 构造值(1, 解析函数); }
inline 棠符值 解析函数之(棠符值 器) { return 字段(器, 0); }

// Character streams (text, byte length, byte position): only the positions are compared.
inline int64_t 流位置(棠符值 流) { return 整数之(元组项(流, 2)); }
inline bool 流位置相等(棠符值 甲, 棠符值 乙) { return 流位置(甲) == 流位置(乙); }
