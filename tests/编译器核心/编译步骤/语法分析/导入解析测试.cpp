// Import file names: without a package context every import fails, whatever it names; with
// one, the import is resolved through it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "构建基础/包上下文.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/语法树测试工具.h"
#include "编译器核心/编译步骤/语法分析/导入解析.h"
#include "运行时支持库/原生/引用.h"
#include "列测试支持.h"
#include "测试断言.h"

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

namespace {

// A context of one project package 应用, enabled in the temporary folder, which receives the
// store; the process starts afresh afterwards, with no context.
class 导入解析有上下文 : public 临时文件夹测试 {
  protected:
    void SetUp() override {
        临时文件夹测试::SetUp();
        原处 = std::filesystem::current_path();
        std::filesystem::current_path(目录);
        std::filesystem::create_directories(目录 + "/应用/文本");
        for (const char* 名 : {"应用/应用。包。棠", "应用/主。棠", "应用/文本/工具。棠", "外。棠"}) std::ofstream(目录 + "/" + 名) << 名;
        std::ofstream(目录 + "/上下文") << "棠构包上下文二\n\t应用\t" + 目录 + "/应用/应用。包。棠";
        ASSERT_FALSE(调用(构建基础::包上下文::启用包上下文, {文(目录 + "/上下文")}).有异常);
    }
    void TearDown() override {
        std::filesystem::current_path(原处);
        重启运行时();
        临时文件夹测试::TearDown();
    }
    // The segments are made after the first call, which may move what was made before it.
    std::string 解析(const std::string& 文件, const std::vector<std::string>& 段) const {
        棠符值& 半 = 根(求值(导入::解析导入文件名, {文(文件)}));
        棠符值 段列 = 空列;
        for (auto p = 段.rbegin(); p != 段.rend(); ++p) 段列 = 列缀(文(*p), 段列);
        调用结果 r = 调用(半, {段列});
        return r.有异常 ? "!" + 文本(r.值) : 文本(r.值);
    }
    std::filesystem::path 原处;
};

}  // namespace

TEST_F(导入解析有上下文, 经上下文解析) {
    EXPECT_EQ(解析(目录 + "/应用/主。棠", {"应用", "文本", "工具"}), 目录 + "/应用/文本/工具。棠");
    EXPECT_EQ(解析("应用/主。棠", {"应用", "文本", "工具"}), 目录 + "/应用/文本/工具。棠");
    EXPECT_EQ(解析(目录 + "/应用/主。棠", {}), "!导入缺少包名");
    EXPECT_EQ(解析(目录 + "/应用/主。棠", {"其他"}), "!未声明直接依赖：应用 → 其他");
    // Outside every package of the context, whatever the segments.
    for (const std::vector<std::string>& 段 : {std::vector<std::string>{}, {"应用"}})
        EXPECT_EQ(解析("./外。棠", 段), "!文件不属于已发现的包：" + 目录 + "/外。棠");
    期望一行致命停止([&] { 解析(目录 + "/无。棠", {"应用"}); }, "无法取得真实路径");
}

TEST(导入解析, 启动时按声明顺序登记) {
    using namespace 编译器核心::编译步骤::语法分析::导入解析;
    棠符_检查登记顺序("编译器核心/编译步骤/语法分析/导入解析", 编译器核心_编译步骤_语法分析_导入解析_各定义);
}
