// Raising and catching: try blocks, nesting, re-raising handlers and abandoned frames.
#include <gtest/gtest.h>

#include "标准库/语言核心/异常.h"
#include "测试支持.h"
#include "列测试支持.h"

namespace 异常 = 标准库::语言核心::异常;

namespace {

int 放弃后仍运行;  // counts runs of code that follows a raise; must stay 0

棠符_叶(返回五, 1) { 棠符_返回(整数值(5)); }
棠符_叶(抛出甲, 1) { 棠符_抛出(棠符_文本("甲")); }
棠符_叶(加前缀, 1) { 棠符_返回(新文本("捕获：" + 文本(棠符_参数(0)))); }
棠符_叶(外层加前缀, 1) { 棠符_返回(新文本("外层：" + 文本(棠符_参数(0)))); }
棠符_叶(再抛, 1) { 棠符_抛出(新文本("再" + 文本(棠符_参数(0)))); }

// Calls 抛出甲 and would go on afterwards; the raise abandons this frame.
棠符_函数(抛后继续, 1, 1)
    棠符_调用(棠符_局部(0), 新闭包(抛出甲_首段), 空值);
    放弃后仍运行++;
    棠符_返回(棠符_局部(0));
棠符_结束

// A body that runs the try block (capture 0, capture 1), then raises capture 2 if it is a
// text, else returns the inner result.
棠符_函数_带捕获(嵌套体, 1, 1, 3)
    棠符_调用(棠符_局部(0), 异常::尝试运行, 棠符_捕获(0));
    棠符_调用(棠符_局部(0), 棠符_局部(0), 棠符_捕获(1));
    if (是文本(棠符_捕获(2))) 棠符_抛出(棠符_捕获(2));
    棠符_返回(棠符_局部(0));
棠符_结束

棠符值 嵌套(代码 内体, 代码 内处理, 棠符值 之后抛出) {
    return 新闭包(嵌套体_首段, 新闭包(内体), 新闭包(内处理), 之后抛出);
}

棠符值 试(棠符值 体, 代码 处理) { return 求值(异常::尝试运行, {体, 新闭包(处理)}); }

}  // namespace

TEST(尝试运行, 正常返回与捕获) {
    EXPECT_EQ(整数之(试(新闭包(返回五_首段), 加前缀_首段)), 5);
    EXPECT_EQ(闭包代码(当前异常处理器), &全局异常处理器);
    EXPECT_EQ(文本(试(新闭包(抛出甲_首段), 加前缀_首段)), "捕获：甲");
    EXPECT_EQ(闭包代码(当前异常处理器), &全局异常处理器);
    for (棠符值* 抛 : {&异常::发生事故, &异常::抛出异常}) {
        调用结果 r = 调用(*抛, {棠符_文本("乙")});
        EXPECT_TRUE(r.有异常);
        EXPECT_EQ(文本(r.值), "乙");
    }
}

TEST(尝试运行, 抛出后的帧不再继续) {
    放弃后仍运行 = 0;
    EXPECT_EQ(文本(试(新闭包(抛后继续_首段), 加前缀_首段)), "捕获：甲");
    EXPECT_EQ(放弃后仍运行, 0);
}

TEST(尝试运行, 嵌套) {
    // The inner handler alone sees an exception of the inner body.
    EXPECT_EQ(文本(试(嵌套(抛出甲_首段, 加前缀_首段, 空值), 外层加前缀_首段)), "捕获：甲");
    // A handler that raises again reaches the enclosing try block, not itself.
    EXPECT_EQ(文本(试(嵌套(抛出甲_首段, 再抛_首段, 空值), 外层加前缀_首段)), "外层：再甲");
    // After the inner try block has ended, an exception goes to the outer handler.
    EXPECT_EQ(文本(试(嵌套(返回五_首段, 加前缀_首段, 棠符_文本("乙")), 外层加前缀_首段)), "外层：乙");
    EXPECT_EQ(闭包代码(当前异常处理器), &全局异常处理器);
    // Every try run takes one new continuation number.
    uint64_t 之前 = 上个续延异常编号;
    试(嵌套(返回五_首段, 加前缀_首段, 空值), 外层加前缀_首段);
    EXPECT_EQ(上个续延异常编号, 之前 + 2);
}

TEST(尝试运行, 未捕获的异常以一退出) {
    子进程结果 r = 在子进程中运行([] {
        当前异常处理器 = 新闭包(&全局异常处理器);
        棠符值* 帧 = 棠符栈开始;  // the first frame, as main lays it
        帧[调用者槽] = 帧值(帧);
        帧[返回代码槽] = 代码值(&棠符程序退出续延);
        帧[返回序数槽] = 整数值(1);
        运行跳板(尾调用闭包(帧, 异常::发生事故, 棠符_文本("丙")));
    });
    EXPECT_EQ(r.退出码, 1);
    EXPECT_EQ(r.标准错误, "未捕捉的棠符异常：\n尝试打印异常值（打印过程也可能失败）：\n丙\n");
}

namespace 标准库::语言核心::异常 {
TEST(异常模块, 启动时按声明顺序登记) { 棠符_检查登记顺序("标准库/语言核心/异常", 标准库_语言核心_异常_各定义); }
}  // namespace 标准库::语言核心::异常
