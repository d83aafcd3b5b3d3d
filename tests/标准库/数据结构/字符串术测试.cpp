// The string module through its definitions: positions in characters on valid and invalid
// UTF-8, joins, searches, replacement, byte operations, display forms and large texts.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "标准库/数据结构/可选值.h"
#include "标准库/数据结构/多态列.h"
#include "标准库/数据结构/字符串术.h"
#include "标准库/数据结构/整数操作.h"
#include "标准库/语言核心/异常.h"
#include "列测试支持.h"
#include "测试断言.h"
#include "列测试支持.h"

namespace 串 = 标准库::数据结构::字符串术;

namespace {

using namespace std::string_literals;
using 文本表 = std::vector<std::string>;

// The character list as the definitions describe it: a byte outside 0x80..0xBF and the
// continuation bytes after it; a leading run of continuation bytes is a character too.
文本表 字符表(const std::string& s) {
    文本表 r;
    for (size_t i = 0; i < s.size();) {
        size_t j = i + 1;
        while (j < s.size() && (uint8_t(s[j]) & 0xC0) == 0x80) j++;
        r.push_back(s.substr(i, j - i));
        i = j;
    }
    return r;
}

// Lists are built after their texts, with no call in between, so nothing moves meanwhile.
棠符值 文本列(const 文本表& 项) {
    棠符值 列 = 空列;
    for (auto i = 项.rbegin(); i != 项.rend(); ++i) 列 = 列缀(新文本(*i), 列);
    return 列;
}

文本表 列文本(棠符值 列) {
    文本表 r;
    for (; !是空列(列); 列 = 列尾(列)) r.push_back(文本(列头(列)));
    return r;
}

std::string 文(棠符值 函数, std::initializer_list<棠符值> 参数) { return 文本(求值(函数, 参数)); }
std::string 文(棠符值 函数, const std::string& a) { return 文(函数, {新文本(a)}); }
std::string 文(棠符值 函数, const std::string& a, const std::string& b) { return 文(函数, {新文本(a), 新文本(b)}); }
bool 真(棠符值 函数, const std::string& a, const std::string& b) { return 爻之(求值(函数, {新文本(a), 新文本(b)})); }

std::optional<int64_t> 位置(棠符值 可选) {
    if (可选构造之(可选) == 可无号) return std::nullopt;
    EXPECT_EQ(可选构造之(可选), 可有号);
    return 整数之(字段(可选, 0));
}
std::optional<int64_t> 从左(const std::string& 针, const std::string& 文本) {
    return 位置(求值(串::串从左搜索单个, {新文本(针), 新文本(文本)}));
}
std::optional<int64_t> 从右(const std::string& 针, const std::string& 文本) {
    return 位置(求值(串::串从右搜索单个, {新文本(针), 新文本(文本)}));
}

// The exception text of a call, or "" when it returned.
std::string 异常文本(棠符值 函数, std::initializer_list<棠符值> 参数) {
    调用结果 r = 调用(函数, 参数);
    return r.有异常 ? 文本(r.值) : "";
}

std::string 子串(int64_t 始, int64_t 终, const std::string& s) {
    return 文(串::获取子字符串, {整数值(始), 整数值(终), 新文本(s)});
}

文本表 读夹具行(const std::string& 名) {
    std::ifstream f(std::string(QZ_SOURCE_DIR) + "/tests/fixtures/" + 名, std::ios::binary);
    文本表 行;
    for (std::string l; std::getline(f, l);) 行.push_back(l);
    EXPECT_GT(行.size(), 10u) << 名;
    return 行;
}

// ---- The model: each operation on character lists, as the definitions state it ----------

bool 列以起(const 文本表& 前缀, const 文本表& 列, size_t 从 = 0) {
    if (前缀.size() > 列.size() - std::min(从, 列.size())) return false;
    for (size_t i = 0; i < 前缀.size(); i++)
        if (前缀[i] != 列[从 + i]) return false;
    return true;
}

std::optional<int64_t> 模型搜索(const std::string& 针, const std::string& 文本, bool 左) {
    文本表 针字 = 字符表(针), 字 = 字符表(文本);
    std::optional<int64_t> r;
    for (size_t i = 0; i < 字.size(); i++) {
        if (!列以起(针字, 字, i)) continue;
        r = int64_t(i);
        if (左) break;
    }
    return r;
}

std::string 模型替换(const std::string& 文本, const std::string& 查找, const std::string& 替换) {
    文本表 字 = 字符表(文本), 查 = 字符表(查找);
    std::string r;
    for (size_t i = 0; i < 字.size();) {
        if (列以起(查, 字, i)) {
            r += 替换;
            i += 查.size();
        } else {
            r += 字[i++];
        }
    }
    return r;
}

std::string 模型子串(int64_t 始, int64_t 终, const std::string& s) {
    文本表 字 = 字符表(s);
    std::string r;
    int64_t 个数 = 终 - 始;
    for (size_t i = size_t(始); i < 字.size() && (个数 < 0 || int64_t(i) < 终); i++) r += 字[i];
    return r;
}

}  // namespace

TEST(字符串术模块, 拆分与合并) {
    EXPECT_TRUE(是空列(求值(串::串转通字符, {棠符_文本("")})));
    EXPECT_EQ(文(串::通字符转串, {空列}), "");
    EXPECT_EQ(列文本(求值(串::串转通字符, {新文本("a中\x80" "b")})), (文本表{"a", "中\x80", "b"}));
    EXPECT_EQ(列文本(求值(串::串转通字符, {新文本("\x80\x80z")})), (文本表{"\x80\x80", "z"}));
    for (const std::string& 行 : 读夹具行("文本/UTF-8压力文本.txt")) {
        EXPECT_EQ(列文本(求值(串::串转通字符, {新文本(行)})), 字符表(行)) << 行;
        EXPECT_EQ(文(串::通字符转串, {求值(串::串转通字符, {新文本(行)})}), 行);
        EXPECT_EQ(整数之(求值(串::串长度, {新文本(行)})), int64_t(字符表(行).size())) << 行;
    }
    // The aliases are the very values they copy.
    EXPECT_EQ(串::获取字符.载荷, 串::串转通字符.载荷);
    EXPECT_EQ(串::合并.载荷, 串::通字符转串.载荷);
    EXPECT_EQ(串::串组合并.载荷, 串::通字符转串.载荷);
    EXPECT_EQ(串::串相等.载荷, 串::字符串相等吗.载荷);
    EXPECT_EQ(串::字符串相等.载荷, 串::字符串相等吗.载荷);

    EXPECT_EQ(文(串::间合, {新文本("，"), 空列}), "");
    EXPECT_EQ(文(串::间合, {新文本("，"), 文本列({"甲"})}), "甲");
    EXPECT_EQ(文(串::间合, {新文本("，"), 文本列({"甲", "", "丙"})}), "甲，，丙");
    EXPECT_EQ(文(串::字符串拼接, "中", std::string("\0a", 2)), std::string("中\0a", 5));

    EXPECT_TRUE(爻之(求值(串::串组相等, {空列, 空列})));
    EXPECT_FALSE(爻之(求值(串::串组相等, {文本列({"a"}), 文本列({"a", "b"})})));
    EXPECT_FALSE(爻之(求值(串::串组相等, {文本列({"a", "b"}), 文本列({"a"})})));
    EXPECT_TRUE(爻之(求值(串::串组相等, {文本列({"a", "中"}), 文本列({"a", "中"})})));
    EXPECT_FALSE(爻之(求值(串::串组相等, {文本列({"a", "中"}), 文本列({"a", "中 "})})));
}

TEST(字符串术模块, 位置以字符计) {
    struct 例 {
        int64_t 始, 终;
        const char* 文本;
        const char* 结果;  // nullptr: raises 索引异常
    };
    const 例 例表[] = {
        {1, 3, "中文字符", "文字"}, {0, 0, "中文字符", ""},   {2, 100, "中文字符", "字符"},
        {3, 1, "中文字符", "符"},   {4, 4, "中文字符", ""},   {5, 5, "中文字符", nullptr},
        {-1, 2, "中文字符", nullptr}, {0, 0, "", ""},         {1, 1, "", nullptr},
        {0, INT64_MIN, "ab", "ab"}, {1, 2, "\x80\x80z", "z"}, {0, 1, "a\x80\x80z", "a\x80\x80"},
    };
    for (const 例& e : 例表) {
        if (e.结果) EXPECT_EQ(子串(e.始, e.终, e.文本), e.结果) << e.文本 << " " << e.始 << " " << e.终;
        else EXPECT_EQ(异常文本(串::获取子字符串, {整数值(e.始), 整数值(e.终), 新文本(e.文本)}), "索引异常");
    }
    EXPECT_EQ(整数之(求值(串::串长度, {新文本("中a")})), 2);
    EXPECT_EQ(整数之(求值(串::字节长度, {新文本("中a")})), 4);

    // Only the affix's length counts, not its characters.
    EXPECT_EQ(文(串::去除串开头, "xy", "中文字符串"), "字符串");
    EXPECT_EQ(文(串::去除串结尾, "xy", "中文字符串"), "中文字");
    EXPECT_EQ(文(串::去除串开头, "", "abc"), "abc");
    EXPECT_EQ(文(串::去除串结尾, "abc", "abc"), "");
    EXPECT_EQ(文(串::去除串结尾, "z", "\x80\x80"), "");
    EXPECT_EQ(异常文本(串::去除串开头, {新文本("xy"), 新文本("中")}), "索引异常");
    EXPECT_EQ(异常文本(串::去除串结尾, {新文本("xy"), 新文本("中")}), "索引异常");
}

TEST(字符串术模块, 搜索与词缀) {
    EXPECT_EQ(从左("/", "a/b/c"), 1);
    EXPECT_EQ(从右("/", "a/b/c"), 3);
    EXPECT_EQ(从左("x", "a/b/c"), std::nullopt);
    EXPECT_EQ(从左("", "abc"), 0);
    EXPECT_EQ(从右("", "abc"), 2);
    EXPECT_EQ(从左("", ""), std::nullopt);
    EXPECT_EQ(从右("", ""), std::nullopt);
    EXPECT_EQ(从左("b", "中b"), 1);
    EXPECT_EQ(从右("中", "中b中b"), 2);
    // An occurrence of the bytes that cuts a character is no occurrence of the characters.
    EXPECT_EQ(从左("a", "a\x80" "a"), 1);
    EXPECT_EQ(从左("\xe4\xb8", "中"), std::nullopt);
    EXPECT_EQ(从左("\xb8\xad", "中"), std::nullopt);
    EXPECT_EQ(位置(求值(串::搜索单个, {爻值(false), 新文本("/"), 新文本("a/b/c")})), 3);
    EXPECT_EQ(位置(求值(串::搜索单个, {零描述爻值(true), 新文本("/"), 新文本("a/b/c")})), 1);

    EXPECT_TRUE(真(串::串开头是它吗, "", ""));
    EXPECT_FALSE(真(串::串开头是它吗, "abc", "ab"));
    EXPECT_TRUE(真(串::串开头是它吗, "中", "中文"));
    EXPECT_FALSE(真(串::串开头是它吗, "a", "a\x80"));
    EXPECT_TRUE(真(串::串结尾是它吗, "", "abc"));
    EXPECT_TRUE(真(串::串结尾是它吗, "文", "中文"));
    EXPECT_FALSE(真(串::串结尾是它吗, "\x80z", "a\x80z"));
    EXPECT_TRUE(真(串::串结尾是它吗, "\x80z", "\x80z"));
    EXPECT_TRUE(真(串::是子字符串吗, "\xb8", "中"));  // bytes, not characters
    EXPECT_FALSE(真(串::是子字符串吗, "ba", "abc"));
}

// Every search, affix test, cut and replacement gives what the character lists give, for
// needles cut anywhere out of the stress text, characters split included.
TEST(字符串术模块, 与字符列一致) {
    文本表 行表 = 读夹具行("文本/UTF-8压力文本.txt");
    for (const std::string& 行 : 行表) {
        文本表 字 = 字符表(行);
        for (size_t i = 0; i < 行.size(); i += 压力测试中() ? 3 : 1) {
            for (size_t 长 = 1; 长 <= 4 && i + 长 <= 行.size(); 长++) {
                std::string 针 = 行.substr(i, 长);
                EXPECT_EQ(从左(针, 行), 模型搜索(针, 行, true)) << 行 << " / " << 针;
                EXPECT_EQ(从右(针, 行), 模型搜索(针, 行, false)) << 行 << " / " << 针;
                EXPECT_EQ(文(串::串查找替换, {新文本(行), 新文本(针), 新文本("<>")}), 模型替换(行, 针, "<>"));
            }
            std::string 前 = 行.substr(0, i), 后 = 行.substr(i);
            EXPECT_EQ(真(串::串开头是它吗, 前, 行), 列以起(字符表(前), 字)) << 行 << " / " << i;
            文本表 后字 = 字符表(后);
            EXPECT_EQ(真(串::串结尾是它吗, 后, 行), 字.size() >= 后字.size() && 列以起(后字, 字, 字.size() - 后字.size()));
        }
        for (int64_t 始 = 0; 始 <= int64_t(字.size()); 始++)
            for (int64_t 终 : {int64_t(0), 始, 始 + 1, 始 + 3, int64_t(字.size())})
                EXPECT_EQ(子串(始, 终, 行), 模型子串(始, 终, 行)) << 行 << " " << 始 << " " << 终;
    }
}

TEST(字符串术模块, 查找替换) {
    auto 替 = [](const char* 文本, const char* 查, const char* 替换) {
        return 文(串::串查找替换, {新文本(文本), 新文本(查), 新文本(替换)});
    };
    EXPECT_EQ(替("aaa", "aa", "b"), "ba");
    EXPECT_EQ(替("aaaa", "aa", "a"), "aa");
    EXPECT_EQ(替("abcabc", "b", "xy"), "axycaxyc");
    EXPECT_EQ(替("abc", "z", "y"), "abc");
    EXPECT_EQ(替("中文中", "中", ""), "文");
    EXPECT_EQ(替("", "a", "b"), "");
    // An empty search text gives the text back, where the scan would never advance.
    EXPECT_EQ(替("abc", "", "x"), "abc");
    EXPECT_EQ(替("", "", "x"), "");
}

TEST(字符串术模块, 字节与字符测试) {
    // Equality is the same length and the same bytes: past a NUL, and without normalising.
    const std::pair<std::string, std::string> 对们[] = {
        {"", ""}, {"中", "中"}, {"ab", "a"}, {"a", "ab"}, {"a\0b"s, "a\0b"s}, {"a\0b"s, "a\0c"s}, {"\xC3\xA9", "e\xCC\x81"},
    };
    for (const auto& [甲, 乙] : 对们) EXPECT_EQ(真(串::字符串相等吗, 甲, 乙), 甲 == 乙) << 甲 << " " << 乙;
    EXPECT_EQ(整数之(求值(串::字符转整数, {新文本("abc"), 整数值(0)})), 'a');
    EXPECT_EQ(整数之(求值(串::字符转整数, {新文本("abc"), 整数值(3)})), 0);
    EXPECT_EQ(整数之(求值(串::字符转整数, {新文本("中"), 整数值(0)})), 0xE4);
    EXPECT_EQ(异常文本(串::字符转整数, {新文本("abc"), 整数值(4)}), "序数超出范围");
    期望一行致命停止([] { 调用(串::字符转整数, {新文本("abc"), 整数值(-1)}); }, "字符串取字节：序数越界");
    EXPECT_EQ(文(串::字节转字符串, {整数值(255)}), "\xff");
    期望一行致命停止([] { 调用(串::字节转字符串, {整数值(0)}); }, "字节转字符串只接受一至二百五十五之间的整数");

    auto 非阿斯基 = [](const std::string& s) { return 爻之(求值(串::串含非阿斯基字符吗, {新文本(s)})); };
    EXPECT_FALSE(非阿斯基(""));
    EXPECT_TRUE(非阿斯基("a中"));
    EXPECT_FALSE(非阿斯基("a\x80"));  // the stray byte belongs to the character begun by a
    EXPECT_TRUE(非阿斯基("\x80"));

    EXPECT_TRUE(真(串::串是模糊子序列吗, "ac", "abc"));
    EXPECT_FALSE(真(串::串是模糊子序列吗, "ca", "abc"));
    EXPECT_TRUE(真(串::串是模糊子序列吗, "", ""));
    EXPECT_FALSE(真(串::串是模糊子序列吗, "a", ""));
    EXPECT_TRUE(真(串::串是模糊子序列吗, "中符", "中文字符"));
    EXPECT_FALSE(真(串::串是模糊子序列吗, "a", "a\x80"));  // characters, not bytes, are compared

    EXPECT_EQ(文(串::字符串转无调拼音, "Ab中12c"), "ab12c");
    EXPECT_EQ(文(串::字符串转拼音首字母, "Ab中12c"), "a1");
}

TEST(字符串术模块, 表示形式逐字节) {
    const std::pair<const char*, const char*> 例表[] = {
        {"", "『』"},
        {"a\nb", "『a「：换行：」b』"},
        {"\t", "『「：制表：」』"},
        {"a\rb", "『a\rb』"},
        {"』", "『「：』：」』"},
        {"「：", "『「：「：：」』"},
        {"「", "『「』"},
        {"「a", "『「a』"},
        {"「：」", "『「：「：：」」』"},
        {"『", "『『』"},
        {"\n\x80", "『\n\x80』"},  // a line feed with a stray byte is another character
    };
    for (auto [文本, 表示] : 例表) EXPECT_EQ(文(串::表示串, 文本), 表示) << 文本;

    namespace 整数 = 标准库::数据结构::整数操作;
    棠符值 一二三 = 列测试::整数列({1, 2, 3});
    EXPECT_EQ(文(串::多态列表示, {整数::表示, 一二三}), "【1，2，3】");
    EXPECT_EQ(文(串::多态列表示, {整数::表示, 空列}), "【】");
    EXPECT_EQ(文(串::多态列表示, {串::表示串, 文本列({"a", "b"})}), "【『a』，『b』】");
    EXPECT_EQ(文(串::串列表示, {文本列({"a", "b"})}), "【a，b】");
    EXPECT_EQ(文(串::串列表示, {空列}), "【】");

    // 可无 never calls the display function, which here would raise.
    namespace 异常 = 标准库::语言核心::异常;
    EXPECT_EQ(文(串::可选值表示, {异常::发生事故, 可无值}), "可无");
    EXPECT_EQ(文(串::可选值表示, {串::表示串, 可有值(新文本("x"))}), "可有（『x』）");
    EXPECT_EQ(异常文本(串::可选值表示, {异常::发生事故, 可有值(棠符_文本("坏"))}), "坏");
    EXPECT_EQ(异常文本(串::多态列表示, {异常::发生事故, 文本列({"首"})}), "首");
}

namespace {
std::vector<int64_t> 表示次序;
棠符值 记录表示;
// An integer display that notes the order it is called in.
棠符_叶(记录表示, 1) {
    表示次序.push_back(整数之(棠符_参数(0)));
    棠符_返回(棠符_文本("·"));
}
}  // namespace

TEST(字符串术模块, 列表示按序调用) {
    登记定义(记录表示, 新闭包(记录表示_首段));
    表示次序.clear();
    棠符值 列 = 空列;
    for (int64_t i = 200; i > 0; i--) 列 = 列缀(整数值(i), 列);
    std::string 期望 = "【·";
    for (int i = 1; i < 200; i++) 期望 += "，·";
    EXPECT_EQ(文(串::多态列表示, {记录表示, 列}), 期望 + "】");
    ASSERT_EQ(表示次序.size(), 200u);
    for (int64_t i = 0; i < 200; i++) EXPECT_EQ(表示次序[i], i + 1);
    EXPECT_EQ(文(串::多态列表示, {记录表示, 列缀(整数值(7), 空列)}), "【·】");
}

namespace {
// An integer shown as "#n", noted in the order it is called in; 0 gives no text.
棠符_叶(编号印出, 1) {
    表示次序.push_back(整数之(棠符_参数(0)));
    if (整数之(棠符_参数(0)) == 0) 棠符_返回(整数值(0));
    棠符_返回(新文本("#" + std::to_string(整数之(棠符_参数(0)))));
}
}  // namespace

// Each item as the function gives it, front to back, with the separator (a heap text, which a
// collection may move) between neighbours.
TEST(字符串术模块, 印出间合) {
    const struct {
        std::vector<int64_t> 项;
        const char* 分隔;
        const char* 期望;
    } 表[] = {
        {{}, "，", ""},
        {{1}, "，", "#1"},
        {{1, 2, 3}, "，", "#1，#2，#3"},
        {{4, 5}, "", "#4#5"},
    };
    for (const auto& e : 表) {
        表示次序.clear();
        EXPECT_EQ(文(印出间合闭包(), {新闭包(编号印出_首段), 新文本(e.分隔), 列测试::整数列(e.项)}), e.期望);
        EXPECT_EQ(表示次序, e.项);
    }
    // A function that gives no text is a missing case of "字符串": the value is dumped and the
    // failure raised, and no later item is printed.
    子进程结果 r = 在子进程中运行([] {
        表示次序.clear();
        调用结果 c = 调用(印出间合闭包(), {新闭包(编号印出_首段), 新文本("，"), 列测试::整数列({1, 0, 2})});
        std::printf("%d %s %zu", c.有异常, 文本(c.值).c_str(), 表示次序.size());
    });
    EXPECT_EQ(r.退出码, 0);
    EXPECT_EQ(r.标准错误, "[棠符通用值打印] 模式匹配失败式: 整数：0\n");
    EXPECT_EQ(r.标准输出, "1 模式匹配错误，缺少分支：字符串 2");
}

// With the default settings a 5 MB source splits into characters and a 100 MB page joins;
// both make room before they build.
namespace {
棠符值 大列;
}

TEST(字符串术模块, 大文本拆分与合并) {
    重启运行时(压力测试中() ? 设置_兆(2) : 启动设置{});
    棠符_登记垃圾回收根(&大列);
    const std::string 片 = "中文与ASCII混排，「棠符」text 0123456789。\n";
    const uint64_t 目标 = 压力测试中() ? (1u << 20) : (5u << 20);
    std::string 源;
    while (源.size() < 目标) 源 += 片;
    const int64_t 字数 = int64_t(字符表(片).size() * (源.size() / 片.size()));
    大列 = 求值(串::串转通字符, {新文本(源)});
    EXPECT_EQ(整数之(求值(串::串长度, {新文本(源)})), 字数);
    EXPECT_EQ(文(串::通字符转串, {大列}), 源);
    大列 = 空值;

    const uint64_t 页兆 = 压力测试中() ? 10 : 100;
    棠符值 页 = 空列;
    const std::string 兆(1u << 20, 'x');
    页 = 列缀(新文本(兆), 页);
    for (uint64_t i = 1; i < 页兆; i++) 页 = 列缀(列头(页), 页);
    棠符值 合 = 求值(串::间合, {棠符_文本(""), 页});
    EXPECT_EQ(文本长度(合), 页兆 << 20);
    EXPECT_EQ(文本字节(合)[(页兆 << 20) - 1], 'x');
    重启运行时();
}

// Every result that grows with its input makes room first: each case runs on a fresh small
// heap that cannot hold its result, with a static input outside the heap.
TEST(字符串术模块, 结果先预留空间) {
    const std::string 源(3u << 20, 'a');
    const 棠符值 大 = 静态文本值(源.data(), 源.size());
    struct 例 {
        棠符值* 函数;
        std::function<std::vector<棠符值>()> 参数;
        uint64_t 长度;  // of the result text, or of the character list
    };
    const 例 例表[] = {
        {&串::串转通字符, [&] { return std::vector{大}; }, 源.size()},
        {&串::通字符转串, [&] { return std::vector{列缀(大, 空列)}; }, 源.size()},
        {&串::间合, [&] { return std::vector{棠符_文本(","), 列之(大, 大)}; }, 2 * 源.size() + 1},
        {&串::字符串拼接, [&] { return std::vector{大, 大}; }, 2 * 源.size()},
        {&串::表示串, [&] { return std::vector{大}; }, 源.size() + 6},
        {&串::获取子字符串, [&] { return std::vector{整数值(1), 整数值(INT64_MAX), 大}; }, 源.size() - 1},
        {&串::去除串开头, [&] { return std::vector{棠符_文本("x"), 大}; }, 源.size() - 1},
        {&串::去除串结尾, [&] { return std::vector{棠符_文本("x"), 大}; }, 源.size() - 1},
        {&串::串查找替换, [&] { return std::vector{大, 棠符_文本("a"), 棠符_文本("bb")}; }, 2 * 源.size()},
        {&串::字符串转无调拼音, [&] { return std::vector{大}; }, 源.size()},
        {&串::串列表示, [&] { return std::vector{列缀(大, 空列)}; }, 源.size() + 6},
    };
    for (const 例& e : 例表) {
        重启运行时(设置_兆(1, 512));
        std::vector<棠符值> 参数 = e.参数();
        调用结果 r;
        switch (参数.size()) {
            case 1: r = 调用(*e.函数, {参数[0]}); break;
            case 2: r = 调用(*e.函数, {参数[0], 参数[1]}); break;
            default: r = 调用(*e.函数, {参数[0], 参数[1], 参数[2]}); break;
        }
        ASSERT_FALSE(r.有异常);
        uint64_t 长 = 0;
        if (是文本(r.值)) 长 = 文本长度(r.值);
        else for (棠符值 l = r.值; !是空列(l); l = 列尾(l)) 长++;
        EXPECT_EQ(长, e.长度);
    }
    重启运行时();
}

namespace 标准库::数据结构::字符串术 {
TEST(字符串术模块, 启动时按声明顺序登记) {
    棠符_检查登记顺序("标准库/数据结构/字符串术", 标准库_数据结构_字符串术_各定义);
}
}  // namespace 标准库::数据结构::字符串术
