// The late-bound entries: each cell holds its placeholder until its module writes it.
#include <gtest/gtest.h>

#include <cstring>

#include "标准库/数据结构/多态列.h"
#include "编译器核心/编译步骤/语法分析/函数合集.h"
#include "运行时支持库/原生/引用.h"
#include "列测试支持.h"
#include "测试支持.h"

namespace 合集 = 编译器核心::编译步骤::语法分析::函数合集;

namespace {

// The runtime started up to this module: the later modules write the cells.
void 启动至函数合集() {
    uint64_t n = 0;
    while (std::strcmp(棠符_模块表[n].名称, "编译器核心/编译步骤/语法分析/函数合集") != 0) n++;
    重启运行时(测试默认设置(), n + 1);
}

}  // namespace

TEST(函数合集, 占位函数) {
    启动至函数合集();
    struct {
        棠符值* 引用;
        int 参数数;
        const char* 消息;
    } 表[] = {
        {&合集::解表达式引用, 1, "尚未设置具体值"},
        {&合集::解表达式默认操作符引用, 2, "尚未设置具体值"},
        {&合集::抽象语法解析编译单元引用, 2, "尚未设置具体值"},
        {&合集::编译全局主模块引用, 1, "尚未设置具体值41"},
    };
    for (const auto& e : 表) {
        棠符值 f = 棠符_读取引用(*e.引用);
        // A two-argument placeholder takes the file name and gives a function.
        if (e.参数数 == 2) {
            调用结果 半 = 调用(f, {新文本("甲。棠")});
            ASSERT_FALSE(半.有异常) << e.消息;
            f = 半.值;
        }
        调用结果 r = 调用(f, {空列});
        ASSERT_TRUE(r.有异常);
        EXPECT_EQ(文本(r.值), e.消息);
    }
    EXPECT_EQ(合集::解表达式类型.描述, 0u);
    EXPECT_EQ(合集::编译全局主模块类型.描述, 0u);
    重启运行时();
}

TEST(函数合集, 启动时按声明顺序登记) {
    using namespace 编译器核心::编译步骤::语法分析::函数合集;
    棠符_检查登记顺序("编译器核心/编译步骤/语法分析/函数合集", 编译器核心_编译步骤_语法分析_函数合集_各定义);
}
