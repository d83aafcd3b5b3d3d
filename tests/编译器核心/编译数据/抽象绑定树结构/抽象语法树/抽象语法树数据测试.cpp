// The data model: the definitions in order, constructor functions against values built by
// number, and the shape tests of the helpers.
#include <gtest/gtest.h>

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.h"
#include "测试支持.h"
#include "语法树测试工具.h"

namespace 数据 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树数据;
using namespace 语法树测试;

namespace {

// The names around the 90 kinds, in declaration order.
const char* const 前名[] = {"语法类", "元类", "函类", "参数形式", "隐式", "显式", "合并式", "多参数形",
                            "尾多参数形", "定义透明性", "定义透明", "定义不透明", "源码范围", "注释方向",
                            "前置注释", "后置注释", "节点名称", "声明", "表达式"};
const char* const 后名[] = {"式节点", "绑定", "绑定变量", "自由变量", "文件定义列", "表达式树组",
                            "带注释声明列", "带注释编译单元", "构造带注释编译单元"};

// Kinds with fields, as the model lists them.
bool 有字段(uint64_t k) {
    const uint64_t 区间[][2] = {{1, 4}, {7, 7}, {9, 14}, {18, 18}, {20, 23}, {29, 30}, {32, 32}, {41, 56},
                                {60, 60}, {66, 71}, {75, 77}, {79, 84}, {87, 90}};
    for (auto [起, 止] : 区间) {
        if (k >= 起 && k <= 止) return true;
    }
    return false;
}

棠符值* const 各槽[] = {
#define 槽址(号, 名, 字段数) &数据::名,
    抽象语法树数据_各定义(槽址)
#undef 槽址
};

}  // namespace

TEST(抽象语法树数据, 定义的次序) {
    ASSERT_EQ(std::size(数据::各定义), 118u);
    for (uint64_t i = 0; i < 19; i++) EXPECT_STREQ(数据::各定义[i].名, 前名[i]);
    for (uint64_t k = 1; k <= 节点名称数; k++) {
        const 数据定义& d = 数据::各定义[18 + k];
        EXPECT_STREQ(d.名, 节点名称表[k].名);
        EXPECT_EQ(d.构造号, k);
        EXPECT_EQ(d.字段数 != 0, 有字段(k)) << d.名;
    }
    for (uint64_t i = 0; i < 9; i++) EXPECT_STREQ(数据::各定义[109 + i].名, 后名[i]);
    // Registered as roots in the same order, one after the other.
    uint64_t 首 = 0;
    while (首 < 垃圾回收根数量 && 垃圾回收根[首] != &数据::语法类) 首++;
    ASSERT_LE(首 + 118, 垃圾回收根数量);
    EXPECT_EQ(垃圾回收根[首 + 19], &数据::拉姆达抽象);
    EXPECT_EQ(垃圾回收根[首 + 108], &数据::词法注释节点);
    EXPECT_EQ(垃圾回收根[首 + 117], &数据::构造带注释编译单元);
}

// A type name holds null, a constant its fieldless constructor, a constructor with fields a
// one-slot closure.
TEST(抽象语法树数据, 各槽的值) {
    for (uint64_t i = 0; i < std::size(数据::各定义); i++) {
        const 数据定义& d = 数据::各定义[i];
        棠符值 v = *各槽[i];
        if (d.构造号 == 0) {
            EXPECT_EQ(v.描述, 0u) << d.名;
        } else if (d.字段数 == 0) {
            EXPECT_EQ(v.载荷, 0u) << d.名;
            EXPECT_EQ(v.描述, d.构造号 << 16 | 0xD) << d.名;
        } else {
            EXPECT_EQ(v.描述, 0x10001u) << d.名;
        }
    }
    EXPECT_EQ(数据::显式.描述, 0x2000Du);
    EXPECT_EQ(数据::空缺.描述, 0x5000Du);
    EXPECT_EQ(数据::后置注释.描述, 0x2000Du);
}

// Every constructor function, applied to all fields but the last, gives a function value that
// is kept across other calls and completed afterwards; the result is the value built by number.
TEST(抽象语法树数据, 构造函数与按号构造相同) {
    std::vector<const 数据定义*> 有字段的;
    for (const 数据定义& d : 数据::各定义) {
        if (d.字段数) 有字段的.push_back(&d);
    }
    ASSERT_EQ(有字段的.size(), 63u);
    std::vector<棠符值*> 部分;
    for (uint64_t i = 0; i < std::size(数据::各定义); i++) {
        const 数据定义& d = 数据::各定义[i];
        if (!d.字段数) continue;
        棠符值 f = *各槽[i];
        for (uint64_t j = 0; j + 1 < d.字段数; j++) f = 求值(f, {整数值(int64_t(100 * d.构造号 + j))});
        部分.push_back(&根(f));
    }
    for (uint64_t i = 0; i < 有字段的.size(); i++) {
        const 数据定义& d = *有字段的[i];
        int64_t 末 = int64_t(100 * d.构造号 + d.字段数 - 1);
        棠符值 v = 求值(*部分[i], {整数值(末)});
        棠符值 按号;
        switch (d.字段数) {
            case 1: 按号 = 构造值(d.构造号, 整数值(末)); break;
            case 2: 按号 = 构造值(d.构造号, 整数值(末 - 1), 整数值(末)); break;
            default: 按号 = 构造值(d.构造号, 整数值(末 - 2), 整数值(末 - 1), 整数值(末)); break;
        }
        EXPECT_EQ(v.描述, 按号.描述) << d.名;
        EXPECT_TRUE(结构相等(v, 按号)) << d.名;
    }
}

TEST(抽象语法树数据, 文件定义引用节点的字段次序) {
    棠符值& 部分 = 根(求值(数据::文件定义引用节点, {文("标准库/数据结构/多态列"), 文("态射")}));
    求值(数据::式节点, {节点名称值(节点名称号::空缺), 空列});  // another call in between
    棠符值 v = 求值(部分, {整数值(3)});
    EXPECT_TRUE(结构相等(v, 种(节点名称号::文件定义引用节点, 文("标准库/数据结构/多态列"), 文("态射"), 整数值(3))));
    棠符值 节点 = 求值(数据::式节点, {v, 空列});
    EXPECT_TRUE(是节点(节点, 节点名称号::文件定义引用节点));
    EXPECT_EQ(整数之(节点字段(节点, 2)), 3);
}

// The shape tests read no field of a value whose constructor or field count is another.
TEST(抽象语法树数据, 形状检查) {
    struct 例 {
        棠符值 值;
        uint64_t 表达式号;
    } 表[] = {
        {节(节点名称号::空缺), 1},
        {绑(nullptr, 变(1)), 2},
        {变(1), 3},
        {自("甲"), 4},
        {构造值(1, 空列), 0},
        {构造值(3, 整数值(1), 整数值(2)), 0},
        {无字段构造值(4), 0},
        {构造值(5, 整数值(1)), 0},
        {整数值(1), 0},
        {新元组(整数值(1), 整数值(2)), 0},
    };
    for (const 例& e : 表) EXPECT_EQ(表达式号之(e.值), e.表达式号);
    EXPECT_EQ(节点名称号之(节点名称值(节点名称号::词法注释节点, 文("甲"), 无字段构造值(1))), 90u);
    EXPECT_EQ(节点名称号之(构造值(90, 文("甲"))), 0u);
    EXPECT_EQ(节点名称号之(无字段构造值(91)), 0u);
    EXPECT_EQ(节点名称号之(无字段构造值(0)), 0u);
    EXPECT_TRUE(是节点(节(节点名称号::函数调用), 节点名称号::函数调用));
    EXPECT_FALSE(是节点(节(节点名称号::函数调用), 节点名称号::参数节点));
    EXPECT_FALSE(是节点(式节点值(无字段构造值(9), 空列), 节点名称号::参数节点));
    EXPECT_EQ(参数形式号之(形(参数形式号::多参数形, 2)), 4u);
    EXPECT_EQ(参数形式号之(构造值(4, 文("2"))), 0u);
    EXPECT_EQ(参数形式号之(无字段构造值(6)), 0u);
}
