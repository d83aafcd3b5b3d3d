// 拓展库/网页客户端/核心: HTML nodes and attributes, name checks, escaping and rendering;
// components and event dispatch over the same trees.
#pragma once
#include <string>

#include "运行时支持库/原生/代码层.h"

namespace 拓展库::网页客户端::核心 {
extern 棠符值 网页属性, 文本属性, 开关属性, 事件属性, 网页节点, 空节点, 文字节点, 原文节点, 元素节点, 节点组,
    网页事件, 事件名, 事件目标标识, 事件输入值, 属性, 布尔属性, 事件处理, 点击时, 输入时, 标识, 样式, 类名, 空白,
    文字, 可信原文, 元素, 片段, 分区, 段落, 一级标题, 按钮, 输入框, 无序列表, 列表项, 验证网页名称, 转义网页文字,
    渲染属性, 渲染属性们, 空元素吗, 渲染节点, 渲染节点们, 组件, 构造组件, 建立组件, 静态组件, 组件节点, 呈现组件,
    建立状态组件, 建立归约组件, 元素标识, 触发属性事件, 触发节点列表事件, 触发节点事件, 触发组件事件;
跳转 计算函数(棠符值* 帧);
}

// Attributes and nodes as module code builds and reads them: constructor numbers from 1.
enum 网页属性构造 : uint64_t { 文本属性号 = 1, 开关属性号, 事件属性号 };
enum 网页节点构造 : uint64_t { 空节点号 = 1, 文字节点号, 原文节点号, 元素节点号, 节点组号 };
inline 棠符值 元素值(棠符值 标签, 棠符值 属性们, 棠符值 子节点们) { return 构造值(元素节点号, 标签, 属性们, 子节点们); }

// Appends the text with "&", "<", ">" and the double quote written as entities.
void 追加转义网页文字(std::string& 出, const char* 字节, uint64_t 长度);
// Renders the node after what 出 already holds and returns the whole text from the leaf
// running on 帧 (one without locals), or raises the refused name as 渲染节点 does.
跳转 渲染节点于(棠符值* 帧, std::string& 出, 棠符值 节点);
