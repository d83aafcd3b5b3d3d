// 标准库/操作系统/子进程: running other programs synchronously, and the run-or-raise forms.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 标准库::操作系统::子进程 {
extern 棠符值 获取输出, 运行, 运行并传递输出, 运行并继承标准流, 命令输出错误文字, 成功运行并打印结果, 成功运行;
跳转 计算函数(棠符值* 帧);
}
