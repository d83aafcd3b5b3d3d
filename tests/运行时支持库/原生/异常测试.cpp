// The continuation table, the global handler, the fatal stops and pattern-match failures.
#include <gtest/gtest.h>

#include "测试断言.h"

// Numbers start at 1 after a restart. The table still has 16 entries once 15 is given out; handing
// out 16 doubles it to 32.
TEST(续延表, 编号与容量) {
    重启运行时();
    for (int64_t n = 1; n <= 15; n++) EXPECT_EQ(整数之(棠符_获取下个续延异常编号()), n);
    EXPECT_EQ(续延异常表大小, 16u);
    EXPECT_EQ(整数之(棠符_获取下个续延异常编号()), 16);
    EXPECT_EQ(续延异常表大小, 32u);
}

TEST(续延表, 记录与结束) {
    重启运行时();
    // After the restart these are numbers 1 and 2, which the messages below name.
    棠符值 甲 = 棠符_获取下个续延异常编号(), 乙 = 棠符_获取下个续延异常编号();
    棠符_设置续延异常处理器(甲, 帧值(棠符栈开始 + 10));
    棠符_设置续延异常处理器(乙, 帧值(棠符栈开始 + 20));
    EXPECT_EQ(帧之(棠符_获取续延异常处理器(乙)), 棠符栈开始 + 20);
    // Ending the outer entry ends the one nested in it.
    结束续延(甲);
    // An ended number and one never given out stop with different messages. The number is printed
    // unsigned, so -1 appears as 2^64 - 1.
    struct 例 {
        std::function<void()> 做;
        std::string 标准错误;
    } 例子[] = {
        {[&] { 棠符_获取续延异常处理器(乙); }, "续延 2 的帧已经返回，不能再恢复\n"},
        {[&] { 棠符_获取续延异常处理器(甲); }, "续延 1 的帧已经返回，不能再恢复\n"},
        {[] { 棠符_获取续延异常处理器(整数值(3)); }, "续延编号 3 从未分配\n"},
        {[] { 棠符_获取续延异常处理器(整数值(0)); }, "续延编号 0 从未分配\n"},
        {[] { 棠符_设置续延异常处理器(整数值(-1), 帧值(棠符栈开始)); }, "续延编号 18446744073709551615 从未分配\n"},
    };
    for (const auto& e : 例子) 期望致命停止(e.做, e.标准错误);
}

TEST(全局异常处理器, 打印并以一退出) {
    const std::string 头 = "未捕捉的棠符异常：\n尝试打印异常值（打印过程也可能失败）：\n";
    // A text is printed as it is, up to its first zero byte: the 7 bytes of "前\0后" show only "前".
    // Any other value goes through the general printer, hence "整数：5".
    struct 例 {
        std::function<棠符值()> 值;
        std::string 正文;
    } 例子[] = {
        {[] { return 棠符_文本(""); }, ""},
        {[] { return 新文本("出错了：甲"); }, "出错了：甲"},
        {[] { return 新文本(std::string("前\0后", 7)); }, "前"},
        {[] { return 整数值(5); }, "整数：5"},
    };
    for (const auto& e : 例子) {
        子进程结果 r = 在子进程中运行([&] {
            棠符值* 帧 = 棠符栈开始 + 100;
            // The handler takes the exception value from the argument slot of the frame it is
            // given.
            帧[参数槽] = e.值();
            全局异常处理器(帧);
        });
        EXPECT_EQ(r.退出码, 1);
        EXPECT_EQ(r.标准错误, 头 + e.正文 + "\n");
    }
}

TEST(致命停止, 一行消息) {
    期望致命停止(
        [] {
            std::fputs("路径：/某处\n", stderr);
            报错并中止("无法读取文件");
        },
        "路径：/某处\n无法读取文件\n");
}

namespace {

// A case split over the integers 1 and 2 that meets anything else.
棠符_叶(只认一二, 1) {
    int64_t n = 整数之(棠符_参数(0));
    if (n == 1 || n == 2) 棠符_返回(棠符_参数(0));
    return 棠符_模式匹配失败(帧, 棠符_参数(0), "「甲」");
}

// Set before each call, because the leaf below receives only runtime values and reads this text
// when it runs.
std::string 长匹配式;
棠符_叶(长式, 1) { return 棠符_模式匹配失败(帧, 棠符_参数(0), 长匹配式.c_str()); }

}  // namespace

TEST(模式匹配失败, 打印值并抛出) {
    子进程结果 r = 在子进程中运行([] {
        // The unmatched value is printed to standard error, while the exception raised carries
        // only the text of the case expression.
        调用结果 c = 调用(新闭包(只认一二_首段), {整数值(3)});
        std::fprintf(stdout, "%d %s", c.有异常, 文本(c.值).c_str());
    });
    EXPECT_EQ(r.标准错误, "[棠符通用值打印] 模式匹配失败式: 整数：3\n");
    EXPECT_EQ(r.标准输出, "1 模式匹配错误，缺少分支：「甲」");
    EXPECT_EQ(整数之(求值(新闭包(只认一二_首段), {整数值(2)})), 2);
}

// The printed case expression is cut after its first 1000 characters.
TEST(模式匹配失败, 截断千字) {
    // Each of these characters takes 3 bytes in UTF-8, so the cut must count characters: 1000 of
    // them are 3000 bytes. The second call, with exactly 1000, shows that nothing is lost at the
    // limit.
    std::string 千字;
    for (int i = 0; i < 1000; i++) 千字 += "式";
    长匹配式 = 千字 + "多余";
    调用结果 c = 调用(新闭包(长式_首段), {空值});
    EXPECT_EQ(文本(c.值), "模式匹配错误，缺少分支：" + 千字);
    长匹配式 = 千字;
    c = 调用(新闭包(长式_首段), {空值});
    EXPECT_EQ(文本(c.值), "模式匹配错误，缺少分支：" + 千字);
}
