// Shared by the expression parser's tests: parse-stack elements built from the operators of
// the default set looked up by form, and compact texts of stacks, candidates and tags that
// read nothing through the runtime.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/语法树测试工具.h"
#include "编译器核心/编译数据/操作符/操作符数据结构.h"

namespace 解析测试 {

using namespace 语法树测试;

// ---- Building -----------------------------------------------------------------------------
//
// The builders allocate without collecting: a value stays valid until the next call.

// The operator of the default set with this form (the test fails when there is none).
棠符值 符(const std::string& 符名);
// The pair (operator of the form, index).
棠符值 对(const std::string& 符名, int64_t 序数);
// 栈操作符(the pairs, the keyword).
棠符值 操(std::initializer_list<棠符值> 对们, const std::string& 关键词);
// 栈式(the expression, its tags).
棠符值 式素(棠符值 式, std::initializer_list<棠符值> 草稿们 = {});
// 栈式 of an identifier with its reference tag, as input analysis makes it.
棠符值 名式(const std::string& 名);
// 栈绑定(the name, the leading and the trailing comments).
棠符值 绑素(const std::string& 名, std::initializer_list<const char*> 前 = {}, std::initializer_list<const char*> 后 = {});
棠符值 文件结尾();
// An unplaced tag.
棠符值 草(语义标记种类号 种类, const std::string& 文字);
// A comment wrapper around x.
棠符值 注(std::initializer_list<const char*> 前, std::initializer_list<const char*> 后, 棠符值 x);

// The lexical elements of a source text (a call: earlier values may move).
棠符值 词(const std::string& 源);

// ---- Texts --------------------------------------------------------------------------------
//
// An expression: a free variable is its name, a bound variable #index, a binder hint.body,
// a node its kind's name, its fields in parentheses (a fieldless constructor, the empty list
// too, as #number, a list as 列length) and its arguments in brackets; a string node 『text』, a character 'c'.
// An element: 栈操作符 keyword{form.index,…}, 栈绑定 □name, 栈式 its expression, 栈文件结尾 EOF.
// A stack: its elements from the bottom up, separated by " ".
std::string 式文(棠符值 式);
std::string 素文(棠符值 素);
std::string 栈文(棠符值 栈);
// A candidate reading (stack, elements, rest): "stack ⇐ elements / rest count".
std::string 候选文(棠符值 候选);
// A list of candidates, or of stacks, one per line.
std::string 候选列文(棠符值 候选们);
std::string 栈列文(棠符值 栈们);
// Tags as kind-text:text, separated by " ".
std::string 草稿文(棠符值 草稿们);

}  // namespace 解析测试
