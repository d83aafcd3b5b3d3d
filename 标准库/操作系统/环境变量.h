// 标准库/操作系统/环境变量: reading the process's environment variables.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 标准库::操作系统::环境变量 {
extern 棠符值 获取环境变量;
跳转 计算函数(棠符值* 帧);
}
