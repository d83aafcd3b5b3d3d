// Shared by the tests of the built-in operators: a table of elaboration cases, each run with
// two file names, and checked for its reading, its printed form and its counter draws.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/语法树测试工具.h"

namespace 阐述测试 {

using namespace 语法树测试;

// What a case's expected tree may depend on: the file name passed, and the counter value
// drawn just before the elaboration (the next draws are 基 + 1, 基 + 2 …).
struct 环境 {
    std::string 文件名;
    int64_t 基;
};

struct 例 {
    const char* 说明;
    棠符值* 操作符;
    std::function<棠符值(const 环境&)> 参数;  // the argument list
    // The tree inside 可有; null for 可无 or an exception.
    std::function<棠符值(const 环境&)> 期望 = nullptr;
    // 表达式表示 of the tree, or the exception's text ("" for 可无); in it "{名}" stands for
    // the last component of the file name and "{+k}" for 基 + k.
    std::string 文字 = "";
    int64_t 抽取 = 0;  // values the elaboration draws from the counter
};

// A case's argument list and its expected tree, when they depend on nothing.
#define 参(...) [](const 阐述测试::环境&) { return 列({__VA_ARGS__}); }
#define 得(...) [](const 阐述测试::环境&) { return __VA_ARGS__; }

inline const char* const 内65 = "内65：操作符参数个数不匹配";

// The elaboration of the operator value: file name, then the argument list.
调用结果 阐述(棠符值 操作符, 棠符值 文件名, 棠符值 参数列);

// Every case with two file names; only 〇立〇也 may tell them apart.
void 检查(const std::vector<例>& 表);

// The counter's next value, drawn.
int64_t 抽取();

inline 棠符值 整(int64_t n) { return 节(种(节点名称号::整数节点, 整数值(n))); }

// A comment wrapper: the leading and the trailing comment texts, around x.
棠符值 注(std::initializer_list<const char*> 前, std::initializer_list<const char*> 后, 棠符值 x);

}  // namespace 阐述测试
