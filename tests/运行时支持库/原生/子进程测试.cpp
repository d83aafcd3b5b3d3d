/*
 * Runs small shell scripts and missing or unrunnable programs through the runtime's subprocess
 * calls, and checks output, results and error text. The fixtures write the scripts into a
 * temporary folder; arguments go in as runtime arrays, and results come back as runtime values
 * that are copied into C++ strings before they are compared. Cases that change signal handling,
 * standard streams or heap size, or that print a result, run inside a forked process, whose exit
 * code and streams are then examined. The last part checks the lookup of executables, for which
 * the fixture changes PATH and the current folder of the test process itself and puts both back
 * afterwards.
 */
#include "运行时支持库/原生/子进程.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "测试断言.h"

namespace {

using 运行模式 = 棠符值 (*)(棠符值, 棠符值);

// The raw slot pointer is used after each text allocation, so this relies on those allocations
// leaving the array where it is.
棠符值 参数们(const std::vector<std::string>& 项) {
    棠符值* 槽;
    棠符值 数组 = 新数组(项.size(), &槽);
    for (size_t i = 0; i < 项.size(); i++) 槽[i] = 新文本(项[i]);
    return 数组;
}

// Scripts for /bin/sh in a temporary folder that each test removes.
class 临时目录 : public 临时文件夹测试 {
protected:
    // The name may contain folders, which are created first. The stream is a temporary, so the
    // file is flushed and closed before chmod, and chmod sets the exact mode whatever the umask
    // is.
    std::string 写文件(const std::string& 名, const std::string& 内容, mode_t 权限) {
        std::string 路径 = 目录 + "/" + 名;
        std::filesystem::create_directories(std::filesystem::path(路径).parent_path());
        std::ofstream(路径, std::ios::binary) << 内容;
        chmod(路径.c_str(), 权限);
        return 路径;
    }
    // An empty body gives a script that does nothing and exits with 0.
    std::string 脚本(const std::string& 名, const std::string& 体) {
        return 写文件(名, "#!/bin/sh\n" + 体 + "\n", 0755);
    }
};

// Success means exit code 0: a script that ends with 3 or is killed by a signal gives false.
struct 捕获结果 {
    bool 成功;
    std::string 出, 错;
};

// The result must be a tuple of exactly three fields led by a primitive boolean. The texts are
// copied out with their full length, so zero bytes in the output survive.
捕获结果 捕获(const std::string& 程序, const std::vector<std::string>& 参数 = {}) {
    棠符值 r = 棠符_同步运行子进程并获取输出(新文本(程序), 参数们(参数));
    EXPECT_EQ(计数之(r), 3u);
    EXPECT_EQ(元组项(r, 0).描述, uint64_t(种类::爻));
    return {爻之(元组项(r, 0)), 文本(元组项(r, 1)), 文本(元组项(r, 2))};
}

class 子进程捕获 : public 临时目录 {};

TEST_F(子进程捕获, 输出退出码与参数) {
    struct 例 {
        const char* 体;
        std::vector<std::string> 参数;
        bool 成功;
        std::string 出, 错;
    } 例们[] = {
        {"printf out; printf err >&2; exit 3", {}, false, "out", "err"},
        {"echo $#", {}, true, "0\n", ""},
        // Passed as they are: no shell sees them.
        {"printf '%s|' \"$@\"", {"a b", "$HOME", ";ls", "", "*", "「甲」"}, true, "a b|$HOME|;ls||*|「甲」|", ""},
        {"printf 'a\\000b'; printf '\\000' >&2", {}, true, std::string("a\0b", 3), std::string("\0", 1)},
        // Standard input is at its end at once.
        {"cat; echo end", {}, true, "end\n", ""},
        {"kill -TERM $$", {}, false, "", ""},
    };
    // The path stays the same for all cases; each round replaces only the file's content.
    std::string 程序 = 脚本("例", "");
    for (const 例& e : 例们) {
        SCOPED_TRACE(e.体);
        脚本("例", e.体);
        捕获结果 r = 捕获(程序, e.参数);
        EXPECT_EQ(r.成功, e.成功);
        EXPECT_EQ(r.出, e.出);
        EXPECT_EQ(r.错, e.错);
    }
    // Element 0 of the child's arguments is the program text itself.
    脚本("例", "echo \"$0\"");
    EXPECT_EQ(捕获(程序).出, 程序 + "\n");
    // A name without "/" is looked up through PATH.
    EXPECT_EQ(捕获("sh", {"-c", "echo 经由 PATH"}).出, "经由 PATH\n");
}

// Both streams at once, several MB each: reading one pipe to its end first would deadlock.
TEST_F(子进程捕获, 两路大量输出同时) {
    // Both sizes are far beyond what a pipe buffers. The error writer runs in the background while
    // the other one writes, and the closing wait keeps the script alive until both are done.
    const uint64_t 输出量 = 6000000, 错误量 = 5000000;
    std::string 程序 = 脚本("大量", "head -c " + std::to_string(错误量) + " /dev/zero | tr '\\0' e >&2 &\n"
                                  "head -c " + std::to_string(输出量) + " /dev/zero | tr '\\0' o\nwait");
    捕获输出 输出 = 运行子进程并捕获输出(新文本(程序), 参数们({}));
    // The result's size is known only after the run, so its room is reserved between the run and
    // the conversion. The 0 means that no stack slot is scanned: a heap value held here across the
    // reservation would not be kept.
    棠符_预留空间(棠符栈开始, 0, 捕获结果槽数(输出));
    棠符值 r = 捕获结果转棠符值(输出);
    EXPECT_TRUE(爻之(元组项(r, 0)));
    EXPECT_EQ(文本(元组项(r, 1)), std::string(输出量, 'o'));
    EXPECT_EQ(文本(元组项(r, 2)), std::string(错误量, 'e'));
}

// With standard input and output closed, the pipes would take descriptors 0 and 1.
TEST_F(子进程捕获, 标准流已关闭时) {
    std::string 程序 = 脚本("流", "cat; printf out; printf err >&2");
    // The descriptors are closed in a forked process so that the test program keeps its own.
    // Standard output is gone there, so the result is reported on standard error.
    子进程结果 子 = 在子进程中运行([&] {
        close(0);
        close(1);
        捕获结果 r = 捕获(程序);
        std::fprintf(stderr, "%d|%s|%s", r.成功, r.出.c_str(), r.错.c_str());
    });
    EXPECT_EQ(子.退出码, 0);
    EXPECT_EQ(子.标准错误, "1|out|err");
}

// The runtime ignores SIGPIPE; a child starts with it at its default, as from a shell.
TEST_F(子进程捕获, 子进程的SIGPIPE为默认) {
    // An ignored signal stays ignored across exec, so without a reset before the program starts
    // grep would show it in its own status.
    signal(SIGPIPE, SIG_IGN);
    捕获结果 r = 捕获("grep", {"^SigIgn:", "/proc/self/status"});
    ASSERT_TRUE(r.成功) << r.错;
    // The mask is hexadecimal and signal n is bit n-1: SIGPIPE, 13 on Linux, is 0x1000.
    uint64_t 忽略 = std::stoull(r.出.substr(r.出.find('\t') + 1), nullptr, 16);
    EXPECT_EQ(忽略 & (uint64_t(1) << (SIGPIPE - 1)), 0u) << r.出;
}

TEST_F(子进程捕获, 输出放不下时堆用尽) {
    std::string 程序 = 脚本("大量", "head -c 4000000 /dev/zero");
    子进程结果 子 = 在子进程中运行([&] {
        // The restart comes before the arguments are built, since they must live in the new, small
        // heap.
        重启运行时(设置_兆(2, 2));
        棠符_同步运行子进程并获取输出(新文本(程序), 参数们({}));
    });
    EXPECT_EQ(子.退出码, 1);
    // This report shows that the result is built without collecting: 4,000,000 bytes that do not
    // fit end the run.
    EXPECT_NE(子.标准错误.find("[运行时栈] 堆空间已经用尽，且当前尚不能执行垃圾回收。\n"), std::string::npos);
    EXPECT_TRUE(子.标准错误.ends_with("\n主堆空间已经用尽；请降低垃圾回收阈值，使回收更早发生\n"));
}

TEST_F(子进程捕获, 派生或等待失败时中止) {
    std::string 不可执行 = 写文件("不可执行", "#!/bin/sh\n", 0644);
    std::string 正常 = 脚本("正常", "exit 0");
    struct 例 {
        std::string 程序;
        bool 忽略子进程信号;
        std::string 错;
    } 例们[] = {
        {"qz无此程序", false, "派生子进程失败： qz无此程序: No such file or directory\n派生子进程失败\n"},
        {"/qz无此目录/程序", false, "派生子进程失败： /qz无此目录/程序: No such file or directory\n派生子进程失败\n"},
        {不可执行, false, "派生子进程失败： " + 不可执行 + ": Permission denied\n派生子进程失败\n"},
        // An ignored SIGCHLD reaps the child itself, so the wait fails.
        {正常, true, "子进程输入输出失败： No child processes\n子进程执行失败\n"},
    };
    for (const 例& e : 例们) {
        SCOPED_TRACE(e.程序);
        // Capturing has no result for a failed start or wait, so it stops the run: one line with
        // the reason, then the line of the stop itself.
        期望致命停止(
            [&] {
                if (e.忽略子进程信号) signal(SIGCHLD, SIG_IGN);
                捕获(e.程序);
            },
            e.错);
    }
}

class 子进程运行模式 : public 临时目录 {};

// Each run happens in a child process whose own output shows where the streams went; the
// result follows as "=n" (a boolean as 0 or 1).
TEST_F(子进程运行模式, 三种模式的流与结果) {
    // The silent mode returns a boolean, the other two a number. Exit code 4 stays 4 and death by
    // SIGTERM is 128 + 15 = 143. A program that cannot be started gives the errno value in the
    // passing mode (2 for ENOENT, 13 for EACCES), but 127 in the inheriting mode for a missing
    // one.
    const 运行模式 静默 = 棠符_同步运行子进程, 传递 = 棠符_同步运行子进程并传递输出,
                   继承 = 棠符_同步运行子进程并继承标准流;
    // cat comes first, so any input that reaches the script shows up ahead of "out".
    std::string 两路 = 脚本("两路", "cat; echo out; echo err >&2; exit 4");
    std::string 零 = 脚本("零", "exit 0");
    std::string 信号 = 脚本("信号", "kill -TERM $$");
    std::string 不可执行 = 写文件("不可执行", "#!/bin/sh\n", 0644);
    const std::string 缺 = "派生子进程失败： qz无此程序: No such file or directory\n";
    const std::string 拒 = "派生子进程失败： " + 不可执行 + ": Permission denied\n";
    struct 例 {
        运行模式 模式;
        std::string 程序, 出, 错;
    } 例们[] = {
        {静默, 两路, "=0", ""},
        {静默, 零, "=1", ""},
        {静默, 信号, "=0", ""},
        {静默, "qz无此程序", "=0", 缺},
        {静默, 不可执行, "=0", 拒},
        {传递, 两路, "out\n=4", "err\n"},
        {传递, 零, "=0", ""},
        {传递, 信号, "=143", ""},
        {传递, "qz无此程序", "=2", 缺},
        {传递, 不可执行, "=13", 拒},
        // Only this mode hands the parent's standard input on.
        {继承, 两路, "输入out\n=4", "err\n"},
        {继承, 信号, "=143", ""},
        {继承, "qz无此程序", "=127", 缺},
    };
    for (const 例& e : 例们) {
        SCOPED_TRACE(e.程序);
        // The mode returns before printf writes anything, so "=n" comes after the script's own
        // output.
        子进程结果 子 = 在子进程中运行(
            [&] { std::printf("=%lld", (long long)e.模式(新文本(e.程序), 参数们({})).载荷); }, "输入");
        // Unlike capturing, these modes report a failed start through their result and let the run
        // go on.
        EXPECT_EQ(子.退出码, 0);
        EXPECT_EQ(子.标准输出, e.出);
        EXPECT_EQ(子.标准错误, e.错);
    }
}

TEST_F(子进程运行模式, 等待失败) {
    std::string 零 = 脚本("零", "exit 0");
    const std::string 错 = "等待子进程失败： No child processes\n";
    // The script itself would exit with 0, but its status is lost: the silent mode gives false,
    // the passing mode 10, which is ECHILD, and the inheriting mode 1.
    struct 例 {
        运行模式 模式;
        const char* 出;
    } 例们[] = {
        {棠符_同步运行子进程, "=0"},
        {棠符_同步运行子进程并传递输出, "=10"},
        {棠符_同步运行子进程并继承标准流, "=1"},
    };
    for (const 例& e : 例们) {
        子进程结果 子 = 在子进程中运行([&] {
            signal(SIGCHLD, SIG_IGN);
            std::printf("=%lld", (long long)e.模式(新文本(零), 参数们({})).载荷);
        });
        EXPECT_EQ(子.标准输出, e.出);
        EXPECT_EQ(子.标准错误, 错);
    }
}

// The spawn searches PATH only: a program in the current folder alone is not found.
TEST_F(子进程运行模式, 派生不先找当前目录) {
    脚本("仅此处", "exit 0");
    子进程结果 子 = 在子进程中运行([&] {
        chdir(目录.c_str());
        // A fixed PATH keeps an entry for the current folder in the caller's environment from
        // finding the script.
        setenv("PATH", "/usr/bin:/bin", 1);
        std::printf("=%lld", (long long)棠符_同步运行子进程(棠符_文本("仅此处"), 参数们({})).载荷);
    });
    EXPECT_EQ(子.标准输出, "=0");
    EXPECT_EQ(子.标准错误, "派生子进程失败： 仅此处: No such file or directory\n");
}

// A runtime array of the given count over a tuple of the given slots.
棠符值 数组(uint64_t 槽数, int64_t 数量) {
    // The count is independent of the slots, so an array can claim more elements than it has. With
    // 0 slots nothing is allocated.
    棠符值* 槽 = 槽数 ? 分配槽位(槽数) : nullptr;
    for (uint64_t i = 0; i < 槽数; i++) 槽[i] = 棠符_文本("甲");
    return 新元组(元组值(槽, 槽数), 整数值(数量));
}

TEST(子进程致命错误, 参数数组) {
    // The second and third counts straddle the limit: 2305843009213693949 passes it and fails only
    // because the slots are missing. A negative count is refused as too many, and one slot with a
    // count of 3 as incomplete.
    struct 例 {
        uint64_t 槽数;
        int64_t 数量;
        const char* 错;
    } 例们[] = {
        {0, 2305843009213693950, "子进程参数过多\n"},
        {0, -1, "子进程参数过多\n"},
        {0, 2305843009213693949, "子进程参数数组不完整\n"},
        {1, 3, "子进程参数数组不完整\n"},
    };
    for (运行模式 模式 : {棠符_同步运行子进程并获取输出, 棠符_同步运行子进程, 棠符_同步运行子进程并传递输出,
                          棠符_同步运行子进程并继承标准流}) {
        for (const 例& e : 例们) {
            SCOPED_TRACE(e.数量);
            期望致命停止([&] { 模式(棠符_文本("/bin/true"), 数组(e.槽数, e.数量)); }, e.错);
        }
    }
}

class 查找可执行程序 : public 临时目录 {
protected:
    std::string 原路径, 原目录;
    // Tells an unset PATH from an empty one, so that TearDown can restore either.
    bool 有原路径 = false;

    // The base goes first because it provides the folder. 当前 becomes the current folder, and 甲
    // then 乙 form PATH. 不可执行 has execute permission only in 乙, and 目录工具 is a folder in 当前 but a
    // script in 甲.
    void SetUp() override {
        临时目录::SetUp();
        if (const char* p = std::getenv("PATH")) {
            有原路径 = true;
            原路径 = p;
        }
        原目录 = std::filesystem::current_path();
        for (const char* 名 : {"当前/工具", "甲/工具", "甲/目录工具", "乙/不可执行", "乙/工具"}) 脚本(名, "");
        std::filesystem::create_directories(目录 + "/当前/目录工具");
        写文件("当前/不可执行", "", 0644);
        写文件("甲/不可执行", "", 0644);
        std::filesystem::create_symlink(目录 + "/甲/工具", 目录 + "/当前/链接");
        std::filesystem::create_symlink(目录 + "/无此文件", 目录 + "/当前/断链");
        setenv("PATH", (目录 + "/甲:" + 目录 + "/乙").c_str(), 1);
        std::filesystem::current_path(目录 + "/当前");
    }
    void TearDown() override {
        // The current folder must leave the temporary one before the base class removes it.
        std::filesystem::current_path(原目录);
        if (有原路径) setenv("PATH", 原路径.c_str(), 1);
        else unsetenv("PATH");
        临时目录::TearDown();
    }

    static std::pair<bool, std::string> 查找(const std::string& 名) {
        棠符值 r = 棠符_查找可执行程序(新文本(名));
        EXPECT_EQ(元组项(r, 0).描述, uint64_t(种类::爻));
        return {爻之(元组项(r, 0)), 文本(元组项(r, 1))};
    }
};

TEST_F(查找可执行程序, 路径可执行) {
    // Links are followed to their target. A folder does not count, although its permission bits
    // include execute. PATH plays no part: 不可执行 is false here even though 乙 holds a runnable one.
    struct 例 {
        std::string 路径;
        bool 可执行;
    } 例们[] = {
        {"工具", true},       {"链接", true},       {目录 + "/甲/工具", true}, {"目录工具", false},
        {"不可执行", false}, {"断链", false},      {"无此文件", false},        {"", false},
    };
    for (const 例& e : 例们) {
        SCOPED_TRACE(e.路径);
        棠符值 r = 棠符_路径可执行(新文本(e.路径));
        EXPECT_EQ(r.描述, uint64_t(种类::爻));
        EXPECT_EQ(爻之(r), e.可执行);
    }
}

TEST_F(查找可执行程序, 先当前目录后PATH) {
    struct 例 {
        std::string 名;
        bool 找到;
        std::string 路径;
    } 例们[] = {
        {"工具", true, "./工具"},
        // A folder or a file without execute permission is passed over.
        {"目录工具", true, 目录 + "/甲/目录工具"},
        {"不可执行", true, 目录 + "/乙/不可执行"},
        {"无此程序", false, ""},
        // A name with "/" is tested as it is.
        {"../乙/工具", true, "../乙/工具"},
        {"./不可执行", false, ""},
        {目录 + "/甲/工具", true, 目录 + "/甲/工具"},
    };
    for (const 例& e : 例们) {
        SCOPED_TRACE(e.名);
        EXPECT_EQ(查找(e.名), std::make_pair(e.找到, e.路径));
    }
    // Entries are taken in order.
    setenv("PATH", (目录 + "/乙:" + 目录 + "/甲").c_str(), 1);
    // This folder has no 工具 of its own, so the lookup goes on to PATH, where 乙 now precedes 甲.
    std::filesystem::current_path(目录);
    EXPECT_EQ(查找("工具"), std::make_pair(true, 目录 + "/乙/工具"));
}

TEST_F(查找可执行程序, 无PATH时用默认目录) {
    unsetenv("PATH");
    std::string 应得;
    // The expected path depends on the machine: the first of these folders that has a runnable sh.
    for (const char* 夹 : {"/usr/local/bin", "/usr/bin", "/bin"}) {
        std::string p = std::string(夹) + "/sh";
        if (应得.empty() && access(p.c_str(), X_OK) == 0) 应得 = p;
    }
    ASSERT_FALSE(应得.empty());
    EXPECT_EQ(查找("sh"), std::make_pair(true, 应得));
    // The current folder still comes first when PATH is unset.
    EXPECT_EQ(查找("工具"), std::make_pair(true, std::string("./工具")));
    EXPECT_EQ(查找("qz无此程序"), std::make_pair(false, std::string()));
}

}  // namespace
