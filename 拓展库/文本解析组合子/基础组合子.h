// 拓展库/文本解析组合子/基础组合子: the parsers that read characters and whitespace.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 拓展库::文本解析组合子::基础组合子 {
extern 棠符值 文件结束, 单个字符条件, 字符们之一, 不是字符们之一, 单个空格, 单个字符, 单个字符串, 任意字符, 单个阿拉伯数字,
    零或多个空格, 包裹空格;
跳转 计算函数(棠符值* 帧);
}

// The parsers these definitions give, for module code that builds parsers itself (with the
// heap's headroom, as for the combinators' builders; the texts are small).
棠符值 字符们之一值(棠符值 字符们);
棠符值 不是字符们之一值(棠符值 字符们);
棠符值 单个字符值(棠符值 字符);
棠符值 单个字符串值(棠符值 文字);
棠符值 包裹空格值(棠符值 器);
