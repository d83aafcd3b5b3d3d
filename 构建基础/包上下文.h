// 构建基础/包上下文: the package context the process has enabled, and the operations that read
// and resolve through it.
#pragma once
#include "运行时支持库/原生/调用协议.h"

// The package index of the enabled context and the file name of its stored copy are references.
#define 构建基础_包上下文_各定义(函数, 值, 后算)     \
    值(包上下文索引, 棠符_新建引用(空列))            \
    值(包上下文缓存号, 棠符_新建引用(棠符_文本(""))) \
    函数(编码包上下文)                               \
    函数(解码上下文依赖)                             \
    函数(解码包上下文)                               \
    函数(启用包上下文)                               \
    函数(已启用包上下文)                             \
    函数(解析上下文导入)                             \
    函数(确认包上下文输入)

namespace 构建基础::包上下文 {
棠符_声明各定义(构建基础_包上下文_各定义)
跳转 计算函数(棠符值* 帧);
}
