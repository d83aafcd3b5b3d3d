// Whole runs of the program on trees made by each test: the command forms, the exact console
// streams and status, the walk's filters and links, the file documents, the writes under the
// output folder and the fatal stops. Listings come in the file system's order, so a test that
// needs an order reads the listing itself.
#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "测试断言.h"
#include "测试支持.h"
#include "源码树浏览器/站点构建测试工具.h"

namespace fs = std::filesystem;
using namespace 站点构建测试;

TEST_F(站点构建, 用法错误不读不写) {
    写资源("");
    写("a。棠", "「甲」者「乙」也。\n");
    const std::vector<std::vector<std::string>> 表 = {
        {"构建", "a", "b"}, {"构建", "a", "b", "c"}, {"构建源码"}, {"构建源码", "a"}, {"构建源码", "a", "b", "c"},
        {"构建x"}, {"构建 "}, {" 构建"}, {"构建　"}, {"構建"}, {"build"}, {"构建源码x", "a", "b"}, {""}, {"", ""},
        // An empty output folder joined to a name would be a path under "/".
        {"构建", ""}, {"构建源码", ".", ""},
    };
    for (const auto& 参数 : 表) {
        子进程结果 r = 运行(参数);
        std::string 名;
        for (const auto& a : 参数) 名 += "[" + a + "]";
        EXPECT_EQ(r.退出码, 1) << 名;
        EXPECT_EQ(r.标准错误, 未捕捉(用法)) << 名;
        EXPECT_EQ(r.标准输出, "") << 名;
    }
    EXPECT_EQ(树中文件(目录).size(), 4u) << "nothing written";
}

TEST_F(站点构建, 无参数与构建同为默认输出) {
    写资源("");
    写("a。棠", "「未闭\n");
    for (const std::vector<std::string>& 参数 : {std::vector<std::string>{}, std::vector<std::string>{"构建"}}) {
        子进程结果 r = 运行(参数);
        EXPECT_EQ(r.退出码, 0);
        EXPECT_EQ(r.标准错误, "正在扫描源码：" + 目录 + "\n语义标记生成失败，改用纯文本：a。棠：未关闭的标识符\n源码扫描完成\n");
        // The site in dist is never scanned again: one file both times.
        EXPECT_EQ(r.标准输出, "静态站已生成：dist/源码树浏览器（1 个文件）\n");
        EXPECT_EQ(读("dist/源码树浏览器/主题.css"), "主题\n");
        EXPECT_EQ(读("dist/源码树浏览器/通用.js"), "界面脚本\n");
        EXPECT_EQ(读("dist/源码树浏览器/界面.css"), "界面样式\n");
        EXPECT_EQ(读("dist/源码树浏览器/.nojekyll"), "");
        EXPECT_EQ(读("dist/源码树浏览器/语义标记/a。棠.json"), "{\"版本\":1,\"源文件\":\"a。棠\",\"标记\":[]}");
        EXPECT_NE(读("dist/源码树浏览器/index.html").find("<span>" + fs::path(目录).filename().string() + "</span>"),
                  std::string::npos);
    }
}

TEST_F(站点构建, 构建到给定目录与构建源码) {
    写资源("");
    写("根/子/a.tangfu", "「未闭");
    子进程结果 r = 运行({"构建", "出"});
    EXPECT_EQ(r.退出码, 0) << r.标准错误;
    EXPECT_EQ(r.标准输出, "静态站已生成：出（1 个文件）\n");
    EXPECT_TRUE(有("出/语义标记/根/子/a.tangfu.json"));
    EXPECT_TRUE(有("出/index.html"));
    // The resources come from the current folder, the label from the source root's last name.
    写("根/网站/共用/主题.css", "不读这个");
    r = 运行({"构建源码", "根", "出2"});
    EXPECT_EQ(r.退出码, 0);
    EXPECT_EQ(r.标准错误, "正在扫描源码：根\n语义标记生成失败，改用纯文本：子/a.tangfu：未关闭的标识符\n源码扫描完成\n");
    EXPECT_EQ(r.标准输出, "静态站已生成：出2（1 个文件）\n");
    EXPECT_EQ(读("出2/主题.css"), "主题\n");
    EXPECT_TRUE(有("出2/语义标记/子/a.tangfu.json"));
    EXPECT_NE(读("出2/index.html").find("<span>根</span><span>1 个文件</span>"), std::string::npos);
    // Labels of other roots: after the last "/", or the whole root.
    for (const auto& [根, 标签] : std::vector<std::pair<std::string, std::string>>{
             {"根/", ""}, {"./根", "根"}, {目录 + "/根", "根"}}) {
        r = 运行({"构建源码", 根, "出3"});
        EXPECT_EQ(r.退出码, 0) << 根;
        EXPECT_NE(读("出3/index.html").find("<div class=\"sidebar-foot\"><span>" + 标签 + "</span>"), std::string::npos)
            << 根;
    }
}

TEST_F(站点构建, 没有可阅读的源码文件) {
    写资源("");
    写("树/说明.txt", "x");
    写("树/dist/a。棠", "x");
    写("树/.git/b。棠", "x");
    写("树/空/c.md", "x");
    fs::create_directories(目录 + "/树/全空");
    子进程结果 r = 运行({"构建源码", "树", "出"});
    EXPECT_EQ(r.退出码, 1);
    EXPECT_EQ(r.标准错误, "正在扫描源码：树\n源码扫描完成\n" + 未捕捉("没有找到可阅读的源码文件"));
    EXPECT_EQ(r.标准输出, "");
    EXPECT_FALSE(有("出"));
}

// The resources are copied at the end, but opened first: a run that lacks one stops before it
// writes anything, and says where it reads them from.
TEST_F(站点构建, 缺少资源时什么都不写) {
    写资源("");
    写("树/a。棠", "「未闭");
    写("树/夹/b。棠", "「甲」者「乙」也。\n");
    ASSERT_EQ(运行({"构建源码", "树", "出"}).退出码, 0);
    写("树/a。棠", "「未闭了");
    // Every entry of the earlier site, folders included, with its bytes and times.
    auto 全貌 = [&] {
        std::map<std::string, std::pair<std::string, fs::file_time_type>> 项们;
        for (const auto& e : fs::recursive_directory_iterator(目录 + "/出"))
            项们[fs::relative(e.path(), 目录 + "/出").string()] = {e.is_regular_file() ? 读(fs::relative(e.path(), 目录).string()) : "",
                                                                  e.last_write_time()};
        return 项们;
    };
    const auto 原貌 = 全貌();
    for (const char* 资源 : {"网站/共用/主题.css", "网站/共用/界面.js", "工具/源码树浏览器/资源/界面.css"}) {
        const std::string 内容 = 读(资源);
        fs::remove(目录 + "/" + 资源);
        for (const char* 输出 : {"出", "新出"}) {
            子进程结果 r = 运行({"构建源码", "树", 输出});
            EXPECT_EQ(r.退出码, 1) << 资源;
            EXPECT_EQ(r.标准错误, "无法打开文件：" + 目录 + "/" + 资源 +
                                      "\n读取文件失败\n本程序从当前文件夹读取资源文件，请在本程序仓库的根目录下运行\n")
                << 资源;
            EXPECT_EQ(r.标准输出, "");
        }
        EXPECT_TRUE(全貌() == 原貌) << 资源;
        EXPECT_FALSE(有("新出")) << 资源;
        写(资源, 内容);
    }
}

TEST_F(站点构建, 再次构建替换而不清理) {
    写资源("");
    写("树/a。棠", "「未闭");
    写("树/b。棠", "「未闭");
    ASSERT_EQ(运行({"构建源码", "树", "出"}).退出码, 0);
    fs::remove(目录 + "/树/b。棠");
    写("树/a。棠", "「未闭了");
    写("网站/共用/主题.css", "新主题\n");
    写("出/别的.txt", "留着");
    子进程结果 r = 运行({"构建源码", "树", "出"});
    EXPECT_EQ(r.退出码, 0);
    EXPECT_EQ(r.标准输出, "静态站已生成：出（1 个文件）\n");
    EXPECT_EQ(读("出/主题.css"), "新主题\n");
    EXPECT_NE(读("出/index.html").find("「未闭了"), std::string::npos);
    EXPECT_EQ(读("出/语义标记/b。棠.json"), "{\"版本\":1,\"源文件\":\"b。棠\",\"标记\":[]}");  // stale, kept
    EXPECT_EQ(读("出/别的.txt"), "留着");
}

namespace {
const std::string 金样目录 = std::string(QZ_SOURCE_DIR) + "/tests/fixtures/源码树浏览器/";

std::string 读金样(const std::string& 名) {
    std::ifstream f(金样目录 + 名, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string 文件项(int 号, const std::string& 名, bool 默认) {
    return "<li class=\"tree-item file-item\"><a class=\"tree-link" + std::string(默认 ? " is-default" : "") +
           "\" href=\"#源码-" + std::to_string(号) +
           "\"><span class=\"node-icon file\" aria-hidden=\"true\"></span><span class=\"tree-name\">" + 名 +
           "</span></a></li>";
}

std::string 文件夹项(const std::string& 名, const std::string& 内) {
    return "<li class=\"tree-item directory-item\"><details><summary class=\"tree-summary\"><span class=\"node-icon "
           "folder\" aria-hidden=\"true\"></span><span class=\"tree-name\">" +
           名 + "</span></summary><ul>" + 内 + "</ul></details></li>";
}

std::string 文章项(int 号, const std::string& 路径, bool 默认, const std::string& 元, const std::string& 行号,
                   const std::string& 代码) {
    const std::string 标识 = "源码-" + std::to_string(号);
    return "<article id=\"" + 标识 + "\" class=\"source-document" + (默认 ? " is-default" : "") +
           "\"><header class=\"reader-head\"><div class=\"path-block\"><div class=\"breadcrumb\">" + 路径 +
           "</div><div class=\"file-meta\">" + 元 + "</div></div><a class=\"source-link\" href=\"#" + 标识 +
           "\" aria-label=\"此文件的永久链接\">§</a></header><div class=\"code-viewport\"><div class=\"code-layout\"><pre "
           "class=\"line-numbers\" aria-hidden=\"true\">" +
           行号 + "</pre><pre class=\"source-code\"><code data-language=\"tangfu\">" + 代码 +
           "</code></pre></div></div></article>";
}

std::string 标记片(const std::string& 类, const std::string& 文) {
    return "<span class=\"tok-" + 类 + "\">" + 文 + "</span>";
}
}  // namespace

// The whole page and tag file of a one-file tree, byte for byte.
TEST_F(站点构建, 一个文件的金样) {
    写资源("");
    写("树/甲。棠", "「甲」者「乙」也。\n");
    子进程结果 r = 运行({"构建源码", "树", "出"});
    EXPECT_EQ(r.退出码, 0);
    EXPECT_EQ(r.标准错误, "正在扫描源码：树\n源码扫描完成\n");
    EXPECT_EQ(r.标准输出, "静态站已生成：出（1 个文件）\n");
    EXPECT_EQ(读("出/index.html"), 读金样("一个文件/index.html"));
    EXPECT_EQ(读("出/语义标记/甲。棠.json"), 读金样("一个文件/甲。棠.json"));
}

// Folders, the default file and a file that falls back; the expected page follows the file
// system's listing, as the walk does.
TEST_F(站点构建, 按列出顺序的金样) {
    写资源("");
    写("树/棠符编译器/入口。棠", "「：入口：」\n「丙」者「丁」也。\n");
    写("树/乙.tangfu", "寻「甲」之书。");
    写("树/说明.txt", "不是源码");
    fs::create_directories(目录 + "/树/空夹");
    子进程结果 r = 运行({"构建源码", "树", "出"});
    EXPECT_EQ(r.退出码, 0);
    EXPECT_EQ(r.标准错误, "正在扫描源码：树\n语义标记生成失败，改用纯文本：乙.tangfu：缺少包上下文，请使用 qz棠构 构建 包名\n"
                          "源码扫描完成\n");
    EXPECT_EQ(r.标准输出, "静态站已生成：出（2 个文件）\n");
    std::string 树, 文章们;
    int 号 = 0;
    for (const std::string& 名 : 列出("树")) {
        if (名 == "棠符编译器") {
            ++号;
            树 += 文件夹项(名, 文件项(号, "入口。棠", true));
            文章们 += 文章项(号, "棠符编译器/入口。棠", true, "tangfu · 2 行 · 47 字节 · UTF-8", "1\n2\n",
                             标记片("comment", "「：入口：」") + "\n" + 标记片("identifier", "「丙」") +
                                 标记片("structure", "者") + 标记片("identifier", "「丁」") +
                                 标记片("structure", "也") + 标记片("structure-terminator", "。") + "\n");
        } else if (名 == "乙.tangfu") {
            ++号;
            树 += 文件项(号, 名, false);
            文章们 += 文章项(号, 名, false, "tangfu · 1 行 · 21 字节 · UTF-8", "1\n", "寻「甲」之书。");
        }
    }
    // The one-file page gives the fixed parts around the tree, the foot and the articles.
    const std::string 一页 = 读金样("一个文件/index.html");
    const std::string 树前 = "<ul class=\"tree-list\">", 文章前 = "<div class=\"source-stack\">";
    const std::string 页首 = 一页.substr(0, 一页.find(树前) + 树前.size());
    const std::string 页尾 = 一页.substr(一页.rfind("</div></section></main></div>"));
    EXPECT_EQ(读("出/index.html"), 页首 + 树 +
                                      "</ul></nav><div class=\"sidebar-foot\"><span>树</span><span>2 个文件</span></div>"
                                      "</aside><section class=\"reader\" aria-label=\"源码阅读器\">" +
                                      文章前 + 文章们 + 页尾);
    EXPECT_EQ(读("出/语义标记/乙.tangfu.json"), "{\"版本\":1,\"源文件\":\"乙.tangfu\",\"标记\":[]}");
    EXPECT_EQ(读("出/语义标记/棠符编译器/入口。棠.json").rfind("{\"版本\":1,\"源文件\":\"棠符编译器/入口。棠\",\"标记\":[{\"种类\":\"注释\",", 0),
              0u);
}

TEST_F(站点构建, 默认显示的文件) {
    写资源("");
    写("树/a。棠", "「未闭");
    写("树/棠符编译器/入口。棠", "「未闭");
    写("树/棠符编译器/b。棠", "「未闭");
    ASSERT_EQ(运行({"构建源码", "树", "出"}).退出码, 0);
    std::string 页 = 读("出/index.html");
    EXPECT_EQ(出现次数(页, "is-default"), 2u);
    const std::string 号 = 文件编号(页, "棠符编译器/入口。棠");
    EXPECT_NE(页.find("<a class=\"tree-link is-default\" href=\"#" + 号 + "\">"), std::string::npos);
    EXPECT_NE(页.find("<article id=\"" + 号 + "\" class=\"source-document is-default\">"), std::string::npos);
    // A folder of that name counts as present, and no file is shown first.
    fs::remove_all(目录 + "/树/棠符编译器");
    写("树/棠符编译器/入口。棠/c。棠", "「未闭");
    ASSERT_EQ(运行({"构建源码", "树", "出2"}).退出码, 0);
    页 = 读("出2/index.html");
    EXPECT_EQ(出现次数(页, "is-default"), 0u);
    EXPECT_NE(文件编号(页, "棠符编译器/入口。棠/c。棠"), "");
    // Without it the first file is.
    fs::remove_all(目录 + "/树/棠符编译器");
    ASSERT_EQ(运行({"构建源码", "树", "出3"}).退出码, 0);
    EXPECT_NE(读("出3/index.html").find("<article id=\"源码-1\" class=\"source-document is-default\">"), std::string::npos);
}

TEST_F(站点构建, 忽略的名字与源码后缀) {
    写资源("");
    const std::vector<std::string> 读到的 = {"Dist/a。棠", "dist2/a。棠", "x_v0a/a。棠", "。棠", ".tangfu", "a。棠/b。棠",
                                          ".gitx/a。棠", "深/处/无/c.tangfu"};
    const std::vector<std::string> 跳过的 = {".git/a。棠", ".codex/a。棠", ".agents/a。棠", ".qzbuild/a。棠",
                                          "node_modules/a。棠", "__pycache__/a。棠", "dist/a。棠", "x_v0/a。棠",
                                          "_v0/a。棠", "Dist/_v0/a。棠", "a.txt", "b。棠.bak"};
    for (const auto& p : 读到的) 写("树/" + p, "「未闭");
    for (const auto& p : 跳过的) 写("树/" + p, "「未闭");
    写("树/.git2", "");  // a file with a skipped-like name, no suffix
    写("树/sub/.git", "「未闭");  // a regular file named .git is no folder, and no source
    子进程结果 r = 运行({"构建源码", "树", "出"});
    EXPECT_EQ(r.退出码, 0);
    EXPECT_EQ(r.标准输出, "静态站已生成：出（" + std::to_string(读到的.size()) + " 个文件）\n");
    for (const auto& p : 读到的) EXPECT_TRUE(有("出/语义标记/" + p + ".json")) << p;
    for (const auto& p : 跳过的) EXPECT_FALSE(有("出/语义标记/" + p + ".json")) << p;
    std::string 页 = 读("出/index.html");
    // Folders without a source file below them leave no item.
    EXPECT_EQ(页.find("<span class=\"tree-name\">sub</span>"), std::string::npos);
    EXPECT_NE(页.find("<span class=\"tree-name\">a。棠</span></summary>"), std::string::npos);
    EXPECT_NE(页.find("<span class=\"tree-name\">无</span></summary><ul><li class=\"tree-item file-item\">"), std::string::npos);
    // Numbers run 1 … N without a gap.
    for (size_t i = 1; i <= 读到的.size(); i++) EXPECT_NE(页.find("id=\"源码-" + std::to_string(i) + "\""), std::string::npos);
    EXPECT_EQ(页.find("id=\"源码-" + std::to_string(读到的.size() + 1) + "\""), std::string::npos);
}

TEST_F(站点构建, 嵌套的文件先编号) {
    写资源("");
    写("树/夹/a。棠", "「未闭");
    写("树/b。棠", "「未闭");
    ASSERT_EQ(运行({"构建源码", "树", "出"}).退出码, 0);
    std::string 页 = 读("出/index.html");
    const bool 夹在前 = 列出("树").front() == "夹";
    EXPECT_EQ(文件编号(页, "夹/a。棠"), 夹在前 ? "源码-1" : "源码-2");
    EXPECT_EQ(文件编号(页, "b。棠"), 夹在前 ? "源码-2" : "源码-1");
    // Articles come in walk order.
    EXPECT_EQ(页.find("id=\"源码-1\"") < 页.find("id=\"源码-2\""), true);
}

// Links inside the tree are followed; a link whose target resolves outside it (absolutely
// or relatively named, directly or through a chain) is neither read nor walked nor shown.
TEST_F(站点构建, 符号链接) {
    写资源("");
    const std::string 可解析 = "「甲」者「乙」也。\n";
    写("外/f。棠", 可解析);
    写("树/真/g。棠", 可解析);
    fs::create_directory_symlink(目录 + "/外", 目录 + "/树/连夹");
    fs::create_symlink(目录 + "/外/f。棠", 目录 + "/树/连文件。棠");
    fs::create_symlink("../外/f。棠", 目录 + "/树/相对出。棠");
    fs::create_symlink("连文件。棠", 目录 + "/树/链出链。棠");
    fs::create_symlink("/etc/passwd", 目录 + "/树/passwd。棠");
    fs::create_directory_symlink("/", 目录 + "/树/根");
    fs::create_directory_symlink("真", 目录 + "/树/内连夹");
    fs::create_symlink(目录 + "/树/真/g。棠", 目录 + "/树/内连文件。棠");
    fs::create_symlink("内连文件。棠", 目录 + "/树/链链。棠");
    // Back up to an ancestor, and to the root: neither is entered again.
    fs::create_directory_symlink(目录 + "/树", 目录 + "/树/真/回根");
    fs::create_directory_symlink("..", 目录 + "/树/真/回上");
    // Links out of the tree that would not be read anyway say nothing.
    fs::create_symlink("/etc/passwd", 目录 + "/树/passwd.txt");
    fs::create_directory_symlink("/", 目录 + "/树/node_modules");
    子进程结果 r = 运行({"构建源码", "树", "出"});
    EXPECT_EQ(r.退出码, 0) << r.标准错误;
    EXPECT_EQ(r.标准输出, "静态站已生成：出（4 个文件）\n");
    ASSERT_TRUE(r.标准错误.starts_with("正在扫描源码：树\n")) << r.标准错误;
    ASSERT_TRUE(r.标准错误.ends_with("源码扫描完成\n")) << r.标准错误;
    EXPECT_EQ(出现次数(r.标准错误, "\n"), 8u) << r.标准错误;
    for (const char* p : {"连夹", "连文件。棠", "相对出。棠", "链出链。棠", "passwd。棠", "根"})
        EXPECT_EQ(出现次数(r.标准错误, "\n跳过源码树外的符号链接：" + std::string(p) + "\n"), 1u) << p << r.标准错误;
    for (const char* p : {"真/g。棠", "内连夹/g。棠", "内连文件。棠", "链链。棠"})
        EXPECT_TRUE(有(std::string("出/语义标记/") + p + ".json")) << p;
    for (const char* p : {"连夹", "连文件。棠.json", "相对出。棠.json", "passwd。棠.json", "根", "真/回根", "真/回上"})
        EXPECT_FALSE(有(std::string("出/语义标记/") + p)) << p;
    EXPECT_EQ(读("出/index.html").find("root:"), std::string::npos);
}

TEST_F(站点构建, 不经符号链接写入) {
    写资源("");
    写("树/a。棠", "「未闭");
    写("别处/index.html", "原样");
    fs::create_directories(目录 + "/别处/夹");
    struct {
        const char* 名;
        std::string 链接, 目标, 输出, 停处;
    } 表[] = {
        {"标记文件夹", "出1/语义标记", 目录 + "/别处/夹", "出1", "出1/语义标记"},
        {"站点文件", "出2/index.html", 目录 + "/别处/index.html", "出2", "出2/index.html"},
        {"断开的链接", "出3/主题.css", 目录 + "/别处/没有.css", "出3", "出3/主题.css"},
        {"绝对输出目录之下", "出6/语义标记", 目录 + "/别处/夹", 目录 + "/出6", 目录 + "/出6/语义标记"},
    };
    for (const auto& e : 表) {
        fs::create_directories(fs::path(目录 + "/" + e.链接).parent_path());
        fs::create_symlink(e.目标, 目录 + "/" + e.链接);
        子进程结果 r = 运行({"构建源码", "树", e.输出});
        EXPECT_EQ(r.退出码, 1) << e.名;
        EXPECT_TRUE(r.标准错误.ends_with("输出路径是符号链接：" + e.停处 + "\n写入文件失败\n")) << e.名 << "\n" << r.标准错误;
        EXPECT_EQ(r.标准输出, "");
    }
    EXPECT_EQ(读("别处/index.html"), "原样");
    EXPECT_FALSE(有("别处/没有.css"));
    EXPECT_TRUE(fs::is_empty(目录 + "/别处/夹"));
    // An output folder that is itself a link, or lies below one, is the caller's choice,
    // named absolutely or relatively alike.
    fs::create_directories(目录 + "/别处/甲");
    fs::create_directories(目录 + "/别处/乙");
    fs::create_directories(目录 + "/别处/丙");
    fs::create_directory_symlink(目录 + "/别处/甲", 目录 + "/连出");
    fs::create_directory_symlink("别处/乙", 目录 + "/相对连出");
    fs::create_directory_symlink(目录 + "/别处", 目录 + "/上层连");
    for (const std::string& 输出 : {目录 + "/连出", std::string("相对连出"), std::string("上层连/丙")})
        EXPECT_EQ(运行({"构建源码", "树", 输出}).退出码, 0) << 输出;
    for (const char* p : {"别处/甲/index.html", "别处/乙/index.html", "别处/丙/index.html"}) EXPECT_TRUE(有(p)) << p;
    // So is the default output folder: a dist that leads to a web root.
    fs::remove(目录 + "/出3/主题.css");
    写("a。棠", "「未闭");
    fs::create_directories(目录 + "/dist");
    fs::create_directories(目录 + "/别处/丁");
    fs::create_directory_symlink(目录 + "/别处/丁", 目录 + "/dist/源码树浏览器");
    子进程结果 r = 运行({"构建"});
    EXPECT_EQ(r.退出码, 0) << r.标准错误;
    EXPECT_TRUE(有("别处/丁/index.html"));
}

TEST_F(站点构建, 文件文档的行数字节数与转义) {
    写资源("");
    写("树/空。棠", "");
    写("树/回车。棠", "「甲」\r\n「乙」\r\n");
    写("树/甲。棠", "甲\n");
    写("树/a&<b>\"c\".tangfu", "「未闭");
    写("树/夹&\"/d。棠", "「未闭");
    写("树/杂。棠", std::string("「\0\xff\xfe<&>", 9));
    子进程结果 r = 运行({"构建源码", "树", "出"});
    ASSERT_EQ(r.退出码, 0);
    // A carriage return is no line break to the front end either: the file falls back.
    EXPECT_NE(r.标准错误.find("\n语义标记生成失败，改用纯文本：回车。棠："), std::string::npos) << r.标准错误;
    std::string 页 = 读("出/index.html");
    struct {
        std::string 路径, 元, 行号;
        const char* 代码;  // null where colouring may wrap it in spans
    } 表[] = {
        {"空。棠", "tangfu · 1 行 · 0 字节 · UTF-8", "1\n", ""},
        // Only "\n" ends a line.
        {"回车。棠", "tangfu · 2 行 · 22 字节 · UTF-8", "1\n2\n", nullptr},
        {"甲。棠", "tangfu · 1 行 · 4 字节 · UTF-8", "1\n", nullptr},
        {"a&amp;&lt;b&gt;&quot;c&quot;.tangfu", "tangfu · 1 行 · 9 字节 · UTF-8", "1\n", "「未闭"},
        {"夹&amp;&quot;/d。棠", "tangfu · 1 行 · 9 字节 · UTF-8", "1\n", "「未闭"},
        {"杂。棠", "tangfu · 1 行 · 9 字节 · UTF-8", "1\n", nullptr},
    };
    for (const auto& e : 表) {
        文章内容 a = 文章(页, e.路径);
        EXPECT_EQ(a.元, e.元) << e.路径;
        EXPECT_EQ(a.行号, e.行号) << e.路径;
        if (e.代码) {
            EXPECT_EQ(a.代码, e.代码) << e.路径;
        }
        // The item's link and the article's id and permanent link agree.
        EXPECT_NE(页.find("href=\"#" + a.标识 + "\"><span class=\"node-icon file\""), std::string::npos) << e.路径;
        EXPECT_NE(页.find("<a class=\"source-link\" href=\"#" + a.标识 + "\""), std::string::npos) << e.路径;
    }
    // The carriage returns stay in the shown text; NUL and bytes that are no UTF-8 reach the
    // page unchanged.
    EXPECT_EQ(出现次数(文章(页, "回车。棠").代码, "\r\n"), 2u);
    EXPECT_EQ(去标签(文章(页, "杂。棠").代码), std::string("「\0\xff\xfe&lt;&amp;&gt;", 19));
    EXPECT_NE(页.find("<span class=\"tree-name\">a&amp;&lt;b&gt;&quot;c&quot;.tangfu</span>"), std::string::npos);
    EXPECT_NE(页.find("<span class=\"tree-name\">夹&amp;&quot;</span></summary>"), std::string::npos);
    EXPECT_TRUE(有("出/语义标记/夹&\"/d。棠.json"));
    // The label is escaped too.
    fs::rename(目录 + "/树", 目录 + "/r&<\"");
    ASSERT_EQ(运行({"构建源码", "r&<\"", "出"}).退出码, 0);
    EXPECT_NE(读("出/index.html").find("<span>r&amp;&lt;&quot;</span><span>6 个文件</span>"), std::string::npos);
}

TEST_F(站点构建, 读不了的文件与文件夹停止运行) {
    if (geteuid() != 0 && access("/", W_OK) == 0) GTEST_SKIP() << "file modes do not bind this user";
    chmod(目录.c_str(), 0777);
    写资源("");
    struct {
        const char* 名;
        std::string 建, 停;
    } 表[] = {
        {"文件", "树/a。棠", "无法打开文件：树/a。棠\n读取文件失败\n"},
        {"文件夹", "树/夹/b。棠", "无法打开文件夹：树/夹\n无法读取文件夹\n"},
    };
    for (const auto& e : 表) {
        fs::remove_all(目录 + "/树");
        写(e.建, "「未闭");
        chmod((目录 + "/" + fs::path(e.建).parent_path().string()).c_str(), 0755);
        chmod((目录 + "/树").c_str(), 0755);
        chmod((目录 + "/" + (std::string(e.名) == "文件" ? e.建 : "树/夹")).c_str(), 0);
        子进程结果 r = 运行({"构建源码", "树", "出"}, true);
        EXPECT_EQ(r.退出码, 1) << e.名;
        EXPECT_EQ(r.标准错误, "正在扫描源码：树\n" + e.停) << e.名;
        EXPECT_EQ(r.标准输出, "") << e.名;
        EXPECT_FALSE(有("出/index.html")) << e.名;
        chmod((目录 + "/树/夹").c_str(), 0755);
    }
}

TEST_F(站点构建, 一千层深的文件夹链) {
    写资源("");
    std::string 链 = "树";
    for (int i = 0; i <= 1000; i++, 链 += "/a") ASSERT_EQ(mkdir((目录 + "/" + 链).c_str(), 0755), 0) << i;
    链.resize(链.size() - 2);
    std::ofstream(目录 + "/" + 链 + "/x。棠") << "「未闭";
    子进程结果 r = 运行({"构建源码", "树", "出"});
    ASSERT_EQ(r.退出码, 0) << r.标准错误.substr(0, 2000);
    EXPECT_EQ(r.标准输出, "静态站已生成：出（1 个文件）\n");
    std::string 页 = 读("出/index.html");
    EXPECT_EQ(出现次数(页, "<details>"), 1000u);
    EXPECT_EQ(出现次数(页, "</details>"), 1000u);
    EXPECT_TRUE(有("出/语义标记/" + 链.substr(std::string("树/").size()) + "/x。棠.json"));
}

TEST_F(站点构建, 两万个文件的文件夹) {
    写资源("");
    const int 文件数 = 20000;
    fs::create_directories(目录 + "/树/多");
    for (int i = 0; i < 文件数; i++) std::ofstream(目录 + "/树/多/" + std::to_string(i) + "。棠") << "「未闭";
    子进程结果 r = 运行({"构建源码", "树", "出"});
    ASSERT_EQ(r.退出码, 0) << r.标准错误.substr(0, 2000);
    EXPECT_EQ(r.标准输出, "静态站已生成：出（" + std::to_string(文件数) + " 个文件）\n");
    EXPECT_EQ(出现次数(r.标准错误, "\n"), size_t(文件数 + 2));
    std::string 页 = 读("出/index.html");
    EXPECT_EQ(出现次数(页, "<details>"), 1u);
    EXPECT_EQ(出现次数(页, "<article "), size_t(文件数));
    EXPECT_TRUE(有("出/语义标记/多/19999。棠.json"));
}

TEST_F(站点构建, 二进制与大文件也成文章) {
    写资源("");
    std::string 二进制;
    uint32_t x = 12345;
    for (int i = 0; i < 65536; i++) {
        x = x * 1103515245 + 12345;
        二进制 += char(x >> 24);
    }
    写("树/二进制.tangfu", 二进制);
    std::string 大;
    size_t 行数 = 0;
    for (; 大.size() < 5 * 1024 * 1024; 行数++) 大 += "「甲」者「乙」也。\n";
    写("树/大。棠", 大);
    子进程结果 r = 运行({"构建源码", "树", "出"});
    ASSERT_EQ(r.退出码, 0) << r.标准错误.substr(0, 2000);
    EXPECT_EQ(r.标准输出, "静态站已生成：出（2 个文件）\n");
    std::string 页 = 读("出/index.html");
    文章内容 a = 文章(页, "大。棠");
    EXPECT_EQ(a.元, "tangfu · " + std::to_string(行数) + " 行 · " + std::to_string(大.size()) + " 字节 · UTF-8");
    EXPECT_EQ(去标签(a.代码), 大);
    EXPECT_NE(文章(页, "二进制.tangfu").元.find(" 行 · 65536 字节 · UTF-8"), std::string::npos);
    EXPECT_EQ(std::system(("python3 " QZ_SOURCE_DIR "/tests/源码树浏览器/站点核对.py " + 目录 + "/树 " + 目录 + "/出 >/dev/null")
                              .c_str()),
              0);
}

namespace {
std::string 命令输出(const std::string& 命令) {
    std::string 出;
    FILE* p = popen((命令 + " 2>&1").c_str(), "r");
    char 块[4096];
    for (size_t n; p && (n = fread(块, 1, sizeof 块, p)) > 0;) 出.append(块, n);
    if (p) pclose(p);
    return 出;
}
}  // namespace

// The Nu checker finds one error, in the fixed page header that the page must carry byte for
// byte: the writing toggle's label has an aria-label although it labels the checkbox.
TEST_F(站点构建, 页面是有效的网页) {
    写资源("");
    写("树/a&<b>\"c\"。棠", "「甲」者「乙」也。\n");
    写("树/空。棠", "");
    写("树/夹/回车。棠", "「甲」\r\n");
    写("树/夹/深/注释。棠", "「：<>&\"：」\n『<&>』。\n");
    写("树/未闭。棠", "「未闭");
    ASSERT_EQ(运行({"构建源码", "树", "出"}).退出码, 0);
    std::string 出 = 命令输出("java -jar " QZ_SOURCE_DIR "/node_modules/vnu-jar/build/dist/vnu.jar --errors-only --format gnu " +
                              目录 + "/出/index.html");
    std::istringstream 行们(出);
    int 错误数 = 0;
    for (std::string 行; std::getline(行们, 行); 错误数++) {
        EXPECT_NE(行.find(": error: The “aria-label” attribute must not be used on any “label” element that is "
                          "associated with a labelable element."),
                  std::string::npos)
            << 行;
    }
    EXPECT_EQ(错误数, 1) << 出;
}

// Every tag file parses with jq and with Python's json, and the site agrees with its sources.
TEST_F(站点构建, 标记文件可读且与源码一致) {
    写资源("");
    const std::string 示例 = QZ_SOURCE_DIR "/示例";
    ASSERT_EQ(运行({"构建源码", 示例, "出"}).退出码, 0);
    for (const auto& [相对, 内容] : 树中文件(目录 + "/出/语义标记")) {
        const std::string 路径 = 目录 + "/出/语义标记/" + 相对;
        EXPECT_EQ(命令输出("jq -e '.[\"版本\"] == 1 and (.[\"标记\"] | type == \"array\")' '" + 路径 + "'"), "true\n") << 相对;
        EXPECT_EQ(命令输出("python3 -c 'import json,sys; json.load(open(sys.argv[1], encoding=\"utf-8\"))' '" + 路径 + "'"),
                  "")
            << 相对;
    }
    std::string 核对 = 命令输出("python3 " QZ_SOURCE_DIR "/tests/源码树浏览器/站点核对.py " + 示例 + " " + 目录 + "/出");
    EXPECT_TRUE(核对.ends_with(" files checked, 0 failures\n")) << 核对;
}

// A rebuild that runs out of disk stops with the write's stop and leaves every file of the
// site whole: the old page stays until a whole new one replaces it. The output lies on a
// small file system of its own (made only where this user may mount one).
TEST_F(站点构建, 磁盘满时旧站点完好) {
    写资源("");
    fs::create_directories(目录 + "/小盘");
    if (std::system(("mount -t tmpfs -o size=2m tmpfs '" + 目录 + "/小盘' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here";
    写("树/a。棠", "「甲」者「乙」也。\n");
    ASSERT_EQ(运行({"构建源码", "树", "小盘/出"}).退出码, 0);
    const auto 旧 = 树中文件(目录 + "/小盘/出");
    std::string 大;
    while (大.size() < (3 << 20)) 大 += "「：不可标记的长注释：」";
    写("树/a。棠", 大);
    ASSERT_EQ(运行({"构建源码", "树", "新"}).退出码, 0);
    const auto 新 = 树中文件(目录 + "/新");
    子进程结果 r = 运行({"构建源码", "树", "小盘/出"});
    EXPECT_EQ(r.退出码, 1);
    EXPECT_TRUE(r.标准错误.ends_with("\n写入文件失败\n")) << r.标准错误;
    auto 现在 = 树中文件(目录 + "/小盘/出");
    EXPECT_EQ(现在.size(), 旧.size());
    EXPECT_EQ(现在["index.html"], 旧.at("index.html"));
    for (const auto& [相对, 内容] : 现在) EXPECT_TRUE(内容 == 旧.at(相对) || 内容 == 新.at(相对)) << 相对;
    std::system(("umount '" + 目录 + "/小盘'").c_str());
}

// A file too big for the memory the process may use ends the build with the runtime's own
// report of an exhausted heap, not with the kernel's kill.
TEST_F(站点构建, 超出内存的文件停在堆用尽) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer needs more address space than the limit leaves";
#else
    写资源("");
    std::string 大;
    while (大.size() < (5 << 20)) 大 += "「甲」者「乙」也。\n";
    写("树/大。棠", 大);
    子进程结果 r = 在子进程中运行([&] {
        rlimit 限 = {uint64_t(256) << 20, uint64_t(256) << 20};
        if (setrlimit(RLIMIT_AS, &限) != 0) _exit(126);
        if (chdir(目录.c_str()) != 0) _exit(126);
        setenv("QZ_GC_INITIAL_STACK_SIZE_MB", "1", 1);
        execl(QZ_BROWSER_PATH, QZ_BROWSER_PATH, "构建源码", "树", "出", nullptr);
        _exit(127);
    });
    EXPECT_EQ(r.退出码, 1);
    EXPECT_TRUE(std::regex_search(r.标准错误, std::regex("主堆空间已经用尽；请降低垃圾回收阈值，使回收更早发生\n"
                                                         "构建源码文件时堆空间用尽：大。棠；可用 QZ_GC_MAX_HEAP_SIZE_MB "
                                                         "调高上限（当前 [0-9]+ MB）\n$")))
        << r.标准错误;
#endif
}
