// Trees and machines that work against the build: entries that are gone when the walk looks
// at them, a tree changed while it is built, names and sources that would drive the terminal,
// a heap too small for a file, and a memory limit below what one worker per processor takes.
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <thread>

#include "源码树浏览器/入口.h"
#include "源码树浏览器/站点构建测试工具.h"
#include "标准库/操作系统/文件系统.h"
#include "标准库/数据结构/多态列.h"
#include "运行时支持库/原生/文本.h"

namespace fs = std::filesystem;
namespace 入口 = 源码树浏览器::入口;
using namespace 站点构建测试;

namespace {

const std::string 可解析 = "「甲」者「乙」也。\n";

class 险恶树 : public 站点构建 {
  protected:
    void SetUp() override {
        站点构建::SetUp();
        入口::设置定义();
        写资源("");
    }
    // Standard error of the list-building walk over the root's listing, called in a child.
    std::string 列表路径的标准错误() {
        const std::string 树 = 目录 + "/树", 出 = 目录 + "/列表出";
        return 在子进程中运行([&] {
                   棠符值 名们 = 求值(标准库::操作系统::文件系统::读文件夹, {新文本(树)});
                   调用(入口::构建源码列表, {新文本(树), 新文本(出), 新文本(""), 名们, 整数值(1), 新文本("")});
               })
            .标准错误;
    }
};

// The build with workers gives what the one process gives: status, both streams, every file.
void 同于一个进程(const 构建结果& 一, const 构建结果& 多, const std::string& 名) {
    EXPECT_EQ(多.进程.退出码, 一.进程.退出码) << 名;
    EXPECT_EQ(多.进程.标准输出, 一.进程.标准输出) << 名;
    EXPECT_EQ(多.进程.标准错误, 一.进程.标准错误) << 名;
    EXPECT_TRUE(多.文件 == 一.文件) << 名;
}

}  // namespace

// An entry that is gone when the walk looks at it is skipped with one line in its place, and
// the build goes on: one process, workers and the list-building walk say the same.
TEST_F(险恶树, 不在的条目被跳过) {
    struct 例 {
        const char* 名;
        std::vector<std::pair<std::string, std::string>> 链接;  // name below 树, target
    } 例子[] = {
        {"断开的链接", {{"夹/断。棠", "没有"}}},
        // What an editor keeps beside a file it is editing.
        {"编辑器的锁文件", {{".#甲。棠", "用户@主机.4242:1700000000"}}},
        {"链接环", {{"环", "环"}, {"环甲", "环乙"}, {"环乙", "环甲"}}},
        // A folder replaced by a file: the path now runs through the file.
        {"穿过文件的路径", {{"穿", "甲。棠/内"}}},
        // Every entry is looked at before its name is: skipped names too.
        {"略过的名字", {{"node_modules", "没有"}, {".git", "没有"}}},
    };
    for (const auto& e : 例子) {
        fs::remove_all(目录 + "/树");
        写("树/甲。棠", 可解析);
        写("树/夹/乙。棠", 可解析);
        写("树/夹/丙.tangfu", "「未闭");
        for (const auto& [名, 目标] : e.链接) fs::create_symlink(目标, 目录 + "/树/" + 名);
        构建结果 一 = 构建(1);
        ASSERT_EQ(一.进程.退出码, 0) << e.名 << "\n" << 一.进程.标准错误;
        EXPECT_EQ(一.进程.标准输出, "静态站已生成：出（3 个文件）\n") << e.名;
        const std::string& 错 = 一.进程.标准错误;
        EXPECT_TRUE(错.starts_with("正在扫描源码：树\n") && 错.ends_with("源码扫描完成\n")) << 错;
        EXPECT_EQ(出现次数(错, "\n语义标记生成失败，改用纯文本：夹/丙.tangfu：未关闭的标识符\n"), 1u) << 错;
        for (const auto& [名, 目标] : e.链接) EXPECT_EQ(出现次数(错, "\n跳过无法读取的条目：" + 名 + "\n"), 1u) << 名 << "\n" << 错;
        EXPECT_EQ(出现次数(错, "\n"), 3 + e.链接.size()) << 错;
        EXPECT_TRUE(一.文件.contains("语义标记/夹/乙。棠.json"));
        EXPECT_EQ(一.文件.size(), 5u + 3u) << e.名;
        for (uint64_t n : {2, 3}) 同于一个进程(一, 构建(n), e.名);
        EXPECT_EQ("正在扫描源码：树\n" + 列表路径的标准错误() + "源码扫描完成\n", 错) << e.名;
    }
}

// A name of the listing that is gone by the time the walk reaches it, file or folder.
TEST_F(险恶树, 列出之后移走的条目被跳过) {
    写("树/甲。棠", 可解析);
    const std::string 树 = 目录 + "/树", 出 = 目录 + "/出";
    子进程结果 r = 在子进程中运行([&] {
        棠符值 名们 = 列之(新文本("没了。棠"), 新文本("甲。棠"), 新文本("没了夹"));
        调用结果 片段 = 调用(入口::构建源码列表, {新文本(树), 新文本(出), 新文本(""), 名们, 整数值(1), 新文本("")});
        std::printf("%lld\n", 片段.有异常 ? -1LL : (long long)整数之(元组项(片段.值, 文件数项)));
    });
    EXPECT_EQ(r.退出码, 0);
    EXPECT_EQ(r.标准输出, "1\n");
    EXPECT_EQ(r.标准错误, "跳过无法读取的条目：没了。棠\n跳过无法读取的条目：没了夹\n");
}

// Builds while entries come and go: every build succeeds and shows the files that stay.
// The entries that vanish are a folder (gone at its look or at its listing, or its file gone)
// and a dangling link; no source file vanishes between its look and its read, which stops the
// run as an unreadable file does.
TEST_F(险恶树, 构建中改变的树) {
    写("树/甲。棠", 可解析);
    写("树/夹/乙。棠", 可解析);
    std::atomic<bool> 停 = false;
    std::thread 改树([&] {
        for (uint64_t i = 0; !停; i++) {
            std::error_code 忽略;
            fs::create_directories(目录 + "/树/夹/闪/深", 忽略);
            std::ofstream(目录 + "/树/夹/闪/深/说明.txt") << i;
            fs::create_symlink("没有", 目录 + "/树/锁。棠", 忽略);
            std::this_thread::sleep_for(std::chrono::microseconds(200 + i % 7 * 100));
            fs::remove_all(目录 + "/树/夹/闪", 忽略);
            fs::remove(目录 + "/树/锁。棠", 忽略);
            std::this_thread::sleep_for(std::chrono::microseconds(200 + i % 5 * 100));
        }
    });
    const std::regex 可有的行("正在扫描源码：树|源码扫描完成|跳过无法读取的条目：(锁。棠|夹/闪(/深(/说明\\.txt)?)?)");
    for (int i = 0; i < 12; i++) {
        构建结果 r = 构建(i % 2 ? 3 : 1);
        EXPECT_EQ(r.进程.退出码, 0) << r.进程.标准错误;
        EXPECT_EQ(r.进程.标准输出, "静态站已生成：出（2 个文件）\n");
        std::istringstream 行们(r.进程.标准错误);
        for (std::string 行; std::getline(行们, 行);) EXPECT_TRUE(std::regex_match(行, 可有的行)) << 行;
    }
    停 = true;
    改树.join();
}

// A failure other than an entry gone keeps its stop, after the files before it are finished.
TEST_F(险恶树, 其他错误照旧停止) {
    if (geteuid() != 0 && access("/", W_OK) == 0) GTEST_SKIP() << "file modes do not bind this user";
    fs::permissions(目录, fs::perms::all);
    struct 例 {
        const char* 名;
        std::string 夹;
        fs::perms 权限;
        std::string 停;  // a pattern of its last lines
    } 例子[] = {
        {"打不开的文件夹", "锁", fs::perms::none, "无法打开文件夹：树/锁\n无法读取文件夹\n"},
        // Listed, but no entry can be looked at ("." and ".." neither: which comes first is
        // the listing's order).
        {"不可查看的条目", "半", fs::perms::owner_read | fs::perms::others_read,
         "无法读取路径状态：树/半/[^\n]+\n判断路径是否为文件夹失败\n"},
    };
    for (const auto& e : 例子) {
        fs::remove_all(目录 + "/树");
        写("树/甲。棠", "「未闭");
        写("树/" + e.夹 + "/丁。棠", 可解析);
        fs::permissions(目录 + "/树/" + e.夹, e.权限);
        auto 构建为 = [&](uint64_t n) {
            fs::remove_all(目录 + "/出");
            return 运行({"构建源码", "树", "出"}, true, {{"QZ_WORKERS", std::to_string(n)}});
        };
        子进程结果 一 = 构建为(1);
        EXPECT_EQ(一.退出码, 1) << e.名;
        EXPECT_TRUE(std::regex_search(一.标准错误, std::regex(e.停 + "$"))) << e.名 << "\n" << 一.标准错误;
        EXPECT_EQ(一.标准输出, "");
        for (uint64_t n : {2, 3}) {
            子进程结果 多 = 构建为(n);
            EXPECT_EQ(多.退出码, 1);
            EXPECT_EQ(多.标准错误, 一.标准错误) << e.名 << " " << n;
        }
        fs::permissions(目录 + "/树/" + e.夹, fs::perms::owner_all);
    }
}

// Names and sources that hold control characters reach standard error written out, in every
// line that shows them, while the messages keep their own line breaks; the tag files keep the
// names and the page the texts as they are.
TEST_F(险恶树, 标准错误不带树中的控制字符) {
    const std::string 标题名 = "坏\x1b]0;标题\x07名。棠", 伪行名 = "行\r\n伪造\b。棠";
    写("树/" + 标题名, "「甲\x1b[2J」者「乙」「丙」也。\n");
    写("树/" + 伪行名, "「未闭");
    写("树/制\t表\xc2\x9b。棠", "「未闭");
    写("树/好。棠", 可解析);
    fs::create_symlink("没有", 目录 + "/树/\x1b[31m锁");
    写("外/f。棠", 可解析);
    fs::create_symlink("../外/f。棠", 目录 + "/树/外\n链。棠");
    构建结果 一 = 构建(1);
    ASSERT_EQ(一.进程.退出码, 0) << 一.进程.标准错误;
    const std::string 块[] = {
        "正在扫描源码：树\n",
        "语义标记生成失败，改用纯文本：坏\\x1b]0;标题\\x07名。棠：无法解析，可能的理解：\n\n"
        "输入是：[「 甲\\x1b[2J 」；『者』ᶜ[]；「 乙 」；「 丙 」；『也』ᶜ[]]\n",
        "语义标记生成失败，改用纯文本：行\\r\\n伪造\\x08。棠：未关闭的标识符\n",
        "语义标记生成失败，改用纯文本：制\t表\\x9b。棠：未关闭的标识符\n",
        "跳过无法读取的条目：\\x1b[31m锁\n",
        "跳过源码树外的符号链接：外\\n链。棠\n",
        "源码扫描完成\n",
    };
    size_t 总长 = 0;
    for (const std::string& b : 块) {
        EXPECT_EQ(出现次数(一.进程.标准错误, b), 1u) << b << "\n" << 一.进程.标准错误;
        总长 += b.size();
    }
    EXPECT_EQ(一.进程.标准错误.size(), 总长) << 一.进程.标准错误;
    EXPECT_TRUE(一.文件.contains("语义标记/" + 伪行名 + ".json"));
    EXPECT_NE(一.文件["index.html"].find("「甲\x1b[2J」者"), std::string::npos);
    EXPECT_NE(一.文件["index.html"].find("行\r\n伪造\b。棠"), std::string::npos);
    同于一个进程(一, 构建(3), "控制字符");
}

// However long the statement, a fallback message quotes the first 1,000 characters of its
// input, then how many more there were.
TEST_F(险恶树, 长的坏语句的消息有界) {
    const int 括号数 = 100000;  // 300 KB
    std::string 长;
    for (int i = 0; i < 括号数; i++) 长 += "（";
    写("树/长。棠", 长);
    // "[", then 『（』ᶜ[] for each bracket, joined by "；", then "]".
    const uint64_t 字数 = 2 + 6 * uint64_t(括号数) + (括号数 - 1);
    std::string 前 = "[";
    for (int i = 0; 前.size() < 4000; i++) 前 += i ? "；『（』ᶜ[]" : "『（』ᶜ[]";
    前 = 前.substr(0, 字符起点(reinterpret_cast<const unsigned char*>(前.data()), 前.size(), 1000));
    构建结果 r = 构建(1);
    EXPECT_EQ(r.进程.退出码, 0);
    EXPECT_EQ(r.进程.标准错误, "正在扫描源码：树\n语义标记生成失败，改用纯文本：长。棠：无法解析，可能的理解：\n\n输入是：" + 前 +
                                   "……（余下 " + std::to_string(字数 - 1000) + " 个字符从略）\n源码扫描完成\n");
}

// A heap too small for a file stops the run after the heap's report with a line naming the
// file and the setting that raises the maximum, whichever process ran out.
TEST_F(险恶树, 堆用尽时指明文件与设置) {
    写("树/小。棠", 可解析);
    写("树/大\x1b。棠", std::string(17 << 20, ' '));  // more than the whole heap
    for (uint64_t n : {1, 3}) {
        构建结果 r = 构建(n, {{"QZ_GC_MAX_HEAP_SIZE_MB", "16"}});
        EXPECT_EQ(r.进程.退出码, 1);
        EXPECT_TRUE(r.进程.标准错误.starts_with("棠符最大堆已设为 16.00 MB\n正在扫描源码：树\n")) << r.进程.标准错误;
        EXPECT_TRUE(r.进程.标准错误.ends_with(
            "\n主堆空间已经用尽；请降低垃圾回收阈值，使回收更早发生\n"
            "构建源码文件时堆空间用尽：大\\x1b。棠；可用 QZ_GC_MAX_HEAP_SIZE_MB 调高上限（当前 16 MB）\n"))
            << n << "\n" << r.进程.标准错误;
    }
}

namespace {

// A memory cgroup of its own for a child of the test, made as root where the machine has a
// memory controller (version 1 or 2); 不能 says why there is none.
struct 内存控制组 {
    std::string 路径, 限制文件, 不能;

    explicit 内存控制组(uint64_t 字节) {
        if (geteuid() != 0) {
            不能 = "making a memory cgroup needs root";
            return;
        }
        const std::string 名 = "qz测试-" + std::to_string(getpid());
        if (fs::exists("/sys/fs/cgroup/memory/cgroup.procs")) {
            路径 = "/sys/fs/cgroup/memory/" + 名, 限制文件 = "memory.limit_in_bytes";
        } else if (读("/sys/fs/cgroup/cgroup.subtree_control").find("memory") != std::string::npos) {
            路径 = "/sys/fs/cgroup/" + 名, 限制文件 = "memory.max";
        } else {
            不能 = "no memory cgroup controller here";
            return;
        }
        std::error_code 错;
        if (!fs::create_directory(路径, 错) || !写入(限制文件, std::to_string(字节))) {
            不能 = "cannot make " + 路径 + ": " + (错 ? 错.message() : std::string(std::strerror(errno)));
            路径.clear();
        }
    }
    ~内存控制组() {
        // Its processes are gone; the kernel lets it go once it has uncharged them.
        for (int i = 0; !路径.empty() && rmdir(路径.c_str()) != 0 && errno == EBUSY && i < 100; i++)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // From the child: this process moves into the cgroup.
    bool 加入() const { return 写入("cgroup.procs", std::to_string(getpid())); }

  private:
    static std::string 读(const std::string& 文件) {
        std::ifstream f(文件);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    bool 写入(const std::string& 文件, const std::string& 值) const {
        std::ofstream f(路径 + "/" + 文件);
        f << 值;
        f.close();
        return !f.fail();
    }
};

}  // namespace

// In a small memory cgroup on a machine of many processors, the default number of workers
// fits the memory: the build succeeds where one worker per processor would be killed.
TEST_F(险恶树, 小内存控制组中的默认构建) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's own memory is not what a worker's share counts";
#else
    内存控制组 组(uint64_t(256) << 20);
    if (!组.不能.empty()) GTEST_SKIP() << 组.不能;
    ASSERT_EQ(std::system(("python3 " QZ_SOURCE_DIR "/benchmarks/生成源码树.py " + 目录 + "/树 5 >/dev/null").c_str()), 0);
    uint64_t 文件数 = 0;
    for (const auto& e : fs::recursive_directory_iterator(目录 + "/树")) 文件数 += e.is_regular_file();
    子进程结果 r = 在子进程中运行([&] {
        if (!组.加入()) _exit(125);
        if (chdir(目录.c_str()) != 0) _exit(126);
        execl(QZ_BROWSER_PATH, QZ_BROWSER_PATH, "构建源码", "树", "出", nullptr);
        _exit(127);
    });
    if (r.退出码 == 125) GTEST_SKIP() << "the cgroup takes no process here";
    EXPECT_EQ(r.退出码, 0) << r.标准错误;
    EXPECT_EQ(r.标准错误, "正在扫描源码：树\n源码扫描完成\n");
    EXPECT_EQ(r.标准输出, "静态站已生成：出（" + std::to_string(文件数) + " 个文件）\n");
#endif
}
