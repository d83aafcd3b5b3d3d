// Text and byte-string primitives: offsets, comparisons, characters, JSON literals, joins,
// transliteration and the fatal stops.
#include <gtest/gtest.h>

#include <climits>
#include <csignal>

#include "运行时支持库/原生/文本.h"
#include "测试断言.h"

namespace {

// Primitives never collect, so the C++ locals of these tests stay valid; a fresh runtime
// keeps the small heap of the stress run from filling up across tests.
class 文本原语 : public testing::Test {
protected:
    void SetUp() override { 重启运行时(); }
};

std::string 串(const char* s, size_t n) { return std::string(s, n); }

// The elements of an array value as strings, checking its shape on the way.
std::vector<std::string> 元素(棠符值 数组) {
    棠符值 槽组 = 元组项(数组, 0);
    EXPECT_EQ(整数之(元组项(数组, 1)), int64_t(计数之(槽组)));
    std::vector<std::string> 结果;
    for (uint64_t i = 0; i < 计数之(槽组); i++) {
        EXPECT_TRUE(是(元组项(槽组, i), 种类::堆字节串));
        结果.push_back(文本(元组项(槽组, i)));
    }
    return 结果;
}

棠符值 数组值(std::initializer_list<棠符值> 项) {
    棠符值* 槽;
    棠符值 数组 = 新数组(项.size(), &槽);
    uint64_t i = 0;
    for (棠符值 v : 项) 槽[i++] = v;
    return 数组;
}

bool 真(棠符值 爻) {
    EXPECT_EQ(爻.描述, uint64_t(种类::爻));
    return 爻之(爻);
}

// A static text that claims the longest length a text can have. Joins check lengths before
// they touch a byte, so its few real bytes are never read past.
const char 短缓冲[4] = "xyz";
棠符值 最长文本() { return 静态文本值(短缓冲, 最大字节串长度); }

}  // namespace

TEST_F(文本原语, 字节读取与构造) {
    棠符值 abc = 棠符_文本("abc");
    EXPECT_EQ(整数之(棠符_字符转整数(abc, 整数值(0))), 'a');
    // The index equal to the length reads the terminating NUL.
    EXPECT_EQ(整数之(棠符_字符转整数(abc, 整数值(3))), 0);
    EXPECT_EQ(整数之(棠符_字符转整数(新文本("\xE4"), 整数值(0))), 0xE4);
    EXPECT_EQ(整数之(棠符_字节串_取字节(新文本(串("a\0\xFF", 3)), 整数值(2))), 255);
    EXPECT_EQ(整数之(棠符_字节串_长度(新文本(串("a\0b", 3)))), 3);
    EXPECT_EQ(整数之(棠符_字符串字节长度(新文本("中"))), 3);
    EXPECT_EQ(整数之(棠符_字符串字节数组长度(abc)), 3);

    棠符值 零 = 棠符_字节串_单字节(整数值(0));
    EXPECT_EQ(文本(零), 串("\0", 1));
    EXPECT_EQ(文本(棠符_字节串_单字节(整数值(255))), "\xFF");
    EXPECT_EQ(文本(棠符_字节转字符串(整数值(1))), "\x01");
    EXPECT_EQ(文本(棠符_字节转字符串(整数值(255))), "\xFF");

    棠符值 空 = 棠符_字节串_空();
    EXPECT_EQ(空.描述, 0x1000Au);
    EXPECT_EQ(元组槽(棠符值{空.载荷, uint64_t(种类::元组)})[0].描述, 0x1000Bu);

    // The byte-array views are the same value, not a copy.
    棠符值 甲 = 新文本("甲");
    for (棠符值 v : {棠符_字节串_从字符串(甲), 棠符_字符串获取字节数组(甲)}) {
        EXPECT_EQ(v.载荷, 甲.载荷);
        EXPECT_EQ(v.描述, 甲.描述);
    }
}

TEST_F(文本原语, 从字节序数取子串) {
    棠符值 abc = 棠符_文本("abc");
    棠符值 全 = 棠符_子字符串从字节序数开始(abc, 整数值(0));
    EXPECT_EQ(文本(全), "abc");
    EXPECT_TRUE(是(全, 种类::堆字节串));
    EXPECT_EQ(文本(棠符_子字符串从字节序数开始(abc, 整数值(1))), "bc");
    EXPECT_EQ(文本(棠符_子字符串从字节序数开始(abc, 整数值(3))), "");
    EXPECT_EQ(文本(棠符_子字符串从字节序数开始(新文本(串("a\0b", 3)), 整数值(1))), 串("\0b", 2));
}

TEST_F(文本原语, 比较与查找) {
    struct 例 {
        std::string 甲, 乙;
        bool 在前, 相等, 甲在乙中;
    } 例子[] = {
        {"a", "b", true, false, false},
        {"b", "a", false, false, false},
        {"a", "a", false, true, true},
        {"", "a", true, false, true},
        {"", "", false, true, true},
        {"abc", "ab", false, false, false},
        {"bc", "abc", false, false, true},
        {"ab", "abc", true, false, true},
        // Bytes compare unsigned: 0xE4 sorts after every ASCII byte.
        {"\xE4", "z", false, false, false},
        // Order stops at the first NUL, equality and search see every byte.
        {串("a\0b", 3), 串("a\0c", 3), false, false, false},
        {串("\0", 1), 串("x\0", 2), true, false, true},
        // A partial match just before the real one (the search must not skip past it).
        {"aab", "aaab", false, false, true},
    };
    for (const auto& e : 例子) {
        SCOPED_TRACE(e.甲 + " / " + e.乙);
        // A static and a heap text with the same bytes are interchangeable.
        棠符值 甲 = 静态文本值(e.甲.c_str(), e.甲.size()), 乙 = 新文本(e.乙);
        EXPECT_EQ(真(棠符_字符串按字节在前(甲, 乙)), e.在前);
        EXPECT_EQ(真(棠符_字符串相等(甲, 乙)), e.相等);
        EXPECT_EQ(真(棠符_字符串相等(乙, 甲)), e.相等);
        EXPECT_EQ(真(棠符_是子字符串(甲, 乙)), e.甲在乙中);
    }
}

TEST_F(文本原语, 在序数处匹配) {
    struct 例 {
        int64_t 序数;
        const char* 模式;
        bool 匹配;
    } 例子[] = {
        {0, "", true},      {3, "", true},         {4, "", false},       {-1, "a", false},
        {0, "a", true},     {0, "abc", true},      {0, "abcd", false},   {2, "c", true},
        {2, "cd", false},   {1, "bc", true},       {1, "b", true},       {1, "c", false},
        {INT64_MIN, "", false}, {INT64_MAX, "", false},
    };
    棠符值 abc = 新文本("abc");
    for (const auto& e : 例子) {
        SCOPED_TRACE(std::to_string(e.序数) + " " + e.模式);
        EXPECT_EQ(真(棠符_字符串匹配(abc, 整数值(e.序数), 静态文本值(e.模式, std::strlen(e.模式)))), e.匹配);
    }
}

TEST_F(文本原语, 字节序数处的字符) {
    棠符值 t = 新文本("中a");
    EXPECT_EQ(文本(棠符_字符串获取字节序数当前字符(t, 整数值(0))), "中");
    // Starting inside a character gives the rest of its continuation bytes.
    EXPECT_EQ(文本(棠符_字符串获取字节序数当前字符(t, 整数值(1))), "\xB8\xAD");
    EXPECT_EQ(文本(棠符_字符串获取字节序数当前字符(t, 整数值(3))), "a");
    EXPECT_EQ(文本(棠符_字符串获取字节序数当前字符(新文本("\xF0\x9F\x98\x80!"), 整数值(0))), "\xF0\x9F\x98\x80");
    // A continuation run at the very end stops at the end of the text.
    EXPECT_EQ(文本(棠符_字符串获取字节序数当前字符(新文本("x\xE4\xB8"), 整数值(1))), "\xE4\xB8");
}

TEST_F(文本原语, 切分通字符) {
    const std::string 三十个中 = [] {
        std::string s;
        for (int i = 0; i < 30; i++) s += "中";
        return s;
    }();
    struct 例 {
        std::string 文本;
        std::vector<std::string> 字符;
    } 例子[] = {
        {"", {}},
        {"a", {"a"}},
        {"a中b", {"a", "中", "b"}},
        {"\xF0\x9F\x98\x80z", {"\xF0\x9F\x98\x80", "z"}},
        {"\x80\x80", {"\x80\x80"}},
        {"\x80" "a", {"\x80", "a"}},
        // A lead byte without its continuation bytes is a character of one byte.
        {"\xE4" "a\xB8", {"\xE4", "a\xB8"}},
        {"\xFF\xFE", {"\xFF", "\xFE"}},
        {串("a\0b", 3), {"a", 串("\0", 1), "b"}},
        // 90 bytes: a whole block of 64 cuts a character in two, then the one-by-one tail.
        {三十个中, std::vector<std::string>(30, "中")},
    };
    for (const auto& e : 例子) {
        SCOPED_TRACE(e.文本);
        EXPECT_EQ(元素(棠符_获取通字符(新文本(e.文本))), e.字符);
    }
    // A long run of continuation bytes over several blocks stays one character.
    std::string 续(200, '\x80');
    EXPECT_EQ(元素(棠符_获取通字符(新文本(续 + "a"))), (std::vector<std::string>{续, "a"}));

    棠符值 空 = 棠符_获取通字符(棠符_文本(""));
    EXPECT_EQ(元组项(空, 0).描述, 0x1u);
    EXPECT_EQ(元组项(空, 0).载荷, 0u);
    EXPECT_EQ(整数之(元组项(空, 1)), 0);
}

TEST_F(文本原语, 拼接) {
    棠符值 空 = 棠符_字符串拼接(棠符_文本(""), 棠符_文本(""));
    EXPECT_EQ(空.描述, 0x1000Au);
    EXPECT_EQ(文本(棠符_字符串拼接(棠符_文本("中"), 新文本("文"))), "中文");
    EXPECT_EQ(文本(棠符_字节串_拼接(新文本(串("\0", 1)), 新文本(串("\0\x01", 2)))), 串("\0\0\x01", 3));

    EXPECT_EQ(文本(棠符_通字符拼接(数组值({}))), "");
    EXPECT_EQ(文本(棠符_通字符拼接(数组值({棠符_文本("a"), 新文本(""), 新文本(串("中\0", 4))}))), 串("a中\0", 5));
    // Splitting and joining again gives every byte back, invalid sequences included.
    const std::string 杂 = "\x80z中\xE4\xF0\x9F\x98\x80\xFF";
    EXPECT_EQ(文本(棠符_通字符拼接(棠符_获取通字符(新文本(杂)))), 杂);
}

// The room that module code makes before a split or a join covers what the call takes.
TEST_F(文本原语, 所需槽数是上界) {
    for (const std::string& t : {std::string(""), std::string("a"), std::string(100, 'a'), std::string(33, '\x80'),
                                 std::string("\xF0\x9F\x98\x80中a\xE4"), std::string(40, 'b') + std::string(17, '\xBF')}) {
        SCOPED_TRACE(t);
        棠符值 文 = 新文本(t);
        棠符值* 前 = 棠符_当前分配指针;
        棠符值 数组 = 棠符_获取通字符(文);
        uint64_t 用去 = uint64_t(棠符_当前分配指针 - 前);
        EXPECT_LE(用去, 获取通字符所需槽数(文));
        前 = 棠符_当前分配指针;
        棠符_通字符拼接(数组);
        EXPECT_EQ(uint64_t(棠符_当前分配指针 - 前), 通字符拼接所需槽数(数组));
    }
    EXPECT_EQ(通字符拼接所需槽数(数组值({最长文本(), 棠符_文本("a")})), 0u);
}

TEST_F(文本原语, JSON字符串字面量) {
    struct 例 {
        std::string 文本;
        int64_t 序数;
        std::string 解码;
        int64_t 读数;
    } 例子[] = {
        {"x\"a\\\"b\"", 1, "a\"b", 6},
        {"\"\"", 0, "", 2},
        {"\"\"\"", 0, "", 2},
        {"\"\\\\\\/\\b\\f\\n\\r\\t\\\"\"", 0, "\\/\b\f\n\r\t\"", 18},
        // An escaped backslash right before the quote: the quote closes the literal.
        {"\"a\\\\\"b", 0, "a\\", 5},
        // Raw control characters, line feeds and UTF-8 are copied as they are.
        {"[\"中\n\x01\"]", 1, "中\n\x01", 7},
        {串("\"a\0b\"", 5), 0, 串("a\0b", 3), 5},
        // \u escapes become UTF-8, a surrogate pair one four-byte character.
        {"\"\\u0041\\u00e9\\u4E2D\\u0000\"", 0, 串("Aé中\0", 7), 26},
        {"\"\\ud834\\uDD1E!\"", 0, "𝄞!", 15},
        {"\"\\u007f\\u0080\\u07ff\\u0800\\uffff\\udbff\\udfff\"", 0, "\x7f\u0080\u07ff\u0800\uffff\U0010ffff", 44},
    };
    for (const auto& e : 例子) {
        SCOPED_TRACE(e.文本);
        棠符值 对 = 棠符_字符串获取JSON字符串(新文本(e.文本), 整数值(e.序数));
        EXPECT_EQ(对.描述, 0x20001u);
        EXPECT_EQ(文本(元组项(对, 0)), e.解码);
        EXPECT_EQ(整数之(元组项(对, 1)), e.读数);
    }
}

TEST_F(文本原语, 转为拉丁拼写) {
    struct 例 {
        std::string 文本, 全部, 首字母;
    } 例子[] = {
        {"，。！?-", "", ""},
        {"", "", ""},
        {"Hello World 42", "helloworld42", "hw4"},
        {"ABC", "abc", "a"},
        {"中文abc", "abc", "a"},
        // A dropped character ends a run as a space does.
        {"ab中cd", "abcd", "ac"},
        {"x1y2", "x1y2", "x"},
        // A character cut short by the end of the text is dropped.
        {"ab\xE4", "ab", "a"},
        {"ab\xF0\x9F", "ab", "a"},
        // The lead byte decides the length: the ASCII bytes it covers go with it.
        {"\xE4" "ab cd", "cd", "c"},
        {"\xFF" "ab", "ab", "a"},
        // The input ends at the first NUL.
        {串("ab\0cd", 5), "ab", "a"},
    };
    for (const auto& e : 例子) {
        SCOPED_TRACE(e.文本);
        EXPECT_EQ(文本(棠符_字符串转无调拼音(新文本(e.文本))), e.全部);
        EXPECT_EQ(文本(棠符_字符串转拼音首字母(新文本(e.文本))), e.首字母);
    }
}

TEST_F(文本原语, 致命停止) {
    struct 例 {
        std::function<void()> 做;
        std::string 消息;
    } 例子[] = {
        {[] { 棠符_字节串_取字节(棠符_文本("abc"), 整数值(3)); }, "字节串取字节：序数越界"},
        {[] { 棠符_字节串_取字节(棠符_文本("abc"), 整数值(-1)); }, "字节串取字节：序数越界"},
        {[] { 棠符_字节串_取字节(棠符_字节串_空(), 整数值(0)); }, "字节串取字节：序数越界"},
        {[] { 棠符_字节串_单字节(整数值(256)); }, "构造单字节串：字节必须在零至二百五十五之间"},
        {[] { 棠符_字节串_单字节(整数值(-1)); }, "构造单字节串：字节必须在零至二百五十五之间"},
        {[] { 棠符_字节转字符串(整数值(0)); }, "字节转字符串只接受一至二百五十五之间的整数"},
        {[] { 棠符_字节转字符串(整数值(256)); }, "字节转字符串只接受一至二百五十五之间的整数"},
        {[] { 棠符_字节转字符串(整数值(-1)); }, "字节转字符串只接受一至二百五十五之间的整数"},
        {[] { 棠符_字符转整数(棠符_文本("abc"), 整数值(4)); }, "字符串取字节：序数越界"},
        {[] { 棠符_字符转整数(棠符_文本("abc"), 整数值(-1)); }, "字符串取字节：序数越界"},
        {[] { 棠符_子字符串从字节序数开始(棠符_文本("abc"), 整数值(4)); }, "取子字符串：序数越界"},
        {[] { 棠符_子字符串从字节序数开始(棠符_文本("abc"), 整数值(-1)); }, "取子字符串：序数越界"},
        {[] { 棠符_字符串获取字节序数当前字符(新文本("中a"), 整数值(4)); }, "取 UTF-8 字符：序数越界"},
        {[] { 棠符_字符串获取字节序数当前字符(新文本("中a"), 整数值(-1)); }, "取 UTF-8 字符：序数越界"},
        {[] { 棠符_字符串获取字节序数当前字符(棠符_文本(""), 整数值(0)); }, "取 UTF-8 字符：序数越界"},
        // Joins one byte past the text limit, and beyond what a length can hold.
        {[] { 棠符_字符串拼接(最长文本(), 棠符_文本("a")); }, "字节串长度超过运行时上限"},
        {[] { 棠符_字符串拼接(最长文本(), 棠符_文本("ab")); }, "字符串拼接结果超过运行时长度上限"},
        {[] { 棠符_字节串_拼接(棠符_文本("a"), 最长文本()); }, "字节串长度超过运行时上限"},
        {[] { 棠符_字节串_拼接(最长文本(), 最长文本()); }, "拼接字节串：结果长度超过运行时上限"},
        {[] { 棠符_通字符拼接(数组值({最长文本(), 棠符_文本("a")})); }, "字节串长度超过运行时上限"},
        {[] { 棠符_通字符拼接(数组值({棠符_文本("ab"), 最长文本()})); }, "通字符拼接结果超过运行时长度上限"},
        // The running total stops at once, before the elements that follow are looked at.
        {[] { 棠符_通字符拼接(数组值({最长文本(), 最长文本(), 空值})); }, "通字符拼接结果超过运行时长度上限"},
    };
    for (const auto& e : 例子) 期望一行致命停止(e.做, e.消息);
}

// The scratch buffer comes empty with each lease; a lease taken while one is held fails its
// assertion (in builds that keep assertions).
TEST_F(文本原语, 暂存租约) {
#ifndef NDEBUG
    子进程结果 r = 在子进程中运行([] {
        文本暂存租约 甲;
        文本暂存租约 乙;
    });
    EXPECT_EQ(r.信号, SIGABRT);
    EXPECT_NE(r.标准错误.find("two uses of the scratch buffer overlap"), std::string::npos) << r.标准错误;
#endif
    {
        文本暂存租约 租;
        租.出 = "上一次的";
    }
    文本暂存租约 租;
    EXPECT_EQ(租.出, "");
}

TEST_F(文本原语, JSON字符串的停止) {
    struct 例 {
        std::string 文本;
        int64_t 序数;
        std::string 消息;
    } 例子[] = {
        {"\"a\"", -1, "JSON 字符串开始序数越界"},
        {"\"a\"", 3, "JSON 字符串开始序数越界"},
        {"", 0, "JSON 字符串开始序数越界"},
        {"x\"a\"", 0, "JSON字符串必须以引号开始"},
        {"\"abc", 0, "JSON字符串必须以引号结束"},
        {"ab\"", 2, "JSON字符串必须以引号结束"},
        // The escaped quote is no closing quote, and an escape may run off the end.
        {"\"a\\\"", 0, "JSON字符串必须以引号结束"},
        {"\"a\\", 0, "JSON字符串必须以引号结束"},
        {"\"\\U0041\"", 0, "JSON字符串中的转义字符不合法"},
        // A \u escape needs four hex digits inside the literal, and a surrogate its partner.
        {"\"\\u004\"", 0, "JSON字符串中的转义字符不合法"},
        {"\"\\u00g1\"", 0, "JSON字符串中的转义字符不合法"},
        {"\"\\u\"", 0, "JSON字符串中的转义字符不合法"},
        {"\"\\ud834\"", 0, "JSON字符串中的转义字符不合法"},
        {"\"\\ud834x\\udd1e\"", 0, "JSON字符串中的转义字符不合法"},
        {"\"\\ud834\\u0041\"", 0, "JSON字符串中的转义字符不合法"},
        {"\"\\ud834\\ud834\"", 0, "JSON字符串中的转义字符不合法"},
        {"\"\\udd1e\"", 0, "JSON字符串中的转义字符不合法"},
        {"\"\\ud834\\udd1", 0, "JSON字符串必须以引号结束"},
        {"\"ok\\x\"", 0, "JSON字符串中的转义字符不合法"},
        {"\"\\\n\"", 0, "JSON字符串中的转义字符不合法"},
    };
    for (const auto& e : 例子) {
        SCOPED_TRACE(e.文本);
        期望一行致命停止([&] { 棠符_字符串获取JSON字符串(新文本(e.文本), 整数值(e.序数)); }, e.消息);
    }
}

// Text from a source tree shown on standard error: every control character that could drive a
// terminal or break a line is written out, nothing else changes, and a long quote is cut after
// its first characters with the count of the rest.
TEST(文本, 可见文字) {
    struct 例 {
        std::string 文;
        uint64_t 上限;
        std::string 显示;
    } 例子[] = {
        {"甲『乙』 a&b", 不限字符, "甲『乙』 a&b"},
        {"\x1b]0;标题\x07\x1b[2J", 不限字符, "\\x1b]0;标题\\x07\\x1b[2J"},
        {"行\r\n伪造\b", 不限字符, "行\\r\\n伪造\\x08"},
        {std::string("\0\x1f\x7f", 3), 不限字符, "\\x00\\x1f\\x7f"},
        // Tab stays; C1 controls are the code points U+0080 to U+009F, U+00A0 is not one.
        {"制\t表", 不限字符, "制\t表"},
        {"\xc2\x80\xc2\x9b[31m\xc2\x9f\xc2\xa0", 不限字符, "\\x80\\x9b[31m\\x9f\xc2\xa0"},
        // Bytes that are no character are no control either.
        {"\x9b\xff\xc2", 不限字符, "\x9b\xff\xc2"},
        {"甲乙丙", 3, "甲乙丙"},
        {"甲乙丙丁", 3, "甲乙丙……（余下 1 个字符从略）"},
        // The limit counts the text's own characters.
        {"\n\n\n", 2, "\\n\\n……（余下 1 个字符从略）"},
        {"", 0, ""},
    };
    for (const auto& e : 例子) EXPECT_EQ(可见文字(e.文, e.上限), e.显示) << e.文;
    // Quotes joined by the message's own line breaks are cut as they stand.
    std::string 列 = "甲，\n乙\\n";
    截断引文(列, 3);
    EXPECT_EQ(列, "甲，\n……（余下 3 个字符从略）");
    列 = "甲";
    截断引文(列, 1);
    EXPECT_EQ(列, "甲");
}
