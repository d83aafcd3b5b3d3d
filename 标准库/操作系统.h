// 标准库/操作系统: the operating-system collection; its slots reserve the submodules' names.
#pragma once
#include "运行时支持库/原生/导出表.h"

// The names of the submodules (null), in definition order.
#define 标准库_操作系统_各条目(模块名)                                                              \
    模块名(子进程) 模块名(命令行参数) 模块名(文件系统) 模块名(进程) 模块名(时间) 模块名(路径) \
    模块名(系统名称) 模块名(环境变量)

namespace 标准库::操作系统::本模块 {
标准库_操作系统_各条目(棠符_声明导出槽)
extern const std::span<const 导出条目> 导出表;
跳转 计算函数(棠符值* 帧);
}
