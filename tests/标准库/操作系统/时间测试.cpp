// The clock and time texts: elapsed seconds, the 22-byte time stamp and the ctime form.
#include <gtest/gtest.h>

#include <ctime>

#include "标准库/操作系统/时间.h"
#include "测试断言.h"
#include "列测试支持.h"

namespace 时 = 标准库::操作系统::时间;

namespace {
std::string 本地(std::time_t t, const char* 格式) {
    std::tm 时刻;
    localtime_r(&t, &时刻);
    char 缓冲[128];
    return std::string(缓冲, std::strftime(缓冲, sizeof 缓冲, 格式, &时刻));
}
}  // namespace

TEST(时间模块, 用时秒数) {
    auto 秒 = [](double 始, double 终) { return 文本(求值(时::用时秒数表示, {小数值(始), 小数值(终)})); };
    EXPECT_EQ(秒(1e9, 2.5e9), "1.500000");
    EXPECT_EQ(秒(2.5e9, 1e9), "-1.500000");
    EXPECT_EQ(秒(7.0, 7.0), "0.000000");
    double 甲 = 小数之(求值(时::获取当前纳秒时间, {空值}));
    double 乙 = 小数之(求值(时::获取当前纳秒时间, {空值}));
    EXPECT_LE(甲, 乙);
}

// The text is compared with the local time read just before and just after the call.
TEST(时间模块, 本地时间文字) {
    const char 格式[] = "[%Y-%m-%d %H:%M:%S] ";
    std::time_t 前 = std::time(nullptr);
    std::string 戳 = 文本(求值(时::当前日期时间格式表示, {棠符_文本(格式)}));
    std::string ctime形 = 文本(求值(时::当前日期时间表示, {空值}));
    std::time_t 后 = std::time(nullptr);
    EXPECT_EQ(戳.size(), 22u);
    EXPECT_TRUE(戳 == 本地(前, 格式) || 戳 == 本地(后, 格式)) << 戳;
    EXPECT_EQ(ctime形.size(), 25u);
    EXPECT_TRUE(ctime形 == std::ctime(&前) || ctime形 == std::ctime(&后)) << ctime形;
    EXPECT_EQ(文本(求值(时::当前日期时间格式表示, {棠符_文本("")})), "");
}

// A long format gives a long text, made in room asked for first.
TEST(时间模块, 长格式先预留空间) {
    重启运行时(设置_兆(1, 256));
    std::string 格式;
    for (int i = 0; i < 300000; i++) 格式 += "%Y";
    std::string 戳 = 文本(求值(时::当前日期时间格式表示, {静态文本值(格式.data(), 格式.size())}));
    EXPECT_EQ(戳.size(), 1200000u);
    重启运行时();
}

namespace 标准库::操作系统::时间 {
TEST(时间模块, 启动时按声明顺序登记) { 棠符_检查登记顺序("标准库/操作系统/时间", 标准库_操作系统_时间_各定义); }
}  // namespace 标准库::操作系统::时间
