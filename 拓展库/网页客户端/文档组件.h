// 拓展库/网页客户端/文档组件: the head and body builders and the whole page text.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 拓展库::网页客户端::文档组件 {
extern 棠符值 单子节点元素, 网页标题, 元信息, 内联样式表, 文档头, 文档体, 网页文档;
跳转 计算函数(棠符值* 帧);
}
