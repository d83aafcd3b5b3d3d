// Assertions and fixtures shared by the tests: fatal stops checked in a child process, a
// temporary folder for each test, the files of a tree read back, and system calls made to
// fail in a child.
#pragma once
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "测试支持.h"

// The action, run in a child process, stops the run: status 1, exactly this standard error,
// nothing on standard output.
inline void 期望致命停止(const std::function<void()>& 动作, const std::string& 标准错误) {
    子进程结果 r = 在子进程中运行(动作);
    EXPECT_EQ(r.退出码, 1) << 标准错误;
    EXPECT_EQ(r.标准错误, 标准错误);
    EXPECT_EQ(r.标准输出, "") << 标准错误;
}

// The same for a stop that writes its one message line.
inline void 期望一行致命停止(const std::function<void()>& 动作, const std::string& 消息) {
    期望致命停止(动作, 消息 + "\n");
}

// Each test works in a fresh temporary folder (its path free of links), removed afterwards.
class 临时文件夹测试 : public testing::Test {
  protected:
    std::string 目录;

    void SetUp() override {
        char 模板[] = "/tmp/qz测试XXXXXX";
        ASSERT_NE(mkdtemp(模板), nullptr);
        char* 真实 = realpath(模板, nullptr);
        目录 = 真实;
        free(真实);
    }
    void TearDown() override { std::filesystem::remove_all(目录); }
};

// Every regular file below the folder, by relative path, with its bytes.
inline std::map<std::string, std::string> 树中文件(const std::string& 根) {
    std::map<std::string, std::string> 文件;
    for (const auto& e : std::filesystem::recursive_directory_iterator(根)) {
        if (!e.is_regular_file()) continue;
        std::ifstream f(e.path(), std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        文件[std::filesystem::relative(e.path(), 根).string()] = s.str();
    }
    return 文件;
}

// From here on this process, and every program it runs, has the system call 号 fail with
// 错误号: every call, or where 标志 is given, the calls whose argument 第几 (from 0) holds one
// of its bits. For a child process: it cannot be undone.
inline void 令系统调用失败(int 号, int 错误号, int 第几 = 0, uint32_t 标志 = 0) {
    std::vector<sock_filter> 过滤 = {BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    if (标志 == 0) {
        过滤.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, uint32_t(号), 0, 1));
    } else {
        过滤.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, uint32_t(号), 0, 3));
        // The argument's low half, where the flags are.
        过滤.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, uint32_t(offsetof(seccomp_data, args) + 8 * 第几)));
        过滤.push_back(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, 标志, 0, 1));
    }
    过滤.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | uint32_t(错误号)));
    过滤.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    sock_fprog 程序{static_cast<unsigned short>(过滤.size()), 过滤.data()};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &程序) != 0) _exit(124);
}

// Unnamed temporary files refused (O_TMPFILE fails as on a file system without them), so that
// temporary files are named for as long as they are written.
inline void 拒绝无名临时文件() { 令系统调用失败(__NR_openat, EOPNOTSUPP, 2, __O_TMPFILE & ~O_DIRECTORY); }

// The start of every temporary file's name that the program gives.
inline const std::string 临时文件前缀 = ".qz源码树浏览器-临时-";

// The paths below the folder, links not followed, whose last name starts so; sorted.
inline std::vector<std::string> 临时名们(const std::string& 根) {
    std::vector<std::string> 名们;
    for (const auto& e : std::filesystem::recursive_directory_iterator(根))
        if (e.path().filename().string().starts_with(临时文件前缀))
            名们.push_back(std::filesystem::relative(e.path(), 根).string());
    std::sort(名们.begin(), 名们.end());
    return 名们;
}
