// The compact printer: exact texts, byte-wise escaping, and agreement with Python's json.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "拓展库/庚纹工具/总集.h"
#include "列测试支持.h"
#include "庚纹测试工具.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/语法树测试工具.h"
#include "测试断言.h"

namespace 庚纹 = 拓展库::庚纹工具::庚纹数据结构;
namespace 总集 = 拓展库::庚纹工具::总集;

namespace {

// The result is copied out into a std::string, so it stays valid when a later call collects or
// moves heap values.
std::string 表示(棠符值 v) { return 文本(求值(庚纹::庚纹表示, {v})); }

}  // namespace

// The two int64 limits matter because INT64_MIN has no positive counterpart to negate into.
// Decimals print with exactly six places and no exponent, so 1e20, which a double holds exactly,
// gives all 21 digits before the point.
TEST(庚纹表示, 各种值的文本) {
    EXPECT_EQ(表示(庚纹::庚纹空), "null");
    EXPECT_EQ(表示(纹爻(true)), "true");
    EXPECT_EQ(表示(纹爻(false)), "false");
    EXPECT_EQ(表示(纹整数(0)), "0");
    EXPECT_EQ(表示(纹整数(-7)), "-7");
    EXPECT_EQ(表示(纹整数(INT64_MAX)), "9223372036854775807");
    EXPECT_EQ(表示(纹整数(INT64_MIN)), "-9223372036854775808");
    EXPECT_EQ(表示(纹小数(0.5)), "0.500000");
    EXPECT_EQ(表示(纹小数(3)), "3.000000");
    EXPECT_EQ(表示(纹小数(-0.25)), "-0.250000");
    EXPECT_EQ(表示(纹小数(1e20)), "100000000000000000000.000000");
    EXPECT_EQ(表示(纹串("")), "\"\"");
    EXPECT_EQ(表示(纹串("中文 text/")), "\"中文 text/\"");
    EXPECT_EQ(表示(纹数组({})), "[]");
    EXPECT_EQ(表示(纹对象({})), "{}");
    EXPECT_EQ(表示(纹数组({庚纹::庚纹空, 纹爻(true)})), "[null,true]");
    EXPECT_EQ(表示(纹对象({成员("版本", 纹整数(1))})), "{\"版本\":1}");
    // Members keep their order and duplicates; keys are escaped like values.
    EXPECT_EQ(表示(纹对象({成员("b", 纹整数(1)), 成员("a\"", 纹数组({纹整数(2)})), 成员("b", 纹对象({}))})),
              "{\"b\":1,\"a\\\"\":[2],\"b\":{}}");
}

TEST(庚纹表示, 按字节转义) {
    struct 例 {
        std::string 原文, 转义;
    } 表[] = {
        {"\t\n\\\"", "\\t\\n\\\\\\\""},
        {"\r\f\b", "\\r\\f\\b"},
        {std::string("\x01\x1f\x00", 3), "\\u0001\\u001f\\u0000"},
        {"\x7f/'", "\x7f/'"},
        // A backslash or quote followed by stray continuation bytes is still escaped.
        {"\\\x80\x81\"\xbf", "\\\\\x80\x81\\\"\xbf"},
        {"中\xe4\xb8", "中\xe4\xb8"},
    };
    // Each row goes through the escaping function alone, which adds no quotes, and then through
    // the printer, which puts the same escaped bytes between quotes.
    for (const 例& e : 表) {
        EXPECT_EQ(文本(求值(庚纹::庚纹字符串转义, {新文本(e.原文)})), e.转义);
        EXPECT_EQ(表示(纹串(e.原文)), "\"" + e.转义 + "\"");
    }
}

TEST(庚纹表示, 深层嵌套不耗原生栈) {
    // In stress mode every collector check collects, and each collection has the whole nest live,
    // so the depth drops to keep the run short.
    const int 层数 = 压力测试中() ? 2000 : 200000;
    棠符值 v = 纹整数(1);
    // v is an ordinary local and not a root. That holds because the loop only allocates from C++,
    // where nothing collects.
    for (int i = 0; i < 层数; i++) v = 纹数组({v});
    std::string 出 = 表示(v);
    EXPECT_EQ(出, std::string(层数, '[') + "1" + std::string(层数, ']'));
}

TEST(庚纹表示, 不是庚纹的值是模式匹配失败) {
    struct 例 {
        棠符值 (*造)();
        std::string 转储;
    } 表[] = {
        {[] { return 纹数组({整数值(3)}); }, "整数：3"},
        {[] { return 构造值(8, 整数值(3)); }, "<构造器(8)：元组(1): [整数：3]>"},
        {[] { return 纹对象({新元组(整数值(1), 庚纹::庚纹空)}); }, "元组(2): [整数：1, <构造器(1)：元组(0): []>]"},
    };
    // Each dump names the part that failed to match, not the whole argument: the array holding a
    // bare 3 dumps only that integer, while the unknown constructor 8 is dumped itself.
    for (const 例& e : 表) {
        // The child process lets the dump on standard error be compared apart from the exception
        // text, which the lambda prints to standard output.
        子进程结果 r = 在子进程中运行([&] {
            调用结果 c = 调用(庚纹::庚纹表示, {e.造()});
            std::printf("%d %s", c.有异常, 文本(c.值).c_str());
        });
        // The leading 1 is the exception flag: the failure arrives as a catchable exception, not
        // as a fatal stop.
        EXPECT_EQ(r.标准输出, "1 模式匹配错误，缺少分支：庚纹");
        EXPECT_EQ(r.标准错误, "[棠符通用值打印] 模式匹配失败式: " + e.转储 + "\n");
    }
}

// Every byte value alone and around a backslash and a quote, runs of random bytes, and
// valid UTF-8 of one to four bytes: our printing must be Python's, byte for byte.
TEST(庚纹表示, 与Python的json一致) {
    std::vector<std::string> 语料;
    for (int b = 0; b < 256; b++) {
        std::string c(1, char(b));
        // Six strings per byte value, 1536 in all, so each byte is seen both before and after the
        // two characters that need a backslash.
        for (std::string s : {c, "\\" + c, "\"" + c, c + "\\", c + "\"", "a" + c + "中"}) 语料.push_back(s);
    }
    // The fixed seed gives the same corpus on every run, so a mismatch can be reproduced.
    std::mt19937 随机(8);
    for (int i = 0, n = 压力测试中() ? 300 : 3000; i < n; i++) {
        std::string s(随机() % 24, '\0');
        for (char& c : s) c = char(随机() % 256);
        语料.push_back(s);
    }
    // The last three are ill-formed UTF-8: an encoded surrogate, an overlong NUL and a code point
    // above U+10FFFF.
    for (std::string s : {"中文", "é", "𝄞 emoji 😀", "\xed\xa0\x80", "\xc0\x80", "\xf4\x90\x80\x80"}) 语料.push_back(s);

    std::string 路径 = "/tmp/qz庚纹对照_" + std::to_string(getpid());
    {
        // The inner block closes the stream, and so flushes it, before the script opens the file.
        std::ofstream f(路径, std::ios::binary);
        static const char 十六进制[] = "0123456789abcdef";
        for (const std::string& s : 语料) {
            // Hex keeps raw tabs, line feeds and NULs out of the line format. The byte is unsigned
            // so that the shift yields an index from 0 to 15: 0xE4 becomes "e4".
            for (unsigned char c : s) f << 十六进制[c >> 4] << 十六进制[c & 15];
            f << '\t' << 表示(纹串(s)) << '\n';
        }
        棠符值 复合 = 纹对象({成员("版本", 纹整数(1)), 成员("源文件", 纹串("甲/乙。棠")),
                             成员("标记", 纹数组({纹数组({纹整数(0), 纹整数(-3), 纹整数(INT64_MIN)}), 纹数组({})})),
                             成员("空", 纹对象({成员("\x01", 庚纹::庚纹空), 成员("t", 纹爻(false))}))});
        f << '\t' << 表示(复合) << '\n';
    }
    std::string 命令 = "python3 " QZ_SOURCE_DIR "/tests/拓展库/庚纹工具/庚纹对照.py " + 路径;
    // A missing interpreter also gives a nonzero status and fails here. EXPECT does not return, so
    // the file is still removed.
    EXPECT_EQ(std::system(命令.c_str()), 0);
    std::remove(路径.c_str());
}

// Each constructor through its definition, and through the collection's copy of it: the value
// that module code builds by number, and its JSON text.
TEST(庚纹数据结构, 构造函数) {
    struct 例 {
        棠符值 *构造, *总集的;
        std::function<棠符值()> 字段, 期望;
        const char* 文字;
    };
    // The table holds slot addresses and functions instead of values, so each use reads the
    // definition as it is now and builds fresh arguments that no earlier collection could have
    // moved.
    const 例 表[] = {
        {&庚纹::庚纹爻, &总集::庚纹爻, [] { return 爻值(false); }, [] { return 纹爻(false); }, "false"},
        {&庚纹::庚纹整数, &总集::庚纹整数, [] { return 整数值(-7); }, [] { return 纹整数(-7); }, "-7"},
        {&庚纹::庚纹小数, &总集::庚纹小数, [] { return 小数值(2.25); }, [] { return 纹小数(2.25); }, "2.250000"},
        {&庚纹::庚纹字符串, &总集::庚纹字符串, [] { return 新文本("中\""); }, [] { return 纹串("中\""); }, "\"中\\\"\""},
        {&庚纹::庚纹数组, &总集::庚纹数组, [] { return 列测试::列之({纹整数(1)}); }, [] { return 纹数组({纹整数(1)}); }, "[1]"},
        {&庚纹::庚纹对象, &总集::庚纹对象, [] { return 列测试::列之({成员("k", 庚纹::庚纹空)}); },
         [] { return 纹对象({成员("k", 庚纹::庚纹空)}); }, "{\"k\":null}"},
    };
    for (const 例& e : 表) {
        for (棠符值* 构造 : {e.构造, e.总集的}) {
            EXPECT_TRUE(语法树测试::结果为(*构造, {e.字段()}, e.期望)) << e.文字;
            EXPECT_EQ(表示(求值(*构造, {e.字段()})), e.文字);
        }
    }
}

namespace 拓展库::庚纹工具::庚纹数据结构 {
// The test sits inside the module's namespace so that the names in the definition list resolve to
// its slots. A missing, extra or reordered registration makes the comparison fail.
TEST(庚纹数据结构, 启动时按声明顺序登记) {
    棠符_检查登记顺序("拓展库/庚纹工具/庚纹数据结构", 拓展库_庚纹工具_庚纹数据结构_各定义);
}
}  // namespace 拓展库::庚纹工具::庚纹数据结构
