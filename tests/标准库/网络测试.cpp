// The network namespace: the names of its submodules.
#include "标准库/网络.h"

#include <gtest/gtest.h>

#include "导出表测试支持.h"

namespace {

TEST(命名空间模块, 网络的子模块名) {
    EXPECT_EQ(导出表测试::名字们(标准库::网络::本模块::导出表),
              (std::vector<std::string>{"传输控制协议", "异步传输控制协议", "超文本传输协议"}));
    导出表测试::检查导出表("标准库/网络", 标准库::网络::本模块::导出表);
}

}  // namespace
