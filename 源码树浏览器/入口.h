// 源码树浏览器/入口: the program's run, from the command line to the written site.
#pragma once
#include "运行时支持库/原生/调用协议.h"

// 站点片段 is an erased type; 源码后缀们 are the suffixes of the files the tree shows.
#define 源码树浏览器_入口_各定义(函数, 值, 后算)                  \
    函数(语义标记样式)                                            \
    函数(按语义标记着色)                                          \
    函数(构建棠符源码高亮)                                        \
    函数(语言名称)                                                \
    函数(数新行)                                                  \
    函数(源码行数)                                                \
    函数(构建行号)                                                \
    函数(默认文件吗)                                              \
    函数(构建文件文档)                                            \
    值(站点片段, 空值)                                            \
    值(源码后缀们, 列之(棠符_文本("。棠"), 棠符_文本(".tangfu"))) \
    函数(结尾属于)                                                \
    函数(可阅读文件)                                              \
    函数(忽略目录)                                                \
    函数(合并站点片段)                                            \
    函数(构建源码列表)                                            \
    函数(节点列一)                                                \
    函数(节点列三)                                                \
    函数(节点列四)                                                \
    函数(属性列一)                                                \
    函数(属性列二)                                                \
    函数(编制网页)                                                \
    值(默认输出目录, 棠符_文本("dist/源码树浏览器"))              \
    函数(构建静态站以资源)                                        \
    函数(构建静态站)

namespace 源码树浏览器::入口 {
棠符_声明各定义(源码树浏览器_入口_各定义)

// Sets every definition of the module, without running the program: the first half of the
// initialiser, which the tests call on their own.
void 设置定义();
// Sets the definitions, then runs the program: current folder, arguments, dispatch, build.
跳转 计算函数(棠符值* 帧);
}  // namespace 源码树浏览器::入口

// A site fragment is the triple (tree items' HTML, list of article texts, file count).
enum 站点片段项 : uint64_t { 树片段项 = 0, 文章们项 = 1, 文件数项 = 2 };
