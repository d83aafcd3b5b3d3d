// The process's surroundings through the library: environment variables, the platform, the
// command line, exit, and random numbers.
#include <gtest/gtest.h>

#include "标准库/数学运算/随机.h"
#include "标准库/数据结构/多态列.h"
#include "标准库/操作系统/命令行参数.h"
#include "标准库/操作系统/环境变量.h"
#include "标准库/操作系统/系统名称.h"
#include "标准库/操作系统/进程.h"
#include "测试断言.h"
#include "列测试支持.h"

namespace 操作系统 = 标准库::操作系统;

namespace {
std::pair<bool, std::string> 环境(const char* 名) {
    棠符值 r = 求值(操作系统::环境变量::获取环境变量, {新文本(名)});
    return {爻之(元组项(r, 0)), 文本(元组项(r, 1))};
}
}  // namespace

TEST(环境变量模块, 有无与空值) {
    setenv("QZ测试_有", "值 中", 1);
    setenv("QZ测试_空", "", 1);
    unsetenv("QZ测试_无");
    EXPECT_EQ(环境("QZ测试_有"), std::make_pair(true, std::string("值 中")));
    EXPECT_EQ(环境("QZ测试_空"), std::make_pair(true, std::string("")));
    EXPECT_EQ(环境("QZ测试_无"), std::make_pair(false, std::string("")));

    // A long value on a small heap: room is made for it first.
    重启运行时(设置_兆(1, 64));
    setenv("QZ测试_长", std::string(3u << 20, 'v').c_str(), 1);
    EXPECT_EQ(环境("QZ测试_长").second.size(), 3u << 20);
    unsetenv("QZ测试_长");
    重启运行时();
}

// The platform constants tell the truth about the running system.
TEST(系统名称模块, 本平台) {
    namespace 名 = 操作系统::系统名称;
    EXPECT_FALSE(爻之(求值(名::当前系统是微软Windows, {空值})));
    EXPECT_FALSE(爻之(求值(名::当前系统是苹果MacOS, {空值})));
    EXPECT_TRUE(爻之(求值(名::当前系统是Linux, {空值})));
}

TEST(命令行参数模块, 程序名与参数) {
    namespace 参 = 操作系统::命令行参数;
    int 原数量 = 全局参数数量;
    char** 原值 = 全局参数值;
    char 程序[] = "qz", 甲[] = "a", 乙[] = "中 b";
    char* 向量[] = {程序, 甲, 乙, nullptr};
    全局参数数量 = 1;
    全局参数值 = 向量;
    EXPECT_EQ(文本(求值(参::获取程序名, {空值})), "qz");
    EXPECT_TRUE(是空列(求值(参::获取参数, {空值})));
    全局参数数量 = 3;
    棠符值 列 = 求值(参::获取参数, {空值});
    ASSERT_EQ(列长度(列), 2u);
    EXPECT_EQ(文本(列头(列)), "a");
    EXPECT_EQ(文本(列头(列尾(列))), "中 b");
    全局参数数量 = 原数量;
    全局参数值 = 原值;
}

// Exit hooks run, so what was written to a buffered stream still comes out.
TEST(进程模块, 退出带状态) {
    子进程结果 r = 在子进程中运行([] {
        std::fputs("缓冲中", stdout);
        调用(操作系统::进程::退出, {整数值(3)});
        std::fputs("不应出现", stdout);
    });
    EXPECT_EQ(r.退出码, 3);
    EXPECT_EQ(r.标准输出, "缓冲中");
}

TEST(随机模块, 范围) {
    namespace 随 = 标准库::数学运算::随机;
    for (int i = 0; i < 200; i++) {
        int64_t n = 整数之(求值(随::获取随机整数, {整数值(10)}));
        EXPECT_TRUE(n >= 0 && n < 10) << n;
        EXPECT_GE(整数之(求值(随::获取随机整数, {整数值(-5)})), 0);  // the raw draw
        double x = 小数之(求值(随::获取随机小数, {空值}));
        EXPECT_TRUE(x >= 0.0 && x <= 1.0) << x;
    }
}

namespace 标准库::操作系统::环境变量 {
TEST(环境变量模块, 启动时按声明顺序登记) {
    棠符_检查登记顺序("标准库/操作系统/环境变量", 标准库_操作系统_环境变量_各定义);
}
}  // namespace 标准库::操作系统::环境变量

namespace 标准库::操作系统::系统名称 {
TEST(系统名称模块, 启动时按声明顺序登记) {
    棠符_检查登记顺序("标准库/操作系统/系统名称", 标准库_操作系统_系统名称_各定义);
}
}  // namespace 标准库::操作系统::系统名称

namespace 标准库::操作系统::命令行参数 {
TEST(命令行参数模块, 启动时按声明顺序登记) {
    棠符_检查登记顺序("标准库/操作系统/命令行参数", 标准库_操作系统_命令行参数_各定义);
}
}  // namespace 标准库::操作系统::命令行参数

namespace 标准库::操作系统::进程 {
TEST(进程模块, 启动时按声明顺序登记) { 棠符_检查登记顺序("标准库/操作系统/进程", 标准库_操作系统_进程_各定义); }
}  // namespace 标准库::操作系统::进程

namespace 标准库::数学运算::随机 {
TEST(随机模块, 启动时按声明顺序登记) { 棠符_检查登记顺序("标准库/数学运算/随机", 标准库_数学运算_随机_各定义); }
}  // namespace 标准库::数学运算::随机
