// 标准库/数据结构/列表搜索: association lists of (key, value) pairs and (key, value, value)
// triples, searched front to back; the first entry with the key wins.
#pragma once
#include "运行时支持库/原生/代码层.h"

#define 标准库_数据结构_列表搜索_各定义(函数, 值, 后算) \
    函数(通用列表查找)                                  \
    函数(列表查找)                                      \
    函数(列表读取)                                      \
    函数(列表删除)                                      \
    函数(列表查找二)                                    \
    函数(列表读取二)

namespace 标准库::数据结构::列表搜索 {
棠符_声明各定义(标准库_数据结构_列表搜索_各定义)
跳转 计算函数(棠符值* 帧);
}

// For module code: the first entry of the list whose key (slot 0) has the bytes of 键, or
// null when there is none. Walks the list; allocates nothing.
棠符值 首个同键项(棠符值 列, 棠符值 键);

// Appends the key (slot 0) of every entry of the list in slot 源 (which ends as 罄) to the
// list builder 首, 末, with a safe point per entry; the three slots and everything live lie
// below 帧 + 存活槽数.
void 建键列(棠符值* 帧, uint64_t 存活槽数, 棠符值& 源, 棠符值& 首, 棠符值& 末);

// Raises one text: the texts of the list 前段, then the keys of the entry list joined by "，".
跳转 抛出附上各键(棠符值* 帧, 棠符值 前段, 棠符值 项列);
