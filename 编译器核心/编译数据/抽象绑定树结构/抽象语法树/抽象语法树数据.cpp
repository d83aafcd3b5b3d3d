// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据: the syntax tree 表达式, its 90 node
// kinds 节点名称 and the small types around them.
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.h"

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树数据 {

#define 抽象语法树数据_定义(号, 名, 字段数) 棠符值 名;
抽象语法树数据_各定义(抽象语法树数据_定义)
#undef 抽象语法树数据_定义

namespace {

棠符值* const 各槽[] = {
#define 抽象语法树数据_槽(号, 名, 字段数) &名,
    抽象语法树数据_各定义(抽象语法树数据_槽)
#undef 抽象语法树数据_槽
};

}  // namespace

// 63 one-slot closures: well inside the headroom an initialiser starts with.
跳转 计算函数(棠符值* 帧) {
    for (uint64_t i = 0; i < std::size(各定义); i++) 登记定义(*各槽[i], 定义初值(各定义[i]));
    return 返回(帧, 空值);
}

}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树数据
