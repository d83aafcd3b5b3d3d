// The complexity: operator nodes counted through binders, bounded counts, deep trees.
#include <gtest/gtest.h>

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/复杂度计算.h"
#include "测试支持.h"
#include "语法树测试工具.h"
#include "列测试支持.h"

namespace 复杂度 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::复杂度计算;
using namespace 语法树测试;

namespace {

int64_t 算(棠符值 式) { return 整数之(求值(复杂度::计算表达式复杂度, {式})); }

}  // namespace

TEST(复杂度计算, 数节点) {
    EXPECT_EQ(算(自("甲")), 0);
    EXPECT_EQ(算(变(1)), 0);
    EXPECT_EQ(算(节(节点名称号::空缺)), 1);
    EXPECT_EQ(算(节(节点名称号::函数调用, {自("甲"), 节(节点名称号::空缺)})), 2);
    EXPECT_EQ(算(绑("甲", 节(节点名称号::空缺))), 1);
    // Kind fields are not counted; binders are looked through, unopened.
    EXPECT_EQ(算(节(样例种类(60), {绑(nullptr, 绑(nullptr, 节(样例种类(14), {变(2)}))), 节(节点名称号::空缺)})), 3);
}

TEST(复杂度计算, 有上限的数) {
    棠符值 式 = 节(节点名称号::函数调用, {节(节点名称号::空缺), 节(节点名称号::空缺), 绑(nullptr, 节(节点名称号::空缺))});
    EXPECT_EQ(数复杂度(式, UINT64_MAX).值, 4u);
    EXPECT_EQ(数复杂度(式, 2).值, 2u);
    // A value of a wrong shape is reported only when the count reaches it.
    棠符值 坏 = 节(节点名称号::函数调用, {节(节点名称号::空缺), 整数值(5)});
    EXPECT_FALSE(数复杂度(坏, 2).不对);
    EXPECT_STREQ(数复杂度(坏, 3).不对.期望, "表达式");
    EXPECT_STREQ(数复杂度(式节点值(节点名称值(节点名称号::空缺), 整数值(1)), 9).不对.期望, "列");
}

TEST(复杂度计算, 深树与宽树) {
    重启运行时();  // an empty heap for trees built in C++, where nothing collects
    int64_t n = 深树规模();
    棠符值 式 = 自("甲");
    for (int64_t i = 0; i < n; i++) 式 = i % 2 ? 节(节点名称号::元组构造节点, {式}) : 绑(nullptr, 式);
    EXPECT_EQ(算(式), n / 2);
    棠符值 参数 = 空列;
    for (int64_t i = 0; i < n; i++) 参数 = 列缀(节(节点名称号::空缺), 参数);
    EXPECT_EQ(算(式节点值(节点名称值(节点名称号::元组构造节点), 参数)), n + 1);
}

TEST(复杂度计算, 启动时按声明顺序登记) {
    using namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::复杂度计算;
    棠符_检查登记顺序("编译器核心/编译数据/抽象绑定树结构/抽象语法树/复杂度计算",
                      编译器核心_编译数据_抽象绑定树结构_抽象语法树_复杂度计算_各定义);
}
