// Import file names: without a package context every import fails, whatever it names.
#include <gtest/gtest.h>

#include "构建基础/包上下文.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/语法树测试工具.h"
#include "编译器核心/编译步骤/语法分析/导入解析.h"
#include "运行时支持库/原生/引用.h"
#include "测试支持.h"

namespace 导入 = 编译器核心::编译步骤::语法分析::导入解析;
using namespace 语法树测试;

TEST(导入解析, 没有包上下文) {
    struct {
        棠符值 (*文件)();
        棠符值 (*名称段们)();
    } 表[] = {
        {[] { return 文("/不存在/甲。棠"); }, [] { return 空列; }},
        {[] { return 文(""); }, [] { return 列({文("标准库"), 文("数据结构")}); }},
        // Neither argument is looked at: not even its type.
        {[] { return 整数值(1); }, [] { return 整数值(2); }},
    };
    for (const auto& e : 表) {
        棠符值& 半 = 根(求值(导入::解析导入文件名, {e.文件()}));
        调用结果 r = 调用(半, {e.名称段们()});
        ASSERT_TRUE(r.有异常);
        EXPECT_EQ(文本(r.值), "缺少包上下文，请使用 qz棠构 构建 包名");
    }
}

// With a context enabled the import goes on to the context's resolution.
TEST(导入解析, 有包上下文时交给上下文) {
    棠符_写入引用(新文本("1.上下文"), 构建基础::包上下文::包上下文缓存号);
    调用结果 r = 调用(导入::解析导入文件名, {文("甲。棠"), 列({文("乙")})});
    ASSERT_TRUE(r.有异常);
    EXPECT_EQ(文本(r.值), "尚未实现：解析上下文导入");
    重启运行时();
}
