// 编译器核心/编译数据/抽象绑定树结构/模块操作: the list of a file's top-level definitions, items
// (name, public flag, expression), newest first.
#pragma once
#include "运行时支持库/原生/代码层.h"

#define 编译器核心_编译数据_抽象绑定树结构_模块操作_各定义(函数, 值, 后算) \
    函数(文件定义列前加)     \
    函数(文件定义列项名)     \
    函数(文件定义列项公开性) \
    函数(文件定义列项表达式) \
    函数(收集文件定义列标签) \
    函数(文件定义列投影)

namespace 编译器核心::编译数据::抽象绑定树结构::模块操作 {
棠符_声明各定义(编译器核心_编译数据_抽象绑定树结构_模块操作_各定义)
跳转 计算函数(棠符值* 帧);
}

// An item as 文件定义列前加 makes it, public: three slots.
inline 棠符值 文件定义项(棠符值 名, 棠符值 式) { return 新元组(名, 爻值(true), 式); }
