// 标准库/操作系统/子进程: running other programs synchronously, and the run-or-raise forms.
#pragma once
#include "运行时支持库/原生/调用协议.h"

// Names the module's functions in one table, from which the declarations below and the definitions
// and registration in 子进程.cpp expand, so a new row needs a body there.
#define 标准库_操作系统_子进程_各定义(函数, 值, 后算) \
    函数(获取输出)                                    \
    函数(运行)                                        \
    函数(运行并传递输出)                              \
    函数(运行并继承标准流)                            \
    函数(命令输出错误文字)                            \
    函数(成功运行并打印结果)                          \
    函数(成功运行)

namespace 标准库::操作系统::子进程 {
棠符_声明各定义(标准库_操作系统_子进程_各定义)
跳转 计算函数(棠符值* 帧);
}
