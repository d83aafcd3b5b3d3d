// Sums of integer and decimal lists.
#include "标准库/数学运算/具体列.h"

#include <gtest/gtest.h>

#include "列测试支持.h"

namespace 具体列 = 标准库::数学运算::具体列;
using namespace 列测试;

TEST(具体列, 整数求和) {
    EXPECT_EQ(整数之(求值(具体列::求和, {空列})), 0);
    EXPECT_EQ(整数之(求值(具体列::求和, {整数列({1, 2, 3})})), 6);
    EXPECT_EQ(整数之(求值(具体列::求和, {整数列({INT64_MAX, 1})})), INT64_MIN);
}

TEST(具体列, 小数求和从前往后) {
    棠符值 r = 求值(具体列::小数列求和, {空列});
    EXPECT_EQ(r.描述, uint64_t(种类::小数));
    EXPECT_EQ(小数之(r), 0.0);
    EXPECT_EQ(小数之(求值(具体列::小数列求和, {列之({小数值(0.1), 小数值(0.2)})})), 0.1 + 0.2);
    // (1e16 + 1) + 1 loses both ones; added the other way round they would count.
    EXPECT_EQ(小数之(求值(具体列::小数列求和, {列之({小数值(1e16), 小数值(1), 小数值(1)})})), 1e16);
}

namespace 标准库::数学运算::具体列 {
TEST(具体列, 启动时按声明顺序登记) { 棠符_检查登记顺序("标准库/数学运算/具体列", 标准库_数学运算_具体列_各定义); }
}  // namespace 标准库::数学运算::具体列
