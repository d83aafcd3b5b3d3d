// The site build's temporary files: what a build ended by a signal leaves, the clean-up at the
// start of the next one, and names as long as the file system takes.
#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "源码树浏览器/站点构建测试工具.h"

namespace fs = std::filesystem;
using namespace 站点构建测试;

namespace {

// The processes below the given one (the orphans that this process takes over included).
size_t 子进程数(pid_t 进程) {
    std::ifstream f("/proc/" + std::to_string(进程) + "/task/" + std::to_string(进程) + "/children");
    size_t n = 0;
    for (pid_t p; f >> p;) n++;
    return n;
}

// A filter on this process and the programs it starts that makes every rename wait for this
// process to let it go on; the descriptor it is told through, or -1 where the system has none.
int 监听改名() {
    sock_filter 过滤[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_rename, 3, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_renameat, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_renameat2, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF),
    };
    sock_fprog 程序{static_cast<unsigned short>(std::size(过滤)), 过滤};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return -1;
    return int(syscall(__NR_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &程序));
}

// Runs the build of 树 into 出 with the workers given and holds its first rename of an output
// file: the temporary file is named then, its rename not made. Sends the signal while it waits
// (which ends the wait), lets every other rename go on, and prints whether the signal was sent
// with a temporary file there, how the program ended (the signal's number, or minus the exit
// status) and how many of its processes were left.
[[noreturn]] void 改名前中断(const std::string& 目录, int 信号, uint64_t 进程数) {
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    int 监听 = 监听改名();
    if (监听 < 0) {
        std::printf("无法监听改名\n");
        _exit(0);
    }
    pid_t 程序 = fork();
    if (程序 == 0) {
        close(监听);
        if (chdir(目录.c_str()) != 0) _exit(126);
        setenv("QZ_WORKERS", std::to_string(进程数).c_str(), 1);
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        int 空 = open("/dev/null", O_WRONLY);
        dup2(空, 1);
        execl(QZ_BROWSER_PATH, QZ_BROWSER_PATH, "构建源码", "树", "出", nullptr);
        _exit(127);
    }
    const char* 送出 = "未送出";
    int 状态 = 0;
    for (;;) {
        pollfd 等{监听, POLLIN, 0};
        if (poll(&等, 1, 10) <= 0) {
            if (waitpid(程序, &状态, WNOHANG) == 程序) break;
            continue;
        }
        seccomp_notif 通知{};
        if (ioctl(监听, SECCOMP_IOCTL_NOTIF_RECV, &通知) != 0) continue;
        if (std::string_view(送出) == "未送出") {
            送出 = 临时名们(目录 + "/出").empty() ? "送出时无临时文件" : "送出";
            kill(pid_t(通知.pid), 信号);
            continue;
        }
        seccomp_notif_resp 答{};
        答.id = 通知.id;
        答.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
        ioctl(监听, SECCOMP_IOCTL_NOTIF_SEND, &答);
    }
    // The workers end with the program: soon after, none is left to take over.
    size_t 残留 = 0;
    for (int i = 0; i < 500 && (残留 = 子进程数(getpid())) > 0; i++) {
        while (waitpid(-1, nullptr, WNOHANG) > 0) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::printf("%s %d %zu\n", 送出, WIFSIGNALED(状态) ? WTERMSIG(状态) : -WEXITSTATUS(状态), 残留);
    std::fflush(stdout);
    _exit(0);
}

class 临时文件 : public 站点构建 {
  protected:
    // Small files in two folders, one shown plain.
    void 写树() {
        写资源("");
        写("树/甲。棠", "「未闭");
        for (int i = 0; i < 6; i++) 写("树/夹/小" + std::to_string(i) + "。棠", "「甲」者「乙」也。\n");
    }
};

}  // namespace

// SIGINT, SIGTERM and SIGHUP, sent while a temporary file waits for its rename, end the build
// by that signal with no temporary file left and no worker running; after SIGKILL the file
// stays, and the next build removes it and writes the whole site.
TEST_F(临时文件, 被信号结束的构建不留临时文件) {
    写树();
    ASSERT_EQ(运行({"构建源码", "树", "出"}).退出码, 0);
    const auto 完整 = 树中文件(目录 + "/出");
    for (uint64_t 进程数 : {1, 3}) {
        for (int 信号 : {SIGINT, SIGTERM, SIGHUP, SIGKILL}) {
            SCOPED_TRACE(std::to_string(信号) + " " + std::to_string(进程数));
            子进程结果 r = 在子进程中运行([&] { 改名前中断(目录, 信号, 进程数); });
            if (r.标准输出 == "无法监听改名\n") GTEST_SKIP() << "no seccomp notification here";
            EXPECT_EQ(r.标准输出, "送出 " + std::to_string(信号) + " 0\n") << r.标准错误;
            if (信号 != SIGKILL) {
                EXPECT_EQ(临时名们(目录 + "/出"), std::vector<std::string>{});
                continue;
            }
            EXPECT_FALSE(临时名们(目录 + "/出").empty());
            子进程结果 再 = 运行({"构建源码", "树", "出"});
            EXPECT_EQ(再.退出码, 0) << 再.标准错误;
            EXPECT_EQ(临时名们(目录 + "/出"), std::vector<std::string>{});
            EXPECT_TRUE(树中文件(目录 + "/出") == 完整);
        }
    }
}

// A build waits for the run that holds the output folder, and only then removes what an
// earlier, killed run left: temporary files anywhere below it, and nothing else.
TEST_F(临时文件, 构建等到锁后清理上次留下的临时文件) {
    写树();
    ASSERT_EQ(运行({"构建源码", "树", "出"}).退出码, 0);
    const std::vector<std::string> 残留 = {临时文件前缀 + "1-0", "语义标记/夹/" + 临时文件前缀 + "23-4"};
    for (const std::string& p : 残留) 写("出/" + p, "半");
    写("出/" + 临时文件前缀 + "1-0.旧", "用户的");
    int 锁 = open((目录 + "/出").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(flock(锁, LOCK_EX), 0);
    子进程结果 r;
    std::thread 构建([&] { r = 运行({"构建源码", "树", "出"}); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (const std::string& p : 残留) EXPECT_TRUE(有("出/" + p)) << "removed under another run's lock: " << p;
    close(锁);
    构建.join();
    EXPECT_EQ(r.退出码, 0) << r.标准错误;
    EXPECT_EQ(临时名们(目录 + "/出"), std::vector<std::string>{临时文件前缀 + "1-0.旧"});
}

// A source name of 240 bytes has its tag file; one of 252, whose tag-file name would pass the
// file system's 255, is shown without one, after a line in its place in the walk: the same
// with one process and with workers, with unnamed temporary files or without.
TEST_F(临时文件, 长文件名) {
    写资源("");
    auto 名 = [](size_t 字节) {
        std::string s;
        while (s.size() + 6 < 字节) s += "长";
        return s + "。棠";
    };
    const std::string 可写 = 名(240), 过长 = 名(252);
    ASSERT_EQ(可写.size(), 240u);
    ASSERT_EQ(过长.size(), 252u);
    写("树/" + 可写, "「甲」者「乙」也。\n");
    写("树/夹/" + 过长, "「未闭");
    const std::string 期望错误 = "正在扫描源码：树\n语义标记生成失败，改用纯文本：夹/" + 过长 +
                                 "：未关闭的标识符\n无法写入语义标记文件（文件名过长）：夹/" + 过长 +
                                 "\n源码扫描完成\n";
    for (bool 有无名文件 : {true, false}) {
        for (uint64_t 进程数 : {1, 3}) {
            SCOPED_TRACE(std::to_string(有无名文件) + " " + std::to_string(进程数));
            fs::remove_all(目录 + "/出");
            子进程结果 r = 在子进程中运行([&] {
                if (chdir(目录.c_str()) != 0) _exit(126);
                setenv("QZ_WORKERS", std::to_string(进程数).c_str(), 1);
                if (!有无名文件) 拒绝无名临时文件();
                execl(QZ_BROWSER_PATH, QZ_BROWSER_PATH, "构建源码", "树", "出", nullptr);
                _exit(127);
            });
            EXPECT_EQ(r.退出码, 0);
            EXPECT_EQ(r.标准错误, 期望错误);
            EXPECT_EQ(r.标准输出, "静态站已生成：出（2 个文件）\n");
            EXPECT_NE(读("出/语义标记/" + 可写 + ".json").find("\"源文件\":\"" + 可写 + "\""), std::string::npos);
            EXPECT_EQ(列出("出/语义标记/夹"), std::vector<std::string>{});
            const std::string 页 = 读("出/index.html");
            EXPECT_NE(文件编号(页, 可写), "");
            EXPECT_EQ(文章(页, "夹/" + 过长).代码, "「未闭");
            EXPECT_EQ(临时名们(目录 + "/出"), std::vector<std::string>{});
        }
    }
}
