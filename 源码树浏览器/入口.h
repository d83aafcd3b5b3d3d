// 源码树浏览器/入口: the program's run, from the command line to the written site.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 源码树浏览器::入口 {
extern 棠符值 语义标记样式, 按语义标记着色, 构建棠符源码高亮, 语言名称, 数新行, 源码行数, 构建行号, 默认文件吗,
    构建文件文档, 站点片段, 源码后缀们, 结尾属于, 可阅读文件, 忽略目录, 合并站点片段, 构建源码列表, 节点列一, 节点列三,
    节点列四, 属性列一, 属性列二, 编制网页, 默认输出目录, 构建静态站以资源, 构建静态站;

// Sets every definition of the module, without running the program: the first half of the
// initialiser, which the tests call on their own.
void 设置定义();
// Sets the definitions, then runs the program: current folder, arguments, dispatch, build.
跳转 计算函数(棠符值* 帧);
}  // namespace 源码树浏览器::入口

// A site fragment is the triple (tree items' HTML, list of article texts, file count).
enum 站点片段项 : uint64_t { 树片段项 = 0, 文章们项 = 1, 文件数项 = 2 };
