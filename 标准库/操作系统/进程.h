// 标准库/操作系统/进程: ending the process.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 标准库::操作系统::进程 {
extern 棠符值 退出;
跳转 计算函数(棠符值* 帧);
}
