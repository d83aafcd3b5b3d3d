// Numerals in ASCII and Chinese digits: admission, the wrapping integer fold and the fraction
// fold that rounds after every operation, checked against an independent fold in Python.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>

#include "编译器核心/编译步骤/语法分析/整数小数解析.h"
#include "测试支持.h"
#include "列测试支持.h"

namespace 解析 = 编译器核心::编译步骤::语法分析::整数小数解析;

namespace {

// A reading as the test states it: nothing, an integer, or a decimal with its digit texts.
struct 读数 {
    enum { 无, 整, 小 } 类;
    int64_t 整数 = 0;
    double 小数 = 0;
    std::string 整数位, 小数位;
};

uint64_t 位(double d) {
    uint64_t b;
    std::memcpy(&b, &d, 8);
    return b;
}

// What 尝试解析字符串为数字 gives, or a description of what is wrong with it.
std::string 比较(const std::string& 输入, const 读数& 期望) {
    调用结果 r = 调用(解析::尝试解析字符串为数字, {新文本(输入)});
    if (r.有异常) return "raised " + 文本(r.值);
    棠符值 v = r.值;
    if (期望.类 == 读数::无) return 构造号之(v) == 2 && 字段数之(v) == 0 ? "" : "expected 可无";
    if (构造号之(v) != 1 || 字段数之(v) != 1) return "expected 可有";
    棠符值 读 = 字段(v, 0);
    if (期望.类 == 读数::整) {
        if (构造号之(读) != 1 || 字段数之(读) != 1) return "expected 整数解析";
        return 整数之(字段(读, 0)) == 期望.整数 ? "" : "value " + std::to_string(整数之(字段(读, 0)));
    }
    if (构造号之(读) != 2 || 字段数之(读) != 2) return "expected 小数解析";
    std::ostringstream 差;
    double x = 小数之(字段(读, 0));
    if (位(x) != 位(期望.小数)) 差 << "value " << std::hexfloat << x << " not " << 期望.小数 << "; ";
    棠符值 位对 = 字段(读, 1);
    if (文本(元组项(位对, 0)) != 期望.整数位 || 文本(元组项(位对, 1)) != 期望.小数位)
        差 << "digits (" << 文本(元组项(位对, 0)) << ", " << 文本(元组项(位对, 1)) << ")";
    return 差.str();
}

读数 无() { return {读数::无, 0, 0, "", ""}; }
读数 整(int64_t n) { return {读数::整, n, 0, "", ""}; }
读数 小(double x, std::string 整数位, std::string 小数位) { return {读数::小, 0, x, 整数位, 小数位}; }

}  // namespace

TEST(整数小数解析, 读数表) {
    const struct {
        std::string 输入;
        读数 期望;
    } 表[] = {
        {"", 无()},
        {"42", 整(42)},
        {"四二", 整(42)},
        {"4二", 整(42)},
        {"零零七", 整(7)},
        {"一二", 整(12)},
        {"0", 整(0)},
        {"3.14", 小(3.14, "3", "14")},
        {"三点一四", 小(3.14, "3", "14")},
        {"3点14", 小(3.14, "3", "14")},
        {".", 小(0.0, "", "")},
        {"点", 小(0.0, "", "")},
        {"5.", 小(5.0, "5", "")},
        {".5", 小(0.5, "", "5")},
        {"007.50", 小(7.5, "007", "50")},
        // The fold's roundings, not the nearest double to the written fraction.
        {"0.3", 小(0.30000000000000004, "0", "3")},
        {"0.14", 小(0.14, "0", "14")},
        {"0.333", 小(0.3330000000000001, "0", "333")},
        {"0.11", 小(0.11000000000000001, "0", "11")},
        {"1.2.3", 无()},
        {"1点2.3", 无()},
        {"点点", 无()},
        {"-1", 无()},
        {"+1", 无()},
        {" 1", 无()},
        {"1e5", 无()},
        {"十", 无()},
        {"〇", 无()},
        {"两", 无()},
        {"１", 无()},  // a full-width digit
        // The digits of 2^63 wrap to -2^63.
        {"9223372036854775808", 整(INT64_MIN)},
        {"18446744073709551617", 整(1)},
        // A malformed fragment: the first byte of 一 is a character of its own and matches no
        // digit, though its byte occurs in the admitted text.
        {"\xE4" "1", 无()},
        {"\xE4\xB8", 无()},
        {"一\x80", 无()},
        {"\x80", 无()},
    };
    for (const auto& e : 表) EXPECT_EQ(比较(e.输入, e.期望), "") << "input: " << e.输入;
}

TEST(整数小数解析, 单个字符与折叠) {
    const char* 中文 = "零一二三四五六七八九";
    for (int v = 0; v < 10; v++) {
        std::string 阿 = std::to_string(v), 汉(中文 + 3 * v, 3);
        for (const std::string& 字 : {阿, 汉}) {
            EXPECT_EQ(整数之(求值(解析::解析单个字符, {新文本(字)})), v) << 字;
            EXPECT_EQ(文本(求值(解析::转换单个字符, {新文本(字)})), 阿) << 字;
        }
    }
    for (const char* 坏 : {"a", "十", "", ".", "点", "12"}) {
        for (棠符值* f : {&解析::解析单个字符, &解析::转换单个字符}) {
            调用结果 r = 调用(*f, {新文本(坏)});
            ASSERT_TRUE(r.有异常) << 坏;
            EXPECT_EQ(文本(r.值), "无法解析单个字符");
        }
    }
    auto 字列 = [](std::initializer_list<const char*> 字们) {
        棠符值 l = 构造值(1);
        for (auto i = 字们.end(); i != 字们.begin();) l = 构造值(2, 新文本(*--i), l);
        return l;
    };
    EXPECT_EQ(整数之(求值(解析::编译整数, {字列({})})), 0);
    EXPECT_EQ(整数之(求值(解析::编译整数, {字列({"4", "二", "零"})})), 420);
    EXPECT_EQ(位(小数之(求值(解析::编译小数, {字列({})}))), 位(0.0));
    EXPECT_EQ(位(小数之(求值(解析::编译小数, {字列({"3", "三", "3"})}))), 位(0.3330000000000001));
    for (棠符值* f : {&解析::编译整数, &解析::编译小数}) {
        调用结果 r = 调用(*f, {字列({"1", "点", "2"})});
        ASSERT_TRUE(r.有异常);
        EXPECT_EQ(文本(r.值), "无法解析单个字符");
    }
}

TEST(整数小数解析, 构造器) {
    棠符值 整数 = 求值(解析::整数解析, {整数值(5)});
    EXPECT_EQ(构造号之(整数), 1u);
    EXPECT_EQ(整数之(字段(整数, 0)), 5);
    棠符值 小数 = 求值(解析::小数解析, {小数值(1.5), 新元组(新文本("1"), 新文本("5"))});
    EXPECT_EQ(构造号之(小数), 2u);
    EXPECT_EQ(小数之(字段(小数, 0)), 1.5);
    EXPECT_EQ(文本(元组项(字段(小数, 1), 1)), "5");
}

// Python folds every fraction of one to four digits, and integers around 2^63 and 2^64, on
// its own: the values must agree to the bit.
TEST(整数小数解析, 与独立折叠一致) {
    std::string 命令 = "python3 '" + std::string(QZ_SOURCE_DIR) + "/tests/编译器核心/编译步骤/语法分析/整数小数解析参照.py'";
    FILE* 管 = popen(命令.c_str(), "r");
    ASSERT_NE(管, nullptr);
    std::string 输出;
    char 块[65536];
    for (size_t n; (n = fread(块, 1, sizeof 块, 管)) > 0;) 输出.append(块, n);
    ASSERT_EQ(pclose(管), 0) << "python3 is needed for this test";
    std::istringstream 行们(输出);
    int 行数 = 0, 错数 = 0;
    for (std::string 行; std::getline(行们, 行); 行数++) {
        std::istringstream 列(行);
        std::string 输入, 类, 值;
        std::getline(列, 输入, '\t');
        std::getline(列, 类, '\t');
        std::getline(列, 值, '\t');
        读数 期望 = 整(std::strtoll(值.c_str(), nullptr, 10));
        if (类 == "dec") {
            std::string 整数位, 小数位;
            std::getline(列, 整数位, '\t');
            std::getline(列, 小数位, '\t');
            期望 = 小(std::strtod(值.c_str(), nullptr), 整数位, 小数位);
        }
        std::string 差 = 比较(输入, 期望);
        if (!差.empty() && ++错数 <= 10) ADD_FAILURE() << 输入 << ": " << 差;
    }
    EXPECT_EQ(错数, 0);
    EXPECT_GT(行数, 11110);
}

TEST(整数小数解析, 启动时按声明顺序登记) {
    using namespace 编译器核心::编译步骤::语法分析::整数小数解析;
    棠符_检查登记顺序("编译器核心/编译步骤/语法分析/整数小数解析",
                      编译器核心_编译步骤_语法分析_整数小数解析_各定义);
}
