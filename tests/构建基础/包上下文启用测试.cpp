// Enabling a package context, in a temporary working folder that receives the store, and
// resolving imports and compile inputs through it.
#include <gtest/gtest.h>

#include "构建基础/包上下文.h"
#include "构建基础/包测试支持.h"
#include "测试断言.h"
#include "运行时支持库/原生/引用.h"

namespace 包上下文 = 构建基础::包上下文;
namespace fs = std::filesystem;
using namespace 包测试;

namespace {

const std::string 标签 = "棠构包上下文二";

// The project package 应用 depends on the collection's (甲, 核心); the process works in the
// temporary folder, and starts afresh afterwards with no context enabled.
class 包上下文启用测试 : public 临时文件夹测试 {
  protected:
    void SetUp() override {
        临时文件夹测试::SetUp();
        原处 = fs::current_path();
        fs::current_path(目录);
        造树(目录, {"项目/应用/应用。包。棠", "项目/应用/主。棠", "项目/应用/工具。棠", "项目/说明。棠", "集/甲/核心/核心。包。棠",
                  "集/甲/核心/文本/工具。棠", "集/甲/核心/总集。棠"});
        写("乱序", 标签 + "\n\n" + 核心行() + "\n\n" + 应用行() + "\n");
        写("正序", 标签 + "\n" + 应用行() + "\n" + 核心行());
    }
    void TearDown() override {
        fs::current_path(原处);
        重启运行时();
        临时文件夹测试::TearDown();
    }
    std::string 径(const std::string& 名) const { return 目录 + "/" + 名; }
    void 写(const std::string& 名, const std::string& 内容) const { std::ofstream(径(名), std::ios::binary) << 内容; }
    std::string 应用行() const { return "\t应用\t" + 径("项目/应用/应用。包。棠") + "\t甲\t核心"; }
    std::string 核心行() const { return "甲\t核心\t" + 径("集/甲/核心/核心。包。棠"); }
    std::string 副本内容(int N) const {
        std::ifstream f(径(".qzbuild/棠构上下文/" + std::to_string(N) + ".上下文"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }

    std::string 启用(const std::string& 名) const {
        调用结果 r = 调用(包上下文::启用包上下文, {新文本(径(名))});
        return r.有异常 ? "!" + 文本(r.值) : 是(r.值, 种类::空值) ? "" : "?";
    }
    bool 已启用() const { return 爻之(求值(包上下文::已启用包上下文, {空值})); }
    std::string 缓存号() const { return 文本(棠符_读取引用(包上下文::包上下文缓存号)); }
    std::vector<记> 索引() const { return 记录们之(棠符_读取引用(包上下文::包上下文索引)); }
    std::string 导入(const std::string& 文件, const std::vector<std::string>& 段) const {
        return 文本或异常(调用(包上下文::解析上下文导入, {新文本(文件), 文本列值(段)}));
    }

    fs::path 原处;
};

}  // namespace

// The canonical text is stored, so the same records in another order reuse the copy.
TEST_F(包上下文启用测试, 启用并存放规范文本) {
    EXPECT_FALSE(已启用());
    EXPECT_EQ(启用("乱序"), "");
    EXPECT_TRUE(已启用());
    EXPECT_EQ(缓存号(), "1.上下文");
    EXPECT_EQ(索引(), (std::vector<记>{{"", "应用", 径("项目/应用/应用。包。棠"), {{"甲", "核心"}}},
                                       {"甲", "核心", 径("集/甲/核心/核心。包。棠"), {}}}));
    EXPECT_EQ(副本内容(1), 标签 + "\n" + 应用行() + "\n" + 核心行());
    EXPECT_EQ(启用("正序"), "");
    EXPECT_EQ(缓存号(), "1.上下文");
    EXPECT_FALSE(fs::exists(径(".qzbuild/棠构上下文/2.上下文")));

    // Another index is another copy; enabling again replaces both references.
    写("单个", 标签 + "\n" + 核心行());
    EXPECT_EQ(启用("单个"), "");
    EXPECT_EQ(缓存号(), "2.上下文");
    EXPECT_EQ(索引().size(), 1u);
    // The empty index is stored as its canonical text, the tag line and one line feed.
    写("空", 标签);
    EXPECT_EQ(启用("空"), "");
    EXPECT_EQ(缓存号(), "3.上下文");
    EXPECT_EQ(副本内容(3), 标签 + "\n");
    EXPECT_TRUE(已启用());
}

// A context that does not decode changes nothing; one that cannot be read stops the run.
TEST_F(包上下文启用测试, 启用失败) {
    EXPECT_EQ(启用("乱序"), "");
    写("坏", 标签 + "\n\t应用");
    EXPECT_EQ(启用("坏"), "!包上下文记录不完整");
    EXPECT_EQ(缓存号(), "1.上下文");
    EXPECT_EQ(索引().size(), 2u);
    const std::string 无 = 径("无");
    期望致命停止([&] { 调用(包上下文::启用包上下文, {新文本(无)}); }, "无法打开文件：" + 无 + "\n读取文件失败\n");
}

// An import of the project package through its dependency on a collection package.
TEST_F(包上下文启用测试, 解析上下文导入) {
    // Without a context the index is empty, and the canonical path is the one reported.
    fs::create_directory_symlink(径("项目"), 径("项目链"));
    EXPECT_EQ(导入(径("项目链/应用/主。棠"), {"核心"}), "!文件不属于已发现的包：" + 径("项目/应用/主。棠"));
    期望一行致命停止([&] { 调用(包上下文::解析上下文导入, {新文本(径("无。棠")), 空列}); }, "无法取得真实路径");

    ASSERT_EQ(启用("乱序"), "");
    EXPECT_EQ(导入(径("项目/应用/主。棠"), {"核心", "文本", "工具"}), 径("集/甲/核心/文本/工具。棠"));
    EXPECT_EQ(导入("项目链/应用/主。棠", {"核心"}), 径("集/甲/核心/总集。棠"));
    EXPECT_EQ(导入(径("项目/应用/主。棠"), {"应用", "工具"}), 径("项目/应用/工具。棠"));
    EXPECT_EQ(导入(径("项目/应用/主。棠"), {}), "!导入缺少包名");
    EXPECT_EQ(导入(径("项目/应用/主。棠"), {"其他"}), "!未声明直接依赖：应用 → 其他");
    // The collection package sees only itself.
    EXPECT_EQ(导入(径("集/甲/核心/总集。棠"), {"应用"}), "!未声明直接依赖：所有者「甲」的包「核心」 → 应用");
    EXPECT_EQ(导入(径("项目/说明。棠"), {"核心"}), "!文件不属于已发现的包：" + 径("项目/说明。棠"));
}

TEST_F(包上下文启用测试, 确认包上下文输入) {
    auto 输入 = [&](const std::string& 文件) {
        调用结果 r = 调用(包上下文::确认包上下文输入, {新文本(文件)});
        return r.有异常 ? "!" + 文本(r.值) : 记录之(r.值).主 + ":" + 记录之(r.值).名;
    };
    // Without a context nothing else is looked at.
    EXPECT_EQ(输入(径("项目/应用/应用。包。棠")), "!缺少包上下文，请使用 qz棠构 构建 包名");
    EXPECT_EQ(输入(径("无")), "!缺少包上下文，请使用 qz棠构 构建 包名");

    ASSERT_EQ(启用("乱序"), "");
    EXPECT_EQ(输入(径("项目/应用/主。棠")), ":应用");
    EXPECT_EQ(输入("集/甲/核心/文本/工具。棠"), "甲:核心");
    // The name as given is tested, before the path is resolved.
    EXPECT_EQ(输入(径("无/x。包。棠")), "!包描述文件不能作为编译入口");
    EXPECT_EQ(输入(径("项目/应用/应用。包。棠")), "!包描述文件不能作为编译入口");
    EXPECT_EQ(输入(径("项目/说明。棠")), "!文件不属于已发现的包：" + 径("项目/说明。棠"));
    期望一行致命停止([&] { 调用(包上下文::确认包上下文输入, {新文本(径("无。棠"))}); }, "无法取得真实路径");
}
