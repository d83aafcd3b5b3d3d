// Equality of passing forms, free variables and built-in constants.
#include <gtest/gtest.h>

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树相等方法.h"
#include "测试支持.h"
#include "语法树测试工具.h"

namespace 相等 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树相等方法;
using namespace 语法树测试;

namespace {

// Folds both outcomes of a call into one string, the exception's text or 阳/阴 for the boolean, so
// one EXPECT_EQ can check either.
std::string 比(棠符值 函数, 棠符值 甲, 棠符值 乙) {
    调用结果 r = 调用(函数, {甲, 乙});
    if (r.有异常) return 文本(r.值);
    return 爻之(r.值) ? "阳" : "阴";
}

}  // namespace

TEST(抽象语法树相等方法, 参式相等) {
    using 号 = 参数形式号;
    const 号 全部[] = {号::隐式, 号::显式, 号::合并式, 号::多参数形, 号::尾多参数形};
    for (号 甲 : 全部) {
        for (号 乙 : 全部) {
            // Two counted forms are never equal, whatever their counts.
            bool 期望 = 甲 == 乙 && 甲 <= 号::合并式;
            // Both counts are 2, so 多参数形 against itself still expects 阴, while 显式 against itself
            // expects 阳.
            EXPECT_EQ(比(相等::参式相等, 形(甲, 2), 形(乙, 2)), 期望 ? "阳" : "阴") << int(甲) << " " << int(乙);
        }
    }
}

TEST(抽象语法树相等方法, 表达式相等) {
    EXPECT_EQ(比(相等::表达式相等, 自("甲"), 自("甲")), "阳");
    EXPECT_EQ(比(相等::表达式相等, 自("甲"), 自("乙")), "阴");
    EXPECT_EQ(比(相等::表达式相等, 自("甲"), 自("甲 ")), "阴");
    // One free variable is not enough: the call raises, and its message prints both arguments in
    // call order.
    EXPECT_EQ(比(相等::表达式相等, 自("甲"), 变(1)), "表达式相等只可判断自由变量相等，却得到了「 甲 」，1");
    EXPECT_EQ(比(相等::表达式相等, 节(节点名称号::空缺), 自("甲")), "表达式相等只可判断自由变量相等，却得到了「」[]，「 甲 」");
    EXPECT_EQ(比(相等::表达式相等, 绑(nullptr, 变(1)), 绑("x", 变(1))), "表达式相等只可判断自由变量相等，却得到了_.1，x.1");
}

TEST(抽象语法树相等方法, 内建常量相等) {
    // Constant numbers start at 1 and include 内建常量数 itself; the full square covers both argument
    // orders.
    for (uint64_t 甲 = 1; 甲 <= 内建常量数; 甲++) {
        for (uint64_t 乙 = 1; 乙 <= 内建常量数; 乙++) {
            EXPECT_EQ(比(相等::内建常量相等, 常(内建常量号(甲)), 常(内建常量号(乙))), 甲 == 乙 ? "阳" : "阴");
        }
    }
}
