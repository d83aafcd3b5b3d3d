// 拓展库/文本解析组合子/基础组合子: the parsers that read characters and whitespace.
#pragma once
#include "运行时支持库/原生/调用协议.h"

// The parsers that are values are built at start-up, in list order: 任意字符 is the negated
// set of no character, 零或多个空格 gives the unit value.
#define 拓展库_文本解析组合子_基础组合子_各定义(函数, 值, 后算)           \
    值(文件结束, 解析器值(新闭包(结束函数_首段)))                         \
    函数(单个字符条件)                                                    \
    函数(字符们之一)                                                      \
    函数(不是字符们之一)                                                  \
    值(单个空格, 字符们之一值(字符列("\n \t")))                           \
    函数(单个字符)                                                        \
    函数(单个字符串)                                                      \
    值(任意字符, 字符集解析器(空列, 棠符_文本("不应该出错！"), true))     \
    值(单个阿拉伯数字, 字符们之一值(字符列("0123456789")))                \
    值(零或多个空格, 结果变换值(零或多个值(单个空格), 新闭包(给元_首段))) \
    函数(包裹空格)

namespace 拓展库::文本解析组合子::基础组合子 {
棠符_声明各定义(拓展库_文本解析组合子_基础组合子_各定义)
跳转 计算函数(棠符值* 帧);
}

// The parsers these definitions give, for module code that builds parsers itself (with the
// heap's headroom, as for the combinators' builders; the texts are small).
棠符值 字符们之一值(棠符值 字符们);
棠符值 不是字符们之一值(棠符值 字符们);
棠符值 单个字符值(棠符值 字符);
棠符值 单个字符串值(棠符值 文字);
棠符值 包裹空格值(棠符值 器);
