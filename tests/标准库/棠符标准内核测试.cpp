// The prelude: its entries in order, each the value its kind gives, made from the whole
// definition lists of its twelve modules.
#include "标准库/棠符标准内核.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "导出表测试支持.h"
#include "标准库/数据结构/可选值.h"
#include "标准库/数据结构/多态列.h"
#include "标准库/数据结构/字符串术.h"

namespace 内核 = 标准库::棠符标准内核;
using namespace 导出表测试;

namespace {

struct 来源 {
    std::string 模块;
    std::vector<std::string> 名字;
};

std::string 模块路径(std::string 源) {
    for (size_t i; (i = 源.find("::")) != std::string::npos;) 源.replace(i, 2, "/");
    return "标准库/" + 源;
}

// The prelude's source lists as the header gives them: each list's module and row names.
#define 行名(名, ...) #名,
#define 来源之(表, 源) 来源{模块路径(#源), {表(行名, 行名, 行名)}},
const std::vector<来源> 各来源 = {标准库_棠符标准内核_各来源(来源之)};

TEST(棠符标准内核, 十二个模块的整个定义表依序在内) {
    std::vector<std::string> 模块们, 名字们_;
    for (const 来源& g : 各来源) {
        if (模块们.empty() || 模块们.back() != g.模块) 模块们.push_back(g.模块);
        名字们_.insert(名字们_.end(), g.名字.begin(), g.名字.end());
    }
    EXPECT_EQ(模块们, (std::vector<std::string>{"标准库/语言核心/内建类型", "标准库/语言核心/引用", "标准库/语言核心/异常",
                                               "标准库/数据结构/多态列", "标准库/数据结构/多态列工具",
                                               "标准库/数据结构/字符串术", "标准库/数据结构/爻术",
                                               "标准库/数据结构/整数操作", "标准库/数据结构/可选值",
                                               "标准库/数据结构/字典术", "标准库/控制/惰性求值", "标准库/输入输出/笔"}));
    EXPECT_EQ(名字们(内核::导出表), 名字们_);
    // Each module's group stands for every slot its initialiser registers, and nothing else.
    重启运行时();
    for (size_t 起 = 0, k = 0; k < 模块们.size(); k++) {
        std::vector<棠符值*> 源, 根 = 列测试::已登记的根(列测试::模块序号(模块们[k]));
        for (size_t i = 起; i < 起 + 根.size() && i < 内核::导出表.size(); i++)
            源.push_back(const_cast<棠符值*>(内核::导出表[i].源));
        std::sort(源.begin(), 源.end());
        std::sort(根.begin(), 根.end());
        EXPECT_EQ(源, 根) << 模块们[k];
        起 += 根.size();
    }
    // 引用 is the one module whose list the prelude takes in another order.
    EXPECT_EQ(名字们(内核::导出表, 8, 13),
              (std::vector<std::string>{"引用类", "数组引用类", "新引用", "读引用", "写引用", "新数组引用",
                                        "新数组引用不初始化", "读数组引用", "写数组引用", "混合数组引用类",
                                        "新混合数组引用", "读混合数组引用", "写混合数组引用"}));
}

TEST(棠符标准内核, 条目的种类) {
    std::vector<std::string> 新造;
    for (const 导出条目& e : 内核::导出表)
        if (e.类别 != 导出类别::名称 && e.类别 != 导出类别::复制) 新造.push_back(e.名字);
    EXPECT_EQ(新造, (std::vector<std::string>{"引用类", "数组引用类", "混合数组引用类", "列", "罄", "缀", "或可有", "可有",
                                             "可无", "串典", "构造串典"}));
    for (size_t i = 0; i < 8; i++) EXPECT_EQ(内核::导出表[i].类别, 导出类别::名称);
    检查导出表("标准库/棠符标准内核", 内核::导出表);
}

TEST(棠符标准内核, 新造的构造器与定义模块的通用) {
    重启运行时();
    登记定义(列测试::留存, 求值(内核::可有, {整数值(5)}));
    EXPECT_EQ(列测试::显示(调用(标准库::数据结构::可选值::获取可有内容, {列测试::留存})), "5");
    列测试::留存 = 求值(内核::缀, {整数值(1), 内核::罄});
    EXPECT_EQ(列测试::显示(调用(标准库::数据结构::多态列::长度, {列测试::留存})), "1");
    EXPECT_EQ(列测试::显示(调用(内核::间合, {棠符_文本("、"), 列测试::列之({棠符_文本("甲"), 棠符_文本("乙")})})),
              "『甲、乙』");
    EXPECT_TRUE(是(内核::整数, 种类::空值));
}

}  // namespace
