// 标准库/操作系统: the operating-system collection; its slots reserve the submodules' names.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 标准库::操作系统::本模块 {
extern 棠符值 子进程, 命令行参数, 文件系统, 进程, 时间, 路径, 系统名称, 环境变量;
跳转 计算函数(棠符值* 帧);
}
