// The build over several worker processes against the build of one: every output byte, both
// streams and the status; and what an interrupted build leaves behind.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <thread>

#include "源码树浏览器/站点构建测试工具.h"

namespace fs = std::filesystem;
using namespace 站点构建测试;

namespace {

const std::string 可解析 = "「甲」者「乙」也。\n";

// A file of the statement over and over, about the given size.
std::string 大源码(size_t 字节) {
    std::string s;
    while (s.size() < 字节) s += 可解析;
    return s;
}

class 并行构建 : public 站点构建 {
  protected:
    // The front-end corpus twice over, in folders, with the sample, and two files whose type
    // declarations name anonymous definitions, which succeed or fall back by the counter.
    void 写语料树() {
        for (const auto& e : fs::directory_iterator(QZ_SOURCE_DIR "/tests/fixtures/前端")) {
            if (!e.path().string().ends_with("。棠")) continue;
            for (const char* 夹 : {"树/甲/", "树/乙/丙/"}) {
                fs::create_directories(目录 + "/" + 夹);
                fs::copy_file(e.path(), 目录 + "/" + 夹 + e.path().filename().string());
            }
        }
        fs::copy(QZ_SOURCE_DIR "/示例", 目录 + "/树/示例", fs::copy_options::recursive);
        for (int k : {61, 70, 9930}) {
            const std::string 类型 = "「《《内部匿名顶层表达式_" + std::to_string(k) + "》》」乃「整数」也。「乙」。\n";
            写("树/乙/匿名" + std::to_string(k) + "。棠", 类型);
            写("树/丁/匿名" + std::to_string(k) + "。棠", 类型 + "「丙」。\n「丁」。\n");
        }
    }
};

// The heap report's addresses and sizes tell where the heap stood, which differs between two
// processes that held different things before the stop; its lines stay.
std::string 去堆数字(const std::string& 错) {
    return std::regex_replace(错, std::regex("0x[0-9a-f]+|堆大小 [0-9]+，堆偏移 [0-9]+，回收点大小 [0-9]+"), "…");
}

void 比较(const 构建结果& 一, const 构建结果& 多, const std::string& 名, uint64_t n) {
    EXPECT_EQ(多.进程.退出码, 一.进程.退出码) << 名 << " " << n;
    EXPECT_EQ(多.进程.标准输出, 一.进程.标准输出) << 名 << " " << n;
    EXPECT_EQ(去堆数字(多.进程.标准错误), 去堆数字(一.进程.标准错误)) << 名 << " " << n;
    EXPECT_TRUE(多.文件 == 一.文件) << 名 << " " << n;
}

}  // namespace

TEST_F(并行构建, 与一个进程的相同) {
    写资源("");
    struct {
        const char* 名;
        std::function<void()> 写树;
        std::map<std::string, std::string> 环境;
        int 退出码;
    } 表[] = {
        {"语料与示例", [&] { 写语料树(); }, {}, 0},
        {"生成的树",
         [&] {
             ASSERT_EQ(std::system(("python3 " QZ_SOURCE_DIR "/benchmarks/生成源码树.py " + 目录 + "/树 1 >/dev/null").c_str()), 0);
         },
         {}, 0},
        {"中途断开的链接",
         [&] {
             写语料树();
             fs::create_symlink(目录 + "/没有", 目录 + "/树/乙/断开");
         },
         {}, 0},
        // Too big for a worker's share of the heap, not for the whole: built by the parent.
        {"大于工作进程的一份",
         [&] {
             写语料树();
             写("树/乙/大。棠", 大源码(2 << 20));
         },
         {{"QZ_GC_MAX_HEAP_SIZE_MB", "256"}}, 0},
        {"整个堆也不够",
         [&] {
             写语料树();
             写("树/乙/大。棠", 大源码(2 << 20));
         },
         {{"QZ_GC_MAX_HEAP_SIZE_MB", "32"}}, 1},
    };
    for (const auto& e : 表) {
        fs::remove_all(目录 + "/树");
        e.写树();
        构建结果 一 = 构建(1, e.环境);
        ASSERT_EQ(一.进程.退出码, e.退出码) << e.名 << "\n" << 一.进程.标准错误.substr(0, 3000);
        for (uint64_t n : {2, 3, 8}) 比较(一, 构建(n, e.环境), e.名, n);
    }
}

// A worker that stops (here: a file it may not read) leaves its file to the parent, which
// builds it in turn and stops where one process stops.
TEST_F(并行构建, 工作进程停止的文件由本进程构建) {
    if (geteuid() != 0 && access("/", W_OK) == 0) GTEST_SKIP() << "file modes do not bind this user";
    写资源("");
    写语料树();
    写("树/乙/不可读。棠", 可解析);
    fs::permissions(目录 + "/树/乙/不可读。棠", fs::perms::none);
    fs::permissions(目录, fs::perms::all);
    auto 构建为 = [&](uint64_t n) {
        fs::remove_all(目录 + "/出");
        构建结果 r{运行({"构建源码", "树", "出"}, true, {{"QZ_WORKERS", std::to_string(n)}}), {}};
        if (fs::exists(目录 + "/出")) r.文件 = 树中文件(目录 + "/出");
        return r;
    };
    构建结果 一 = 构建为(1);
    ASSERT_EQ(一.进程.退出码, 1) << 一.进程.标准错误.substr(0, 3000);
    EXPECT_TRUE(一.进程.标准错误.ends_with("无法打开文件：树/乙/不可读。棠\n读取文件失败\n")) << 一.进程.标准错误;
    for (uint64_t n : {2, 8}) 比较(一, 构建为(n), "不可读", n);
}

namespace {

// The processes below the test's child: it takes over the orphans, so that once the program
// is gone, every worker it left would still be its child.
std::vector<pid_t> 子进程们(pid_t 进程) {
    std::vector<pid_t> 子;
    std::ifstream f("/proc/" + std::to_string(进程) + "/task/" + std::to_string(进程) + "/children");
    for (pid_t p; f >> p;) 子.push_back(p);
    return 子;
}

// Runs the program on 树 into 出 and sends the signal to it (or to one of its workers) after
// the delay; exits 0 when no process of it is left afterwards, 2 when one is.
[[noreturn]] void 中断一次(const std::string& 目录, std::chrono::milliseconds 延迟, int 信号, bool 打工作进程) {
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    pid_t 程序 = fork();
    if (程序 == 0) {
        if (chdir(目录.c_str()) != 0) _exit(126);
        // The leak check at exit would run in a child of the program's own, which this test
        // could take for a worker.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        execl(QZ_BROWSER_PATH, QZ_BROWSER_PATH, "构建源码", "树", "出", nullptr);
        _exit(127);
    }
    std::this_thread::sleep_for(延迟);
    std::vector<pid_t> 工作者 = 子进程们(程序);
    kill(打工作进程 && !工作者.empty() ? 工作者.front() : 程序, 信号);
    for (int i = 0; waitpid(程序, nullptr, WNOHANG) == 0; i++) {
        if (i == 12000) _exit(3);  // two minutes: it hangs
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Every descendant ends soon after: the orphans come to this process to be reaped.
    for (int i = 0; i < 500; i++) {
        while (waitpid(-1, nullptr, WNOHANG) > 0) {
        }
        if (子进程们(getpid()).empty()) _exit(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    _exit(2);
}

}  // namespace

// Interrupted at random points of a rebuild over a whole site, by SIGINT or SIGKILL of the
// program or of one worker: every file of the output is the old one or the new one, whole,
// nothing else is there, and no worker is left running.
TEST_F(并行构建, 中断的重建留下旧文件或新文件) {
    写资源("");
    auto 写树 = [&](const std::string& 附注) {
        fs::remove_all(目录 + "/树");
        ASSERT_EQ(std::system(("python3 " QZ_SOURCE_DIR "/benchmarks/生成源码树.py " + 目录 + "/树 2 >/dev/null").c_str()), 0);
        for (const auto& e : fs::recursive_directory_iterator(目录 + "/树"))
            if (e.is_regular_file()) std::ofstream(e.path(), std::ios::app) << "「：" << 附注 << "：」\n";
    };
    写树("新");
    ASSERT_EQ(运行({"构建源码", "树", "出"}).退出码, 0);
    const auto 新 = 树中文件(目录 + "/出");
    写树("旧");
    ASSERT_EQ(运行({"构建源码", "树", "出"}).退出码, 0);
    const auto 旧 = 树中文件(目录 + "/出");
    写树("新");
    auto 开始 = std::chrono::steady_clock::now();
    ASSERT_EQ(运行({"构建源码", "树", "出2"}).退出码, 0);
    const auto 全程 = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - 开始);
    fs::remove_all(目录 + "/出2");

    std::mt19937 随机(20261227);
    for (int 轮 = 0; 轮 < 24; 轮++) {
        // Back to the whole old site, then a rebuild interrupted somewhere along the way.
        for (const auto& [相对, 内容] : 旧) std::ofstream(目录 + "/出/" + 相对, std::ios::binary) << 内容;
        const auto 延迟 = std::chrono::milliseconds(随机() % (全程.count() + 1));
        const int 信号 = 轮 % 2 ? SIGKILL : SIGINT;
        const bool 打工作进程 = 轮 % 6 == 5;
        子进程结果 r = 在子进程中运行([&] { 中断一次(目录, 延迟, 信号, 打工作进程); });
        EXPECT_EQ(r.退出码, 0) << "a process of the build was left (2) or it hung (3), round " << 轮;
        auto 现在 = 树中文件(目录 + "/出");
        // A kill between naming a finished temporary file and its rename leaves the file
        // under its temporary name (a few microseconds of each write), for the next build to
        // remove; SIGINT removes it itself.
        std::erase_if(现在, [&](const auto& 项) {
            return 信号 == SIGKILL && fs::path(项.first).filename().string().starts_with(临时文件前缀);
        });
        EXPECT_EQ(现在.size(), 旧.size()) << "round " << 轮;
        for (const auto& [相对, 内容] : 现在) {
            bool 是旧 = 旧.count(相对) && 旧.at(相对) == 内容, 是新 = 新.count(相对) && 新.at(相对) == 内容;
            EXPECT_TRUE(是旧 || 是新) << 相对 << ", round " << 轮 << ", after " << 延迟.count() << " ms";
        }
    }
}

// Two builds of different trees into one folder at once: the second waits for the first, so
// the site is one of the two, whole.
TEST_F(并行构建, 同时的两个构建不相混) {
    写资源("");
    for (const char* 树 : {"树甲", "树乙"}) {
        ASSERT_EQ(std::system(("python3 " QZ_SOURCE_DIR "/benchmarks/生成源码树.py " + 目录 + "/" + 树 + " 1 >/dev/null").c_str()), 0);
        for (const auto& e : fs::recursive_directory_iterator(目录 + "/" + 树))
            if (e.is_regular_file()) std::ofstream(e.path(), std::ios::app) << "「：" << 树 << "：」\n";
    }
    ASSERT_EQ(运行({"构建源码", "树甲", "出甲"}).退出码, 0);
    ASSERT_EQ(运行({"构建源码", "树乙", "出乙"}).退出码, 0);
    const auto 甲 = 树中文件(目录 + "/出甲"), 乙 = 树中文件(目录 + "/出乙");
    for (int 轮 = 0; 轮 < 3; 轮++) {
        fs::remove_all(目录 + "/出");
        子进程结果 一, 二;
        std::thread t([&] { 一 = 运行({"构建源码", "树甲", "出"}); });
        二 = 运行({"构建源码", "树乙", "出"});
        t.join();
        EXPECT_EQ(一.退出码, 0);
        EXPECT_EQ(二.退出码, 0);
        auto 现在 = 树中文件(目录 + "/出");
        EXPECT_TRUE(现在.at("index.html") == 甲.at("index.html") || 现在.at("index.html") == 乙.at("index.html"));
        const auto& 胜者 = 现在.at("index.html") == 甲.at("index.html") ? 甲 : 乙;
        for (const auto& [相对, 内容] : 胜者) EXPECT_EQ(现在.at(相对), 内容) << 相对;
    }
}
