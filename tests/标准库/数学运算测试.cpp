// The collection module of the number modules.
#include "标准库/数学运算.h"

#include <gtest/gtest.h>

#include "导出表测试支持.h"

namespace {

TEST(数学运算集合, 子模块名为空值且大小为类型值) {
    namespace 本模块 = 标准库::数学运算::本模块;
    EXPECT_EQ(导出表测试::名字们(本模块::导出表),
              (std::vector<std::string>{"转换", "具体列", "随机", "大小", "数组转换"}));
    导出表测试::检查导出表("标准库/数学运算", 本模块::导出表);
    EXPECT_TRUE(同一值(本模块::大小, 无字段构造值(1)));
}

}  // namespace
