// The package-context state at start-up: no context enabled, and the module's definitions in
// their order.
#include <gtest/gtest.h>

#include "构建基础/包上下文.h"
#include "标准库/数据结构/多态列.h"
#include "运行时支持库/原生/引用.h"
#include "列测试支持.h"
#include "测试支持.h"

namespace 包上下文 = 构建基础::包上下文;

TEST(包上下文, 启动时没有启用的上下文) {
    EXPECT_TRUE(是空列(棠符_读取引用(包上下文::包上下文索引)));
    EXPECT_EQ(文本(棠符_读取引用(包上下文::包上下文缓存号)), "");
    EXPECT_FALSE(爻之(求值(包上下文::已启用包上下文, {空值})));
    // A stored copy's name is what enabling leaves behind.
    棠符_写入引用(新文本("1.上下文"), 包上下文::包上下文缓存号);
    EXPECT_TRUE(爻之(求值(包上下文::已启用包上下文, {空值})));
    重启运行时();
    EXPECT_FALSE(爻之(求值(包上下文::已启用包上下文, {空值})));
}

namespace 构建基础::包上下文 {
TEST(包上下文, 启动时按声明顺序登记) {
    棠符_检查登记顺序("构建基础/包上下文", 构建基础_包上下文_各定义);
}
}  // namespace 构建基础::包上下文
