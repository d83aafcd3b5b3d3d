// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量数据: the 16 built-in constants and the
// list of them all.
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量数据.h"

#include "标准库/数据结构/多态列.h"
#include "运行时支持库/原生/代码层.h"

// Out of line: inlined into a rewrite rule's walk, the loop measured each text with strlen.
uint64_t 内建常量之(std::string_view 名) {
    for (uint64_t k = 1; k <= 内建常量数; k++) {
        if (名 == 内建常量表[k].表示) return k;
    }
    return 0;
}

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::内建常量数据 {

棠符_定义各定义(编译器核心_编译数据_抽象绑定树结构_抽象语法树_内建常量数据_各定义)

namespace {

// Consed from the last constant to the first, so that it reads in constructor order; 32
// slots, well inside the headroom every initialiser starts with.
棠符值 所有内建常量列() {
    棠符值 列 = 空列;
    for (uint64_t k = 内建常量数; k >= 1; k--) 列 = 列缀(内建常量值(内建常量号(k)), 列);
    return 列;
}

}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(编译器核心_编译数据_抽象绑定树结构_抽象语法树_内建常量数据_各定义)
    return 返回(帧, 空值);
}

}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::内建常量数据
