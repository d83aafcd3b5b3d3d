// A file's definition list: items put in front, read back, listed and found by name.
#include <gtest/gtest.h>

#include <string>

#include "编译器核心/编译数据/抽象绑定树结构/模块操作.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/语法树测试工具.h"
#include "测试支持.h"
#include "列测试支持.h"

namespace 模块 = 编译器核心::编译数据::抽象绑定树结构::模块操作;
using namespace 语法树测试;

namespace {

// An item is a triple in this order: name, public flag, expression. 形状不对的项 passes other shapes to
// show that they raise.
棠符值 项(const char* 名, bool 公开, 棠符值 式) { return 新元组(文(名), 爻值(公开), 式); }

}  // namespace

TEST(模块操作, 前加与读项) {
    // The function takes no flag, and the item it puts in front comes out public.
    EXPECT_TRUE(结果为(模块::文件定义列前加, {文("甲"), 自("e"), 空列}, [] { return 列({项("甲", true, 自("e"))}); }));
    // Both lists stay in root slots, so the addresses compared below are current even if the
    // second call moved the old list.
    棠符值& 旧 = 根(列({项("乙", false, 自("f"))}));
    棠符值& 新 = 根(求值(模块::文件定义列前加, {文("甲"), 自("e"), 旧}));
    EXPECT_EQ(列尾(新).载荷, 旧.载荷);  // the list is shared, not copied
    棠符值& 首项 = 根(列头(新));
    EXPECT_EQ(文本(求值(模块::文件定义列项名, {首项})), "甲");
    EXPECT_TRUE(爻之(求值(模块::文件定义列项公开性, {首项})));
    EXPECT_TRUE(结果为(模块::文件定义列项表达式, {首项}, [] { return 自("e"); }));
    EXPECT_TRUE(结果为(模块::收集文件定义列标签, {新}, [] { return 列({文("甲"), 文("乙")}); }));
    EXPECT_TRUE(结果为(模块::收集文件定义列标签, {空列}, [] { return 空列; }));
}

// The first item of the name, at its position in the list, newest first.
TEST(模块操作, 文件定义列投影) {
    // 构造值(1, …) is a hit holding the expression and its position, 构造值(2) a miss. Looking for 甲 in
    // the list 乙, 甲 gives e2 with position 1.
    const struct {
        const char* 说明;
        // The rows hold functions, not values: a value built with the table could be moved by the
        // collections of earlier rows, so each row builds its own just in time.
        std::function<棠符值()> 列, 名, 结果;
    } 表[] = {
        {"empty", [] { return 空列; }, [] { return 文("甲"); }, [] { return 构造值(2); }},
        {"the first of two", [] { return 列({项("甲", true, 自("e1")), 项("甲", true, 自("e2"))}); }, [] { return 文("甲"); },
         [] { return 构造值(1, 新元组(自("e1"), 整数值(0))); }},
        {"position 1", [] { return 列({项("乙", true, 自("e1")), 项("甲", true, 自("e2"))}); }, [] { return 文("甲"); },
         [] { return 构造值(1, 新元组(自("e2"), 整数值(1))); }},
        {"bytes, not a trailing blank", [] { return 列({项("甲 ", true, 自("e1"))}); }, [] { return 文("甲"); },
         [] { return 构造值(2); }},
        {"the flag is not read", [] { return 列({项("甲", false, 自("e1"))}); }, [] { return 文("甲"); },
         [] { return 构造值(1, 新元组(自("e1"), 整数值(0))); }},
    };
    for (const auto& e : 表) EXPECT_TRUE(结果为(模块::文件定义列投影, {e.列(), e.名()}, e.结果)) << e.说明;
}

TEST(模块操作, 形状不对的项) {
    // A tuple with one item is not enough, even though the name asked for would be that item.
    调用结果 r = 调用(模块::文件定义列项名, {新元组(文("甲"))});
    ASSERT_TRUE(r.有异常);
    EXPECT_EQ(文本(r.值), "模式匹配错误，缺少分支：三对子");
    // Here the list itself is well formed and the error comes from its element, an integer where a
    // triple is needed.
    r = 调用(模块::收集文件定义列标签, {列({整数值(1)})});
    ASSERT_TRUE(r.有异常);
    EXPECT_EQ(文本(r.值), "模式匹配错误，缺少分支：三对子");
}

TEST(模块操作, 启动时按声明顺序登记) {
    using namespace 编译器核心::编译数据::抽象绑定树结构::模块操作;
    棠符_检查登记顺序("编译器核心/编译数据/抽象绑定树结构/模块操作",
                      编译器核心_编译数据_抽象绑定树结构_模块操作_各定义);
}
