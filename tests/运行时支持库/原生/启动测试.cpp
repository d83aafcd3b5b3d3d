// Process start: the profiling switches, the start-up settings and their notices, the exit.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include "测试支持.h"

namespace {

std::vector<std::string> 去开关后(std::vector<std::string> 参数) {
    std::vector<char*> 值;
    for (auto& a : 参数) 值.push_back(a.data());
    int 旧数量 = 全局参数数量;
    char** 旧值 = 全局参数值;
    去除性能分析开关(int(值.size()), 值.data());
    std::vector<std::string> 结果(全局参数值, 全局参数值 + 全局参数数量);
    全局参数数量 = 旧数量;
    全局参数值 = 旧值;
    return 结果;
}

const std::string 开关 = "@棠符:启用性能分析=1";

}  // namespace

TEST(启动, 去除性能分析开关) {
    using 列 = std::vector<std::string>;
    EXPECT_EQ(去开关后({"程序", 开关, "构建"}), (列{"程序", "构建"}));
    // One switch anywhere drops the first argument after the name, whatever it is.
    EXPECT_EQ(去开关后({"程序", "构建", 开关}), (列{"程序", 开关}));
    EXPECT_EQ(去开关后({"程序", 开关 + "附加", 开关, "甲"}), (列{"程序", "甲"}));
    EXPECT_EQ(去开关后({"程序", "@棠符:启用性能分析=0", "甲"}), (列{"程序", "@棠符:启用性能分析=0", "甲"}));
    EXPECT_EQ(去开关后({"程序"}), (列{"程序"}));
}

TEST(启动, 设置与通知) {
    struct 例 {
        std::map<std::string, std::string> 环境;
        std::string 标准错误;
    } 例子[] = {
        {{}, ""},
        {{{"QZ_GC_INITIAL_HEAP_SIZE_MB", "16"}}, ""},
        {{{"QZ_GC_INITIAL_HEAP_SIZE_MB", "256"}}, "棠符初始堆已设为 256.00 MB\n"},
        {{{"QZ_GC_INITIAL_HEAP_SIZE_MB", "512"}}, "棠符初始堆已设为 512.00 MB\n"},
        {{{"QZ_GC_INITIAL_HEAP_SIZE_MB", " +64xyz"}}, "棠符初始堆已设为 64.00 MB\n"},
        {{{"QZ_GC_MAX_HEAP_SIZE_MB", "1024"}}, "棠符最大堆已设为 1024.00 MB\n"},
        // An initial heap larger than the maximum is cut to the maximum.
        {{{"QZ_GC_INITIAL_HEAP_SIZE_MB", "512"}, {"QZ_GC_MAX_HEAP_SIZE_MB", "64"}},
         "棠符初始堆已设为 512.00 MB\n棠符最大堆已设为 64.00 MB\n"},
        {{{"QZ_GC_INITIAL_STACK_SIZE_MB", "1"}}, "棠符初始栈已设为 16 MB\n"},
        {{{"QZ_GC_INITIAL_STACK_SIZE_MB", "32"}}, ""},
        {{{"QZ_GC_INITIAL_STACK_SIZE_MB", "100"}, {"QZ_GC_INITIAL_HEAP_SIZE_MB", "1"}},
         "棠符初始堆已设为 1.00 MB\n棠符初始栈已设为 1600 MB\n"},
    };
    // An argument the driver refuses keeps the run from touching the current folder: the
    // notices come first, then the usage text.
    const std::string 用法 = "未捕捉的棠符异常：\n尝试打印异常值（打印过程也可能失败）：\n"
                             "用法：qz源码树浏览器 构建 【输出目录】；构建源码 源码目录 输出目录\n";
    for (const auto& e : 例子) {
        子进程结果 r = 运行程序({"用法"}, e.环境);
        EXPECT_EQ(r.退出码, 1) << r.标准错误;
        EXPECT_EQ(r.标准错误, e.标准错误 + 用法);
        EXPECT_EQ(r.标准输出, "");
    }
}

// Without a setting the maximum heap leaves room for the two spaces of a collection in the
// memory the process may use; an address-space limit counts without the stack.
TEST(启动, 默认最大堆随可用内存) {
    const uint64_t 栈 = uint64_t(1) << 20, 无限时 = 默认最大堆(栈);
    EXPECT_LE(无限时, 默认最大堆大小);
    子进程结果 r = 在子进程中运行([&] {
        const uint64_t 限 = uint64_t(2) << 30;
        rlimit l = {限, 限};
        if (setrlimit(RLIMIT_AS, &l) != 0) _exit(3);
        const uint64_t 期望 = std::min(无限时, (限 - 栈 * 16 - (uint64_t(64) << 20)) / 8 * 3 / 16);
        _exit(默认最大堆(栈) == 期望 ? 0 : 4);
    });
    EXPECT_EQ(r.退出码, 0);
}

// A size that gives no usable heap or stack is refused before anything is allocated.
TEST(启动, 拒绝无用的大小) {
    struct 例 {
        std::string 名, 值, 上限;
    } 例子[] = {
        {"QZ_GC_INITIAL_HEAP_SIZE_MB", "0", "2147483647"},
        {"QZ_GC_INITIAL_HEAP_SIZE_MB", "abc", "2147483647"},
        {"QZ_GC_MAX_HEAP_SIZE_MB", "-5", "2147483647"},
        {"QZ_GC_MAX_HEAP_SIZE_MB", "99999999999999999999", "2147483647"},
        {"QZ_GC_INITIAL_STACK_SIZE_MB", "2048", "2047"},
        {"QZ_GC_INITIAL_STACK_SIZE_MB", "0", "2047"},
        {"QZ_WORKERS", "0", "4096"},
        {"QZ_WORKERS", "4097", "4096"},
        // A count is digits alone: what the collector's sizes let pass is refused here.
        {"QZ_WORKERS", "4x", "4096"},
        {"QZ_WORKERS", "1e3", "4096"},
        {"QZ_WORKERS", " 4", "4096"},
        {"QZ_WORKERS", "4 ", "4096"},
        {"QZ_WORKERS", "+3", "4096"},
        {"QZ_WORKERS", "-1", "4096"},
        {"QZ_WORKERS", "", "4096"},
        {"QZ_WORKERS", "99999999999999999999", "4096"},
    };
    for (const auto& e : 例子) {
        子进程结果 r = 运行程序({}, {{e.名, e.值}});
        EXPECT_EQ(r.退出码, 1);
        EXPECT_EQ(r.标准错误, "启动设置 " + e.名 + " 的值“" + e.值 + "”无效：应为 1 至 " + e.上限 + " 之间的整数\n");
    }
}
