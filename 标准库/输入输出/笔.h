// 标准库/输入输出/笔: the console pen, one definition over each console primitive.
#pragma once
#include "运行时支持库/原生/调用协议.h"

// The prelude (标准库/棠符标准内核) re-exports every row, in this order.
#define 标准库_输入输出_笔_各定义(函数, 值, 后算)              \
    函数(打印)                                                 \
    函数(打印行)                                               \
    函数(标准错误打印行)                                       \
    函数(尝试读取标准输入行)                                   \
    函数(标准输入是终端)                                       \
    函数(标准输出是终端)                                       \
    函数(进入终端原始输入模式)                                 \
    函数(退出终端原始输入模式)                                 \
    函数(读取终端按键)                                         \
    值(写, 新闭包(打印行_首段))  /* the same code as 打印行 */ \
    函数(调试打印)

namespace 标准库::输入输出::笔 {
棠符_声明各定义(标准库_输入输出_笔_各定义)
跳转 计算函数(棠符值* 帧);
}
