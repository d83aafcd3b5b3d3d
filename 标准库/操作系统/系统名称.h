// 标准库/操作系统/系统名称: which platform the program runs on.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 标准库::操作系统::系统名称 {
extern 棠符值 当前系统是微软Windows, 当前系统是苹果MacOS, 当前系统是Linux;
跳转 计算函数(棠符值* 帧);
}
