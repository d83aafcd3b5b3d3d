// Shared by the syntax-tree tests: a compact tree builder, root slots for values kept across
// calls, a guard for compile settings, and a structural comparer that names the first
// differing path.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "标准库/数据结构/可选值.h"
#include "标准库/数据结构/多态列.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量数据.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.h"
#include "测试支持.h"

namespace 语法树测试 {

// ---- Building -----------------------------------------------------------------------------
//
// The builders allocate without collecting, so a tree built in one expression stays valid
// until the next call; a big tree needs room first (the runtime's heap has 256 MiB).
//
//     节(节点名称号::函数调用, {自("甲"), 节(种(节点名称号::参数节点, 形(参数形式号::显式)), {自("乙")})})

棠符值 文(const std::string& s);
棠符值 列(std::initializer_list<棠符值> 项);
// A kind with fields; its fields in order.
template <typename... 值们>
棠符值 种(节点名称号 k, 值们... 字段们) {
    return 节点名称值(k, 字段们...);
}
// A node of a fieldless kind, or of a kind value made with 种.
棠符值 节(节点名称号 k, std::initializer_list<棠符值> 参数 = {});
棠符值 节(棠符值 种类值, std::initializer_list<棠符值> 参数 = {});
// A binder; a null hint is 可无.
棠符值 绑(const char* 提示, 棠符值 体);
棠符值 变(int64_t 序数);
棠符值 自(const std::string& 名);
棠符值 形(参数形式号 k, int64_t 个数 = 0);
棠符值 常(内建常量号 k);

// Kind k with sample fields: texts with quotes, backslashes, a newline and CJK where the kind
// holds a text, decimals that print exactly, every passing form and constant type somewhere.
棠符值 样例种类(uint64_t k);

// The depth of the deepest trees the tests build: a million with the defaults, fewer where
// the sanitizers make each step slow, and fewer still in the collector-stress run, whose 2 MiB
// heap must hold a tree, its expected result and the result built without a collection.
int64_t 深树规模();

// ---- Keeping values across calls ----------------------------------------------------------

// A root slot holding the value: the collector moves what it holds, so read it again after
// every call. A test has up to 256 of them.
棠符值& 根(棠符值 v);

// ---- Compile settings ---------------------------------------------------------------------

// Writes a compile setting (the definition slot holding its reference) and puts back the old
// content when it goes out of scope.
class 设置守卫 {
  public:
    设置守卫(棠符值& 设置, 棠符值 新值);
    ~设置守卫();
    设置守卫(const 设置守卫&) = delete;
    设置守卫& operator=(const 设置守卫&) = delete;

  private:
    棠符值& 设置;
    棠符值& 旧值;
};

// ---- Debug lines -------------------------------------------------------------------------

// The lines of a text without their line feeds.
std::vector<std::string> 各行(const std::string& 文字);
// A debug line: the time stamp "[dddd-dd-dd dd:dd:dd] ", then the message.
bool 像时间戳行(const std::string& 行, const std::string& 消息);

// ---- Comparing ----------------------------------------------------------------------------

// Walks both values with an explicit stack: constructors by number, field count and fields,
// tuples by items, texts by bytes, integers by value, decimals by bits, booleans by truth
// whatever their descriptor (null reads as 阴), anything else by its two words. On a
// difference the message names its path, as in 根.字段1.项0.
testing::AssertionResult 结构相等(棠符值 甲, 棠符值 乙);

// The function's result against the value that 期望 builds after the call: a value built
// before it would have been moved by the call's collections.
testing::AssertionResult 结果为(棠符值 函数, std::initializer_list<棠符值> 参数, const std::function<棠符值()>& 期望);

}  // namespace 语法树测试
