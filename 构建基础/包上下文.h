// 构建基础/包上下文: the package context the process has enabled, and the operations that read
// and resolve through it.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 构建基础::包上下文 {
extern 棠符值 包上下文索引, 包上下文缓存号, 编码包上下文, 解码上下文依赖, 解码包上下文, 启用包上下文, 已启用包上下文,
    解析上下文导入, 确认包上下文输入;
跳转 计算函数(棠符值* 帧);
}
