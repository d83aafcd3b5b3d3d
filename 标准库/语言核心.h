// 标准库/语言核心: the language core collection; its slots name the submodules.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 标准库::语言核心::本模块 {
extern 棠符值 内建类型, 续延, 动态分类, 异常, 引用, 不安全;
跳转 计算函数(棠符值* 帧);
}
