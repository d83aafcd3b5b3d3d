// The collection module: the folder modules' contents, the folder names, then the prelude.
#include "标准库/总集.h"

#include <gtest/gtest.h>

#include <set>

#include "导出表测试支持.h"
#include "标准库/数据结构/多态列.h"

namespace 总集 = 标准库::总集;
namespace 内核 = 标准库::棠符标准内核;
using namespace 导出表测试;

namespace {

// Walks one flat export table with a running offset: each group's names must fill the next stretch
// exactly, so group order and name order both matter. The groups take 8, 2, 5, 25, 1, 6 and 3
// entries, ending at 50; seven folder names follow, and the prelude starts at 57.
TEST(总集, 目录模块的内容与目录名) {
    struct 组 {
        const char* 模块;
        std::vector<std::string> 名字;
    };
    const 组 表[] = {
        {"标准库/操作系统", {"子进程", "命令行参数", "文件系统", "进程", "时间", "路径", "系统名称", "环境变量"}},
        {"标准库/控制", {"惰性求值", "异步"}},
        {"标准库/数学运算", {"转换", "具体列", "随机", "大小", "数组转换"}},
        {"标准库/数据结构",
         {"多态列", "多态列工具", "爻术", "字符串术", "字符流术", "整数操作", "特殊字符", "二对子取零", "二对子取一",
          "解构二对子", "二对子操作", "二对子操作零", "二对子操作一", "二对子相等", "二对子表示", "三对子取零",
          "三对子取一", "三对子取二", "对子术", "字典术", "可选值", "小数操作", "列表搜索", "函数操作", "字节串"}},
        {"标准库/输入输出", {"笔"}},
        {"标准库/语言核心", {"内建类型", "续延", "动态分类", "异常", "引用", "不安全"}},
        {"标准库/网络", {"传输控制协议", "异步传输控制协议", "超文本传输协议"}},
    };
    size_t 起 = 0;
    重启运行时();
    for (const 组& g : 表) {
        EXPECT_EQ(名字们(总集::导出表, 起, g.名字.size()), g.名字) << g.模块;
        // Taken from the folder module's own definitions, in its order.
        std::vector<棠符值*> 源;
        // Slot addresses are compared, not values: an equal value taken from another slot would
        // still fail.
        for (size_t i = 起; i < 起 + g.名字.size(); i++) 源.push_back(const_cast<棠符值*>(总集::导出表[i].源));
        EXPECT_EQ(源, 列测试::已登记的根(列测试::模块序号(g.模块))) << g.模块;
        起 += g.名字.size();
    }
    EXPECT_EQ(起, 50u);
    EXPECT_EQ(名字们(总集::导出表, 50, 7),
              (std::vector<std::string>{"控制", "操作系统", "数学运算", "数据结构", "输入输出", "语言核心", "网络"}));
    EXPECT_EQ(名字们(总集::导出表, 57), 名字们(内核::导出表)) << "then the prelude's entries";
    // 57 entries before the prelude leave 169 for it; adding a module shifts 50, 57 and this total
    // together.
    EXPECT_EQ(总集::导出表.size(), 226u);
    std::vector<std::string> 全部 = 名字们(总集::导出表);
    EXPECT_EQ(std::set<std::string>(全部.begin(), 全部.end()).size(), 226u) << "no name twice";
}

TEST(总集, 条目的值) {
    // The prelude's part: the same kinds, copies taken from the prelude.
    for (size_t i = 0; i < 内核::导出表.size(); i++) {
        EXPECT_EQ(总集::导出表[57 + i].类别, 内核::导出表[i].类别) << 内核::导出表[i].名字;
        // The 57 relies on the layout checked in the test above.
        EXPECT_EQ(总集::导出表[57 + i].源, 内核::导出表[i].槽) << 内核::导出表[i].名字;
    }
    检查导出表("标准库/总集", 总集::导出表);
    EXPECT_TRUE(同一值(总集::大小, 无字段构造值(1)));
    EXPECT_TRUE(同一值(总集::字节串, 无字段构造值(1)));
    EXPECT_TRUE(是(总集::网络, 种类::空值));
}

// The list stays in a registered slot because a value held only in C++ is good just until the next
// call. Both the defining module's length function and the collection's copy must accept cells
// built by the collection's constructors.
TEST(总集, 用总集的构造器建的列由多态列计数) {
    重启运行时();
    登记定义(列测试::留存, 总集::罄);
    for (int i = 0; i < 3; i++) 列测试::留存 = 求值(总集::缀, {整数值(i), 列测试::留存});
    EXPECT_EQ(列测试::显示(调用(标准库::数据结构::多态列::长度, {列测试::留存})), "3");
    EXPECT_EQ(列测试::显示(调用(总集::长度, {列测试::留存})), "3");
}

}  // namespace
