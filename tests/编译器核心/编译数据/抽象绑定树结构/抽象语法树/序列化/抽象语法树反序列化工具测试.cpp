// The readers of the small types back from their 庚纹 forms: the definitions at start-up.
#include <gtest/gtest.h>

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/抽象语法树反序列化工具.h"
#include "列测试支持.h"

TEST(抽象语法树反序列化工具, 启动时按声明顺序登记) {
    using namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::序列化::抽象语法树反序列化工具;
    棠符_检查登记顺序("编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/抽象语法树反序列化工具",
                      编译器核心_编译数据_抽象绑定树结构_抽象语法树_序列化_抽象语法树反序列化工具_各定义);
}
