// 标准库/语言核心/异常: raising and catching exceptions.
#pragma once
#include "运行时支持库/原生/调用协议.h"

// The prelude (标准库/棠符标准内核) re-exports every row, in this order.
#define 标准库_语言核心_异常_各定义(函数, 值, 后算) \
    函数(抛出异常)                                  \
    函数(内建尝试运行)                              \
    函数(发生事故)                                  \
    函数(尝试运行)

namespace 标准库::语言核心::异常 {
棠符_声明各定义(标准库_语言核心_异常_各定义)
跳转 计算函数(棠符值* 帧);

// Raises 消息 through 发生事故, as the frame's tail call.
inline 跳转 事故(棠符值* 帧, 棠符值 消息) { return 尾调用闭包(帧, 发生事故, 消息); }
}
