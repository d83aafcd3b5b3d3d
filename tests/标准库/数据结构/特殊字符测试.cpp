// The special characters: exact bytes, and the two made at start-up are heap texts.
#include <gtest/gtest.h>

#include "标准库/数据结构/特殊字符.h"
#include "测试断言.h"
#include "列测试支持.h"

namespace 特 = 标准库::数据结构::特殊字符;

TEST(特殊字符模块, 字节) {
    EXPECT_EQ(文本(特::新行), "\n");
    EXPECT_EQ(文本(特::制表), "    ");
    EXPECT_EQ(文本(特::回车), "\r");
    EXPECT_EQ(文本(特::回车换行), "\r\n");
    EXPECT_TRUE(是(特::回车换行, 种类::堆字节串));
}

namespace 标准库::数据结构::特殊字符 {
TEST(特殊字符模块, 启动时按声明顺序登记) {
    棠符_检查登记顺序("标准库/数据结构/特殊字符", 标准库_数据结构_特殊字符_各定义);
}
}  // namespace 标准库::数据结构::特殊字符
