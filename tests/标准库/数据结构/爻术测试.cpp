/*
 * Runs the 阴/阳 operations over a table of operand pairs and compares each answer with the expected
 * bool. Results pass through 零描述结果, which demands descriptor 0 and payload 0 or 1. Operands also
 * carry descriptor 5 or payloads 2 and 3, so an operation that handed such an operand straight
 * back would fail. The text form must be a static byte string.
 */
#include <gtest/gtest.h>

#include "标准库/数据结构/爻术.h"
#include "测试支持.h"
#include "列测试支持.h"

namespace 爻术 = 标准库::数据结构::爻术;

namespace {

// Only payload bit 0 counts: payload 2 is 阴 and 3 is 阳, with either descriptor.
const 棠符值 阳五{1, 5}, 阴五{0, 5}, 阳零{1, 0}, 阴零{0, 0}, 偶载荷{2, 5}, 奇载荷{3, 0};

bool 零描述结果(棠符值 函数, std::initializer_list<棠符值> 参数) {
    棠符值 v = 求值(函数, 参数);
    EXPECT_EQ(v.描述, 0u);
    EXPECT_TRUE(v.载荷 == 0 || v.载荷 == 1);
    return 爻之(v);
}

}  // namespace

TEST(爻术模块, 真值表结果为零描述) {
    struct 例 {
        棠符值 a, b;
        bool 且, 或者, 相等;
    } 表[] = {
        {阳五, 阳零, true, true, true},
        {阳零, 阴五, false, true, false},
        {阴五, 阳五, false, true, false},
        {阴零, 阴五, false, false, true},
        {偶载荷, 阳五, false, true, false},
        {奇载荷, 阳零, true, true, true},
        {偶载荷, 阴零, false, false, true},
    };
    // 非 takes one operand, so its expectation is computed from a instead of listed.
    for (const 例& e : 表) {
        EXPECT_EQ(零描述结果(爻术::且, {e.a, e.b}), e.且);
        EXPECT_EQ(零描述结果(爻术::或者, {e.a, e.b}), e.或者);
        EXPECT_EQ(零描述结果(爻术::爻相等, {e.a, e.b}), e.相等);
        EXPECT_EQ(零描述结果(爻术::非, {e.a}), !爻之(e.a));
    }
}

TEST(爻术模块, 爻表示为静态文本) {
    struct 例 {
        棠符值 b;
        const char* 文本;
    } 表[] = {{阳零, "阳"}, {阳五, "阳"}, {阴五, "阴"}, {偶载荷, "阴"}};
    for (const 例& e : 表) {
        棠符值 v = 求值(爻术::爻表示, {e.b});
        EXPECT_TRUE(是(v, 种类::静态字节串));
        EXPECT_EQ(文本(v), e.文本);
    }
}

namespace 标准库::数据结构::爻术 {
TEST(爻术模块, 启动时按声明顺序登记) { 棠符_检查登记顺序("标准库/数据结构/爻术", 标准库_数据结构_爻术_各定义); }
}  // namespace 标准库::数据结构::爻术
