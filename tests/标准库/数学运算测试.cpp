// The collection module of the number modules.
#include "标准库/数学运算.h"

#include <gtest/gtest.h>

#include "列测试支持.h"

namespace 本模块 = 标准库::数学运算::本模块;

TEST(数学运算集合, 子模块名为空值且大小为类型值) {
    std::vector<棠符值*> 期望 = {&本模块::转换, &本模块::具体列, &本模块::随机, &本模块::大小, &本模块::数组转换};
    EXPECT_EQ(列测试::模块登记的根("标准库/数学运算"), 期望);
    for (棠符值* 槽 : {&本模块::转换, &本模块::具体列, &本模块::随机, &本模块::数组转换}) {
        EXPECT_EQ(槽->载荷, 0u);
        EXPECT_EQ(槽->描述, 0u);
    }
    EXPECT_EQ(本模块::大小.载荷, 0u);
    EXPECT_EQ(本模块::大小.描述, 0x1000Du);
}
