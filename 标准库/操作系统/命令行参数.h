// 标准库/操作系统/命令行参数: the program name and the arguments after it.
#pragma once
#include "运行时支持库/原生/调用协议.h"

#define 标准库_操作系统_命令行参数_各定义(函数, 值, 后算) \
    函数(获取程序名)                                      \
    函数(获取参数)

namespace 标准库::操作系统::命令行参数 {
棠符_声明各定义(标准库_操作系统_命令行参数_各定义)
跳转 计算函数(棠符值* 帧);
}
