// The language core collection: the names of its submodules.
#include "标准库/语言核心.h"

#include <gtest/gtest.h>

#include "导出表测试支持.h"

namespace {

TEST(命名空间模块, 语言核心的子模块名) {
    namespace 本模块 = 标准库::语言核心::本模块;
    EXPECT_EQ(导出表测试::名字们(本模块::导出表),
              (std::vector<std::string>{"内建类型", "续延", "动态分类", "异常", "引用", "不安全"}));
    导出表测试::检查导出表("标准库/语言核心", 本模块::导出表);
}

}  // namespace
