// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量数据: the 16 built-in constants and the
// list of them all.
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量数据.h"

#include "标准库/数据结构/多态列.h"
#include "运行时支持库/原生/代码层.h"

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::内建常量数据 {

#define 内建常量_定义(号, 名, 表示) 棠符值 名;
棠符值 内建常量;
内建常量_各行(内建常量_定义)
棠符值 所有内建常量;
#undef 内建常量_定义

// The list is consed from the last constant to the first, so that it reads in constructor
// order; 32 slots, well inside the headroom every initialiser starts with.
跳转 计算函数(棠符值* 帧) {
    登记定义(内建常量, 空值);
#define 内建常量_登记(号, 名, 表示) 登记定义(名, 内建常量值(内建常量号::名));
    内建常量_各行(内建常量_登记)
#undef 内建常量_登记
    棠符值 列 = 空列;
    for (uint64_t k = 内建常量数; k >= 1; k--) 列 = 列缀(内建常量值(内建常量号(k)), 列);
    登记定义(所有内建常量, 列);
    return 返回(帧, 空值);
}

}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::内建常量数据
