// 标准库/操作系统/系统名称: which platform the program runs on.
#pragma once
#include "运行时支持库/原生/调用协议.h"

#define 标准库_操作系统_系统名称_各定义(函数, 值, 后算) \
    函数(当前系统是微软Windows)                         \
    函数(当前系统是苹果MacOS)                           \
    函数(当前系统是Linux)

namespace 标准库::操作系统::系统名称 {
棠符_声明各定义(标准库_操作系统_系统名称_各定义)
跳转 计算函数(棠符值* 帧);
}
