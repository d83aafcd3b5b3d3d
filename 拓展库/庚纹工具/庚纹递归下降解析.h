// 拓展库/庚纹工具/庚纹递归下降解析: the second JSON reader, a grammar of parser combinators.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 拓展库::庚纹工具::庚纹递归下降解析 {
extern 棠符值 庚纹空解析器, 庚纹爻解析器, 阿拉伯整数字符串解析器, 庚纹小数解析器, 庚纹整数解析器, 庚纹字符串转义解析器,
    庚纹字符串单体解析器, 庚纹字符串解析器, 结构操作字符, 庚纹总解析器, 庚纹递归下降解析;
跳转 计算函数(棠符值* 帧);
}
