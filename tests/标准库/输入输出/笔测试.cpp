#include "标准库/输入输出/笔.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "测试支持.h"
#include "列测试支持.h"

namespace 笔 = 标准库::输入输出::笔;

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

namespace 标准库::输入输出::笔 {
TEST(笔模块, 启动时按声明顺序登记) { 棠符_检查登记顺序("标准库/输入输出/笔", 标准库_输入输出_笔_各定义); }
}  // namespace 标准库::输入输出::笔
