// 标准库/输入输出: the input and output collection; its slot names the submodule.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 标准库::输入输出::本模块 {
extern 棠符值 笔;
跳转 计算函数(棠符值* 帧);
}
