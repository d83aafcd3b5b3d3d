// 编译器核心/编译数据/编译配置/编译期输出: the time-stamped debug lines of the compiler, gated by
// the compile settings.
//
// Every output function takes a message function of the unit value and calls it only when its
// line prints, so a disabled line costs one setting read (and one list scan for the forms
// selected by identifier) and allocates nothing.
#pragma once
#include "运行时支持库/原生/调用协议.h"

#define 编译器核心_编译数据_编译配置_编译期输出_各定义(函数, 值, 后算) \
    值(时间格式, 棠符_文本("[%Y-%m-%d %H:%M:%S] ")) \
    函数(详细调试打印行)                            \
    函数(非常详细调试打印行)                        \
    函数(编译调试打印行)                            \
    函数(编译调试条件检查)                          \
    函数(粗略调试打印行)                            \
    函数(非常粗略调试打印行)

namespace 编译器核心::编译数据::编译配置::编译期输出 {
棠符_声明各定义(编译器核心_编译数据_编译配置_编译期输出_各定义)
跳转 计算函数(棠符值* 帧);

// True when 编译调试打印行 with this identifier returns at once: the identifier list is a
// well-formed list and no element of it has the identifier's bytes.
bool 编译调试打印已关闭(棠符值 标识符);

// The message function of a debug line made of pieces: a text stands as it is, a pair
// (function, value) for what the function gives for the value, all joined when the line
// prints. Whether a level's line prints: its setting reads 阳.
棠符值 分段消息(棠符值 段列);
bool 调试已开(棠符值 设置);
}  // namespace 编译器核心::编译数据::编译配置::编译期输出

// One debug point in a resumable body: nothing, not even the pieces, is made unless the
// setting reads 阳; then the line of the pieces (列之's arguments) goes to the print-line
// definition.
//     棠符_调试点(配置::打印详细调试信息, 输出::详细调试打印行, 棠符_文本("栈："), 新元组(栈表示, 棠符_局部(1)));
#define 棠符_调试点(设置, 打印行, ...)                                                                 \
    if (::编译器核心::编译数据::编译配置::编译期输出::调试已开(设置)) {                                  \
        棠符_调用(帧[结果槽], 打印行, ::编译器核心::编译数据::编译配置::编译期输出::分段消息(列之(__VA_ARGS__))); \
    }
// The same for a line that its identifier selects (编译调试打印行): nothing, not even the
// message function, is made unless the identifier is listed.
//     棠符_编译调试点(棠符_文本("log_print_tree"), 新闭包(节点名消息_首段, 棠符_参数(0)));
#define 棠符_编译调试点(标识符, 消息)                                                                 \
    if (!::编译器核心::编译数据::编译配置::编译期输出::编译调试打印已关闭(标识符)) {                      \
        棠符_调用(帧[结果槽], 逐参应用闭包(),                                                           \
                  新元组(::编译器核心::编译数据::编译配置::编译期输出::编译调试打印行, (标识符), (消息))); \
    }
