// Assertions and fixtures shared by the tests: fatal stops checked in a child process, and a
// temporary folder for each test.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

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
