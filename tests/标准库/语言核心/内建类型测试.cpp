// The built-in type names: types are erased, so each slot holds null.
#include "标准库/语言核心/内建类型.h"

#include <gtest/gtest.h>

#include "列测试支持.h"

TEST(内建类型模块, 启动时按声明顺序登记且皆为空值) {
    using namespace 标准库::语言核心::内建类型;
    棠符_检查登记顺序("标准库/语言核心/内建类型", 标准库_语言核心_内建类型_各定义);
    for (棠符值* 槽 : {棠符_各定义槽(标准库_语言核心_内建类型_各定义)}) EXPECT_TRUE(是(*槽, 种类::空值));
}
