// Shared by the parser tests: streams, running a parser, and results shown as text.
#pragma once
#include <string>

#include "拓展库/文本解析组合子/组合子数据结构.h"
#include "标准库/数据结构/多态列.h"
#include "测试支持.h"

inline 棠符值 流自(const std::string& 文字, int64_t 位置 = 0) {
    return 新元组(新文本(文字), 整数值(int64_t(文字.size())), 整数值(位置));
}

// A result value as text: a text as it is, a list in brackets, the unit value as 元.
inline std::string 示(棠符值 v) {
    if (是文本(v)) return 文本(v);
    if (v.描述 == 0) return "元";
    if (是(v, 种类::构造器) && (是空列(v) || (构造号之(v) == 缀号 && 字段数之(v) == 2))) {
        std::string 出 = "[";
        for (棠符值 l = v; !是空列(l); l = 列尾(l)) 出 += (出.size() > 1 ? "," : "") + 示(列头(l));
        return 出 + "]";
    }
    return "?";
}

// "成功 <value> @<position>", "失败 <message> @<position>", or "! <exception>".
inline std::string 跑(棠符值 器, const std::string& 文字, int64_t 位置 = 0) {
    棠符值 流 = 流自(文字, 位置);
    调用结果 r = 调用(解析函数之(器), {流});
    if (r.有异常) return "! " + 文本(r.值);
    std::string 种 = 是成功(r.值) ? "成功 " : "失败 ";
    return 种 + 示(结果之(r.值)) + " @" + std::to_string(流位置(剩余之(r.值)));
}
