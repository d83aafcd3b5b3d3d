// Subprocesses through the library, against real programs: captured and passed-through
// outputs, exit statuses and signals, and the failure texts of the run-or-raise forms.
#include <gtest/gtest.h>

#include "标准库/数据结构/多态列.h"
#include "标准库/操作系统/子进程.h"
#include "测试断言.h"
#include "列测试支持.h"

namespace 子 = 标准库::操作系统::子进程;

namespace {

// Built after its texts with no call in between.
棠符值 参数(std::initializer_list<const char*> 项) {
    std::vector<棠符值> 值;
    for (const char* s : 项) 值.push_back(新文本(s));
    棠符值 列 = 空列;
    for (auto i = 值.rbegin(); i != 值.rend(); ++i) 列 = 列缀(*i, 列);
    return 列;
}
棠符值 壳(const char* 命令) { return 参数({"-c", 命令}); }

std::string 异常文本(棠符值 函数, std::initializer_list<棠符值> 参数) {
    调用结果 r = 调用(函数, 参数);
    return r.有异常 ? 文本(r.值) : "(no exception)";
}

}  // namespace

TEST(子进程模块, 获取输出) {
    棠符值 r = 求值(子::获取输出, {棠符_文本("sh"), 壳("echo 出; echo 错 >&2; read x || echo 空入")});
    EXPECT_TRUE(爻之(元组项(r, 0)));
    EXPECT_EQ(文本(元组项(r, 1)), "出\n空入\n");  // standard input is the null device
    EXPECT_EQ(文本(元组项(r, 2)), "错\n");
    r = 求值(子::获取输出, {棠符_文本("sh"), 壳("printf 'a\\0b'; exit 4")});
    EXPECT_FALSE(爻之(元组项(r, 0)));
    EXPECT_EQ(文本(元组项(r, 1)), std::string("a\0b", 3));
}

TEST(子进程模块, 状态与信号) {
    EXPECT_TRUE(爻之(求值(子::运行, {棠符_文本("true"), 空列})));
    EXPECT_FALSE(爻之(求值(子::运行, {棠符_文本("false"), 空列})));
    EXPECT_FALSE(爻之(求值(子::运行, {棠符_文本("sh"), 壳("kill -9 $$")})));
    EXPECT_FALSE(爻之(求值(子::运行, {棠符_文本("qz无此程序"), 空列})));
    EXPECT_EQ(整数之(求值(子::运行并传递输出, {棠符_文本("sh"), 壳("exit 3")})), 3);
    EXPECT_EQ(整数之(求值(子::运行并传递输出, {棠符_文本("sh"), 壳("kill -9 $$")})), 128 + 9);
    EXPECT_EQ(整数之(求值(子::运行并继承标准流, {棠符_文本("sh"), 壳("exit 5")})), 5);
}

// Outputs passed through reach the parent's streams; inherited input is the parent's.
TEST(子进程模块, 传递与继承标准流) {
    子进程结果 r = 在子进程中运行([] {
        调用(子::运行并传递输出, {棠符_文本("sh"), 壳("echo 出; echo 错 >&2; cat")});
    }, "不读");
    EXPECT_EQ(r.标准输出, "出\n");
    EXPECT_EQ(r.标准错误, "错\n");
    r = 在子进程中运行([] { 调用(子::运行并继承标准流, {棠符_文本("sh"), 壳("cat")}); }, "读入的");
    EXPECT_EQ(r.标准输出, "读入的");
}

TEST(子进程模块, 失败文字) {
    EXPECT_EQ(文本(求值(子::命令输出错误文字, {棠符_文本("前缀"), 棠符_文本("程序"), 棠符_文本("甲 乙"),
                                               棠符_文本("出"), 棠符_文本("错")})),
              "前缀程序 甲 乙\n标准输出：出\n错误输出：错");
    EXPECT_TRUE(爻之(求值(子::成功运行, {棠符_文本("true"), 空列})));
    EXPECT_EQ(异常文本(子::成功运行, {棠符_文本("sh"), 壳("exit 1")}), "命令执行失败：\nsh -c exit 1\n标准输出：\n错误输出：");
    // With no arguments the program is still followed by one space.
    EXPECT_EQ(异常文本(子::成功运行, {棠符_文本("false"), 空列}), "命令执行失败：\nfalse \n标准输出：\n错误输出：");
    EXPECT_EQ(异常文本(子::成功运行, {棠符_文本("sh"), 壳("echo o; echo e >&2; kill -9 $$")}),
              "命令执行失败：\nsh -c echo o; echo e >&2; kill -9 $$\n标准输出：o\n\n错误输出：e\n");
}

// The command line goes to standard error before the run, both outputs after it, also on
// success; the raised text's prefix has no colon and no line feed.
TEST(子进程模块, 成功运行并打印结果) {
    子进程结果 r = 在子进程中运行([] {
        EXPECT_TRUE(爻之(求值(子::成功运行并打印结果, {棠符_文本("sh"), 壳("echo hi")})));
    });
    EXPECT_EQ(r.退出码, 0);
    EXPECT_EQ(r.标准错误, "sh -c echo hi  \n标准输出：hi\n\n错误输出：\n");
    r = 在子进程中运行([] {
        std::string 文 = 异常文本(子::成功运行并打印结果, {棠符_文本("sh"), 壳("echo e >&2; exit 2")});
        std::fputs(文.c_str(), stdout);
    });
    EXPECT_EQ(r.标准错误, "sh -c echo e >&2; exit 2  \n标准输出：\n错误输出：e\n\n");
    EXPECT_EQ(r.标准输出, "命令执行失败sh -c echo e >&2; exit 2\n标准输出：\n错误输出：e\n");
}

// A program that cannot be started stops the run; the capturing forms cannot raise for it.
TEST(子进程模块, 无法启动时停止) {
    const std::string 停止 = "派生子进程失败： /无此/程序: No such file or directory\n派生子进程失败\n";
    期望致命停止([] { 调用(子::获取输出, {棠符_文本("/无此/程序"), 空列}); }, 停止);
    期望致命停止([] { 调用(子::成功运行, {棠符_文本("/无此/程序"), 空列}); }, 停止);
}

// Output larger than the whole small heap is gathered first, then built in room.
TEST(子进程模块, 大输出先预留空间) {
    重启运行时(设置_兆(1, 64));
    棠符值 r = 求值(子::获取输出, {棠符_文本("head"), 参数({"-c", "3145728", "/dev/zero"})});
    EXPECT_EQ(文本长度(元组项(r, 1)), 3u << 20);
    重启运行时();
}

namespace 标准库::操作系统::子进程 {
TEST(子进程模块, 启动时按声明顺序登记) { 棠符_检查登记顺序("标准库/操作系统/子进程", 标准库_操作系统_子进程_各定义); }
}  // namespace 标准库::操作系统::子进程
