/*
 * Exercises the primitives that reach outside the heap: random draws, process exit, local time,
 * the nanosecond clock, environment variables, the argument vector and the platform flags. Results
 * that can be fixed in advance are compared exactly, by reseeding the C generator or setting the
 * variable first, while dates are only matched against a shape. Exit runs in a child process,
 * since it would end the test run. The argument tests swap the global count and pointer, and their
 * fixture must restore both before the next test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "运行时支持库/原生/启动.h"
#include "运行时支持库/原生/环境.h"
#include "测试支持.h"

namespace {

// Compares both words, so a true value must carry payload 1 exactly and not merely something
// non-zero.
void 期望爻(棠符值 v, bool b) {
    EXPECT_EQ(v.描述, uint64_t(种类::爻));
    EXPECT_EQ(v.载荷, b ? 1u : 0u);
}

// Whether s has the shape: 9 a digit, A an upper-case and a a lower-case letter, _ a digit or
// a space; every other byte stands for itself.
bool 形如(const std::string& s, const std::string& 模样) {
    if (s.size() != 模样.size()) return false;
    for (size_t i = 0; i < s.size(); i++) {
        char c = s[i], m = 模样[i];
        // The casts matter: isdigit and its kin are undefined for a negative char, which UTF-8
        // bytes can be.
        bool 合 = m == '9'   ? std::isdigit(uint8_t(c))
                  : m == 'A' ? std::isupper(uint8_t(c))
                  : m == 'a' ? std::islower(uint8_t(c))
                  : m == '_' ? c == ' ' || std::isdigit(uint8_t(c))
                             : c == m;
        if (!合) return false;
    }
    return true;
}

// The day of the month is padded with a space, so "_9" accepts both " 5" and "15".
const std::string 日期时间形 = "Aaa Aaa _9 99:99:99 9999";

// Runs with the argument vector set as main would leave it, and puts the old one back.
class 参数原语 : public testing::Test {
protected:
    void 设为(std::initializer_list<const char*> 参数) {
        // The pointer is taken after assign, which may move the storage; 向量 has to outlive each
        // use of the globals.
        向量.assign(参数.begin(), 参数.end());
        全局参数数量 = int(向量.size());
        全局参数值 = const_cast<char**>(向量.data());
    }
    void TearDown() override {
        全局参数数量 = 原数量;
        全局参数值 = 原值;
    }
    // These initialisers run when the fixture is built, before the test body can call 设为, so they
    // hold the real arguments.
    int 原数量 = 全局参数数量;
    char** 原值 = 全局参数值;
    std::vector<const char*> 向量;
};

}  // namespace

TEST(环境原语, 随机整数取模或原值) {
    for (int i = 0; i < 200; i++) EXPECT_EQ(整数之(棠符_获取随机整数(整数值(1))), 0);
    for (int i = 0; i < 200; i++) {
        int64_t r = 整数之(棠符_获取随机整数(整数值(10)));
        EXPECT_TRUE(r >= 0 && r < 10) << r;
    }
    // 0 and every negative bound give the draw itself.
    for (int64_t n : {int64_t(0), int64_t(-5), INT64_MIN}) {
        // Seeding again with the same number replays the sequence, so the primitive must take its
        // first draw from rand to match.
        std::srand(77);
        int 期望 = std::rand();
        std::srand(77);
        EXPECT_EQ(整数之(棠符_获取随机整数(整数值(n))), 期望) << n;
    }
    std::srand(77);
    int 期望 = std::rand();
    std::srand(77);
    EXPECT_EQ(整数之(棠符_获取随机整数(整数值(1000))), 期望 % 1000);
}

TEST(环境原语, 随机小数在零一之间) {
    for (int i = 0; i < 1000; i++) {
        double x = 小数之(棠符_获取随机小数());
        EXPECT_TRUE(x >= 0.0 && x <= 1.0) << x;
    }
    std::srand(5);
    int 期望 = std::rand();
    std::srand(5);
    // A draw equal to the divisor gives exactly 1.0, which is why the range check above includes
    // its upper end.
    EXPECT_EQ(小数之(棠符_获取随机小数()), 期望 / 2147483647.0);
}

TEST(环境原语, 退出进程用其状态并冲刷输出) {
    struct 例 {
        int64_t 状态;
        int 退出码;
    } 表[] = {{3, 3}, {0, 0}, {256, 0}, {257, 1}, {-1, 255}};
    // The system keeps the low eight bits of the status: 257 becomes 1 and -1 becomes 255.
    for (const 例& e : 表) {
        子进程结果 r = 在子进程中运行([&] {
            // Without a newline the text can still sit in the stdio buffer, so it arrives only if
            // exiting flushes it.
            std::fputs("未换行的输出", stdout);
            棠符_退出进程(整数值(e.状态));
        });
        EXPECT_EQ(r.退出码, e.退出码) << e.状态;
        EXPECT_EQ(r.标准输出, "未换行的输出");
        EXPECT_EQ(r.标准错误, "");
    }
}

TEST(环境原语, 本地日期时间文本) {
    std::string s = 文本(棠符_获取当前本地日期时间字符串());
    EXPECT_TRUE(形如(s, 日期时间形 + "\n")) << s;
}

TEST(环境原语, 格式化本地日期时间) {
    std::string 调试行 = 文本(棠符_格式化当前本地日期时间(棠符_文本("[%Y-%m-%d %H:%M:%S] ")));
    // Two brackets, ten bytes of date, eight of time and two spaces make 22.
    EXPECT_EQ(调试行.size(), 22u);
    EXPECT_TRUE(形如(调试行, "[9999-99-99 99:99:99] ")) << 调试行;
    struct 例 {
        std::string 格式, 模样;
    } 表[] = {
        {"", ""},
        {"%%", "%"},
        {"年", "年"},
        {"%Y", "9999"},  // longer than twice the format
        {"%c", 日期时间形},
        {std::string("%Y\0%m", 5), "9999"},  // the format ends at its first NUL
    };
    for (const 例& e : 表) {
        std::string s = 文本(棠符_格式化当前本地日期时间(新文本(e.格式)));
        EXPECT_TRUE(形如(s, e.模样)) << e.格式 << " → " << s;
    }
}

TEST(环境原语, 纳秒时钟单调) {
    double 前 = 小数之(棠符_获取当前纳秒时间());
    usleep(2000);
    double 后 = 小数之(棠符_获取当前纳秒时间());
    // 2000 microseconds are 2e6 nanoseconds, so a clock counting in a coarser unit fails here.
    EXPECT_GE(后 - 前, 2e6);
    EXPECT_LT(后 - 前, 60e9);
}

TEST(环境原语, 环境变量查找) {
    setenv("QZ_环境测试_有值", "甲 乙", 1);
    setenv("QZ_环境测试_空", "", 1);
    unsetenv("QZ_环境测试_无");
    struct 例 {
        std::string 名称;
        bool 有;
        std::string 值;
    } 表[] = {
        {"QZ_环境测试_有值", true, "甲 乙"},
        {"QZ_环境测试_空", true, ""},
        {"QZ_环境测试_无", false, ""},
        {std::string("QZ_环境测试_有值\0尾", 26), true, "甲 乙"},  // the name ends at its first NUL
        {"", false, ""},
    };
    // A variable set to nothing and one not set both give empty text; only the flag in slot 0
    // tells them apart.
    for (const 例& e : 表) {
        棠符值 r = 棠符_获取环境变量(新文本(e.名称));
        ASSERT_EQ(计数之(r), 2u);
        期望爻(元组项(r, 0), e.有);
        EXPECT_TRUE(是(元组项(r, 1), 种类::堆字节串));
        EXPECT_EQ(文本(元组项(r, 1)), e.值) << e.名称;
    }
    unsetenv("QZ_环境测试_有值");
    unsetenv("QZ_环境测试_空");
}

TEST_F(参数原语, 程序名与参数为静态文本) {
    设为({"程序", "甲", "", "乙丙"});
    棠符值 名 = 棠符_获取命令行程序名();
    EXPECT_TRUE(是(名, 种类::静态字节串));
    EXPECT_EQ(文本字节(名), 全局参数值[0]);  // not copied
    EXPECT_EQ(文本(名), "程序");
    棠符值 数组 = 棠符_获取命令行参数();
    ASSERT_EQ(整数之(元组项(数组, 1)), 3);
    棠符值 项 = 元组项(数组, 0);
    ASSERT_EQ(计数之(项), 3u);
    const char* 期望[] = {"甲", "", "乙丙"};
    for (int i = 0; i < 3; i++) {
        EXPECT_TRUE(是(元组项(项, i), 种类::静态字节串));
        EXPECT_EQ(文本(元组项(项, i)), 期望[i]);
    }
}

TEST_F(参数原语, 无参数时为空数组) {
    设为({"程序"});
    棠符值 数组 = 棠符_获取命令行参数();
    EXPECT_EQ(元组项(数组, 0).描述, 描述符(种类::元组));
    EXPECT_EQ(元组项(数组, 0).载荷, 0u);
    EXPECT_EQ(整数之(元组项(数组, 1)), 0);
    // An empty argument vector (possible with execve) has no program name either.
    设为({});
    EXPECT_EQ(文本(棠符_获取命令行程序名()), "");
    EXPECT_EQ(整数之(元组项(棠符_获取命令行参数(), 1)), 0);
}

TEST(环境原语, 平台常量) {
    期望爻(棠符_运行于Linux(), true);
    期望爻(棠符_运行于MacOS(), false);
    期望爻(棠符_运行于Windows(), false);
}
