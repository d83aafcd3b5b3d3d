// Helpers of the re-exporting modules' tests: a table's names, and the check that its
// initialiser registers every slot in table order with the value its kind gives.
#pragma once
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "列测试支持.h"
#include "运行时支持库/原生/导出表.h"

namespace 导出表测试 {

inline std::vector<std::string> 名字们(std::span<const 导出条目> 表, size_t 起 = 0, size_t 数 = SIZE_MAX) {
    std::vector<std::string> v;
    for (size_t i = 起; i < 表.size() && i - 起 < 数; i++) v.push_back(表[i].名字);
    return v;
}

// A function applied to 1, 2, … until it gives a constructor value: its number and fields.
inline std::string 构造出(棠符值 函数) {
    棠符值 v = 函数;
    for (int64_t i = 1; i <= 4 && 是(v, 种类::元组); i++) v = 求值(v, {整数值(i)});
    if (!是(v, 种类::构造器)) return "?";
    std::string s = "#" + std::to_string(构造号之(v));
    for (uint64_t i = 0; i < 字段数之(v); i++) s += " " + std::to_string(整数之(字段(v, i)));
    return s;
}

// The module's initialiser registers the table's slots, in order, and nothing else; every
// slot holds what its kind gives.
inline void 检查导出表(const std::string& 模块, std::span<const 导出条目> 表) {
    std::vector<棠符值*> 槽们;
    for (const 导出条目& e : 表) 槽们.push_back(e.槽);
    EXPECT_EQ(列测试::模块登记的根(模块), 槽们) << 模块;
    for (const 导出条目& e : 表) {
        switch (e.类别) {
            case 导出类别::名称: EXPECT_TRUE(同一值(*e.槽, 空值)) << e.名字; break;
            case 导出类别::复制: EXPECT_TRUE(同一值(*e.槽, *e.源)) << e.名字 << ": the source's very value"; break;
            case 导出类别::类型函数: EXPECT_EQ(构造出(*e.槽), "#1 1") << e.名字; break;
            case 导出类别::类型常量: EXPECT_TRUE(同一值(*e.槽, 无字段构造值(1))) << e.名字; break;
            case 导出类别::构造器: break;
        }
        if (e.类别 == 导出类别::类型函数 || e.类别 == 导出类别::构造器) {
            // Made anew, and building what the source builds.
            if (是(*e.槽, 种类::元组)) {
                EXPECT_FALSE(同一值(*e.槽, *e.源)) << e.名字;
            }
            EXPECT_EQ(构造出(*e.槽), 构造出(*e.源)) << e.名字;
        }
    }
}

}  // namespace 导出表测试
