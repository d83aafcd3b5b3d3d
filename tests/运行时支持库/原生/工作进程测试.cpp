// Worker processes: the default count against the memory the process may use, and messages
// read with their bounds checked.
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

#include "测试支持.h"
#include "运行时支持库/原生/工作进程.h"

namespace {

uint64_t 处理器数() {
    cpu_set_t 集;
    return sched_getaffinity(0, sizeof 集, &集) == 0 ? uint64_t(CPU_COUNT(&集)) : 1;
}

}  // namespace

// Without a setting, no more workers than the memory holds at a worker's budget, and never
// fewer than one; a setting is obeyed whatever the memory.
TEST(工作进程, 默认个数随可用内存) {
    const uint64_t 栈字节 = uint64_t(棠符栈结束 - 棠符栈开始) * sizeof(棠符值);
    struct 例 {
        double 份数;  // of a worker's budget the address-space limit leaves
        uint64_t 设置, 个数;
    } 例子[] = {
        {3.5, 0, std::min<uint64_t>(3, 处理器数())},
        {0.5, 0, 1},
        {0.5, 7, 7},
    };
    for (const auto& e : 例子) {
        子进程结果 r = 在子进程中运行([&] {
            const uint64_t 限 = 栈字节 + (uint64_t(64) << 20) + uint64_t(e.份数 * double(每工作进程内存()));
            rlimit l = {限, 限};
            if (setrlimit(RLIMIT_AS, &l) != 0) _exit(3);
            工作进程设置 = e.设置;
            _exit(工作进程数() == e.个数 ? 0 : 4);
        });
        EXPECT_EQ(r.退出码, 0) << e.份数 << " " << e.设置;
    }
}

// A message cut anywhere, or with a text length past its end, reads as short: 0 and empty
// fields, never a byte outside it (the sanitizer build checks that).
TEST(工作进程, 消息读不出界) {
    消息写 写;
    写.数(7), 写.文("甲乙"), 写.数(9);
    int 管[2];
    ASSERT_EQ(pipe(管), 0);
    ASSERT_TRUE(写.发送(管[1]));
    close(管[1]);
    std::string 全;
    ASSERT_TRUE(读取任务(管[0], 全));
    close(管[0]);
    {
        消息读 读{全};
        EXPECT_EQ(读.数(), 7u);
        EXPECT_EQ(读.文(), "甲乙");
        EXPECT_EQ(读.数(), 9u);
        EXPECT_TRUE(读.完整());
    }
    for (size_t n = 0; n < 全.size(); n++) {
        const std::string 短 = 全.substr(0, n);  // a block of its own, so that a read past it shows
        消息读 读{短};
        读.数(), 读.文(), 读.数();
        EXPECT_FALSE(读.完整()) << n;
        EXPECT_TRUE(读.损坏) << n;
    }
    // A text whose length runs past the message.
    std::string 长 = 全;
    长[8] = char(0xff);
    消息读 读{长};
    读.数();
    EXPECT_EQ(读.文(), "");
    EXPECT_EQ(读.数(), 0u);
    EXPECT_TRUE(读.损坏);
    // Bytes after the last field are no message of this shape either.
    const std::string 多出 = 全 + "x";
    消息读 多{多出};
    多.数(), 多.文(), 多.数();
    EXPECT_FALSE(多.完整());
    EXPECT_FALSE(多.损坏);
}

// A result whose length no message can have is reported as damaged, and no block of that
// length is asked for.
TEST(工作进程, 长度不可能的结果) {
    int 管[2];
    ASSERT_EQ(pipe(管), 0);
    const char 头[长度字节] = {0, 0, 0, 0, 0, 0, 0, 0x40};
    ASSERT_EQ(write(管[1], 头, sizeof 头), ssize_t(sizeof 头));
    工作进程 进程;
    进程.结果端 = 管[0];
    EXPECT_EQ(读取可得结果(进程), 读取结果::已损坏);
    close(管[0]);
    close(管[1]);
}
