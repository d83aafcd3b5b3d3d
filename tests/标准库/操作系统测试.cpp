// The operating-system collection: the names of its submodules.
#include "标准库/操作系统.h"

#include <gtest/gtest.h>

#include "导出表测试支持.h"

namespace {

TEST(命名空间模块, 操作系统的子模块名) {
    namespace 本模块 = 标准库::操作系统::本模块;
    EXPECT_EQ(导出表测试::名字们(本模块::导出表),
              (std::vector<std::string>{"子进程", "命令行参数", "文件系统", "进程", "时间", "路径", "系统名称",
                                        "环境变量"}));
    导出表测试::检查导出表("标准库/操作系统", 本模块::导出表);
}

}  // namespace
