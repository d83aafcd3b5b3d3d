// The collection module of the data-structure modules.
#include "标准库/数据结构.h"

#include <gtest/gtest.h>

#include "导出表测试支持.h"

namespace {

// The submodules' names hold null, the pair and triple accessors are 对子术's very function
// values and 字节串 the byte-string type.
TEST(数据结构集合, 槽位与内容) {
    namespace 本模块 = 标准库::数据结构::本模块;
    EXPECT_EQ(导出表测试::名字们(本模块::导出表),
              (std::vector<std::string>{"多态列", "多态列工具", "爻术", "字符串术", "字符流术", "整数操作", "特殊字符",
                                        "二对子取零", "二对子取一", "解构二对子", "二对子操作", "二对子操作零",
                                        "二对子操作一", "二对子相等", "二对子表示", "三对子取零", "三对子取一",
                                        "三对子取二", "对子术", "字典术", "可选值", "小数操作", "列表搜索", "函数操作",
                                        "字节串"}));
    导出表测试::检查导出表("标准库/数据结构", 本模块::导出表);
    EXPECT_TRUE(同一值(本模块::字节串, 无字段构造值(1)));
}

}  // namespace
