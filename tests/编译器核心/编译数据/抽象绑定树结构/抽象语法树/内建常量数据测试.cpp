// The built-in constants: their definitions in order and the list of them all.
#include <gtest/gtest.h>

#include "标准库/数据结构/多态列.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量数据.h"
#include "测试支持.h"
#include "列测试支持.h"

namespace 常量数据 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::内建常量数据;

// Ties each built-in constant's descriptor to its place in the list, so adding, dropping or
// reordering one fails here; the second test checks registration order.
TEST(内建常量数据, 各定义与所有内建常量) {
    EXPECT_EQ(常量数据::内建常量.描述, 0u);
    EXPECT_EQ(常量数据::内建类型字符串.描述, 0x1000Du);
    EXPECT_EQ(常量数据::内建爻阴.描述, 0x9000Du);
    EXPECT_EQ(常量数据::内建函数以当前续延调用.描述, 0x10000Du);
    uint64_t k = 0;
    for (棠符值 l = 常量数据::所有内建常量; !是空列(l); l = 列尾(l)) {
        k++;
        EXPECT_EQ(列头(l).载荷, 0u);
        // The number counts from 1 and sits above the low 16 bits: the ninth entry gives 9 << 16 |
        // 0xD = 0x9000D.
        EXPECT_EQ(列头(l).描述, k << 16 | 0xD);
    }
    EXPECT_EQ(k, 16u);
}

TEST(内建常量数据, 启动时按声明顺序登记) {
    using namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::内建常量数据;
    棠符_检查登记顺序("编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量数据",
                      编译器核心_编译数据_抽象绑定树结构_抽象语法树_内建常量数据_各定义);
}
