// The debug lines: gates read at every call, the stamp before the message, identifiers as
// whole texts. Lines are checked in child processes, where the settings can change freely.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <ctime>

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/语法树测试工具.h"
#include "编译器核心/编译数据/编译配置/全局配置.h"
#include "编译器核心/编译数据/编译配置/编译期输出.h"
#include "测试支持.h"
#include "列测试支持.h"

namespace 配置 = 编译器核心::编译数据::编译配置::全局配置;
namespace 输出 = 编译器核心::编译数据::编译配置::编译期输出;
using namespace 语法树测试;

namespace {

// A message function that shows it ran, with a line of its own, before it returns its text.
棠符_叶(报到消息, 1) {
    std::fputs("消息函数运行\n", stderr);
    棠符_返回(棠符_文本("消息"));
}
棠符_叶(空消息, 1) { 棠符_返回(棠符_文本("")); }

// Returns the local time it started at, "%Y-%m-%d %H:%M:%S", after the next second begins.
棠符_叶(等到下一秒, 1) {
    std::fputs("消息函数运行\n", stderr);
    std::time_t 起 = std::time(nullptr);
    while (std::time(nullptr) == 起) usleep(10000);
    char 缓冲[32];
    std::tm 时刻;
    localtime_r(&起, &时刻);
    std::strftime(缓冲, sizeof 缓冲, "%Y-%m-%d %H:%M:%S", &时刻);
    棠符_返回(新文本(缓冲));
}
棠符_叶(不该运行, 1) { 棠符_抛出(棠符_文本("不该运行")); }
棠符_叶(返回七, 1) { 棠符_返回(整数值(7)); }

void 印(棠符值& 输出函数) { 求值(输出函数, {新闭包(报到消息_首段)}); }
void 按标识符印(const char* 标识符) { 求值(输出::编译调试打印行, {文(标识符), 新闭包(报到消息_首段)}); }

// The child's standard error: the message function's own line, then the stamped line.
void 期望一行消息(const 子进程结果& r) {
    EXPECT_EQ(r.退出码, 0);
    std::vector<std::string> 行们 = 各行(r.标准错误);
    ASSERT_EQ(行们.size(), 2u) << r.标准错误;
    EXPECT_EQ(行们[0], "消息函数运行");
    EXPECT_TRUE(像时间戳行(行们[1], "消息")) << 行们[1];
}

}  // namespace

TEST(编译期输出, 默认设置下只有非常粗略的一级打印) {
    EXPECT_EQ(文本(输出::时间格式), "[%Y-%m-%d %H:%M:%S] ");
    子进程结果 r = 在子进程中运行([] {
        印(输出::详细调试打印行);
        印(输出::非常详细调试打印行);
        印(输出::粗略调试打印行);
        按标识符印("log_print_tree");
        按标识符印("binder_is_named");
        std::fputs("之后\n", stderr);
        印(输出::非常粗略调试打印行);
    });
    EXPECT_EQ(r.退出码, 0);
    std::vector<std::string> 行们 = 各行(r.标准错误);
    ASSERT_EQ(行们.size(), 3u) << r.标准错误;
    EXPECT_EQ(行们[0], "之后");
    EXPECT_EQ(行们[1], "消息函数运行");
    EXPECT_TRUE(像时间戳行(行们[2], "消息")) << 行们[2];
}

TEST(编译期输出, 设置在下次调用时生效) {
    struct 例 {
        棠符值* 设置;
        棠符值* 输出函数;
    } 表[] = {
        {&配置::打印详细调试信息, &输出::详细调试打印行},
        {&配置::打印非常详细调试信息, &输出::非常详细调试打印行},
        {&配置::打印粗略调试信息, &输出::粗略调试打印行},
    };
    for (const 例& e : 表) {
        子进程结果 r = 在子进程中运行([&] {
            {
                设置守卫 开(*e.设置, 爻值(true));
                印(*e.输出函数);
            }
            印(*e.输出函数);
        });
        期望一行消息(r);
    }
    子进程结果 关 = 在子进程中运行([] {
        设置守卫 关(配置::打印非常粗略调试信息, 零描述爻值(false));
        印(输出::非常粗略调试打印行);
    });
    EXPECT_EQ(关.标准错误, "");
}

// An identifier matches an element with the same bytes, whole text against whole text.
TEST(编译期输出, 标识符整串匹配) {
    struct 例 {
        std::function<棠符值()> 列表;
        bool 打印;
    } 表[] = {
        {[] { return 列({文("log_print_tree")}); }, true},
        {[] { return 列({整数值(1), 文("其他"), 文("log_print_tree")}); }, true},
        {[] { return 列({文("log_print_tree ")}); }, false},
        {[] { return 列({文("log_print")}); }, false},
        {[] { return 列({文(std::string("log_print_tree\0", 15))}); }, false},
    };
    for (const 例& e : 表) {
        子进程结果 r = 在子进程中运行([&] {
            设置守卫 标识(配置::编译调试打印标识符, e.列表());
            按标识符印("log_print_tree");
        });
        if (e.打印) 期望一行消息(r);
        else EXPECT_EQ(r.标准错误, "");
    }
}

TEST(编译期输出, 空消息只有时间戳) {
    子进程结果 r = 在子进程中运行([] {
        设置守卫 开(配置::打印详细调试信息, 爻值(true));
        求值(输出::详细调试打印行, {新闭包(空消息_首段)});
    });
    EXPECT_EQ(r.标准错误.size(), 23u);
    EXPECT_TRUE(像时间戳行(r.标准错误.substr(0, 22), "")) << r.标准错误;
}

// The message function notes the second it starts in and returns only once the clock has
// moved on: a stamp taken before it ran shows that second, one taken after would not. Its own
// line comes before the stamped one.
TEST(编译期输出, 时间戳先于消息函数) {
    子进程结果 r = 在子进程中运行([] {
        设置守卫 开(配置::打印详细调试信息, 爻值(true));
        求值(输出::详细调试打印行, {新闭包(等到下一秒_首段)});
    });
    std::vector<std::string> 行们 = 各行(r.标准错误);
    ASSERT_EQ(行们.size(), 2u) << r.标准错误;
    EXPECT_EQ(行们[0], "消息函数运行");
    ASSERT_EQ(行们[1].size(), 22u + 19u);
    EXPECT_EQ(行们[1].substr(1, 19), 行们[1].substr(22)) << 行们[1];
}

TEST(编译期输出, 条件检查) {
    棠符值 未列出 = 求值(输出::编译调试条件检查, {文("binder_is_named"), 新闭包(不该运行_首段)});
    EXPECT_EQ(未列出.载荷, 0u);
    EXPECT_EQ(未列出.描述, 0u);
    设置守卫 列出(配置::编译调试条件检查标识符, 列({文("binder_is_named")}));
    EXPECT_EQ(整数之(求值(输出::编译调试条件检查, {文("binder_is_named"), 新闭包(返回七_首段)})), 7);
    调用结果 r = 调用(输出::编译调试条件检查, {文("binder_is_named"), 新闭包(不该运行_首段)});
    ASSERT_TRUE(r.有异常);
    EXPECT_EQ(文本(r.值), "不该运行");
    // The print list is another list.
    EXPECT_EQ(求值(输出::编译调试打印行, {文("binder_is_named"), 新闭包(不该运行_首段)}).描述, 0u);
}

TEST(编译期输出, 不成列的标识符设置) {
    设置守卫 坏(配置::编译调试打印标识符, 列缀(文("甲"), 整数值(1)));
    调用结果 r = 调用(输出::编译调试打印行, {文("log_print_tree"), 新闭包(不该运行_首段)});
    ASSERT_TRUE(r.有异常);
    EXPECT_EQ(文本(r.值), "模式匹配错误，缺少分支：编译调试打印标识符");
    EXPECT_FALSE(输出::编译调试打印已关闭(文("log_print_tree")));
}

TEST(编译期输出, 启动时按声明顺序登记) {
    using namespace 编译器核心::编译数据::编译配置::编译期输出;
    棠符_检查登记顺序("编译器核心/编译数据/编译配置/编译期输出",
                      编译器核心_编译数据_编译配置_编译期输出_各定义);
}
