// 标准库/操作系统/时间: the monotonic clock, elapsed seconds and the local date and time.
#pragma once
#include "运行时支持库/原生/调用协议.h"

#define 标准库_操作系统_时间_各定义(函数, 值, 后算) \
    函数(获取当前纳秒时间)                          \
    函数(用时秒数表示)                              \
    函数(当前日期时间格式表示)                      \
    函数(当前日期时间表示)

namespace 标准库::操作系统::时间 {
棠符_声明各定义(标准库_操作系统_时间_各定义)
跳转 计算函数(棠符值* 帧);
}
