// 编译器核心/编译数据/抽象绑定树结构/模块操作: the list of a file's top-level definitions, items
// (name, public flag, expression), newest first.
#pragma once
#include "运行时支持库/原生/代码层.h"

namespace 编译器核心::编译数据::抽象绑定树结构::模块操作 {
extern 棠符值 文件定义列前加, 文件定义列项名, 文件定义列项公开性, 文件定义列项表达式, 收集文件定义列标签,
    文件定义列投影;
跳转 计算函数(棠符值* 帧);
}

// An item as 文件定义列前加 makes it, public: three slots.
inline 棠符值 文件定义项(棠符值 名, 棠符值 式) { return 新元组(名, 爻值(true), 式); }
