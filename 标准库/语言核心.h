// 标准库/语言核心: the language core collection; its slots name the submodules.
#pragma once
#include "运行时支持库/原生/导出表.h"

// The names of the submodules (null), in definition order.
#define 标准库_语言核心_各条目(模块名) \
    模块名(内建类型) 模块名(续延) 模块名(动态分类) 模块名(异常) 模块名(引用) 模块名(不安全)

namespace 标准库::语言核心::本模块 {
标准库_语言核心_各条目(棠符_声明导出槽)
extern const std::span<const 导出条目> 导出表;
跳转 计算函数(棠符值* 帧);
}
