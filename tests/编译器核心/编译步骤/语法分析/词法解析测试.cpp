// The lexer: the constructs and their edge cases, the five messages, the list-based interface
// against the byte-based entry, the debug lines, and inputs of millions of characters.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "标准库/数据结构/多态列.h"
#include "标准库/数据结构/字符串术.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/语法树测试工具.h"
#include "编译器核心/编译数据/编译配置/全局配置.h"
#include "编译器核心/编译步骤/语法分析/词法解析.h"
#include "列测试支持.h"
#include "测试支持.h"

namespace 词法 = 编译器核心::编译步骤::语法分析::词法解析;
namespace 配置 = 编译器核心::编译数据::编译配置::全局配置;
using namespace 语法树测试;

namespace {

棠符值 单(const std::string& c) { return 节(种(节点名称号::具体字符节点, 文(c))); }
棠符值 串(const std::string& s) { return 节(种(节点名称号::字符串节点, 文(s))); }
棠符值 注(const std::string& s, 注释方向号 d) {
    return 节(种(节点名称号::词法注释节点, 文(s), 无字段构造值(uint64_t(d))));
}
棠符值 前(const std::string& s) { return 注(s, 注释方向号::前置注释); }
棠符值 后(const std::string& s) { return 注(s, 注释方向号::后置注释); }

// The characters of a text as the library splits them.
棠符值 字符列(const std::string& s) { return 求值(标准库::数据结构::字符串术::串转通字符, {新文本(s)}); }

棠符值 开始栈素(棠符值 元素们) { return 新元组(词法::令符开始, 元素们); }

调用结果 顶层(const std::string& s) { return 调用(词法::词法解析顶层, {新文本(s)}); }
// The list-based entry from the empty stack with the flag 阴.
调用结果 按列(const std::string& s) {
    棠符值& 字 = 根(字符列(s));
    return 调用(词法::词法解析, {空列, 字, 零描述爻值(false)});
}

struct 例 {
    const char* 名;
    std::string 源;
    std::function<棠符值()> 期望;
};

// Both entries give the elements.
void 查表(const std::vector<例>& 表) {
    for (const 例& e : 表) {
        EXPECT_TRUE(结果为(词法::词法解析顶层, {新文本(e.源)}, e.期望)) << e.名;
        棠符值& 字 = 根(字符列(e.源));
        EXPECT_TRUE(结果为(词法::词法解析, {空列, 字, 零描述爻值(false)}, e.期望)) << e.名 << "（按列）";
    }
}

}  // namespace

TEST(词法解析, 标识符与单字) {
    查表({
        {"空文本", "", [] { return 空列; }},
        {"只有空白", " \n\t \n", [] { return 空列; }},
        {"标识符", "「甲」", [] { return 列({自("甲")}); }},
        {"空标识符", "「」", [] { return 列({自("")}); }},
        {"跨行的标识符", "「a\nb」", [] { return 列({自("a\nb")}); }},
        {"标识符里的注释开头是普通字符", "「a「：b」", [] { return 列({自("a「：b")}); }},
        {"标识符里的书名号", "「『』：」", [] { return 列({自("『』：")}); }},
        {"括号与句号是单字", "（甲）。", [] { return 列({单("（"), 单("甲"), 单("）"), 单("。")}); }},
        {"单独的收尾符号是单字", "」』：:", [] { return 列({单("」"), 单("』"), 单("："), 单(":")}); }},
        // A carriage return, the ideographic space and a byte-order mark are ordinary.
        {"回车是单字", "a\r\nb", [] { return 列({单("a"), 单("\r"), 单("b")}); }},
        {"全角空格是单字", "a\u3000b", [] { return 列({单("a"), 单("\u3000"), 单("b")}); }},
        {"字节序标记是单字", "\xEF\xBB\xBF「甲」", [] { return 列({单("\xEF\xBB\xBF"), 自("甲")}); }},
        // A mark followed by a stray continuation byte is another character.
        {"带续字节的标记不是标记", "「\x80」", [] { return 列({单("「\x80"), 单("」")}); }},
        {"开头的续字节自成一字", "\x80\x81「甲」", [] { return 列({单("\x80\x81"), 自("甲")}); }},
        {"截断的字符", "\xE3\x80「甲」\xE3", [] { return 列({单("\xE3\x80"), 自("甲"), 单("\xE3")}); }},
        {"零字节", std::string("a\0b", 3), [] { return 列({单("a"), 单(std::string("\0", 1)), 单("b")}); }},
    });
}

TEST(词法解析, 字符串与转义) {
    查表({
        {"空字符串", "『』", [] { return 列({串("")}); }},
        {"换行转义", "『a「：换行：」b』", [] { return 列({串("a\nb")}); }},
        {"制表转义", "『「：制表：」』", [] { return 列({串("\t")}); }},
        {"注释开头的转义", "『「：「：：」』", [] { return 列({串("「：")}); }},
        {"收尾书名号的转义", "『「：』：」』", [] { return 列({串("』")}); }},
        {"不跟冒号的角括号", "『a「b』", [] { return 列({串("a「b")}); }},
        {"收尾角括号", "『x」y』", [] { return 列({串("x」y")}); }},
        {"跨行的字符串", "『a\n b』", [] { return 列({串("a\n b")}); }},
    });
}

TEST(词法解析, 注释) {
    查表({
        {"嵌套注释", "「：a「：b：」c：」", [] { return 列({前("a「：b：」c")}); }},
        {"空注释", "「：：」", [] { return 列({前("")}); }},
        {"注释里的书名号", "「：『：」", [] { return 列({前("『")}); }},
    });
}

// The flag starts 阴, an element sets it, a newline between constructs or a comment holding
// one clears it, and blanks or a one-line comment leave it.
TEST(词法解析, 注释方向) {
    查表({
        {"同行之后", "甲「：x：」", [] { return 列({单("甲"), 后("x")}); }},
        {"开头", "「：x：」甲", [] { return 列({前("x"), 单("甲")}); }},
        {"空格与制表之后", "甲 \t「：x：」", [] { return 列({单("甲"), 后("x")}); }},
        {"换行之后", "甲\n「：x：」", [] { return 列({单("甲"), 前("x")}); }},
        {"两个同行注释", "甲「：x：」「：z：」", [] { return 列({单("甲"), 后("x"), 后("z")}); }},
        {"含换行的注释清除", "甲「：x\ny：」「：z：」", [] { return 列({单("甲"), 后("x\ny"), 前("z")}); }},
        {"跨行的字符串仍然设置", "『a\nb』「：c：」", [] { return 列({串("a\nb"), 后("c")}); }},
        {"跨行的标识符仍然设置", "「a\nb」「：c：」", [] { return 列({自("a\nb"), 后("c")}); }},
        // A comment never sets the flag: both comments at a line start go forward.
        {"行首的两个注释", "甲\n「：a：」「：b：」乙", [] { return 列({单("甲"), 前("a"), 前("b"), 单("乙")}); }},
        {"回车不清除", "甲\r「：x：」", [] { return 列({单("甲"), 单("\r"), 后("x")}); }},
    });
}

TEST(词法解析, 五种消息) {
    struct {
        std::string 源, 消息;
    } 表[] = {
        {"「", "未关闭的标识符"},
        {"甲「abc\n", "未关闭的标识符"},
        {"『abc", "未关闭的字符串"},
        {"『", "未关闭的字符串"},
        {"『「：换行", "未关闭的字符串转义序列"},
        {"『「：换行：", "未关闭的字符串转义序列"},
        {"『「：」』", "未关闭的字符串转义序列"},
        {"『「：空格：」』", "无法识别的转义序列：（开始）空格（结束）"},
        {"『「：：」』", "无法识别的转义序列：（开始）（结束）"},
        {"『「：换行 ：」』", "无法识别的转义序列：（开始）换行 （结束）"},
        // A "：" not followed by "」" belongs to the name.
        {"『「：a：b：」』", "无法识别的转义序列：（开始）a：b（结束）"},
        // The lexer's own text, not the source cursor's "未关闭的源码注释".
        {"「：」", "未关闭的注释"},
        {"「：", "未关闭的注释"},
        {"「：a「：b：」", "未关闭的注释"},
        {"甲「：a\n", "未关闭的注释"},
    };
    for (const auto& e : 表) {
        调用结果 r = 顶层(e.源);
        ASSERT_TRUE(r.有异常) << e.源;
        EXPECT_EQ(文本(r.值), e.消息) << e.源;
        r = 按列(e.源);
        ASSERT_TRUE(r.有异常) << e.源;
        EXPECT_EQ(文本(r.值), e.消息) << e.源 << "（按列）";
    }
    调用结果 r = 调用(词法::词法解析顶层, {整数值(3)});
    ASSERT_TRUE(r.有异常);
    EXPECT_EQ(文本(r.值).rfind("模式匹配错误，缺少分支：", 0), 0u);
}

// The scanners take the characters after the opening mark and give the rest after the
// closing one.
TEST(词法解析, 按列的扫描) {
    EXPECT_TRUE(结果为(词法::扫描词法标识符, {字符列("甲「」乙")}, [] { return 新元组(自("甲「"), 列({文("乙")})); }));
    EXPECT_TRUE(结果为(词法::扫描词法字符串, {字符列("a「：制表：」』」")},
                       [] { return 新元组(串("a\t"), 列({文("」")})); }));
    EXPECT_TRUE(结果为(词法::扫描词法转义序列, {字符列("换行：」x")}, [] { return 新元组(文("\n"), 列({文("x")})); }));
    EXPECT_TRUE(结果为(词法::扫描词法注释, {字符列("a「：b：」\nc：」。")},
                       [] { return 新元组(文("a「：b：」\nc"), 列({文("。")}), 零描述爻值(true)); }));
    EXPECT_TRUE(结果为(词法::扫描词法注释, {字符列("x：」")}, [] { return 新元组(文("x"), 空列, 零描述爻值(false)); }));
    调用结果 r = 调用(词法::扫描词法转义序列, {字符列("空格：」")});
    ASSERT_TRUE(r.有异常);
    EXPECT_EQ(文本(r.值), "无法识别的转义序列：（开始）空格（结束）");
    r = 调用(词法::扫描词法标识符, {字符列("甲")});
    ASSERT_TRUE(r.有异常);
    EXPECT_EQ(文本(r.值), "未关闭的标识符");

    struct {
        std::string 名, 文字;
    } 转义[] = {{"』", "』"}, {"「：", "「："}, {"换行", "\n"}, {"制表", "\t"}};
    for (const auto& e : 转义) EXPECT_EQ(文本(求值(词法::解析转义序列, {新文本(e.名)})), e.文字);
    r = 调用(词法::解析转义序列, {新文本("换行 ")});
    ASSERT_TRUE(r.有异常);
    EXPECT_EQ(文本(r.值), "无法识别的转义序列：（开始）换行 （结束）");
}

// Elements compare whole texts: a list element holding two characters is no mark.
TEST(词法解析, 按列比较整个元素) {
    棠符值& 字 = 根(列({文("「："), 文("x"), 文("：」")}));
    EXPECT_TRUE(结果为(词法::词法解析, {空列, 字, 零描述爻值(false)},
                       [] { return 列({单("「："), 单("x"), 单("：」")}); }));
}

// A stack entry given in goes on: its elements first, the flag as given.
TEST(词法解析, 从已有的栈继续) {
    棠符值& 栈 = 根(列({开始栈素(列({自("旧")}))}));
    棠符值& 字 = 根(字符列("「：x：」甲"));
    EXPECT_TRUE(结果为(词法::词法解析, {栈, 字, 零描述爻值(true)}, [] { return 列({自("旧"), 后("x"), 单("甲")}); }));
    // An empty stack starts the flag at 阴 whatever is given.
    EXPECT_TRUE(结果为(词法::词法解析, {空列, 字, 零描述爻值(true)}, [] { return 列({前("x"), 单("甲")}); }));
    // With two entries the input ends with no rule that fits.
    棠符值& 两层 = 根(列({开始栈素(空列), 开始栈素(空列)}));
    调用结果 r = 调用(词法::词法解析, {两层, 字, 零描述爻值(false)});
    ASSERT_TRUE(r.有异常);
    EXPECT_EQ(文本(r.值).rfind("模式匹配错误，缺少分支：", 0), 0u);
}

TEST(词法解析, 令符与栈素表示) {
    EXPECT_EQ(文本(求值(词法::令符表示, {词法::令符开始})), "（开始符）");
    EXPECT_EQ(文本(求值(词法::词法栈素表示, {开始栈素(空列)})), "（开始符）++[]");
    EXPECT_EQ(文本(求值(词法::词法栈素表示, {开始栈素(列({自("甲"), 单("。")}))})),
              "（开始符）++[「 甲 」；『。』ᶜ[]]");
}

namespace {

// Both entries agree: the same elements, or the same message.
testing::AssertionResult 两种入口一致(const std::string& s) {
    调用结果 甲 = 顶层(s);
    棠符值& 甲值 = 根(甲.值);
    调用结果 乙 = 按列(s);
    if (甲.有异常 != 乙.有异常) return testing::AssertionFailure() << "one raised, the other did not";
    if (甲.有异常) {
        if (文本(甲值) == 文本(乙.值)) return testing::AssertionSuccess();
        return testing::AssertionFailure() << 文本(甲值) << " vs " << 文本(乙.值);
    }
    return 结构相等(甲值, 乙.值);
}

std::string 显示(const std::string& s) {
    std::string 出;
    for (unsigned char c : s) {
        char 缓冲[8];
        std::snprintf(缓冲, sizeof 缓冲, c < 0x20 || c >= 0x80 ? "\\x%02x" : "%c", c);
        出 += 缓冲;
    }
    return 出;
}

}  // namespace

// Texts assembled from the marks, escapes, blanks and ordinary characters, and texts of
// random bytes weighted towards the marks' lead bytes, stray continuation bytes and
// characters cut short before a closing mark.
TEST(词法解析, 两种入口在生成的文本上一致) {
    const std::vector<std::string> 片段 = {
        "「", "」", "『", "』", "：", "「：", "：」", " ", "\n", "\t", "\r", "a", "甲", "。", "换行", "制表",
        "「：换行：」", "「：』：」", "\u3000", "\x80", "\xE3\x80", "\xE3\x80\x8C\x80", "\xEF\xBC", "\xF0\x9F\x98\x80",
    };
    const std::vector<unsigned char> 字节 = {0xE3, 0x80, 0x8C, 0x8D, 0x8E, 0x8F, 0xEF, 0xBC, 0x9A, 0x80,
                                            0xBF, ' ',  '\n', '\t', 'a',  0x00, 0xC3, 0xFF};
    std::mt19937 随机(20240611);
    const int 轮数 = 压力测试中() ? 150 : 3000;
    for (int 轮 = 0; 轮 < 轮数; 轮++) {
        std::string s;
        int 长 = int(随机() % 24);
        for (int i = 0; i < 长; i++) {
            if (轮 % 2) s += char(字节[随机() % 字节.size()]);
            else s += 片段[随机() % 片段.size()];
        }
        ASSERT_TRUE(两种入口一致(s)) << 显示(s);
    }
}

namespace {

std::vector<std::string> 去时间戳各行(const std::string& 文字) {
    std::vector<std::string> 行们;
    for (size_t 起 = 0, 止; 起 < 文字.size(); 起 = 止 + 1) {
        止 = 文字.find('\n', 起);
        std::string 行 = 文字.substr(起, 止 - 起);
        const size_t 戳长 = std::string("[2024-01-01 00:00:00] ").size();
        行们.push_back(行.size() >= 戳长 && 行[0] == '[' ? 行.substr(戳长) : 行);
    }
    return 行们;
}

}  // namespace

// One line per step: the stack still empty, then each character or construct, blanks
// included, then the end of the input.
TEST(词法解析, 每步的调试行) {
    const std::vector<std::string> 期望 = {
        "词法解析，【输入】：甲· ·「·乙·」    ||  【栈】：",
        "词法解析，【输入】：甲· ·「·乙·」    ||  【栈】：（开始符）++[]",
        "词法解析，【输入】： ·「·乙·」    ||  【栈】：（开始符）++[『甲』ᶜ[]]",
        "词法解析，【输入】：「·乙·」    ||  【栈】：（开始符）++[『甲』ᶜ[]]",
        "词法解析，【输入】：    ||  【栈】：（开始符）++[『甲』ᶜ[]；「 乙 」]",
    };
    for (bool 按字符列 : {false, true}) {
        子进程结果 r = 在子进程中运行([&] {
            设置守卫 开(配置::打印非常详细调试信息, 零描述爻值(true));
            调用结果 c = 按字符列 ? 按列("甲 「乙」") : 顶层("甲 「乙」");
            if (c.有异常) std::fputs("异常\n", stdout);
        });
        EXPECT_EQ(r.退出码, 0);
        EXPECT_EQ(r.标准输出, "");
        EXPECT_EQ(去时间戳各行(r.标准错误), 期望) << (按字符列 ? "按列" : "顶层");
    }
    // The stack entries below the top are shown too, top first; with two entries the end of
    // the input is a missing case, whose report follows the two lines.
    子进程结果 r = 在子进程中运行([] {
        设置守卫 开(配置::打印非常详细调试信息, 零描述爻值(true));
        棠符值& 栈 = 根(列({开始栈素(列({自("甲")})), 开始栈素(空列)}));
        棠符值& 字 = 根(字符列("a"));
        调用(词法::词法解析, {栈, 字, 零描述爻值(false)});
    });
    std::vector<std::string> 行们 = 去时间戳各行(r.标准错误);
    ASSERT_GE(行们.size(), 2u);
    行们.resize(2);
    EXPECT_EQ(行们, (std::vector<std::string>{
                                         "词法解析，【输入】：a    ||  【栈】：（开始符）++[「 甲 」]|||||（开始符）++[]",
                                         "词法解析，【输入】：    ||  【栈】：（开始符）++[「 甲 」；『a』ᶜ[]]|||||（开始符）++[]",
                                     }));
}

// A restart frees the heap and counts collections from 0 again: the elements shared by single
// characters are made anew, not taken from the heap before.
TEST(词法解析, 重启后单字元素重新造) {
    for (int 次 = 0; 次 < 2; 次++) {
        重启运行时();
        EXPECT_TRUE(结果为(词法::词法解析顶层, {新文本("甲；甲")}, [] { return 列({单("甲"), 单("；"), 单("甲")}); }))
            << 次;
    }
}

namespace {

// The sizes of the big inputs: as asked with the defaults, smaller where every step is slow.
uint64_t 大规模(uint64_t 全量) {
    if (压力测试中()) return 全量 / 1000;
#if defined(__SANITIZE_ADDRESS__)
    return 全量 / 10;
#else
    return 全量;
#endif
}

}  // namespace

TEST(词法解析, 大输入) {
    uint64_t n = 大规模(10000000);
    std::string 长串 = "『" + std::string(n, 'x') + "』";
    棠符值 r = 求值(词法::词法解析顶层, {新文本(长串)});
    ASSERT_EQ(列长度(r), 1u);
    EXPECT_EQ(文本长度(字段(节点种类(列头(r)), 0)), n);

    std::string 长注释 = "「：" + std::string(n, '\n') + "：」甲";
    r = 求值(词法::词法解析顶层, {新文本(长注释)});
    ASSERT_EQ(列长度(r), 2u);
    EXPECT_EQ(文本长度(字段(节点种类(列头(r)), 0)), n);

    uint64_t 深 = 大规模(100000);
    std::string 嵌套;
    for (uint64_t i = 0; i < 深; i++) 嵌套 += "「：";
    嵌套 += "芯";
    for (uint64_t i = 0; i < 深; i++) 嵌套 += "：」";
    r = 求值(词法::词法解析顶层, {新文本(嵌套)});
    ASSERT_EQ(列长度(r), 1u);
    EXPECT_EQ(文本长度(字段(节点种类(列头(r)), 0)), 嵌套.size() - 12);

    uint64_t 个数 = 大规模(1000000);
    std::string 单字们;
    for (uint64_t i = 0; i < 个数; i++) 单字们 += char('a' + i % 26);
    r = 求值(词法::词法解析顶层, {新文本(单字们)});
    ASSERT_EQ(列长度(r), 个数);
    uint64_t i = 0;
    for (棠符值 l = r; !是空列(l); l = 列尾(l), i++) {
        棠符值 c = 字段(节点种类(列头(l)), 0);
        ASSERT_TRUE(文本长度(c) == 1 && 文本字节(c)[0] == char('a' + i % 26)) << i;
    }
}

// Repeated single characters share their elements, so a long run of them makes no text: the
// list's cells must still pass the collector's checks, or the run would stop at the heap's end
// in the program's default heap.
TEST(词法解析, 单字长串在小堆中) {
    重启运行时(设置_兆(16));
    uint64_t 个数 = 大规模(2000000);
    std::string 单字们;
    for (uint64_t i = 0; i < 个数; i++) 单字们 += char('a' + i % 26);
    子进程结果 r = 在子进程中运行([&] {
        _exit(列长度(求值(词法::词法解析顶层, {新文本(单字们)})) == 个数 ? 0 : 1);
    });
    EXPECT_EQ(r.退出码, 0) << r.标准错误;
    重启运行时();
}

TEST(词法解析, 启动时按声明顺序登记) {
    using namespace 编译器核心::编译步骤::语法分析::词法解析;
    棠符_检查登记顺序("编译器核心/编译步骤/语法分析/词法解析", 编译器核心_编译步骤_语法分析_词法解析_各定义);
}
