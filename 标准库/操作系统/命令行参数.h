// 标准库/操作系统/命令行参数: the program name and the arguments after it.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 标准库::操作系统::命令行参数 {
extern 棠符值 获取程序名, 获取参数;
跳转 计算函数(棠符值* 帧);
}
