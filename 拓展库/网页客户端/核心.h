// 拓展库/网页客户端/核心: HTML nodes and attributes, name checks, escaping and rendering;
// components and event dispatch over the same trees.
#pragma once
#include <string>

#include "运行时支持库/原生/代码层.h"

// The types hold constructor values (网页事件, an erased tuple type, null); 属性, 布尔属性,
// 事件处理, 文字, 可信原文, 元素, 片段 and 建立组件 are other names of the functions before them.
#define 拓展库_网页客户端_核心_各定义(函数, 值, 后算) \
    值(网页属性, 无字段构造值(1))                     \
    函数(文本属性)                                    \
    函数(开关属性)                                    \
    函数(事件属性)                                    \
    值(网页节点, 无字段构造值(1))                     \
    值(空节点, 无字段构造值(空节点号))                \
    函数(文字节点)                                    \
    函数(原文节点)                                    \
    函数(元素节点)                                    \
    函数(节点组)                                      \
    值(网页事件, 空值)                                \
    函数(事件名)                                      \
    函数(事件目标标识)                                \
    函数(事件输入值)                                  \
    值(属性, 文本属性)                                \
    值(布尔属性, 开关属性)                            \
    值(事件处理, 事件属性)                            \
    函数(点击时)                                      \
    函数(输入时)                                      \
    函数(标识)                                        \
    函数(样式)                                        \
    函数(类名)                                        \
    函数(空白)                                        \
    值(文字, 文字节点)                                \
    值(可信原文, 原文节点)                            \
    值(元素, 元素节点)                                \
    值(片段, 节点组)                                  \
    函数(分区)                                        \
    函数(段落)                                        \
    函数(一级标题)                                    \
    函数(按钮)                                        \
    函数(输入框)                                      \
    函数(无序列表)                                    \
    函数(列表项)                                      \
    函数(验证网页名称)                                \
    函数(转义网页文字)                                \
    函数(渲染属性)                                    \
    函数(渲染属性们)                                  \
    函数(空元素吗)                                    \
    函数(渲染节点)                                    \
    函数(渲染节点们)                                  \
    值(组件, 无字段构造值(1))                         \
    函数(构造组件)                                    \
    值(建立组件, 构造组件)                            \
    函数(静态组件)                                    \
    函数(组件节点)                                    \
    函数(呈现组件)                                    \
    函数(建立状态组件)                                \
    函数(建立归约组件)                                \
    函数(元素标识)                                    \
    函数(触发属性事件)                                \
    函数(触发节点列表事件)                            \
    函数(触发节点事件)                                \
    函数(触发组件事件)

namespace 拓展库::网页客户端::核心 {
棠符_声明各定义(拓展库_网页客户端_核心_各定义)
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
