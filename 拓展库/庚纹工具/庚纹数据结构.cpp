// 拓展库/庚纹工具/庚纹数据结构: the JSON value 庚纹, its string escaping and its compact printer.
//
// The printed text is the tag files' format: no whitespace anywhere, integers as "%lld",
// decimals as "%lf". Escaping goes byte by byte, so the output is JSON for every text, and
// stray UTF-8 bytes pass through as they are.
#include "拓展库/庚纹工具/庚纹数据结构.h"

#include <cstdio>
#include <vector>

#include "标准库/数据结构/多态列.h"
#include "运行时支持库/原生/代码层.h"
#include "运行时支持库/原生/文本.h"

namespace 拓展库::庚纹工具::庚纹数据结构 {

棠符_定义各定义(拓展库_庚纹工具_庚纹数据结构_各定义)

namespace {

// The escape of each byte, empty for a byte copied as it is: the five named escapes of
// JSON, \u00XX for the other control characters.
struct 转义表 {
    char 转义[256][7] = {};
    转义表() {
        for (int b = 0; b < 0x20; b++) std::snprintf(转义[b], 7, "\\u%04x", b);
        const char* 命名[][2] = {{"\"", "\\\""}, {"\\", "\\\\"}, {"\b", "\\b"}, {"\f", "\\f"},
                                 {"\n", "\\n"},  {"\r", "\\r"},  {"\t", "\\t"}};
        for (auto& [字符, 写法] : 命名) std::snprintf(转义[(unsigned char)字符[0]], 7, "%s", 写法);
    }
};
const 转义表 庚纹转义表;

// Decimal digits of an integer, as "%lld" writes them, without the cost of a format call.
void 追加整数(std::string& 出, int64_t n) {
    char 缓冲[20];
    char* 尾 = 缓冲 + sizeof 缓冲;
    char* p = 尾;
    uint64_t 绝对值 = n < 0 ? 0 - uint64_t(n) : uint64_t(n);
    do *--p = char('0' + 绝对值 % 10);
    while (绝对值 /= 10);
    if (n < 0) 出 += '-';
    出.append(p, 尾 - p);
}

void 追加小数(std::string& 出, double x) {
    char 缓冲[320];  // "%lf" of the largest double: sign, 309 digits, point, 6 decimals
    int n = std::snprintf(缓冲, sizeof 缓冲, "%lf", x);
    出.append(缓冲, n);
}

void 追加字符串(std::string& 出, 棠符值 文本) {
    出 += '"';
    追加庚纹转义(出, 文本字节(文本), 文本长度(文本));
    出 += '"';
}

bool 是构造(棠符值 v, uint64_t 字段数) { return 是(v, 种类::构造器) && 字段数之(v) == 字段数; }

bool 是列(棠符值 v) {
    return 是(v, 种类::构造器) && (是空列(v) ? 字段数之(v) == 0 : 构造号之(v) == 缀号 && 字段数之(v) == 2);
}

bool 是成员(棠符值 v) { return 是(v, 种类::元组) && 计数之(v) == 2 && 是文本(元组项(v, 0)); }

// Pending work of the printer: the rest of an open array's or object's list.
struct 待印 {
    enum 类 { 数组余下, 对象余下 } 类别;
    棠符值 v;
    bool 首个;
};

// Opens the value: scalars are written at once, containers leave their list behind. False
// on a value that is no 庚纹.
bool 开印(std::string& 出, std::vector<待印>& 待, 棠符值 v) {
    if (是(v, 种类::构造器) && 字段数之(v) == 0) {
        if (构造号之(v) != 庚纹空号) return false;
        出 += "null";
        return true;
    }
    if (!是构造(v, 1)) return false;
    棠符值 f = 字段(v, 0);
    switch (构造号之(v)) {
        case 庚纹爻号: 出 += 爻之(f) ? "true" : "false"; return true;
        case 庚纹整数号: 追加整数(出, 整数之(f)); return true;
        case 庚纹小数号: 追加小数(出, 小数之(f)); return true;
        case 庚纹字符串号: 追加字符串(出, f); return true;
        case 庚纹数组号: 出 += '['; 待.push_back({待印::数组余下, f, true}); return true;
        case 庚纹对象号: 出 += '{'; 待.push_back({待印::对象余下, f, true}); return true;
        default: return false;
    }
}

// The next element of an open container: its comma, for a member its key, and the element
// opened.
bool 续印(std::string& 出, std::vector<待印>& 待, 待印 余下, 棠符值& 坏值) {
    if (!是列(余下.v)) {
        坏值 = 余下.v;
        return false;
    }
    if (是空列(余下.v)) {
        出 += 余下.类别 == 待印::数组余下 ? ']' : '}';
        return true;
    }
    if (!余下.首个) 出 += ',';
    棠符值 项 = 列头(余下.v);
    待.push_back({余下.类别, 列尾(余下.v), false});
    if (余下.类别 == 待印::对象余下) {
        if (!是成员(项)) {
            坏值 = 项;
            return false;
        }
        追加字符串(出, 元组项(项, 0));
        出 += ':';
        项 = 元组项(项, 1);
    }
    if (开印(出, 待, 项)) return true;
    坏值 = 项;
    return false;
}

// The case expression a value of another shape reports.
constexpr char 匹配式[] = "庚纹";

棠符_叶(庚纹爻, 1) { 棠符_返回(构造值(庚纹爻号, 棠符_参数(0))); }
棠符_叶(庚纹整数, 1) { 棠符_返回(构造值(庚纹整数号, 棠符_参数(0))); }
棠符_叶(庚纹小数, 1) { 棠符_返回(构造值(庚纹小数号, 棠符_参数(0))); }
棠符_叶(庚纹字符串, 1) { 棠符_返回(构造值(庚纹字符串号, 棠符_参数(0))); }
棠符_叶(庚纹数组, 1) { 棠符_返回(构造值(庚纹数组号, 棠符_参数(0))); }
棠符_叶(庚纹对象, 1) { 棠符_返回(构造值(庚纹对象号, 棠符_参数(0))); }

棠符_叶(庚纹字符串转义, 1) {
    文本暂存租约 租;
    std::string& 出 = 租.出;
    追加庚纹转义(出, 文本字节(棠符_参数(0)), 文本长度(棠符_参数(0)));
    棠符_返回(缓冲成文本(帧, 首局部槽, 出));
}

棠符_叶(庚纹表示, 1) {
    文本暂存租约 租;
    std::string& 出 = 租.出;
    棠符值 坏值;
    if (!追加庚纹表示(出, 棠符_参数(0), 坏值)) return 形状失败(帧, {坏值, 匹配式});
    棠符_返回(缓冲成文本(帧, 首局部槽, 出));
}

}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(拓展库_庚纹工具_庚纹数据结构_各定义)
    return 返回(帧, 空值);
}

}  // namespace 拓展库::庚纹工具::庚纹数据结构

using namespace 拓展库::庚纹工具::庚纹数据结构;

void 追加庚纹转义(std::string& 出, const char* 字节, uint64_t 长度) {
    const char* 段首 = 字节;
    for (const char *p = 字节, *尾 = 字节 + 长度; p < 尾; p++) {
        const char* 转义 = 庚纹转义表.转义[(unsigned char)*p];
        if (!*转义) continue;
        出.append(段首, p - 段首);
        出 += 转义;
        段首 = p + 1;
    }
    出.append(段首, 字节 + 长度 - 段首);
}

// Depth first with a work list of the open containers, so deep nesting costs no native stack.
bool 追加庚纹表示(std::string& 出, 棠符值 v, 棠符值& 坏值) {
    std::vector<待印> 待;
    坏值 = v;
    if (!开印(出, 待, v)) return false;
    while (!待.empty()) {
        待印 余下 = 待.back();
        待.pop_back();
        if (!续印(出, 待, 余下, 坏值)) return false;
    }
    return true;
}
