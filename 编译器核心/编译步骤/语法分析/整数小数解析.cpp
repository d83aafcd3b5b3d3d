// 编译器核心/编译步骤/语法分析/整数小数解析: whether the text of an identifier is a numeral in
// ASCII or Chinese digits, and its value.
//
// Integers wrap modulo 2^64. A fraction is folded from its last digit to its first, each step
// (acc × 0.1) + (digit × 0.1) with every operation rounded on its own, so "0.3" reads as
// 0.30000000000000004: the value is the fold's, not the nearest double to the written text.
#include "编译器核心/编译步骤/语法分析/整数小数解析.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "标准库/数据结构/可选值.h"
#include "标准库/数据结构/多态列.h"
#include "标准库/数据结构/字符串术.h"
#include "标准库/语言核心/异常.h"
#include "运行时支持库/原生/代码层.h"
#include "运行时支持库/原生/文本.h"

namespace 编译器核心::编译步骤::语法分析::整数小数解析 {

棠符_定义各定义(编译器核心_编译步骤_语法分析_整数小数解析_各定义)

namespace {

namespace 异常 = 标准库::语言核心::异常;

// The Chinese digits by value; the ASCII ones are '0' + value.
constexpr std::string_view 中文数字[10] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};

// The value of a character of the digit table, or -1 (the points included).
int 数字值(std::string_view 字) {
    if (字.size() == 1) return 字[0] >= '0' && 字[0] <= '9' ? 字[0] - '0' : -1;
    for (int v = 0; v < 10; v++) {
        if (字 == 中文数字[v]) return v;
    }
    return -1;
}

bool 是小数点(std::string_view 字) { return 字 == "." || 字 == "点"; }

uint64_t 整数步(uint64_t 累, int 数) { return 累 * 10 + uint64_t(数); }
double 小数步(double 累, int 数) { return 累 * 0.1 + double(数) * 0.1; }

// The digit value of the character text 字, or the jump that raises.
std::optional<跳转> 读数字(棠符值* 帧, 棠符值 字, int& 值) {
    if (!是文本(字)) return 棠符_模式匹配失败(帧, 字, "字符串");
    值 = 数字值(视图(字));
    if (值 < 0) return 尾调用闭包(帧, 异常::发生事故, 棠符_文本("无法解析单个字符"));
    return std::nullopt;
}

// A well-formed list cell, or the jump of the failed match.
std::optional<跳转> 查列(棠符值* 帧, 棠符值 列) {
    if (!是列单元(列)) return 棠符_模式匹配失败(帧, 列, "列");
    return std::nullopt;
}

// ---- Reading a text -----------------------------------------------------------------------
//
// One pass over the characters (cut as the runtime cuts them, so a stray byte is a character
// of its own and matches no digit) gathers the integer value and the ASCII digits of both
// parts; the fraction is folded afterwards from the gathered digits.

// Kept between readings, so that a reading allocates nothing but its result.
std::string& 数位暂存() {
    static std::string 暂存;
    暂存.clear();
    return 暂存;
}

double 小数部分(std::string_view 位) {
    double 累 = 0.0;
    for (uint64_t i = 位.size(); i-- > 0;) 累 = 小数步(累, 位[i] - '0');
    return 累;
}

数字读法 读(std::string_view 文本) {
    数字读法 r;
    uint64_t 整数 = 0;
    std::string& 位 = 数位暂存();
    uint64_t 整数位数 = 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(文本.data());
    for (uint64_t i = 0; i < 文本.size();) {
        uint64_t 止 = 字符结尾(p, 文本.size(), i);
        std::string_view 字 = 文本.substr(i, 止 - i);
        i = 止;
        if (是小数点(字)) {
            if (r.有点) return {};
            r.有点 = true;
            整数位数 = 位.size();
            continue;
        }
        int v = 数字值(字);
        if (v < 0) return {};
        if (!r.有点) 整数 = 整数步(整数, v);
        位.push_back(char('0' + v));
    }
    if (!r.有点) 整数位数 = 位.size();
    r.整数位 = std::string_view(位).substr(0, 整数位数);
    r.小数位 = std::string_view(位).substr(整数位数);
    r.整数 = int64_t(整数);
    if (r.有点) r.小数 = double(r.整数) + 小数部分(r.小数位);
    r.是数 = !文本.empty();
    return r;
}

// 可有(整数解析(n)), or 可有(小数解析(x, (integer digits, fraction digits))): five slots and
// the two texts.
棠符值 读法值(棠符值* 帧, uint64_t 存活槽数, const 数字读法& r) {
    if (!r.有点) {
        棠符_预留空间(帧, 存活槽数, 2);
        return 可有值(构造值(uint64_t(单字解析结果号::整数解析), 整数值(r.整数)));
    }
    棠符_预留空间(帧, 存活槽数, 5 + 文本块槽数(r.整数位.size()) + 文本块槽数(r.小数位.size()));
    棠符值 位对 = 新元组(新堆字节串(r.整数位.data(), r.整数位.size()), 新堆字节串(r.小数位.data(), r.小数位.size()));
    return 可有值(构造值(uint64_t(单字解析结果号::小数解析), 小数值(r.小数), 位对));
}

// ---- Definitions --------------------------------------------------------------------------

棠符_叶(整数解析, 1) { 棠符_返回(构造值(uint64_t(单字解析结果号::整数解析), 棠符_参数(0))); }
棠符_叶(小数解析, 2) { 棠符_返回(构造值(uint64_t(单字解析结果号::小数解析), 棠符_参数(0), 棠符_参数(1))); }

棠符_叶(解析单个字符, 1) {
    int v;
    if (auto 失败 = 读数字(帧, 棠符_参数(0), v)) return *失败;
    棠符_返回(整数值(v));
}

constexpr const char* ASCII数字 = "0123456789";

棠符_叶(转换单个字符, 1) {
    int v;
    if (auto 失败 = 读数字(帧, 棠符_参数(0), v)) return *失败;
    棠符_返回(静态文本值(ASCII数字 + v, 1));
}

// A left fold from 0, first character first.
棠符_叶(编译整数, 1) {
    uint64_t 累 = 0;
    for (棠符值 l = 棠符_参数(0);; l = 列尾(l)) {
        if (auto 失败 = 查列(帧, l)) return *失败;
        if (是空列(l)) break;
        int v;
        if (auto 失败 = 读数字(帧, 列头(l), v)) return *失败;
        累 = 整数步(累, v);
    }
    棠符_返回(整数值(int64_t(累)));
}

// A right fold from 0.0: the last character is read, and folded, first. The cells are
// gathered first (nothing collects meanwhile), as the fold reaches the end of the list
// before it combines anything.
棠符_叶(编译小数, 1) {
    static std::vector<棠符值> 字们;
    字们.clear();
    for (棠符值 l = 棠符_参数(0);; l = 列尾(l)) {
        if (auto 失败 = 查列(帧, l)) return *失败;
        if (是空列(l)) break;
        字们.push_back(列头(l));
    }
    double 累 = 0.0;
    for (uint64_t k = 字们.size(); k-- > 0;) {
        int v;
        if (auto 失败 = 读数字(帧, 字们[k], v)) return *失败;
        累 = 小数步(累, v);
    }
    棠符_返回(小数值(累));
}

棠符_叶(尝试解析字符串为数字, 1) {
    if (!是文本(棠符_参数(0))) return 棠符_模式匹配失败(帧, 棠符_参数(0), "字符串");
    棠符_返回(尝试解析数字(帧, 首局部槽, 帧[参数槽]));
}

}  // namespace

数字读法 读数字(std::string_view 文本) { return 读(文本); }

棠符值 尝试解析数字(棠符值* 帧, uint64_t 存活槽数, 棠符值& 文本) {
    数字读法 r = 读(视图(文本));
    if (!r.是数) return 可无值;
    return 读法值(帧, 存活槽数, r);
}

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(编译器核心_编译步骤_语法分析_整数小数解析_各定义)
    return 返回(帧, 空值);
}

}  // namespace 编译器核心::编译步骤::语法分析::整数小数解析
