// 标准库/输入输出: the input and output collection; its slot names the submodule.
#pragma once
#include "运行时支持库/原生/导出表.h"

// The name of the submodule (null).
#define 标准库_输入输出_各条目(模块名) 模块名(笔)

namespace 标准库::输入输出::本模块 {
标准库_输入输出_各条目(棠符_声明导出槽)
extern const std::span<const 导出条目> 导出表;
跳转 计算函数(棠符值* 帧);
}
