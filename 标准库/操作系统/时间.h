// 标准库/操作系统/时间: the monotonic clock, elapsed seconds and the local date and time.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 标准库::操作系统::时间 {
extern 棠符值 获取当前纳秒时间, 用时秒数表示, 当前日期时间格式表示, 当前日期时间表示;
跳转 计算函数(棠符值* 帧);
}
