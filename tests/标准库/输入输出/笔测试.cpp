#include "标准库/输入输出/笔.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "测试支持.h"
#include "列测试支持.h"
#include "终端测试支持.h"

namespace 笔 = 标准库::输入输出::笔;
using 终端测试::设置之;
using 终端测试::设置相同;

namespace {

void 输出(const std::string& s) { std::fwrite(s.data(), 1, s.size(), stdout); }

std::string 读一行() {
    棠符值 r = 求值(笔::尝试读取标准输入行, {空值});
    return (爻之(元组项(r, 0)) ? "阳[" : "阴[") + 文本(元组项(r, 1)) + "]";
}

}  // namespace

TEST(控制台笔, 写出) {
    子进程结果 r = 在子进程中运行([] {
        求值(笔::打印, {棠符_文本("甲")});
        求值(笔::打印行, {棠符_文本("乙")});
        求值(笔::写, {棠符_文本("乙")});
        求值(笔::标准错误打印行, {棠符_文本("丙")});
        棠符值 结果 = 求值(笔::调试打印, {棠符_文本("标签"), 整数值(42)});
        if (!是(结果, 种类::空值)) 输出("?");
    });
    EXPECT_EQ(r.标准输出, "甲乙\n乙\n");
    EXPECT_EQ(r.标准错误, "丙\n[棠符通用值打印] 标签: 整数：42\n");
}

TEST(控制台笔, 输入读尽后一直是阴) {
    子进程结果 r = 在子进程中运行(
        [] {
            std::string 记下;
            for (int i = 0; i < 4; i++) 记下 += 读一行();
            输出(记下);
        },
        "甲\r\n乙");
    EXPECT_EQ(r.标准输出, "阳[甲]阳[乙]阴[]阴[]");
}

// A line larger than the whole heap: the pen makes room before the line is built, and the
// heap is not left so full that the caller's next allocation stops the run.
TEST(控制台笔, 为长行预留空间) {
    子进程结果 r = 在子进程中运行(
        [] {
            重启运行时(设置_兆(2));
            棠符值 行 = 元组项(求值(笔::尝试读取标准输入行, {空值}), 1);
            输出(文本长度(行) == 2 * 1048576 + 1000 ? "一致" : "长度不对");
            输出(读一行());
        },
        std::string(2 * 1048576 + 1000, 'x') + "\n末行");
    EXPECT_EQ(r.退出码, 0) << r.标准错误;
    EXPECT_EQ(r.标准输出, "一致阳[末行]");
}

namespace {

std::string 爻文(棠符值 v) { return !是(v, 种类::爻) ? "?" : 爻之(v) ? "阳" : "阴"; }

// Both streams' answers, standard input's first.
std::string 两流是终端() { return 爻文(求值(笔::标准输入是终端, {空值})) + 爻文(求值(笔::标准输出是终端, {空值})); }

std::string 按键() {
    棠符值 r = 求值(笔::读取终端按键, {空值});
    return 爻文(元组项(r, 0)) + "[" + 文本(元组项(r, 1)) + "]";
}

// The descriptors a child's steps work on: a pseudo-terminal, a pipe, and the captured output
// that the steps report on once the standard streams are replaced.
struct 终端夹具 {
    int 主 = -1, 从 = -1, 管[2] = {-1, -1}, 报 = -1;
    termios 原{};
};

}  // namespace

// The terminal definitions in a child whose standard streams go to a pseudo-terminal or a
// pipe. Keys are typed on the terminal's master side once raw mode is on (entering it drops
// pending input); closing the master ends the input.
TEST(控制台笔, 终端) {
    终端夹具 夹;
    // Standard input and output onto the two descriptors; then what the two tests say.
    auto 接 = [&](int 入, int 出) {
        dup2(入, 0);
        dup2(出, 1);
        return 两流是终端();
    };
    struct 步 {
        const char* 说明;
        std::function<std::string()> 做;
        const char* 期望;
    };
    const 步 步们[] = {
        {"both streams on a pipe", [&] { return 接(夹.管[0], 夹.管[1]); }, "阴阴"},
        {"raw mode off a terminal", [&] { return 爻文(求值(笔::进入终端原始输入模式, {空值})); }, "阴"},
        {"leaving raw mode that is off", [&] { return 是(求值(笔::退出终端原始输入模式, {空值}), 种类::空值) ? "空" : "?"; },
         "空"},
        {"input on the terminal", [&] { return 接(夹.从, 夹.管[1]); }, "阳阴"},
        {"output on the terminal", [&] { return 接(夹.管[0], 夹.从); }, "阴阳"},
        {"both on the terminal", [&] { return 接(夹.从, 夹.从); }, "阳阳"},
        {"raw mode entered: no echo, no lines",
         [&] {
             std::string 进 = 爻文(求值(笔::进入终端原始输入模式, {空值}));
             return 进 + ((设置之(夹.从).c_lflag & (ECHO | ICANON)) == 0 ? "，已原始" : "，未变");
         },
         "阳，已原始"},
        {"keys typed: one character each, of any length",
         [&] {
             (void)!write(夹.主, "中a😀", 8);
             std::string 键们;
             for (int i = 0; i < 3; i++) 键们 += 按键();
             return 键们;
         },
         "阳[中]阳[a]阳[😀]"},
        {"raw mode left",
         [&] {
             求值(笔::退出终端原始输入模式, {空值});
             return 设置相同(设置之(夹.从), 夹.原) ? "恢复原设置" : "设置不同";
         },
         "恢复原设置"},
        {"end of input",
         [&] {
             close(夹.主);
             return 按键();
         },
         "阴[]"},
    };
    子进程结果 r = 在子进程中运行([&] {
        夹.报 = dup(1);
        if (openpty(&夹.主, &夹.从, nullptr, nullptr, nullptr) != 0 || pipe(夹.管) != 0) return 输出("没有伪终端");
        夹.原 = 设置之(夹.从);
        for (const 步& s : 步们) {
            std::string 行 = std::string(s.说明) + "：" + s.做() + "\n";
            (void)!write(夹.报, 行.data(), 行.size());
        }
    });
    std::string 期望;
    for (const 步& s : 步们) 期望 += std::string(s.说明) + "：" + s.期望 + "\n";
    EXPECT_EQ(r.退出码, 0) << r.标准错误;
    EXPECT_EQ(r.标准输出, 期望);
}

namespace 标准库::输入输出::笔 {
TEST(笔模块, 启动时按声明顺序登记) { 棠符_检查登记顺序("标准库/输入输出/笔", 标准库_输入输出_笔_各定义); }
}  // namespace 标准库::输入输出::笔
