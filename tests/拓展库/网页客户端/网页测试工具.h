// Shared by the web page client tests: nodes and attributes built in C++.
#pragma once
#include <string>
#include <vector>

#include "拓展库/网页客户端/核心.h"
#include "标准库/数据结构/多态列.h"
#include "测试支持.h"

// Builds page nodes and attributes as runtime values, turning child and attribute vectors into
// runtime lists. Prepending from the last item back keeps the order: {a, b} becomes a, then b; an
// empty vector gives 空列.
inline 棠符值 列自(const std::vector<棠符值>& v) {
    棠符值 l = 空列;
    for (auto i = v.rbegin(); i != v.rend(); ++i) l = 列缀(*i, l);
    return l;
}
inline 棠符值 字(const std::string& s) { return 构造值(文字节点号, 新文本(s)); }
inline 棠符值 原文(const std::string& s) { return 构造值(原文节点号, 新文本(s)); }
inline 棠符值 组(const std::vector<棠符值>& 子) { return 构造值(节点组号, 列自(子)); }
inline 棠符值 元(const std::string& 标签, const std::vector<棠符值>& 属性们, const std::vector<棠符值>& 子) {
    return 元素值(新文本(标签), 列自(属性们), 列自(子));
}
inline 棠符值 文属(const std::string& 名, const std::string& 值) { return 构造值(文本属性号, 新文本(名), 新文本(值)); }
// A false 开 still yields an attribute, one that carries false.
inline 棠符值 开关(const std::string& 名, bool 开) { return 构造值(开关属性号, 新文本(名), 爻值(开)); }
inline 棠符值 事件(const std::string& 名, 棠符值 处理) { return 构造值(事件属性号, 新文本(名), 处理); }
