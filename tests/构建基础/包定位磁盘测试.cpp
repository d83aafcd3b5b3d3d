// The package model on real trees: discovery, source collection, the owning package and
// import resolution. Listings come in the file system's own order, so results are compared
// as sets wherever that order shows, and order is checked only along chains of one entry.
#include <gtest/gtest.h>
#include <unistd.h>

#include "构建基础/包定位.h"
#include "构建基础/包测试支持.h"
#include "测试断言.h"

namespace 定位 = 构建基础::包定位;
namespace fs = std::filesystem;
using namespace 包测试;

namespace {

class 包定位磁盘测试 : public 临时文件夹测试 {
  protected:
    std::string 径(const std::string& 名) const { return 名.empty() ? 目录 : 目录 + "/" + 名; }
    void 树(const std::vector<std::string>& 路径们) const { 造树(目录, 路径们); }
    void 链(const std::string& 指向, const std::string& 名) const { fs::create_symlink(指向, 径(名)); }

    // The records found, or one record holding "!" and the message.
    std::vector<记> 发现(棠符值 定义, std::initializer_list<棠符值> 参数) const {
        调用结果 r = 调用(定义, 参数);
        if (r.有异常) return {{"!", 文本(r.值), "", {}}};
        return 记录们之(r.值);
    }
    std::vector<记> 发现目录包(const std::string& 文件夹, const std::string& 所有者, const std::string& 排除) const {
        return 发现(定位::发现目录包, {新文本(文件夹), 新文本(所有者), 新文本(排除)});
    }
    std::vector<记> 发现包(const std::string& 项目, const std::string& 集合) const {
        return 发现(定位::发现包, {新文本(项目), 新文本(集合)});
    }
    static std::vector<记> 错(const std::string& 消息) { return {{"!", 消息, "", {}}}; }

    记 项目包(const std::string& 名, const std::string& 文件) const { return {"", 名, 径(文件), {}}; }
};

}  // namespace

// The folder's own record comes before those below it.
TEST_F(包定位磁盘测试, 子包在外包之后) {
    树({"主。包。棠", "子/子。包。棠", "子/a。棠"});
    EXPECT_EQ(发现目录包(目录, "", ""), (std::vector<记>{项目包("主", "主。包。棠"), 项目包("子", "子/子。包。棠")}));
    // A folder equal to the excluded one is not listed at all.
    EXPECT_EQ(发现目录包(目录, "", 目录), std::vector<记>{});
    EXPECT_EQ(发现目录包(目录, "甲", 径("子")), (std::vector<记>{{"甲", "主", 径("主。包。棠"), {}}}));
}

TEST_F(包定位磁盘测试, 目录包文件只算普通文件) {
    树({"a。包。棠", "c。包。棠/", "d。棠", "e。包。棠x"});
    链("a。包。棠", "b。包。棠");
    链("无此处", "悬空。包。棠");  // never examined with stat: it is a link
    EXPECT_EQ(文本们之(求值(定位::目录包文件, {新文本(目录)})), std::vector<std::string>{"a。包。棠"});

    树({"夹/甲。包。棠", "夹/乙。包。棠"});
    EXPECT_EQ(发现目录包(径("夹"), "", ""), 错("同一目录存在多个包描述文件：" + 径("夹")));
    fs::remove(径("夹/乙。包。棠"));
    链("甲。包。棠", "夹/乙。包。棠");
    EXPECT_EQ(发现目录包(径("夹"), "", ""), (std::vector<记>{项目包("甲", "夹/甲。包。棠")}));

    树({"坏/a\\b。包。棠"});
    EXPECT_EQ(发现目录包(径("坏"), "", ""), 错("名称含非法路径或控制字符：a\\b"));
}

// Ignored names are never entered; node_modules and dist are; links to folders are not.
TEST_F(包定位磁盘测试, 忽略的目录与链接) {
    树({"项目/.git/g/g。包。棠", "项目/.qzbuild/q/q。包。棠", "项目/.qzbuild.nosync/n/n。包。棠", "项目/x_v0/v/v。包。棠",
        "项目/node_modules/m/m。包。棠", "项目/dist/d/d。包。棠", "外/外。包。棠"});
    链(径("外"), "项目/链");
    EXPECT_EQ(排序(发现目录包(径("项目"), "", "")),
              排序(std::vector<记>{项目包("d", "项目/dist/d/d。包。棠"), 项目包("m", "项目/node_modules/m/m。包。棠")}));
}

TEST_F(包定位磁盘测试, 外部包集合) {
    树({"项目/应用。包。棠", "集/甲/甲。包。棠", "集/甲/核心/核心。包。棠", "集/乙/工具/工具。包。棠", "集/说明",
        "集/.git/丙/丙。包。棠", "外/外/外。包。棠"});
    链(径("外"), "集/链");
    链(径("外/外/外。包。棠"), "集/链。包。棠");  // a link at the top level is passed over
    std::vector<记> 结果 = 发现包(径("项目"), 径("集"));
    ASSERT_EQ(结果.size(), 4u);
    EXPECT_EQ(结果[0], 项目包("应用", "项目/应用。包。棠"));  // the project first
    EXPECT_EQ(排序(std::vector<记>(结果.begin() + 1, 结果.end())),
              排序(std::vector<记>{{"甲", "甲", 径("集/甲/甲。包。棠"), {}},
                    {"甲", "核心", 径("集/甲/核心/核心。包。棠"), {}},
                    {"乙", "工具", 径("集/乙/工具/工具。包。棠"), {}}}));
    // Within one owner the owner folder's own package comes first.
    auto 甲 = std::find(结果.begin(), 结果.end(), 记{"甲", "甲", 径("集/甲/甲。包。棠"), {}});
    ASSERT_NE(甲 + 1, 结果.end());
    EXPECT_EQ(*(甲 + 1), (记{"甲", "核心", 径("集/甲/核心/核心。包。棠"), {}}));

    // Paths are resolved first: a relative project and a collection reached through a link.
    链(径("集"), "集链");
    fs::path 原处 = fs::current_path();
    fs::current_path(目录);
    EXPECT_EQ(发现包("项目", 径("集链")).size(), 4u);
    EXPECT_EQ(发现包("项目", ""), (std::vector<记>{项目包("应用", "项目/应用。包。棠")}));
    fs::current_path(原处);
}

TEST_F(包定位磁盘测试, 外部包集合的错误) {
    树({"项目/应用。包。棠", "集/核心。包。棠"});
    EXPECT_EQ(发现包(径("项目"), 径("集")), 错("外部包必须位于第一层所有者名目录内"));
    fs::remove(径("集/核心。包。棠"));
    树({"集/a\tb/"});
    EXPECT_EQ(发现包(径("项目"), 径("集")), 错("名称含非法路径或控制字符：a\tb"));
    fs::remove(径("集/a\tb"));
    // The collection is walked first: its error comes before the project's.
    树({"集/甲/x/两。包。棠", "集/甲/x/个。包。棠", "项目/p/一。包。棠", "项目/p/二。包。棠"});
    EXPECT_EQ(发现包(径("项目"), 径("集")), 错("同一目录存在多个包描述文件：" + 径("集/甲/x")));

    const std::string 包含 = "外部包集合目录不能等于或包含当前项目目录";
    EXPECT_EQ(发现包(径("项目"), 径("项目")), 错(包含));
    EXPECT_EQ(发现包(径("项目"), 目录), 错(包含));
    EXPECT_EQ(发现包(径("项目"), "/"), 错(包含));
}

// A collection inside the project: its packages appear once, with their owners, after the
// project's.
TEST_F(包定位磁盘测试, 项目内的外部包集合) {
    树({"主。包。棠", "集/乙/p/p。包。棠"});
    EXPECT_EQ(发现包(目录, 径("集")), (std::vector<记>{项目包("主", "主。包。棠"), {"乙", "p", 径("集/乙/p/p。包。棠"), {}}}));
}

TEST_F(包定位磁盘测试, 无法解析的项目路径) {
    期望一行致命停止([&] { 调用(定位::发现包, {新文本(径("无")), 新文本("")}); }, "无法取得真实路径");
    期望一行致命停止([&] { 调用(定位::发现包, {新文本(目录), 新文本(径("无"))}); }, "无法取得真实路径");
}

// The two path tests: a link is the path itself, not a folder on its way; the real path
// resolves every link, "." and ".."; the runtime's stops where neither can answer.
TEST_F(包定位磁盘测试, 真实路径与链接) {
    树({"夹/文件"});
    链("夹/文件", "到文件");
    链(径("夹"), "到夹");
    链("无此处", "悬空");
    struct 例 {
        std::string 路径, 是链接, 真实;  // "!" and the line of the stop
    };
    const 例 表[] = {
        {"夹/文件", "阴", 径("夹/文件")},
        {"到文件", "阳", 径("夹/文件")},
        {"到夹", "阳", 径("夹")},
        {"到夹/文件", "阴", 径("夹/文件")},
        {"到夹/./../夹//文件", "阴", 径("夹/文件")},
        {"悬空", "阳", "!无法取得真实路径"},
        {"无", "阴", "!无法取得真实路径"},
        {"夹/文件/下", "!无法检查路径的符号链接状态", "!无法取得真实路径"},
    };
    for (const 例& e : 表) {
        std::string 路径 = 径(e.路径);
        for (auto [定义, 期望] : {std::pair{&定位::路径为链接, e.是链接}, std::pair{&定位::真实路径, e.真实}}) {
            if (期望[0] == '!') {
                期望一行致命停止([&] { 调用(*定义, {新文本(路径)}); }, 期望.substr(1));
                continue;
            }
            棠符值 r = 求值(*定义, {新文本(路径)});
            EXPECT_EQ(是文本(r) ? 文本(r) : 爻之(r) ? "阳" : "阴", 期望) << 路径;
        }
    }
}

TEST_F(包定位磁盘测试, 收集包源码) {
    树({"包/核心。包。棠", "包/a。棠", "包/x_v0。棠", "包/说明.txt", "包/子/b。棠", "包/子/孙/c。棠", "包/孙/孙。包。棠",
        "包/孙/d。棠", "包/y_v0/e。棠", "包/.git/f。棠", "包/g。包。棠x", "外/g。棠"});
    链(径("外"), "包/链");
    链(径("包/a。棠"), "包/l。棠");
    auto 收集 = [&](const std::string& 夹, bool 根) {
        return 排序(文本们之(求值(定位::收集包源码, {新文本(径(夹)), 零描述爻值(根)})));
    };
    EXPECT_EQ(收集("包", true), 排序<std::string>({径("包/a。棠"), 径("包/x_v0。棠"), 径("包/子/b。棠"), 径("包/子/孙/c。棠")}));
    // Not the root: its own package file makes it a sub-package.
    EXPECT_EQ(收集("包", false), std::vector<std::string>{});
    EXPECT_EQ(收集("包/子", false), 排序<std::string>({径("包/子/b。棠"), 径("包/子/孙/c。棠")}));
    // A folder named like a module is entered.
    树({"夹/m。棠/n。棠"});
    EXPECT_EQ(收集("夹", true), std::vector<std::string>{径("夹/m。棠/n。棠")});
}

// Two packages, one inside the other: paths are compared as texts, nothing is resolved.
TEST(包定位, 所属包) {
    记 a{"", "a", "/p/a/a。包。棠", {}}, b{"", "b", "/p/a/b/b。包。棠", {}}, 同{"甲", "同", "/p/a/a。包。棠", {}};
    auto 所属 = [](std::vector<记> 索引, const std::string& 文件) {
        调用结果 r = 调用(定位::所属包, {索引值(索引), 新文本(文件)});
        return r.有异常 ? "!" + 文本(r.值) : 记录之(r.值).主 + ":" + 记录之(r.值).名;
    };
    EXPECT_EQ(所属({a, b}, "/p/a/b/x。棠"), ":b");
    EXPECT_EQ(所属({b, a}, "/p/a/b/x。棠"), ":b");
    EXPECT_EQ(所属({a, b}, "/p/a/y。棠"), ":a");
    EXPECT_EQ(所属({a, b}, "/p/a"), "!文件不属于已发现的包：/p/a");
    EXPECT_EQ(所属({a, b}, "/p/ab/x。棠"), "!文件不属于已发现的包：/p/ab/x。棠");
    EXPECT_EQ(所属({}, "/x"), "!文件不属于已发现的包：/x");
    EXPECT_EQ(所属({a, 同}, "/p/a/y。棠"), ":a");  // the same folder twice: the earlier
    EXPECT_EQ(所属({同, a}, "/p/a/y。棠"), "甲:同");
}

namespace {

// 应用 depends on (甲, 核心); 核心 holds the sub-package 子.
class 包定位导入测试 : public 包定位磁盘测试 {
  protected:
    void SetUp() override {
        包定位磁盘测试::SetUp();
        树({"应用/应用。包。棠", "应用/工具。棠", "集/甲/核心/核心。包。棠", "集/甲/核心/总集。棠", "集/甲/核心/文本/工具。棠",
            "集/甲/核心/子/子。包。棠", "集/甲/核心/子/模。棠", "集/甲/核心/工具。棠/", "集/甲/核心/x。包。棠"});
        链(径("应用/工具。棠"), "应用/链。棠");
    }
    记 应用() const { return {"", "应用", 径("应用/应用。包。棠"), {{"甲", "核心"}}}; }
    记 核心() const { return {"甲", "核心", 径("集/甲/核心/核心。包。棠"), {}}; }
    记 子() const { return {"甲", "子", 径("集/甲/核心/子/子。包。棠"), {}}; }
    std::vector<记> 索引() const { return {应用(), 核心(), 子()}; }

    std::string 导入(const 记& 包, const std::vector<std::string>& 段) const {
        return 文本或异常(调用(定位::定位包导入, {索引值(索引()), 记录值(包), 文本列值(段)}));
    }
};

}  // namespace

TEST_F(包定位导入测试, 经直接依赖导入) {
    const std::string 核心夹 = 径("集/甲/核心");
    struct 例 {
        std::vector<std::string> 段;
        std::string 期望;
    };
    for (const 例& e : std::vector<例>{
             {{"核心", "文本", "工具"}, 核心夹 + "/文本/工具。棠"},
             {{"核心"}, 核心夹 + "/总集。棠"},
             {{"应用", "工具"}, 径("应用/工具。棠")},
             {{"其他"}, "!未声明直接依赖：应用 → 其他"},
             {{}, "!导入缺少包名"},
             {{"a/b"}, "!名称含非法路径或控制字符：a/b"},
             {{"核心", ".", "x"}, "!包或模块名称不可为空、点或双点"},
             {{"核心", "文本", "无"}, "!包内模块不存在：所有者「甲」的包「核心」之文本之无"},
             {{"核心", "x。包"}, "!包描述文件不能作为模块导入"},
             {{"应用", "链"}, "!包内模块不能通过符号链接或非规范路径访问"},
             {{"核心", "子", "模"}, "!模块跨越子包边界，应引用包：所有者「甲」的包「子」"},
             {{"核心", "工具"}, "!模块必须是普通文件"},
         }) {
        std::string 名;
        for (const auto& s : e.段) 名 += s + "之";
        EXPECT_EQ(导入(应用(), e.段), e.期望) << 名;
    }
    // A dependency of another owner that the index lacks.
    记 缺依赖{"", "应用", 径("应用/应用。包。棠"), {{"乙", "无"}}};
    EXPECT_EQ(导入(缺依赖, {"无"}), "!发现范围内没有包：所有者「乙」的包「无」");
    // Clashing visible names stop every import, before the segments are looked at.
    记 冲突{"", "应用", 径("应用/应用。包。棠"), {{"甲", "应用"}}};
    EXPECT_EQ(导入(冲突, {}), "!可见包名冲突：应用 中的「应用」；自身与直接依赖为：应用，所有者「甲」的包「应用」");
}

TEST_F(包定位导入测试, 定位包内文件) {
    auto 定位 = [&](const 记& 包, const std::vector<std::string>& 段, std::vector<记> 索引) {
        return 文本或异常(调用(定位::定位包内文件, {索引值(索引), 记录值(包), 文本列值(段)}));
    };
    EXPECT_EQ(定位(核心(), {}, 索引()), "!未指定包内入口模块");
    EXPECT_EQ(定位(核心(), {"文本", ""}, 索引()), "!包或模块名称不可为空、点或双点");
    EXPECT_EQ(定位(子(), {"模"}, 索引()), 径("集/甲/核心/子/模。棠"));
    // A package folder reached through a link is not canonical.
    链(径("集/甲/核心"), "核心链");
    记 经链{"甲", "核心", 径("核心链/核心。包。棠"), {}};
    EXPECT_EQ(定位(经链, {"总集"}, {经链}), "!包内模块不能通过符号链接或非规范路径访问");
    // A package missing from the index owns nothing.
    EXPECT_EQ(定位(核心(), {"总集"}, {应用()}), "!文件不属于已发现的包：" + 径("集/甲/核心/总集。棠"));
}
