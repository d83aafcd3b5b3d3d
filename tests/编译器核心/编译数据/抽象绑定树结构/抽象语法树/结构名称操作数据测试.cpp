// The seven structure-name operations and their printed forms.
#include <gtest/gtest.h>

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/结构名称操作数据.h"
#include "测试支持.h"

namespace 结构 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::结构名称操作数据;

TEST(结构名称操作数据, 各操作与表示) {
    struct 例 {
        棠符值* 槽;
        const char* 表示;
    } 表[] = {
        {&结构::结构寻, "寻"},     {&结构::结构寻观, "寻观"}, {&结构::结构寻观诵, "寻观诵"}, {&结构::结构寻诵, "寻诵"},
        {&结构::结构观, "观"},     {&结构::结构观诵, "观诵"}, {&结构::结构诵, "诵"},
    };
    for (uint64_t i = 0; i < std::size(表); i++) {
        // The rows must stay in constructor order, counted from 1: 寻观诵 at i = 2 needs the
        // descriptor 0x3000D.
        EXPECT_EQ(表[i].槽->描述, (i + 1) << 16 | 0xD);
        EXPECT_EQ(文本(求值(结构::结构名称操作表示, {*表[i].槽})), 表[i].表示);
    }
    EXPECT_EQ(结构::结构名称操作.描述, 0u);
    // The seven operations take the numbers 1 to 7, so 8 is the first one without a branch.
    调用结果 r = 调用(结构::结构名称操作表示, {无字段构造值(8)});
    ASSERT_TRUE(r.有异常);
    EXPECT_EQ(文本(r.值), "模式匹配错误，缺少分支：结构名称操作");
}
