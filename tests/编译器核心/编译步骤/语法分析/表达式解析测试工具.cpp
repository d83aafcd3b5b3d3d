/*
 * Builds the parser's stack elements, expressions and tag drafts by hand and prints the parser's
 * results as short texts, so that tests can compare strings instead of walking values. The
 * builders start from 符, which takes operators out of the default set, so labels and identities
 * are the real ones. The printers nest: a list of stacks prints each stack, a stack its elements,
 * an element its expression or candidates. Built values are returned unrooted, so a test that
 * makes further calls before using one has to root it.
 */
#include "表达式解析测试工具.h"

#include <vector>

#include "标准库/数据结构/多态列.h"
#include "编译器核心/编译数据/操作符/内建操作符/总集.h"
#include "编译器核心/编译数据/语义标记信息.h"
#include "编译器核心/编译步骤/语法分析/词法解析.h"

namespace 解析测试 {

namespace 总 = 编译器核心::编译数据::操作符::内建操作符::总集;
namespace 词法 = 编译器核心::编译步骤::语法分析::词法解析;

// Returns the first operator of that name. An unknown name marks the test as failed but does not
// stop it: the caller goes on with 空值.
棠符值 符(const std::string& 符名) {
    for (棠符值 l = 总::默认操作符; !是空列(l); l = 列尾(l)) {
        if (文本(操作符符名(列头(l))) == 符名) return 列头(l);
    }
    ADD_FAILURE() << "no operator " << 符名;
    return 空值;
}

// A candidate: the operator and the number of the component that the keyword stands for, slots
// counted, so 于 in 〇于〇 is 1.
棠符值 对(const std::string& 符名, int64_t 序数) { return 新元组(符(符名), 整数值(序数)); }

// The keyword is not checked against the candidates, which lets a test build elements that no
// source text would give.
棠符值 操(std::initializer_list<棠符值> 对们, const std::string& 关键词) {
    return 构造值(uint64_t(栈素号::栈操作符), 列(对们), 文(关键词));
}

棠符值 式素(棠符值 式, std::initializer_list<棠符值> 草稿们) {
    return 构造值(uint64_t(栈素号::栈式), 式, 列(草稿们));
}

// The name comes with one reference tag, which is where the 引用标识符 entries in the tags of a
// reduction come from.
棠符值 名式(const std::string& 名) { return 式素(自(名), {草(语义标记种类号::引用标识符标记, 名)}); }

namespace {
棠符值 文列(std::initializer_list<const char*> 文字们) {
    棠符值 l = 空列;
    // Walks from the last text to the first because 列缀 adds at the front; the list then keeps the
    // order of the arguments, and no arguments give 空列.
    for (auto i = 文字们.end(); i != 文字们.begin();) l = 列缀(文(*--i), l);
    return l;
}
}  // namespace

棠符值 绑素(const std::string& 名, std::initializer_list<const char*> 前, std::initializer_list<const char*> 后) {
    return 构造值(uint64_t(栈素号::栈绑定), 文(名), 文列(前), 文列(后));
}

棠符值 文件结尾() { return 无字段构造值(uint64_t(栈素号::栈文件结尾)); }

棠符值 草(语义标记种类号 种类, const std::string& 文字) { return 语义标记草稿值(语义标记种类值(种类), 文(文字)); }

棠符值 注(std::initializer_list<const char*> 前, std::initializer_list<const char*> 后, 棠符值 x) {
    return 节(种(节点名称号::带注释节点, 文列(前), 文列(后)), {x});
}

棠符值 词(const std::string& 源) { return 求值(词法::词法解析顶层, {文(源)}); }

namespace {
// A kind's fields: texts as they are, integers in decimal, a fieldless constructor by its
// number, a non-empty list by its length.
std::string 字段文(棠符值 种类值) {
    std::string 出;
    for (uint64_t i = 0; i < 字段数之(种类值); i++) {
        棠符值 f = 字段(种类值, i);
        if (i) 出 += ",";
        // A field that matches none of these tests prints nothing but keeps its comma, so the
        // later fields stay in place.
        if (是文本(f)) 出 += 文本(f);
        else if (是(f, 种类::整数)) 出 += std::to_string(整数之(f));
        else if (是(f, 种类::构造器) && 字段数之(f) == 0) 出 += "#" + std::to_string(构造号之(f));
        else if (是列单元(f)) 出 += "列" + std::to_string(列长度(f));
    }
    return 出;
}
}  // namespace

std::string 式文(棠符值 式) {
    switch (表达式号之(式)) {
        case uint64_t(表达式号::自由变量): return 文本(自由变量名(式));
        case uint64_t(表达式号::绑定变量): return "#" + std::to_string(整数之(绑定变量序数(式)));
        case uint64_t(表达式号::绑定): {
            棠符值 提示 = 绑定提示(式);
            // Constructor 1 of the hint carries a name; without one the binder prints as "_", as
            // in "_.#1".
            return (构造号之(提示) == 1 ? 文本(字段(提示, 0)) : "_") + "." + 式文(绑定体(式));
        }
        case uint64_t(表达式号::式节点): {
            uint64_t k = 节点名称号之(节点种类(式));
            std::string 出 = 节点名称表[k].名;
            if (k == uint64_t(节点名称号::字符串节点)) 出 = "『" + 文本(节点字段(式, 0)) + "』";
            else if (k == uint64_t(节点名称号::具体字符节点)) 出 = "'" + 文本(节点字段(式, 0)) + "'";
            else if (节点名称表[k].字段数 > 0) 出 += "(" + 字段文(节点种类(式)) + ")";
            if (是空列(节点参数(式))) return 出;
            出 += "[";
            for (棠符值 l = 节点参数(式); !是空列(l); l = 列尾(l)) {
                // The first cell is recognised by its payload, so the comma goes only between
                // arguments.
                if (l.载荷 != 节点参数(式).载荷) 出 += ",";
                出 += 式文(列头(l));
            }
            return 出 + "]";
        }
    }
    // An unknown form shows up as "?" in the compared text.
    return "?";
}

std::string 素文(棠符值 素) {
    switch (栈素号之(素)) {
        case uint64_t(栈素号::栈操作符): {
            std::string 出 = 文本(字段(素, 1)) + "{";
            for (棠符值 l = 字段(素, 0); !是空列(l); l = 列尾(l)) {
                if (l.载荷 != 字段(素, 0).载荷) 出 += ",";
                出 += 文本(操作符符名(元组项(列头(l), 0))) + "." + std::to_string(整数之(元组项(列头(l), 1)));
            }
            return 出 + "}";
        }
        case uint64_t(栈素号::栈绑定): return "□" + 文本(字段(素, 0));
        case uint64_t(栈素号::栈式): return 式文(字段(素, 0));
        case uint64_t(栈素号::栈文件结尾): return "EOF";
    }
    return "?";
}

std::string 栈文(棠符值 栈) {
    std::vector<std::string> 各素;
    for (; !是空列(栈); 栈 = 列尾(栈)) 各素.push_back(素文(列头(栈)));
    std::string 出;
    // An empty stack prints as an empty text, so in 栈列文 it still gives a blank line, unlike an
    // empty list of stacks.
    for (auto i = 各素.rbegin(); i != 各素.rend(); ++i) 出 += (出.empty() ? "" : " ") + *i;
    return 出;
}

// The stack, then the elements of the second item in list order, then only the length of the
// third.
std::string 候选文(棠符值 候选) {
    std::string 推;
    for (棠符值 l = 元组项(候选, 1); !是空列(l); l = 列尾(l)) 推 += (推.empty() ? "" : " ") + 素文(列头(l));
    return 栈文(元组项(候选, 0)) + " ⇐ " + 推 + " / " + std::to_string(列长度(元组项(候选, 2)));
}

std::string 候选列文(棠符值 候选们) {
    std::string 出;
    for (; !是空列(候选们); 候选们 = 列尾(候选们)) 出 += 候选文(列头(候选们)) + "\n";
    return 出;
}

std::string 栈列文(棠符值 栈们) {
    std::string 出;
    for (; !是空列(栈们); 栈们 = 列尾(栈们)) 出 += 栈文(列头(栈们)) + "\n";
    return 出;
}

std::string 草稿文(棠符值 草稿们) {
    std::string 出;
    for (; !是空列(草稿们); 草稿们 = 列尾(草稿们)) {
        棠符值 t = 列头(草稿们);
        // Kind numbers start at 1 and the table at 0, hence the subtraction.
        出 += (出.empty() ? "" : " ") + std::string(语义标记种类文字表[语义标记种类号之(字段(t, 0)) - 1].文字) + ":" +
              文本(字段(t, 1));
    }
    return 出;
}

}  // namespace 解析测试
