// 标准库/操作系统/进程
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 标准库::操作系统::进程 {
跳转 计算函数(棠符值* 帧);
}
