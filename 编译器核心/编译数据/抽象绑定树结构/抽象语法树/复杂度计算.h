// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/复杂度计算: the number of operator nodes in a tree.
#pragma once
#include "运行时支持库/原生/代码层.h"

#define 编译器核心_编译数据_抽象绑定树结构_抽象语法树_复杂度计算_各定义(函数, 值, 后算) 函数(计算表达式复杂度)

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::复杂度计算 {
棠符_声明各定义(编译器核心_编译数据_抽象绑定树结构_抽象语法树_复杂度计算_各定义)
跳转 计算函数(棠符值* 帧);
}

// The count up to 上限: a caller that only asks whether a tree reaches some size stops
// there. 不对 is the first value of a wrong shape met before that.
struct 复杂度结果 {
    uint64_t 值 = 0;
    形状不对 不对;
};
复杂度结果 数复杂度(棠符值 式, uint64_t 上限);
