// The collection module of the syntax tree, slot by slot against the home modules, and the
// whole subsystem after start-up: 611 slots, none of them a placeholder.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "导出表测试支持.h"
#include "列测试支持.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/总集.h"
#include "测试支持.h"
#include "语法树测试工具.h"

namespace 树 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树;
namespace 总集 = 树::总集;
using namespace 语法树测试;

// The table registers its slots in order with what each entry's kind gives, and its runs are
// the home modules' definitions, each run in the order its home registers them: 247 in all,
// 118 made anew from the data module's table (its type names and constructors).
TEST(抽象语法树总集, 逐槽对照家中的定义) {
    ASSERT_EQ(总集::导出表.size(), 247u);
    导出表测试::检查导出表("编译器核心/编译数据/抽象绑定树结构/抽象语法树/总集", 总集::导出表);
    const char* const 家们[] = {
        "内建常量数据", "内建常量表示方法", "抽象语法友好表示方法", "抽象语法树基础操作", "序列化/序列化总集",
        "抽象语法树数据", "抽象语法树方法", "抽象语法树相等方法", "抽象语法树表示", "结构名称操作数据",
        "副作用检查", "复杂度计算",
    };
    std::vector<const 棠符值*> 家中, 源们;
    for (const char* 家 : 家们) {
        for (棠符值* 槽 : 列测试::模块登记的根(std::string("编译器核心/编译数据/抽象绑定树结构/抽象语法树/") + 家)) {
            家中.push_back(槽);
        }
    }
    int 再造 = 0;
    for (const 导出条目& e : 总集::导出表) {
        源们.push_back(e.源);
        再造 += e.类别 != 导出类别::复制;
    }
    EXPECT_EQ(源们, 家中);
    EXPECT_EQ(再造, 118);
}

namespace {

// The data module's definitions in the collection module and at home.
棠符值* const 数据槽[] = {
#define 数据槽行(号, 名, 字段数) &总集::名,
    抽象语法树数据_各定义(数据槽行)
#undef 数据槽行
};
棠符值* const 家数据槽[] = {
#define 家数据槽行(号, 名, 字段数) &树::抽象语法树数据::名,
    抽象语法树数据_各定义(家数据槽行)
#undef 家数据槽行
};

}  // namespace

// A constructor applied through the collection module, its fields one at a time, equals the
// value built by number and the home function's.
TEST(抽象语法树总集, 再造的构造函数) {
    EXPECT_TRUE(结果为(总集::文件定义引用节点, {文("p"), 文("名"), 整数值(3)},
                       [] { return 种(节点名称号::文件定义引用节点, 文("p"), 文("名"), 整数值(3)); }));
    EXPECT_TRUE(结果为(总集::式节点, {节点名称值(节点名称号::函数调用), 列({自("f")})},
                       [] { return 节(节点名称号::函数调用, {自("f")}); }));
    // Every constructor with fields, given the integers 1, 2, … as its fields.
    int 构造数 = 0;
    for (uint64_t i = 0; i < 118; i++) {
        const 数据定义& d = 树::抽象语法树数据::各定义[i];
        if (d.构造号 == 0 || d.字段数 == 0) continue;
        构造数++;
        auto 应用 = [&](棠符值 f) {
            if (d.字段数 == 1) return 求值(f, {整数值(1)});
            if (d.字段数 == 2) return 求值(f, {整数值(1), 整数值(2)});
            return 求值(f, {整数值(1), 整数值(2), 整数值(3)});
        };
        棠符值& 家留 = 根(应用(*家数据槽[i]));
        棠符值 果 = 应用(*数据槽[i]);
        EXPECT_TRUE(结构相等(果, 家留)) << d.名;
        EXPECT_EQ(构造号之(果), d.构造号) << d.名;
        EXPECT_EQ(字段数之(果), d.字段数) << d.名;
    }
    EXPECT_EQ(构造数, 63);
    EXPECT_EQ(构造号之(总集::显式), uint64_t(参数形式号::显式));
    EXPECT_EQ(字段数之(总集::显式), 0u);
    EXPECT_EQ(构造号之(总集::内建类型整数), uint64_t(内建常量号::内建类型整数));
    EXPECT_EQ(字段数之(总集::内建类型整数), 0u);
    // The printer through the collection module is the printer itself.
    EXPECT_EQ(文本(求值(总集::表达式表示, {节(节点名称号::函数调用, {自("f"), 变(1)})})), "ap[「 f 」；1]");
}

namespace {

// The root slots registered by the subsystem's 21 modules, in start-up order.
std::vector<棠符值*> 子系统的根() {
    const char* const 模块们[] = {
        "编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量数据",
        "编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量表示方法",
        "编译器核心/编译数据/抽象绑定树结构/抽象语法树/结构名称操作数据",
        "编译器核心/编译数据/编译配置/全局配置",
        "编译器核心/编译数据/编译配置/编译期输出",
        "编译器核心/编译步骤/语法分析/整数小数解析",
        "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据",
        "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示",
        "编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/抽象语法树反序列化工具",
        "编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/抽象语法树反序列化节点名称",
        "编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/抽象语法树序列化工具",
        "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树基础操作",
        "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树方法",
        "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树相等方法",
        "编译器核心/编译数据/抽象绑定树结构/抽象语法树/副作用检查",
        "编译器核心/编译数据/抽象绑定树结构/抽象语法树/复杂度计算",
        "编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/序列化总集",
        "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法友好表示方法",
        "编译器核心/编译数据/抽象绑定树结构/抽象语法树/总集",
        "编译器核心/编译数据/抽象绑定树结构/模块操作",
        "编译器核心/编译步骤/语法分析/注释操作",
    };
    std::vector<棠符值*> 根们;
    for (const char* 模块 : 模块们) {
        std::vector<棠符值*> r = 列测试::模块登记的根(模块);
        根们.insert(根们.end(), r.begin(), r.end());
    }
    return 根们;
}

}  // namespace

namespace {

棠符_叶(给空, 1) { 棠符_返回(空值); }

}  // namespace

// Each function slot applied to one argument ends without a crash and prints nothing. The
// argument is a function, since some definitions call theirs; a child process takes whatever
// the others write about an argument of the wrong type.
TEST(抽象语法树总集, 子系统的六百一十一个槽) {
    std::vector<棠符值*> 根们 = 子系统的根();
    EXPECT_EQ(根们.size(), 611u);
    子进程结果 r = 在子进程中运行([&] {
        for (棠符值* 槽 : 根们) {
            if (!是(*槽, 种类::元组) || 计数之(*槽) == 0 || !是(元组槽(*槽)[0], 种类::函数指针)) continue;
            调用(*槽, {新闭包(给空_首段)});
        }
        std::printf("完");
    });
    EXPECT_EQ(r.标准输出, "完");
    EXPECT_EQ(r.退出码, 0);
}
