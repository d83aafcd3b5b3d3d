// 标准库/操作系统/环境变量: reading the process's environment variables.
#pragma once
#include "运行时支持库/原生/调用协议.h"

#define 标准库_操作系统_环境变量_各定义(函数, 值, 后算) \
    函数(获取环境变量)

namespace 标准库::操作系统::环境变量 {
棠符_声明各定义(标准库_操作系统_环境变量_各定义)
跳转 计算函数(棠符值* 帧);
}
