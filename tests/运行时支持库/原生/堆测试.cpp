// The heap, the copying collector, growth, roots, room and their stops.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <regex>

#include "测试支持.h"

namespace {

棠符值 根[4];

// Heap sizes here are exact slot counts; the stress mode would move the threshold.
class 堆测试 : public testing::Test {
  protected:
    void 重启(uint64_t 堆槽, uint64_t 最大槽 = 默认最大堆大小) {
        启动设置 s;
        s.初始堆大小 = 堆槽;
        s.最大堆大小 = 最大槽;
        s.栈大小 = 1 << 20;
        重启运行时(s, 0);
        for (棠符值& r : 根) 登记定义(r, 空值);
    }
    void SetUp() override {
        压力 = 棠符_回收压力模式;
        棠符_回收压力模式 = false;
    }
    void TearDown() override {
        棠符_回收压力模式 = 压力;
        重启运行时();
    }
    static void 回收() { 棠符_函数调用前垃圾回收(棠符栈开始, 0); }
    static uint64_t 存活() { return uint64_t(棠符_当前分配指针 - 当前堆); }
    static uint64_t 大小() { return uint64_t(当前堆结束 - 当前堆); }
    // A tuple of n slots holding 0 .. n-1.
    static 棠符值 数元组(uint64_t n) {
        棠符值* p = 分配槽位(n);
        for (uint64_t i = 0; i < n; i++) p[i] = 整数值(int64_t(i));
        return 元组值(p, n);
    }
    bool 压力 = false;
};

}  // namespace

TEST_F(堆测试, 阈值取整) {
    for (auto [槽, 阈] : {std::pair<uint64_t, int64_t>{1000, 900}, {1001, 900}, {1010, 909}}) {
        重启(槽);
        EXPECT_EQ(棠符_当前堆垃圾回收阈值 - 当前堆, 阈) << 槽;
    }
}

TEST_F(堆测试, 初始堆不超过最大堆) {
    重启(5000, 3000);
    EXPECT_EQ(大小(), 3000u);
}

// The handler closure is the one live slot besides the test's own data.
TEST_F(堆测试, 百分之四十五增长规则) {
    重启(1000);
    根[0] = 数元组(449);
    回收();
    EXPECT_EQ(存活(), 450u);
    EXPECT_FALSE(应扩展堆);
    根[0] = 数元组(450);
    回收();
    EXPECT_EQ(存活(), 451u);
    EXPECT_TRUE(应扩展堆);
    回收();
    EXPECT_EQ(大小(), 2000u);
    EXPECT_FALSE(应扩展堆);

    重启(1000, 1500);
    根[0] = 数元组(450);
    回收();
    回收();
    EXPECT_EQ(大小(), 1500u);
}

TEST_F(堆测试, 共享对象只复制一次且内容不变) {
    重启(1000);
    根[0] = 数元组(10);
    根[1] = 新元组(根[0], 根[0], 新文本("共享"));
    根[2] = 根[0];
    回收();
    EXPECT_EQ(根[0].载荷, 根[2].载荷);
    EXPECT_EQ(元组项(根[1], 0).载荷, 根[0].载荷);
    EXPECT_EQ(存活(), 1u + 10 + 3 + 2);
    for (uint64_t i = 0; i < 10; i++) EXPECT_EQ(整数之(元组项(根[0], i)), int64_t(i));
    EXPECT_EQ(文本(元组项(根[1], 2)), "共享");
}

TEST_F(堆测试, 内部指针按自身大小复制) {
    重启(1000);
    棠符值 块 = 数元组(3);
    根[0] = 元组值(元组槽(块) + 1, 1);  // only the middle slot is referred to
    回收();
    EXPECT_EQ(存活(), 2u);
    EXPECT_EQ(整数之(元组项(根[0], 0)), 1);
}

TEST_F(堆测试, 构造值与栈槽) {
    重启(1000);
    棠符栈开始[0] = 构造值(3, 新文本("甲"), 整数值(4));
    棠符栈开始[1] = 无字段构造值(2);
    棠符_函数调用前垃圾回收(棠符栈开始, 2);
    EXPECT_EQ(棠符栈开始[0].描述, 描述符(种类::构造器, 3, 2));
    EXPECT_EQ(文本(字段(棠符栈开始[0], 0)), "甲");
    EXPECT_EQ(整数之(字段(棠符栈开始[0], 1)), 4);
    EXPECT_EQ(棠符栈开始[1].描述, 0x2000Du);
    // Slots above the scanned range are not roots.
    棠符栈开始[2] = 数元组(5);
    棠符_函数调用前垃圾回收(棠符栈开始, 2);
    EXPECT_EQ(存活(), 1u + 2 + 2);
}

TEST_F(堆测试, 预留空间按需扩展) {
    重启(1000);
    根[0] = 数元组(800);
    棠符_预留空间(棠符栈开始, 0, 50000);
    EXPECT_GE(uint64_t(当前堆结束 - 棠符_当前分配指针), 50000u);
    EXPECT_EQ(整数之(元组项(根[0], 799)), 799);
    // A tenth of the heap as it was stays free too, for code between collector checks.
    EXPECT_GE(uint64_t(当前堆结束 - 棠符_当前分配指针), 50000u + 100);
    uint64_t 次数 = 垃圾回收次数;
    棠符_预留空间(棠符栈开始, 0, 10);  // already there: no collection
    EXPECT_EQ(垃圾回收次数, 次数);
}

// Where the maximum heap leaves no space for the margin, the room alone is enough.
TEST_F(堆测试, 预留空间到最大堆为止) {
    重启(1000, 1000);
    根[0] = 数元组(100);
    棠符_预留空间(棠符栈开始, 0, 899);
    EXPECT_EQ(uint64_t(当前堆结束 - 棠符_当前分配指针), 899u);
    EXPECT_EQ(整数之(元组项(根[0], 99)), 99);
}

// Reads of 1 MiB into a 1 MiB heap, one result live at a time: the heap grows to what the
// live result and the room need, not by the dead results of the reads before.
TEST_F(堆测试, 反复预留不因死数据而增长) {
    重启(65536);
    const uint64_t 长度 = 1 << 20;
    for (int i = 0; i < 400; i++) {
        棠符_预留空间(棠符栈开始, 1, 文本块槽数(长度));
        棠符栈开始[0] = 预留堆字节串(长度);
    }
    EXPECT_LE(大小(), 6u * 65536) << "slots";
}

// Under stress a request that has its room collects all the same, so that a value held
// across it outside the frame is caught.
TEST_F(堆测试, 压力下每次预留都回收) {
    棠符_回收压力模式 = true;
    重启(1000);
    根[0] = 数元组(10);
    uint64_t 次数 = 垃圾回收次数;
    棠符_预留空间(棠符栈开始, 0, 10);
    EXPECT_EQ(垃圾回收次数, 次数 + 1);
    EXPECT_EQ(整数之(元组项(根[0], 9)), 9);
}

// A request that cannot fit under the maximum heap gets the heap-exhausted report without a
// maximum-size to-space first (which the address-space limit would refuse).
TEST_F(堆测试, 超出最大堆的预留不先分配最大新堆) {
    重启(1000);
    根[0] = 数元组(100);
    const std::string 用尽 = "主堆空间已经用尽；请降低垃圾回收阈值，使回收更早发生\n";
    for (uint64_t 槽数 : {默认最大堆大小 + 1, 默认最大堆大小 - 10}) {
        子进程结果 r = 在子进程中运行([&] {
#ifndef __SANITIZE_ADDRESS__
            rlimit 限 = {uint64_t(4) << 30, uint64_t(4) << 30};
            setrlimit(RLIMIT_AS, &限);
#endif
            棠符_预留空间(棠符栈开始, 0, 槽数);
        });
        EXPECT_EQ(r.退出码, 1) << 槽数;
        ASSERT_GE(r.标准错误.size(), 用尽.size()) << r.标准错误;
        EXPECT_EQ(r.标准错误.substr(r.标准错误.size() - 用尽.size()), 用尽) << r.标准错误;
        EXPECT_EQ(r.标准错误.find("无法分配新的主堆"), std::string::npos);
    }
}

// The space a collection leaves is the next to-space of its size: no fresh memory each time,
// and what the old heap held above the allocation pointer reads as null again.
TEST_F(堆测试, 旧空间作下一个新堆) {
    重启(1000);
    [[maybe_unused]] 棠符值* 起初 = 当前堆;
    for (int i = 0; i < 2; i++) {
        根[0] = 数元组(400);  // the last one stays, the first is dead
        回收();
    }
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_EQ(当前堆, 起初) << "sanitizer builds free the old space instead";
#endif
    for (棠符值* p = 棠符_当前分配指针; p < 当前堆结束; p++) ASSERT_TRUE(是(*p, 种类::空值)) << p - 当前堆;
    EXPECT_EQ(整数之(元组项(根[0], 399)), 399);
}

// A heap that grew for a big value goes back down, by halves, to its initial size once the
// value is dead; live data survives each step.
TEST_F(堆测试, 空置的堆收缩到初始大小) {
    重启(1000);
    根[0] = 数元组(600);
    回收();
    回收();
    EXPECT_EQ(大小(), 2000u);
    根[0] = 数元组(50);
    回收();
    EXPECT_EQ(大小(), 1000u);
    EXPECT_EQ(整数之(元组项(根[0], 49)), 49);
    // Growth and shrinking are far apart: 15 % live keeps the size.
    重启(1000);
    根[0] = 数元组(600);
    回收();
    回收();
    根[0] = 数元组(300);
    回收();
    EXPECT_EQ(大小(), 2000u);
}

// At the maximum heap a collection that leaves almost nothing free would be followed by
// another at the next call, for ever: five in a row stop the run as an exhausted heap.
TEST_F(堆测试, 徒劳的回收停止运行) {
    const std::string 用尽 = "主堆空间已经用尽；请降低垃圾回收阈值，使回收更早发生\n";
    for (auto [活, 次, 停] : {std::tuple<uint64_t, int, bool>{880, 5, true}, {880, 4, false}, {700, 50, false}}) {
        重启(1000, 1000);
        子进程结果 r = 在子进程中运行([&] {
            根[0] = 数元组(活);
            for (int i = 0; i < 次; i++) 回收();
        });
        EXPECT_EQ(r.退出码, 停 ? 1 : 0) << 活 << " " << 次;
        EXPECT_EQ(r.标准错误.ends_with(用尽), 停) << r.标准错误;
    }
}

TEST_F(堆测试, 调试跟踪一行) {
    重启(1000);
    子进程结果 r = 在子进程中运行([] {
        垃圾回收调试标记 = true;
        回收();
    });
    std::regex 行("第 1 次垃圾回收，当前堆偏移 1。垃圾回收完成：1 个存活槽位，原共 1 个槽位（每槽十六字节）。"
                 "新堆 0x[0-9a-f]+ 至 0x[0-9a-f]+，大小 1000；旧堆 0x[0-9a-f]+ 至 0x[0-9a-f]+，大小 1000。\n");
    EXPECT_TRUE(std::regex_match(r.标准错误, 行)) << r.标准错误;
}

TEST_F(堆测试, 调试标记只认一) {
    for (auto [值, 开] : {std::pair<const char*, bool>{"1", true}, {"11", false}, {"0", false}, {nullptr, false}}) {
        子进程结果 r = 在子进程中运行([&] {
            if (值) setenv("QZ_GC_DEBUG_FLAG", 值, 1);
            else unsetenv("QZ_GC_DEBUG_FLAG");
            std::exit(读取启动设置().调试 ? 3 : 4);
        });
        EXPECT_EQ(r.退出码, 开 ? 3 : 4) << (值 ? 值 : "unset");
    }
}

TEST_F(堆测试, 致命停止) {
    const std::string 用尽 = "主堆空间已经用尽；请降低垃圾回收阈值，使回收更早发生\n";
    std::regex 报告("\\[运行时栈\\] 堆空间已经用尽，且当前尚不能执行垃圾回收。\n"
                    "堆开始 0x[0-9a-f]+，堆结束 0x[0-9a-f]+，垃圾回收阈值 0x[0-9a-f]+，分配指针 0x[0-9a-f]+\n"
                    "堆大小 1000，堆偏移 1，回收点大小 900\n");
    struct 例 {
        const char* 名;
        std::function<void()> 做;
        std::string 末行;
        bool 有报告;
    } 例子[] = {
        {"分配超出堆", [] { 分配槽位(1000); }, 用尽, true},
        {"预留超出最大堆", [] { 棠符_预留空间(棠符栈开始, 0, 5000); }, 用尽, true},
        {"栈到八成", [] { 棠符_函数调用前垃圾回收(棠符栈开始 + (1 << 20) * 8 / 10, 0); },
         "棠符栈已溢出，请增大栈空间后重试\n", false},
        {"根表已满",
         [] {
             while (垃圾回收根数量 < 垃圾回收根上限) 棠符_登记垃圾回收根(&根[0]);  // the 65536th succeeds
             棠符_登记垃圾回收根(&根[0]);
         },
         "垃圾回收根数量超过上限\n", false},
        // A header that claims more slots than the to-space has.
        {"对象头不正确",
         [] {
             根[0] = 元组值(当前堆 + 1, 4000);
             回收();
         },
         "垃圾回收期间新堆空间不足：新堆大小 1000，堆偏移 1，请求后偏移 4001，请求大小 4000\n"
         "垃圾回收器未为新堆预留足够空间，或对象头标记不正确\n",
         false},
    };
    重启(1000, 1000);
    for (const auto& e : 例子) {
        子进程结果 r = 在子进程中运行(e.做);
        EXPECT_EQ(r.退出码, 1) << e.名;
        ASSERT_GE(r.标准错误.size(), e.末行.size()) << e.名;
        std::string 尾 = r.标准错误.substr(r.标准错误.size() - e.末行.size());
        EXPECT_EQ(尾, e.末行) << e.名;
        std::string 前 = r.标准错误.substr(0, r.标准错误.size() - e.末行.size());
        if (e.有报告) EXPECT_TRUE(std::regex_match(前, 报告)) << 前;
        else EXPECT_EQ(前, "") << e.名;
    }
}
