// The control namespace: the names of its submodules.
#include "标准库/控制.h"

#include <gtest/gtest.h>

#include "导出表测试支持.h"

namespace {

TEST(命名空间模块, 控制的子模块名) {
    EXPECT_EQ(导出表测试::名字们(标准库::控制::本模块::导出表), (std::vector<std::string>{"惰性求值", "异步"}));
    导出表测试::检查导出表("标准库/控制", 标准库::控制::本模块::导出表);
}

}  // namespace
