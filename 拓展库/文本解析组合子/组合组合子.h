// 拓展库/文本解析组合子/组合组合子: the combinators: success and failure, sequences, mapping,
// ordered choice, backtracking, repetition and separated lists.
#pragma once
#include "运行时支持库/原生/调用协议.h"

#define 拓展库_文本解析组合子_组合组合子_各定义(函数, 值, 后算) \
    函数(成功解析器)                                            \
    函数(继续解析)                                              \
    函数(顺序组合)                                              \
    函数(顺序组合取前)                                          \
    函数(顺序组合取后)                                          \
    函数(顺序包裹)                                              \
    函数(结果变换)                                              \
    函数(失败解析器)                                            \
    函数(选择解析)                                              \
    函数(尝试解析)                                              \
    函数(零或多个)                                              \
    函数(一或多个)                                              \
    函数(以分割至少一个)                                        \
    函数(以分割)

namespace 拓展库::文本解析组合子::组合组合子 {
棠符_声明各定义(拓展库_文本解析组合子_组合组合子_各定义)
跳转 计算函数(棠符值* 帧);
}

// The parsers the combinators give, for module code that builds parsers itself. Each builds
// a few small values: made where the heap's headroom holds them (right after a collector
// check), with nothing live in C++ locals across a call.
棠符值 成功解析器值(棠符值 值);
棠符值 继续解析值(棠符值 器甲, 棠符值 器乙生);
棠符值 顺序组合值(棠符值 甲, 棠符值 乙, 棠符值 合);
棠符值 顺序组合取前值(棠符值 甲, 棠符值 乙);
棠符值 顺序组合取后值(棠符值 甲, 棠符值 乙);
棠符值 顺序包裹值(棠符值 甲, 棠符值 乙, 棠符值 丙);
棠符值 结果变换值(棠符值 器, 棠符值 变换);
棠符值 失败解析器值(棠符值 原因);
棠符值 选择解析值(棠符值 非空器们);  // a list of at least one parser
棠符值 尝试解析值(棠符值 器);
棠符值 零或多个值(棠符值 器);
棠符值 一或多个值(棠符值 器);
棠符值 以分割至少一个值(棠符值 分割符, 棠符值 本体);
棠符值 以分割值(棠符值 分割符, 棠符值 本体);
