/*
 * Checks that the ordering module's constants carry a zero payload and the expected descriptors.
 */
#include <gtest/gtest.h>

#include "标准库/数学运算/大小.h"
#include "测试支持.h"
#include "列测试支持.h"

namespace 大小 = 标准库::数学运算::大小;

TEST(大小模块, 三个无字段构造器) {
    struct 例 {
        棠符值 值;
        uint64_t 描述;
    } 表[] = {{大小::大小, 0x1000D}, {大小::大于关系, 0x1000D}, {大小::小于关系, 0x2000D}, {大小::等于关系, 0x3000D}};
    // 大小 and 大于关系 share one descriptor; the others differ only above the low sixteen bits.
    for (const 例& e : 表) {
        EXPECT_EQ(e.值.载荷, 0u);
        EXPECT_EQ(e.值.描述, e.描述);
    }
}

namespace 标准库::数学运算::大小 {
TEST(大小模块, 启动时按声明顺序登记) { 棠符_检查登记顺序("标准库/数学运算/大小", 标准库_数学运算_大小_各定义); }
}  // namespace 标准库::数学运算::大小
