// The site composed from lists (the walk building every file's document as it goes, the page
// made from the whole fragment) against the program's streamed build of the same tree: the
// page, every tag file and every line on standard error, byte for byte; and 构建静态站 called
// here against the program on the same tree.
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <string>

#include "拓展库/顺序标识符/顺序标识符.h"
#include "标准库/操作系统/文件系统.h"
#include "标准库/操作系统/路径.h"
#include "源码树浏览器/入口.h"
#include "源码树浏览器/站点构建测试工具.h"

namespace fs = std::filesystem;
namespace 入口 = 源码树浏览器::入口;
namespace 文件系统 = 标准库::操作系统::文件系统;
namespace 路径 = 标准库::操作系统::路径;
using namespace 站点构建测试;

namespace {

constexpr std::string_view 默认路径 = "棠符编译器/入口。棠";

// The names of the root, kept across the calls that follow.
棠符值 根名们;

// In a child process: the page that the list path gives for the root, on standard output, its
// tag files written into the output folder and its lines on standard error. The runtime is the
// one start-up leaves, so the counter starts where the program's build starts.
void 列表路径建站(const std::string& 根, const std::string& 输出目录) {
    棠符_登记垃圾回收根(&根名们);
    根名们 = 求值(文件系统::读文件夹, {新文本(根)});
    const bool 有默认 = 爻之(求值(文件系统::路径存在, {求值(路径::路径合并, {新文本(根), 新文本(std::string(默认路径))})}));
    const std::string 标签 = 文本(求值(路径::获取文件名, {新文本(根)}));
    棠符值 片段 = 求值(入口::构建源码列表, {新文本(根), 新文本(输出目录), 新文本(""), 根名们, 整数值(1),
                                           新文本(有默认 ? std::string(默认路径) : "")});
    const std::string 页 = 文本(求值(入口::编制网页, {新文本(标签), 片段}));
    std::fwrite(页.data(), 1, 页.size(), stdout);
}

// The files below the folder, none when a build stopped before it wrote one.
std::map<std::string, std::string> 写下的(const std::string& 夹) {
    return fs::exists(夹) ? 树中文件(夹) : std::map<std::string, std::string>{};
}

std::map<std::string, std::string> 标记文件们(std::map<std::string, std::string> 文件) {
    std::erase_if(文件, [](const auto& 项) { return !项.first.starts_with("语义标记/"); });
    return 文件;
}

class 列表路径对照 : public 站点构建 {
  protected:
    // A fresh runtime with the driver's definitions, in the state the program's build starts
    // from; the children of the test fork from it.
    void SetUp() override {
        站点构建::SetUp();
        重启运行时();
        入口::设置定义();
    }
    void TearDown() override {
        重启运行时();
        站点构建::TearDown();
    }

    // The program's run of the last 对照, and the files it wrote into 出.
    子进程结果 程序;
    std::map<std::string, std::string> 程序写的;

    // The program and the list path on the root (relative to the test's folder, or absolute),
    // which both end with the status.
    void 对照(const std::string& 根, int 退出码 = 0) {
        SCOPED_TRACE(根);
        fs::remove_all(目录 + "/出");
        fs::remove_all(目录 + "/出列");
        程序 = 运行({"构建源码", 根, "出"});
        ASSERT_EQ(程序.退出码, 退出码) << 程序.标准错误;
        程序写的 = 写下的(目录 + "/出");
        子进程结果 列 = 在子进程中运行([&] {
            if (chdir(目录.c_str()) != 0) _exit(126);
            列表路径建站(根, "出列");
        });
        ASSERT_EQ(列.退出码, 退出码) << 列.标准错误;
        if (退出码 == 0) {
            EXPECT_EQ(列.标准输出, 程序写的["index.html"]);
        }
        // The list path writes the tag files, and nothing else.
        EXPECT_TRUE(写下的(目录 + "/出列") == 标记文件们(程序写的));
        // The walk's lines, and a fatal stop's, are the streamed build's between its first
        // line and its last.
        EXPECT_EQ("正在扫描源码：" + 根 + "\n" + 列.标准错误 + (退出码 == 0 ? "源码扫描完成\n" : ""), 程序.标准错误);
    }

    // A tree of a few dozen files, in nested folders, with every kind of fallback, each after
    // a number of draws of the counter that differs from file to file, so that the messages
    // that show a drawn number follow from every file before; and the entries the walk skips,
    // escapes, follows or reports.
    void 写生成树() {
        const std::string 各种源码[] = {
            "「甲」者「乙」于「丙」也。\n",
            "「甲」立「乙」也。\n「乙」。\n",
            "「未闭",                                  // the lexer
            "「：注释未闭\n",                          // the lexer
            "）。\n",                                  // no reading
            "寻「甲」之书。\n",                        // an import
            "「甲」也「乙」也「丙」。\n",              // no precedence
            "「甲」者鉴「乙」而「丙」于「丁」也。\n",  // an elaboration
            "「甲」者化「乙」者「丁」而「丙」也。\n",  // an elaboration
            "「甲」即「乙」授 以「丙」也。\n",         // the alignment
            "「甲」乃「整数」也。「乙」。\n",          // the merge, naming a drawn number
            "「：<&>\"：」\n「甲」者『<&>\"』也。",    // escapes in spans, no final newline
            "",
        };
        constexpr int 文件数 = 26;
        for (int i = 0; i < 文件数; i++) {
            std::string 源;
            for (int k = 0; k < i % 4; k++) 源 += "「丙」。\n";
            源 += 各种源码[size_t(i) % std::size(各种源码)];
            // A type declaration that names an anonymous definition: the counter decides
            // whether it is the next one.
            if (i % 5 == 0) 源 += "「《《内部匿名顶层表达式_" + std::to_string(60 + i) + "》》」乃「整数」也。「乙」。\n";
            写("树/库" + std::to_string(i % 3) + "/层" + std::to_string(i % 2) + "/文件" + std::to_string(i) + "。棠", 源);
        }
        写("树/棠符编译器/入口。棠", 各种源码[0]);
        写("树/夹&<>\"/a&b<c>\"d\"。棠", 各种源码[11]);
        写("树/。棠", 各种源码[10]);
        写("树/.tangfu", 各种源码[7]);
        for (const char* 跳过 : {"dist", ".git", "旧_v0", "node_modules", "只有跳过的/dist"})
            写(std::string("树/") + 跳过 + "/x。棠", "x");
        写("树/Dist/不跳过。棠", 各种源码[1]);
        写("树/说明.txt", "不是源码");
        写("树/库2/.git", "一个文件");
        写("树/结尾是。棠/里面.tangfu", 各种源码[4]);
        // Control characters from the tree, in a name and in the parser input a fallback
        // message quotes, shown escaped by both.
        写("树/控\x1b[2J制\r。棠", "『\x1b]0;题\x07』）。\n");
        fs::create_directories(目录 + "/树/空夹");
        写("外/外面。棠", 各种源码[0]);
        fs::create_directory_symlink("库0/层1", 目录 + "/树/链夹");
        fs::create_symlink("../棠符编译器/入口。棠", 目录 + "/树/库1/链文件。棠");
        fs::create_directory_symlink("..", 目录 + "/树/库1/回上");
        fs::create_directory_symlink(目录 + "/外", 目录 + "/树/外链");
    }
};

}  // namespace

// The counter after a restart stands where the program's build starts: a lone file that names
// the first number it draws shows it.
TEST_F(列表路径对照, 计数起点与程序的相同) {
    写资源("");
    写("树/甲。棠", "「甲」乃「整数」也。「乙」。\n");
    子进程结果 r = 运行({"构建源码", "树", "出"});
    std::smatch m;
    ASSERT_TRUE(std::regex_search(r.标准错误, m, std::regex("内部匿名顶层表达式_([0-9]+)"))) << r.标准错误;
    EXPECT_EQ(std::stoll(m[1].str()), 拓展库::顺序标识符::顺序标识符::下个将抽序数());
}

TEST_F(列表路径对照, 与流式构建的相同) {
    写资源("");
    ASSERT_NO_FATAL_FAILURE(对照(QZ_SOURCE_DIR "/tests/fixtures"));
    ASSERT_NO_FATAL_FAILURE(对照(QZ_SOURCE_DIR "/示例"));
    写生成树();
    写资源("树");  // 构建静态站 reads them below its root
    ASSERT_NO_FATAL_FAILURE(对照("树"));
    // 构建静态站 of the same tree into the same folder writes and prints what the program did.
    fs::remove_all(目录 + "/出");
    子进程结果 本 = 在子进程中运行([&] {
        if (chdir(目录.c_str()) != 0) _exit(126);
        求值(入口::构建静态站, {新文本("树"), 新文本("出")});
    });
    EXPECT_EQ(本.退出码, 0);
    EXPECT_EQ(本.标准输出, 程序.标准输出);
    EXPECT_EQ(本.标准错误, 程序.标准错误);
    EXPECT_TRUE(写下的(目录 + "/出") == 程序写的);
    // A link to nothing is skipped by both, with the same line in the same place.
    fs::copy(QZ_SOURCE_DIR "/示例", 目录 + "/例", fs::copy_options::recursive);
    fs::create_symlink(目录 + "/没有", 目录 + "/例/工具/断开");
    对照("例");
}
