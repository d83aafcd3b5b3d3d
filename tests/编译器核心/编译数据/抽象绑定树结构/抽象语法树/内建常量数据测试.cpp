// The built-in constants: their definitions in order and the list of them all.
#include <gtest/gtest.h>

#include "标准库/数据结构/多态列.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量数据.h"
#include "测试支持.h"

namespace 常量数据 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::内建常量数据;

TEST(内建常量数据, 各定义与所有内建常量) {
    EXPECT_EQ(常量数据::内建常量.描述, 0u);
    EXPECT_EQ(常量数据::内建类型字符串.描述, 0x1000Du);
    EXPECT_EQ(常量数据::内建爻阴.描述, 0x9000Du);
    EXPECT_EQ(常量数据::内建函数以当前续延调用.描述, 0x10000Du);
    uint64_t k = 0;
    for (棠符值 l = 常量数据::所有内建常量; !是空列(l); l = 列尾(l)) {
        k++;
        EXPECT_EQ(列头(l).载荷, 0u);
        EXPECT_EQ(列头(l).描述, k << 16 | 0xD);
    }
    EXPECT_EQ(k, 16u);
    // Registered in definition order: the type, the 16 constants, the list.
    uint64_t 首 = 0;
    while (首 < 垃圾回收根数量 && 垃圾回收根[首] != &常量数据::内建常量) 首++;
    ASSERT_LE(首 + 18, 垃圾回收根数量);
    EXPECT_EQ(垃圾回收根[首 + 1], &常量数据::内建类型字符串);
    EXPECT_EQ(垃圾回收根[首 + 16], &常量数据::内建函数以当前续延调用);
    EXPECT_EQ(垃圾回收根[首 + 17], &常量数据::所有内建常量);
}
