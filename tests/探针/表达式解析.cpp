// Mode of the expression parser: 解析 reads one statement (without its 。) from standard input,
// lexes it and parses it with the file name "探针". It prints the expression's one-line form,
// then one line per unplaced tag: the kind's tag-file text, a tab, the text. A raise prints
// its text on standard error and gives status 1.
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "标准库/数据结构/多态列.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.h"
#include "编译器核心/编译数据/语义标记信息.h"
#include "编译器核心/编译步骤/语法分析/表达式解析.h"
#include "编译器核心/编译步骤/语法分析/词法解析.h"
#include "探针.h"
#include "测试支持.h"

namespace 解析 = 编译器核心::编译步骤::语法分析::表达式解析;
namespace 词法 = 编译器核心::编译步骤::语法分析::词法解析;
namespace 表示 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树表示;

namespace {

void 写出(FILE* 流, const std::string& s) { std::fwrite(s.data(), 1, s.size(), 流); }

int 失败(const 调用结果& r) {
    写出(stderr, 文本(r.值) + "\n");
    return 1;
}

}  // namespace

int 解析模式(const std::vector<std::string>& 参数) {
    if (!参数.empty()) {
        std::fputs("用法：qz探针 解析 < 语句\n", stderr);
        return 2;
    }
    std::string 源((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    调用结果 r = 调用(词法::词法解析顶层, {新文本(源)});
    if (r.有异常) return 失败(r);
    r = 调用(解析::解表达式默认操作符及语义标记, {新文本("探针"), r.值});
    if (r.有异常) return 失败(r);
    // The tags are read before the next call, which may move them.
    std::vector<std::pair<std::string, std::string>> 标记们;
    for (棠符值 l = 元组项(r.值, 1); !是空列(l); l = 列尾(l)) {
        棠符值 t = 列头(l);
        标记们.emplace_back(语义标记种类文字表[语义标记种类号之(字段(t, 0)) - 1].文字, 文本(字段(t, 1)));
    }
    r = 调用(表示::表达式表示, {元组项(r.值, 0)});
    if (r.有异常) return 失败(r);
    写出(stdout, 文本(r.值) + "\n");
    for (const auto& [种类, 文字] : 标记们) 写出(stdout, 种类 + "\t" + 文字 + "\n");
    return 0;
}
