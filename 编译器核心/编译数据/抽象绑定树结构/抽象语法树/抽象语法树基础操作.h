// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树基础操作: binders over named free
// variables, the terms of built-in constants, and the opening, substitution and query
// operations of the syntax tree.
#pragma once
#include <optional>

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/树改写.h"
#include "运行时支持库/原生/调用协议.h"

// 内建元类型 and 内建元类型式 are two calls of 内建 at start-up.
#define 编译器核心_编译数据_抽象绑定树结构_抽象语法树_抽象语法树基础操作_各定义(函数, 值, 后算) \
    函数(内建)                   \
    后算(内建元类型)             \
    后算(内建元类型式)           \
    函数(抽象替换自由变量)       \
    函数(进行抽象)               \
    函数(进行多抽象)             \
    函数(进行无名抽象)           \
    函数(解构替换绑定变量)       \
    函数(解构替换绑定名非重复)   \
    函数(替换抽象名称)           \
    函数(表达式完整性检查)       \
    函数(获取可能绑定名)         \
    函数(更新可能绑定名)         \
    函数(更新可能绑定名特殊变换) \
    函数(绑定变量少一)           \
    函数(绑定变量包括)           \
    函数(抽象是有名的)           \
    函数(解构抽象)               \
    函数(解构无名抽象)           \
    函数(构造抽象)               \
    函数(抽象表达式带名操作条件) \
    函数(抽象表达式操作)         \
    函数(解构抽象名称条件)       \
    函数(解构无绑定抽象)         \
    函数(式替换)                 \
    函数(式替换不重复名)         \
    函数(式有名替换)             \
    函数(结构名称转表达式)       \
    函数(同时式替换)             \
    函数(读取模式匹配新变量)     \
    函数(读取式自由变量)         \
    函数(自由变量在式出现)       \
    函数(自由变量不在式出现)     \
    函数(自由变量在式出现次数)   \
    函数(读取文件引用依赖)       \
    函数(读取函数引用依赖)       \
    函数(式递归不解构抽象)       \
    函数(自由变量在式顶层出现)   \
    函数(表达式统一操作)         \
    函数(表达式可选操作)


namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树基础操作 {
棠符_声明各定义(编译器核心_编译数据_抽象绑定树结构_抽象语法树_抽象语法树基础操作_各定义)
跳转 计算函数(棠符值* 帧);

// For module code, on values in frame slots below 帧 + 存活槽数 (everything live lies there):
// each makes room for its result and leaves it in slot 式, or gives the jump that raises the
// operation's failure.
//
// 进行抽象(名)(式), with room for 外加 slots more, for the caller to wrap the binder.
std::optional<跳转> 抽象于槽(棠符值* 帧, uint64_t 存活槽数, 棠符值& 名, 棠符值& 式, uint64_t 外加 = 0);
// 解构替换绑定变量(深度)(替换)(式).
std::optional<跳转> 替换于槽(棠符值* 帧, uint64_t 存活槽数, int64_t 深度, 棠符值& 替换, 棠符值& 式);

// The list of the names that the walk of the frame's argument finds, in order.
跳转 交出名称列(棠符值* 帧, 收集 何);

}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树基础操作
