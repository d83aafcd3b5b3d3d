// Semantic tags: the source cursor and its scanners, kind texts both ways, and the tag file
// written, read back, refused and read by Python's json module.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "拓展库/庚纹工具/庚纹数据结构.h"
#include "标准库/数据结构/多态列.h"
#include "标准库/数据结构/字符串术.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/语法树测试工具.h"
#include "编译器核心/编译数据/操作符/操作符数据结构.h"
#include "编译器核心/编译数据/语义标记信息.h"
#include "测试断言.h"
#include "测试支持.h"

namespace 标记 = 编译器核心::编译数据::语义标记信息;
using namespace 语法树测试;

namespace {

棠符值 字符列(const std::string& s) { return 求值(标准库::数据结构::字符串术::串转通字符, {新文本(s)}); }
棠符值 游标(const std::string& s) { return 新元组(字符列(s), 整数值(0), 整数值(0), 整数值(0)); }

// (offset, line, column) of a cursor.
std::string 位置(棠符值 g) {
    return std::to_string(整数之(元组项(g, 1))) + "," + std::to_string(整数之(元组项(g, 2))) + "," +
           std::to_string(整数之(元组项(g, 3)));
}
// What remains, joined.
std::string 剩余(棠符值 g) {
    std::string 出;
    for (棠符值 l = 元组项(g, 0); !是空列(l); l = 列尾(l)) 出 += 文本(列头(l));
    return 出;
}

std::string 异常文本(棠符值 函数, std::initializer_list<棠符值> 参数) {
    调用结果 r = 调用(函数, 参数);
    return r.有异常 ? 文本(r.值) : "（未抛出）";
}

棠符值 标签(语义标记种类号 k, int64_t 开始, int64_t 结束, int64_t 开始行, int64_t 开始列, int64_t 结束行, int64_t 结束列) {
    return 构造值(构造语义标记号, 语义标记种类值(k), 整数值(开始), 整数值(结束), 整数值(开始行), 整数值(开始列), 整数值(结束行),
                 整数值(结束列));
}

std::string 读出(const std::string& 路径) {
    std::ifstream f(路径, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace

// ---- The cursor -----------------------------------------------------------------------------

TEST(语义标记游标, 前进计数) {
    棠符值& g = 根(游标("甲\r\n乙"));
    std::vector<std::string> 各步;
    for (int i = 0; i < 5; i++) {
        g = 求值(标记::语义状态前进一字, {g});
        各步.push_back(位置(g));
    }
    // The carriage return counts one column; at the end the cursor stays.
    EXPECT_EQ(各步, (std::vector<std::string>{"1,0,1", "2,0,2", "3,1,0", "4,1,1", "4,1,1"}));
    EXPECT_EQ(位置(求值(标记::语义状态前进, {游标("\t全a"), 整数值(3)})), "3,0,3");
    EXPECT_EQ(位置(求值(标记::语义状态前进, {游标("ab"), 整数值(5)})), "2,0,2");
    EXPECT_EQ(位置(求值(标记::语义状态前进, {游标("ab"), 整数值(0)})), "0,0,0");
    // The cursor itself comes back, read after the call that may have moved it.
    棠符值& 起 = 根(游标("ab"));
    棠符值 同 = 求值(标记::语义状态前进, {起, 整数值(0)});
    EXPECT_EQ(同.载荷, 起.载荷);
    棠符值& 末 = 根(求值(标记::语义状态前进, {游标("a"), 整数值(1)}));
    同 = 求值(标记::语义状态前进一字, {末});
    EXPECT_EQ(同.载荷, 末.载荷);
    EXPECT_EQ(整数之(求值(标记::语义状态偏移, {末})), 1);
    EXPECT_EQ(整数之(求值(标记::语义状态行, {游标("")})), 0);
    EXPECT_EQ(整数之(求值(标记::语义状态列, {末})), 1);
    EXPECT_TRUE(是空列(求值(标记::语义状态剩余, {末})));
}

TEST(语义标记游标, 前缀与注释标记) {
    struct {
        std::string 文, 前缀;
        bool 是;
    } 表[] = {
        {"", "", true},   {"甲乙", "", true},   {"甲乙", "甲", true},   {"甲乙", "甲乙", true},
        {"甲", "甲乙", false}, {"甲乙", "乙", false}, {"「甲」", "「甲」", true},
        // Characters, not bytes: "甲" is no prefix of a character that begins with its bytes.
        {"甲\x80", "甲", false},
    };
    for (const auto& e : 表) {
        EXPECT_EQ(爻之(求值(标记::语义状态以串开头, {游标(e.文), 新文本(e.前缀)})), e.是) << e.文 << "/" << e.前缀;
    }
    EXPECT_TRUE(爻之(求值(标记::语义状态以串开头, {求值(标记::语义状态前进, {游标("ab"), 整数值(2)}), 新文本("")})));
    struct {
        std::string 文;
        bool 开头, 结尾;
    } 标记表[] = {{"「：", true, false}, {"：」x", false, true}, {"「", false, false},
                  {"：", false, false},  {"", false, false},    {"「」", false, false}};
    for (const auto& e : 标记表) {
        EXPECT_EQ(爻之(求值(标记::语义状态是注释开头, {游标(e.文)})), e.开头) << e.文;
        EXPECT_EQ(爻之(求值(标记::语义状态是注释结尾, {游标(e.文)})), e.结尾) << e.文;
    }
}

namespace {

// The cursor that a scanner gives from just after the opening, which the source's first
// 起 characters are.
struct 扫描例 {
    const char* 名;
    棠符值* 函数;
    std::string 源;
    int64_t 起;
    std::string 结果;  // offset,line,column|what remains, or the message
};

void 查扫描表(std::initializer_list<扫描例> 表) {
    for (const 扫描例& e : 表) {
        棠符值& g = 根(求值(标记::语义状态前进, {游标(e.源), 整数值(e.起)}));
        调用结果 r = e.函数 == &标记::语义跳过注释 ? 调用(标记::语义跳过注释, {g, 整数值(1)}) : 调用(*e.函数, {g});
        EXPECT_EQ(r.有异常 ? 文本(r.值) : 位置(r.值) + "|" + 剩余(r.值), e.结果) << e.名;
    }
}

}  // namespace

TEST(语义标记游标, 跳过注释字符串与标识符) {
    查扫描表({
        {"空注释", &标记::语义跳过注释, "「：：」", 2, "4,0,4|"},
        {"嵌套的十一个字", &标记::语义跳过注释, "「：甲「：乙：」丙：」。", 2, "11,0,11|。"},
        {"「：」里的冒号属于开头", &标记::语义跳过注释, "「：」", 2, "未关闭的源码注释"},
        {"跨行的注释", &标记::语义跳过注释, "「：a\nbc：」", 2, "8,1,4|"},
        {"转义里的书名号", &标记::语义跳过字符串, "『「：』：」』", 1, "7,0,7|"},
        {"字符串里的书名号开头", &标记::语义跳过字符串, "『『』x", 1, "3,0,3|x"},
        {"未闭的字符串", &标记::语义跳过字符串, "『甲", 1, "未关闭的字符串"},
        {"未闭的字符串转义", &标记::语义跳过字符串, "『「：甲", 1, "未关闭的字符串转义序列"},
        {"转义不嵌套", &标记::语义跳过字符串转义, "「：「：a：」b", 2, "7,0,7|b"},
        {"未闭的转义", &标记::语义跳过字符串转义, "「：a：", 2, "未关闭的字符串转义序列"},
        {"第一个收尾角括号结束标识符", &标记::语义跳过标识符, "「甲「乙」」", 1, "5,0,5|」"},
        {"未闭的标识符", &标记::语义跳过标识符, "「甲", 1, "未关闭的标识符"},
    });
}

TEST(语义标记游标, 坏的游标是模式匹配失败) {
    EXPECT_EQ(异常文本(标记::语义状态前进一字, {整数值(3)}), "模式匹配错误，缺少分支：语义源码状态");
    棠符值 坏列 = 新元组(列缀(整数值(1), 空列), 整数值(0), 整数值(0), 整数值(0));
    EXPECT_EQ(异常文本(标记::语义跳过标识符, {坏列}), "模式匹配错误，缺少分支：语义源码状态");
    EXPECT_EQ(异常文本(标记::语义状态以串开头, {游标("a"), 整数值(1)}), "模式匹配错误，缺少分支：字符串");
}

// The alignment operations keep their places for later.
TEST(语义标记游标, 对齐的定义尚未实现) {
    EXPECT_EQ(异常文本(标记::定位语义标记, {文("")}), "尚未实现：定位语义标记");
    EXPECT_EQ(异常文本(标记::语义空白, {文(" ")}), "尚未实现：语义空白");
    EXPECT_EQ(异常文本(标记::以状态范围构造语义标记, {空值}), "尚未实现：以状态范围构造语义标记");
    EXPECT_EQ(异常文本(标记::语义标记未对齐信息, {空值}), "尚未实现：语义标记未对齐信息");
}

// ---- Kinds ----------------------------------------------------------------------------------

TEST(语义标记种类, 文字两向) {
    const char* 文字们[] = {"结构操作符", "类型操作符", "控制操作符", "普通操作符", "内建类型", "内建函数", "内建常量",
                          "绑定标识符", "引用标识符", "数值",       "字符串",     "注释",     "结构终止符"};
    for (uint64_t k = 1; k <= 语义标记种类数; k++) {
        EXPECT_EQ(文本(求值(标记::语义标记种类文字, {无字段构造值(k)})), 文字们[k - 1]);
        EXPECT_EQ(语义标记种类号之(求值(标记::文字转语义标记种类, {新文本(文字们[k - 1])})), k);
    }
    for (const char* 坏 : {"注解", "数值 ", "", "结构"}) {
        EXPECT_EQ(异常文本(标记::文字转语义标记种类, {新文本(坏)}), std::string("不识别的语义标记种类：") + 坏);
    }
    EXPECT_EQ(异常文本(标记::语义标记种类文字, {无字段构造值(14)}), "模式匹配错误，缺少分支：语义标记种类");
}

// ---- The tag file ---------------------------------------------------------------------------

namespace {

// The hand-written tags of 「恒等」即会「甲」而「甲」也。, all on line 0.
棠符值 恒等的标记() {
    struct {
        语义标记种类号 k;
        int64_t 起, 止;
    } 表[] = {
        {语义标记种类号::引用标识符标记, 0, 4}, {语义标记种类号::结构操作符标记, 4, 5},
        {语义标记种类号::控制操作符标记, 5, 6}, {语义标记种类号::绑定标识符标记, 6, 9},
        {语义标记种类号::控制操作符标记, 9, 10}, {语义标记种类号::引用标识符标记, 10, 13},
        {语义标记种类号::结构操作符标记, 13, 14}, {语义标记种类号::结构终止符标记, 14, 15},
    };
    棠符值 l = 空列;
    for (auto i = std::size(表); i-- > 0;) l = 列缀(标签(表[i].k, 表[i].起, 表[i].止, 0, 表[i].起, 0, 表[i].止), l);
    return l;
}

const std::string 恒等文件 = QZ_SOURCE_DIR "/tests/fixtures/语义标记/恒等。棠.json";

// A list of tags with random kinds and integers, the extremes included.
棠符值 随机标记(uint64_t 个数, std::mt19937_64& 随机) {
    棠符值 l = 空列;
    for (uint64_t i = 0; i < 个数; i++) {
        int64_t 数[6];
        for (int64_t& n : 数) {
            uint64_t r = 随机();
            n = r % 7 == 0 ? int64_t(r) : r % 7 == 1 ? INT64_MIN : int64_t(r % 100000);
        }
        l = 列缀(标签(语义标记种类号(1 + 随机() % 语义标记种类数), 数[0], 数[1], 数[2], 数[3], 数[4], 数[5]), l);
    }
    return l;
}

}  // namespace

TEST(语义标记文件, 恒等的标记文件逐字节相同) {
    std::string 期望 = 读出(恒等文件);
    ASSERT_FALSE(期望.empty());
    EXPECT_EQ(文本(求值(标记::语义标记信息转JSON, {文("示例/恒等。棠"), 恒等的标记()})), 期望);
    EXPECT_TRUE(结果为(标记::语义标记信息自JSON, {新文本(期望)},
                       [] { return 新元组(文("示例/恒等。棠"), 恒等的标记()); }));
    // The writer gives what the JSON printer gives for the objects of the tags.
    棠符值& 余 = 根(恒等的标记());
    std::vector<棠符值*> 各对象;
    for (; !是空列(余); 余 = 列尾(余)) 各对象.push_back(&根(求值(标记::语义标记转庚纹, {列头(余)})));
    棠符值 对象们 = 空列;
    for (auto i = 各对象.size(); i-- > 0;) 对象们 = 列缀(*各对象[i], 对象们);
    棠符值 文件 = 构造值(庚纹对象号, 列({新元组(文("版本"), 构造值(庚纹整数号, 整数值(1))),
                                         新元组(文("源文件"), 构造值(庚纹字符串号, 文("示例/恒等。棠"))),
                                         新元组(文("标记"), 构造值(庚纹数组号, 对象们))}));
    EXPECT_EQ(文本(求值(拓展库::庚纹工具::庚纹数据结构::庚纹表示, {文件})), 期望);
}

TEST(语义标记文件, 空标记与写文件) {
    EXPECT_EQ(文本(求值(标记::语义标记信息转JSON, {文("甲/乙。棠"), 空列})),
              "{\"版本\":1,\"源文件\":\"甲/乙。棠\",\"标记\":[]}");
    EXPECT_TRUE(结果为(标记::语义标记信息自JSON, {文("{\"版本\":1,\"源文件\":\"甲/乙。棠\",\"标记\":[]}")},
                       [] { return 新元组(文("甲/乙。棠"), 空列); }));
    char 模板[] = "/tmp/qz语义标记XXXXXX";
    ASSERT_NE(mkdtemp(模板), nullptr);
    std::string 路径 = std::string(模板) + "/深/一层/恒等。棠.json";
    求值(标记::写语义标记信息, {新文本(路径), 文("示例/恒等。棠"), 恒等的标记()});
    EXPECT_EQ(读出(路径), 读出(恒等文件));
    std::filesystem::remove_all(模板);
}

TEST(语义标记文件, 五万个标记往返) {
    std::mt19937_64 随机(12);
    棠符值& 标记们 = 根(随机标记(压力测试中() ? 50 : 50000, 随机));
    棠符值& 文字 = 根(求值(标记::语义标记信息转JSON, {文("源"), 标记们}));
    棠符值 读回 = 求值(标记::语义标记信息自JSON, {文字});
    EXPECT_EQ(文本(元组项(读回, 0)), "源");
    EXPECT_TRUE(结构相等(元组项(读回, 1), 标记们));
}

// Paths with the characters JSON escapes, written as the printer escapes them, read back the
// same, and read by Python's json module with the same members.
TEST(语义标记文件, 特殊字符的路径) {
    const std::vector<std::string> 路径们 = {"a\"b", "a\\b", "a\nb", "a\tb", "a\rb", "a\x01" "b", "\"\\\n\t\r\x01/甲。棠", ""};
    char 模板[] = "/tmp/qz语义标记XXXXXX";
    ASSERT_NE(mkdtemp(模板), nullptr);
    std::string 命令 = "python3 " QZ_SOURCE_DIR "/tests/编译器核心/编译数据/语义标记对照.py";
    std::string 期望;
    std::mt19937_64 随机(3);
    for (size_t i = 0; i < 路径们.size(); i++) {
        棠符值& 标记们 = 根(随机标记(3, 随机));
        std::string 文件 = std::string(模板) + "/" + std::to_string(i) + ".json";
        求值(标记::写语义标记信息, {新文本(文件), 新文本(路径们[i]), 标记们});
        EXPECT_TRUE(结果为(标记::语义标记信息自JSON, {新文本(读出(文件))}, [&] { return 新元组(新文本(路径们[i]), 标记们); }))
            << i;
        命令 += " " + 文件;
        std::string 行;
        for (unsigned char c : 路径们[i]) {
            char 缓冲[3];
            std::snprintf(缓冲, sizeof 缓冲, "%02x", c);
            行 += 缓冲;
        }
        行 += "\t";
        bool 首 = true;
        for (棠符值 l = 标记们; !是空列(l); l = 列尾(l), 首 = false) {
            棠符值 t = 列头(l);
            if (!首) 行 += ";";
            行 += 语义标记种类文字表[语义标记种类号之(字段(t, 0)) - 1].文字;
            for (uint64_t j = 1; j < 语义标记字段数; j++) 行 += "," + std::to_string(整数之(字段(t, j)));
        }
        期望 += 行 + "\n";
    }
    // Control characters other than the named ones are written in the \u form.
    EXPECT_EQ(读出(std::string(模板) + "/5.json").rfind("{\"版本\":1,\"源文件\":\"a\\u0001b\",\"标记\":[", 0), 0u);
    FILE* p = popen(命令.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string 输出;
    char 缓冲[4096];
    for (size_t n; (n = fread(缓冲, 1, sizeof 缓冲, p)) > 0;) 输出.append(缓冲, n);
    EXPECT_EQ(pclose(p), 0);
    EXPECT_EQ(输出, 期望);
    std::filesystem::remove_all(模板);
}

TEST(语义标记文件, 文件结构不对) {
    const std::string 尾 = "\"标记\":[]}";
    const char* 表[] = {
        "{\"源文件\":\"a\",\"版本\":1,\"标记\":[]}",
        "{\"版本\":1,\"源文件\":\"a\",\"标记\":[],\"多\":1}",
        "{\"版本\":1,\"源文件\":\"a\"}",
        "{\"版本\":2,\"源文件\":\"a\",\"标记\":[]}",
        "{\"版本\":1.0,\"源文件\":\"a\",\"标记\":[]}",
        "{\"版本\":1,\"源文件\":1,\"标记\":[]}",
        "{\"版本\":1,\"源文件\":\"a\",\"标记\":{}}",
        "{\"版本\":1,\"版本\":1,\"源文件\":\"a\",\"标记\":[]}",
        "[]",
        "\"a\"",
        "{}",
        // The file's shape is tested before any tag.
        "{\"版本\":2,\"源文件\":\"a\",\"标记\":[{\"种类\":\"注解\"}]}",
    };
    for (const char* s : 表) EXPECT_EQ(异常文本(标记::语义标记信息自JSON, {新文本(s)}), "语义标记信息 JSON 结构不正确") << s;
}

TEST(语义标记文件, 标记结构不对) {
    const std::string 头 = "{\"版本\":1,\"源文件\":\"a\",\"标记\":[";
    const std::string 好 = "{\"种类\":\"数值\",\"开始\":1,\"结束\":2,\"开始行\":0,\"开始列\":1,\"结束行\":0,\"结束列\":2}";
    struct {
        std::string 标记, 消息;
    } 表[] = {
        {"{\"种类\":\"数值\",\"开始\":1,\"结束\":2,\"开始行\":0,\"开始列\":1,\"结束行\":0}", ""},
        {"{\"种类\":\"数值\",\"开始\":1,\"结束\":2,\"开始行\":0,\"开始列\":1,\"结束行\":0,\"结束列\":2,\"多\":3}", ""},
        {"{\"开始\":1,\"种类\":\"数值\",\"结束\":2,\"开始行\":0,\"开始列\":1,\"结束行\":0,\"结束列\":2}", ""},
        {"{\"种类\":\"数值\",\"开始\":\"1\",\"结束\":2,\"开始行\":0,\"开始列\":1,\"结束行\":0,\"结束列\":2}", ""},
        // The element is shown as the printer writes it.
        {"{\"种类\":\"数值\",\"开始\":1.5,\"结束\":2,\"开始行\":0,\"开始列\":1,\"结束行\":0,\"结束列\":2}",
         "语义标记 JSON 结构不正确：{\"种类\":\"数值\",\"开始\":1.500000,\"结束\":2,\"开始行\":0,\"开始列\":1,\"结束行\":0,"
         "\"结束列\":2}"},
        {"{\"种类\":3,\"开始\":1,\"结束\":2,\"开始行\":0,\"开始列\":1,\"结束行\":0,\"结束列\":2}", ""},
        {"[1,2]", ""},
        {"{\"种类\":\"注解\",\"开始\":1,\"结束\":2,\"开始行\":0,\"开始列\":1,\"结束行\":0,\"结束列\":2}",
         "不识别的语义标记种类：注解"},
        {"{\"种类\":\"数值 \",\"开始\":1,\"结束\":2,\"开始行\":0,\"开始列\":1,\"结束行\":0,\"结束列\":2}",
         "不识别的语义标记种类：数值 "},
    };
    for (const auto& e : 表) {
        // The compact JSON of the element itself follows the message.
        std::string 消息 = e.消息.empty() ? "语义标记 JSON 结构不正确：" + e.标记 : e.消息;
        EXPECT_EQ(异常文本(标记::语义标记信息自JSON, {新文本(头 + 好 + "," + e.标记 + "," + 好 + "]}")}), 消息);
    }
    // Blanks between tokens are read; a start past the end is taken as it is.
    EXPECT_TRUE(结果为(标记::语义标记信息自JSON,
                       {文("{ \"版本\" : 1 , \"源文件\" : \"a\" , \"标记\" : [ { \"种类\" : \"注释\" , \"开始\" : 9 , "
                           "\"结束\" : 3 , \"开始行\" : 0 , \"开始列\" : 9 , \"结束行\" : 0 , \"结束列\" : 3 } ] }")},
                       [] { return 新元组(文("a"), 列({标签(语义标记种类号::注释标记, 9, 3, 0, 9, 0, 3)})); }));
    EXPECT_TRUE(结果为(标记::语义标记自庚纹, {求值(标记::语义标记转庚纹, {标签(语义标记种类号::数值标记, -1, 5, 2, 3, 4, 5)})},
                       [] { return 标签(语义标记种类号::数值标记, -1, 5, 2, 3, 4, 5); }));
    EXPECT_EQ(异常文本(标记::语义标记自庚纹, {构造值(庚纹数组号, 空列)}), "语义标记 JSON 结构不正确：[]");
    EXPECT_EQ(异常文本(标记::语义标记信息转JSON, {文("a"), 列({整数值(1)})}), "模式匹配错误，缺少分支：语义标记信息");
    // The reader's own failures pass through.
    EXPECT_EQ(异常文本(标记::语义标记信息自JSON, {文("[")}).rfind("40不期待的文件结尾", 0), 0u);
}

// Cut or damaged tag files: each gives the pair, one of the tag file's messages or one of the
// reader's. No backslash is put in, so the one fatal stop of the reader that can come is a
// string left open, and a text with an odd number of quotes runs in a child process.
TEST(语义标记文件, 残缺的文件不致崩溃) {
    const std::string 原文 = 读出(恒等文件);
    const std::string 换入 = "{}[],:\"0123456789.-甲 \n";
    auto 查 = [](const std::string& s) -> std::string {
        调用结果 r = 调用(标记::语义标记信息自JSON, {新文本(s)});
        if (!r.有异常) return 是(r.值, 种类::元组) && 计数之(r.值) == 2 ? "" : "not a pair";
        if (!是文本(r.值)) return "raised a value that is no text";
        std::string m = 文本(r.值);
        for (const char* 头 : {"语义标记信息 JSON 结构不正确", "语义标记 JSON 结构不正确：", "不识别的语义标记种类：",
                               "不期待的字符：", "40不期待的文件结尾"}) {
            if (m.rfind(头, 0) == 0) return "";
        }
        return m;
    };
    std::mt19937 随机(7);
    const int 轮数 = 压力测试中() ? 30 : 2000;
    int 子进程数 = 0;
    for (int 轮 = 0; 轮 < 轮数; 轮++) {
        std::string s = 原文.substr(0, 随机() % (原文.size() + 1));
        if (轮 % 2 && !s.empty()) {
            for (int i = 0; i < 3; i++) s[随机() % s.size()] = 换入[随机() % 换入.size()];
        }
        if (std::count(s.begin(), s.end(), '"') % 2 == 0) {
            EXPECT_EQ(查(s), "") << s;
        } else if (子进程数++ < 100) {
            子进程结果 r = 在子进程中运行([&] { std::fputs(查(s).c_str(), stdout); });
            bool 停于开着的字符串 = r.退出码 == 1 && r.标准错误 == "JSON字符串必须以引号结束\n";
            EXPECT_TRUE((r.退出码 == 0 && r.标准输出.empty()) || 停于开着的字符串) << s << "\n" << r.标准输出 << r.标准错误;
        }
    }
}
