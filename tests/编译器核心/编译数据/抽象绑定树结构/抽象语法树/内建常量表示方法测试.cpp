// The printed forms of the built-in constants, also the surface syntax that finds them.
#include <gtest/gtest.h>

#include <set>

#include "标准库/数据结构/多态列.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量数据.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量表示方法.h"
#include "测试支持.h"
#include "列测试支持.h"

namespace 常量数据 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::内建常量数据;
namespace 常量表示 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::内建常量表示方法;

namespace {

const char* const 各表示[] = {
    "《《内建类型：字符串》》", "《《内建类型：整数》》", "《《内建类型：小数》》", "《《内建类型：动态分类值》》",
    "《《内建类型：有》》", "《《内建类型：爻》》", "《《内建类型：元类型》》", "《《内建爻：阳》》",
    "《《内建爻：阴》》", "《《内建有：元》》", "《《内建函数：抛出异常字符串》》", "《《内建函数：尝试运行字符串》》",
    "《《内建函数：整数：相等》》", "《《内建函数：整数：大于》》", "《《内建函数：整数：减》》",
    "《《内建函数：以当前续延调用》》",
};

// Element i of the list; the list is read again from its slot after every call.
棠符值 第(uint64_t i) {
    棠符值 l = 常量数据::所有内建常量;
    while (i--) l = 列尾(l);
    return 列头(l);
}

// The first constant of the list whose printed form is the text, as syntax analysis finds it.
uint64_t 按表示查找(const std::string& 文字) {
    for (uint64_t i = 0; i < 列长度(常量数据::所有内建常量); i++) {
        if (文本(求值(常量表示::内建常量表示, {第(i)})) == 文字) return 构造号之(第(i));
    }
    return 0;
}

}  // namespace

TEST(内建常量表示方法, 每个常量的表示) {
    std::set<std::string> 见过;
    for (uint64_t i = 0; i < 列长度(常量数据::所有内建常量); i++) {
        std::string 表示 = 文本(求值(常量表示::内建常量表示, {第(i)}));
        EXPECT_EQ(表示, 各表示[构造号之(第(i)) - 1]);
        见过.insert(表示);
    }
    EXPECT_EQ(见过.size(), 16u);
}

TEST(内建常量表示方法, 按表示查找) {
    EXPECT_EQ(按表示查找("《《内建爻：阴》》"), uint64_t(内建常量号::内建爻阴));
    EXPECT_EQ(按表示查找("《内建爻：阴》"), 0u);
    EXPECT_EQ(按表示查找("《《内建爻:阴》》"), 0u);
    EXPECT_EQ(按表示查找("《《内建类型：元类型》》"), uint64_t(内建常量号::内建类型元类型));
}

TEST(内建常量表示方法, 不是常量的值) {
    for (棠符值 (*不是常量)() : {+[] { return 无字段构造值(17); }, +[] { return 无字段构造值(0); },
                                  +[] { return 构造值(1, 整数值(1)); }, +[] { return 整数值(1); }}) {
        调用结果 r = 调用(常量表示::内建常量表示, {不是常量()});
        ASSERT_TRUE(r.有异常);
        EXPECT_EQ(文本(r.值), "模式匹配错误，缺少分支：内建常量");
    }
}

TEST(内建常量表示方法, 启动时按声明顺序登记) {
    using namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::内建常量表示方法;
    棠符_检查登记顺序("编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量表示方法",
                      编译器核心_编译数据_抽象绑定树结构_抽象语法树_内建常量表示方法_各定义);
}
