// 编译器核心/编译步骤/语法分析/具体语法树: whether lexical elements begin with the characters of
// a keyword.
//
// Only a bare character element, 具体字符节点 with no arguments, can stand for a keyword
// character; the lexer has dropped the blanks between them, but a comment stays in the way.
#include "编译器核心/编译步骤/语法分析/具体语法树.h"

#include "标准库/数据结构/可选值.h"
#include "标准库/数据结构/多态列.h"
#include "标准库/数据结构/字符串术.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.h"
#include "运行时支持库/原生/文本.h"

namespace 编译器核心::编译步骤::语法分析::具体语法树 {

棠符_定义各定义(编译器核心_编译步骤_语法分析_具体语法树_各定义)

namespace {

// The input's first element when it is a bare character element of this character.
bool 首为字符(棠符值 输入, std::string_view 字) {
    if (!是列单元(输入) || 是空列(输入)) return false;
    棠符值 e = 列头(输入);
    if (!是节点(e, 节点名称号::具体字符节点) || !是列单元(节点参数(e)) || !是空列(节点参数(e))) return false;
    棠符值 c = 节点字段(e, 0);
    return 是文本(c) && 视图(c) == 字;
}

// input, characters: 可有 the rest, or 可无.
棠符_叶(顶层匹配, 2) {
    棠符值 输入 = 棠符_参数(0);
    for (棠符值 l = 棠符_参数(1);; l = 列尾(l)) {
        if (!是列单元(l)) return 棠符_模式匹配失败(帧, l, "列");
        if (是空列(l)) break;
        if (!是文本(列头(l))) return 棠符_模式匹配失败(帧, 列头(l), "字符串");
        if (!首为字符(输入, 视图(列头(l)))) 棠符_返回(可无值);
        输入 = 列尾(输入);
    }
    棠符_返回(可有值(输入));
}

}  // namespace

bool 以关键词开头(棠符值 输入, std::string_view 关键词, 棠符值* 余) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(关键词.data());
    for (uint64_t 起 = 0, n = 关键词.size(); 起 < n;) {
        uint64_t 止 = 字符结尾(p, n, 起);
        if (!首为字符(输入, 关键词.substr(起, 止 - 起))) return false;
        输入 = 列尾(输入);
        起 = 止;
    }
    *余 = 输入;
    return true;
}

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(编译器核心_编译步骤_语法分析_具体语法树_各定义)
    return 返回(帧, 空值);
}

}  // namespace 编译器核心::编译步骤::语法分析::具体语法树
