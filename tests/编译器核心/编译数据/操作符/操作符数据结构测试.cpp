// The operator data types: definitions in order, constructor functions against values built
// by number, and the two labels drawn at start-up.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "拓展库/顺序标识符/顺序标识符.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/语法树测试工具.h"
#include "编译器核心/编译数据/操作符/操作符数据结构.h"
#include "列测试支持.h"
#include "测试支持.h"

namespace 数据 = 编译器核心::编译数据::操作符::操作符数据结构;
using namespace 语法树测试;

namespace {

棠符值* const 各槽[] = {
#define 槽址(号, 名, 字段数) &数据::名,
    操作符数据结构_各定义(槽址)
#undef 槽址
};

}  // namespace

TEST(操作符数据结构, 定义的次序与槽值) {
    const char* 名们[] = {"操作符", "构造操作符", "组件", "字符串组件", "元素组件", "绑定组件", "优先级关系", "左规约",
                          "右规约", "操作符集", "语义标记种类"};
    ASSERT_EQ(std::size(数据::各定义), 31u);
    for (uint64_t i = 0; i < std::size(名们); i++) EXPECT_STREQ(数据::各定义[i].名, 名们[i]);
    EXPECT_STREQ(数据::各定义[11].名, "结构操作符标记");
    EXPECT_STREQ(数据::各定义[23].名, "结构终止符标记");
    EXPECT_STREQ(数据::各定义[24].名, "语义标记草稿");
    EXPECT_STREQ(数据::各定义[30].名, "栈文件结尾");
    for (uint64_t k = 1; k <= 语义标记种类数; k++) EXPECT_EQ(数据::各定义[10 + k].构造号, k);
    for (uint64_t i = 0; i < std::size(数据::各定义); i++) {
        const 数据定义& d = 数据::各定义[i];
        棠符值 v = *各槽[i];
        if (d.构造号 == 0) EXPECT_EQ(v.描述, 0u) << d.名;
        else if (d.字段数 == 0) EXPECT_TRUE(v.载荷 == 0 && v.描述 == (d.构造号 << 16 | 0xD)) << d.名;
        else EXPECT_EQ(v.描述, 0x10001u) << d.名;
    }
}

// Registered in that order, the two labels right after the last constant.
TEST(操作符数据结构, 启动时按声明顺序登记) {
    using namespace 数据;
    std::vector<棠符值*> 槽们(std::begin(各槽), std::end(各槽));
    for (棠符值* 槽 : {棠符_各定义槽(编译器核心_编译数据_操作符_操作符数据结构_各定义)}) 槽们.push_back(槽);
    EXPECT_EQ(列测试::模块登记的根("编译器核心/编译数据/操作符/操作符数据结构"), 槽们);
}

// Each constructor function, applied to all fields but the last and kept across other calls,
// completes to the value built by number.
TEST(操作符数据结构, 构造函数与按号构造相同) {
    std::vector<uint64_t> 有字段的;
    std::vector<棠符值*> 部分;
    for (uint64_t i = 0; i < std::size(数据::各定义); i++) {
        const 数据定义& d = 数据::各定义[i];
        if (!d.字段数) continue;
        棠符值 f = *各槽[i];
        for (uint64_t j = 0; j + 1 < d.字段数; j++) f = 求值(f, {整数值(int64_t(10 * i + j))});
        有字段的.push_back(i);
        部分.push_back(&根(f));
    }
    ASSERT_EQ(有字段的.size(), 6u);
    for (uint64_t n = 0; n < 有字段的.size(); n++) {
        const 数据定义& d = 数据::各定义[有字段的[n]];
        auto 字 = [&](uint64_t j) { return 整数值(int64_t(10 * 有字段的[n] + j)); };
        EXPECT_TRUE(结果为(*部分[n], {字(d.字段数 - 1)}, [&] {
            switch (d.字段数) {
                case 1: return 构造值(d.构造号, 字(0));
                case 2: return 构造值(d.构造号, 字(0), 字(1));
                case 3: return 构造值(d.构造号, 字(0), 字(1), 字(2));
                default: return 构造值(d.构造号, 字(0), 字(1), 字(2), 字(3));
            }
        })) << d.名;
    }
    // The helpers build the same values.
    EXPECT_TRUE(结果为(数据::字符串组件, {文("于")}, [] { return 字符串组件值(文("于")); }));
    EXPECT_TRUE(结果为(数据::构造语义标记草稿, {数据::字符串标记, 文("文")},
                       [] { return 语义标记草稿值(语义标记种类值(语义标记种类号::字符串标记), 文("文")); }));
    EXPECT_EQ(组件号之(字符串组件值(文("于"))), 1u);
    EXPECT_EQ(组件号之(数据::绑定组件), 3u);
    EXPECT_EQ(组件号之(构造值(1, 整数值(1))), 0u);
    EXPECT_EQ(语义标记种类号之(数据::结构终止符标记), 13u);
    EXPECT_EQ(语义标记种类号之(无字段构造值(14)), 0u);
    EXPECT_EQ(栈素号之(数据::栈文件结尾), 4u);
}

// The labels are the first two draws of a fresh start-up, the projection first; later draws
// follow them.
TEST(操作符数据结构, 两个标号) {
    EXPECT_EQ(整数之(数据::结构投影符标号), 1);
    EXPECT_EQ(整数之(数据::函数调用操作符标号), 2);
    int64_t 下 = 整数之(求值(拓展库::顺序标识符::顺序标识符::下个序数, {空值}));
    EXPECT_GT(下, 2);
    EXPECT_EQ(整数之(求值(拓展库::顺序标识符::顺序标识符::下个序数, {空值})), 下 + 1);
    重启运行时();
    EXPECT_EQ(整数之(数据::结构投影符标号), 1);
    EXPECT_EQ(整数之(数据::函数调用操作符标号), 2);
}
