// 构建基础/包上下文
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 构建基础::包上下文 {
跳转 计算函数(棠符值* 帧);
}
