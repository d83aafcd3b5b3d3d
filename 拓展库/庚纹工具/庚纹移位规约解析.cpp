// 拓展库/庚纹工具/庚纹移位规约解析: the shift-reduce JSON reader over a character stream.
//
// One step per character against a stack of partial results (top first). While a parse
// runs, an open container keeps its members newest first, so adding one costs one cell and
// closing it reverses them once: the whole parse is linear. A number is read as one run of
// its characters, which is what extending it one character per step gives.
//
// The parse is a leaf: its stack and text live in frame slots across the safe point of
// every step; everything else it keeps in C++ locals is a byte offset.
#include "拓展库/庚纹工具/庚纹移位规约解析.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "拓展库/庚纹工具/庚纹数据结构.h"
#include "标准库/数据结构/多态列.h"
#include "标准库/语言核心/异常.h"
#include "运行时支持库/原生/代码层.h"
#include "运行时支持库/原生/文本.h"

namespace 拓展库::庚纹工具::庚纹移位规约解析 {

棠符_定义各定义(拓展库_庚纹工具_庚纹移位规约解析_各定义)

namespace {

namespace 异常 = 标准库::语言核心::异常;

enum 栈素构造 : uint64_t { 关键字号 = 1, 未完成数字号, 未完成数组号, 未完成对象号, 象号 };

constexpr char 匹配式[] = "栈素";

// ---- Stack elements --------------------------------------------------------------------

// An element handed in, checked for the shape the parse relies on.
bool 是合式栈素(棠符值 e) {
    if (!是(e, 种类::构造器) || 字段数之(e) != 1) return false;
    棠符值 f = 字段(e, 0);
    switch (构造号之(e)) {
        case 关键字号:
        case 未完成数字号: return 是文本(f);
        case 未完成数组号:
        case 未完成对象号: return 是(f, 种类::构造器);
        case 象号: return true;
        default: return false;
    }
}

// The message text of an element of constructor 号 holding 值 (a container shows only
// whether it is empty); false on a value that cannot be shown, left in 坏值.
bool 追加素表示(std::string& 出, uint64_t 号, 棠符值 值, bool 空容器, 棠符值& 坏值) {
    switch (号) {
        case 关键字号: 出 += "关键字"; break;
        case 未完成数字号: 出 += "未完成数字"; break;
        case 未完成数组号: 出 += 空容器 ? "未完成数组空" : "未完成数组"; return true;
        case 未完成对象号: 出 += 空容器 ? "未完成对象空" : "未完成对象"; return true;
        default: 出 += "象"; return 追加庚纹表示(出, 值, 坏值);
    }
    出.append(文本字节(值), 文本长度(值));
    return true;
}

// ---- The parse -------------------------------------------------------------------------
//
// The stack lives in two parts. The elements, bottom first, are a C++ vector of kinds that
// holds no heap value; the values they hold sit in one heap tuple in a frame slot, bottom
// first too: every element but an open container owns one value (a completed value, a
// keyword's or a pending number's text), and an open container owns its members, which lie
// right above the values of the elements below it. Adding a member to a container therefore
// moves nothing, and closing it makes its list from its values in one pass.

struct 素 {
    uint64_t 号;        // 栈素构造
    uint64_t 成员数;    // an open container's members; every other element owns one value
    uint64_t 所占() const { return 号 == 未完成数组号 || 号 == 未完成对象号 ? 成员数 : 1; }
};

bool 是串(棠符值 v) { return 是(v, 种类::构造器) && 构造号之(v) == 庚纹字符串号 && 字段数之(v) == 1; }

// Runs on the frame of the leaf that made it: two locals hold the values and the text.
struct 分析器 {
    棠符值* 帧;
    uint64_t 存活槽数;  // the leaf's frame size
    棠符值& 值槽;
    棠符值& 文本槽;
    int64_t 长度;  // the stream's own end
    std::vector<素> 栈;
    uint64_t 值数 = 0;

    // ---- values ----
    棠符值* 值们() const { return 元组槽(值槽); }
    棠符值& 顶值(uint64_t i = 0) const { return 值们()[值数 - 1 - i]; }
    uint64_t 容量() const { return 计数之(值槽); }
    // Room for n more values and for what one step allocates besides.
    void 备位(uint64_t n) {
        if (值数 + n <= 容量()) return;
        uint64_t 新容量 = std::max<uint64_t>(2 * 容量(), 值数 + n);
        if (新容量 > 0xFFFFFFFFu) 报错并中止("JSON 栈超过运行时上限");
        棠符_预留空间(帧, 存活槽数, 新容量);
        棠符值* 新 = 分配槽位(新容量);
        std::copy(值们(), 值们() + 值数, 新);
        值槽 = 元组值(新, 新容量);
    }
    void 压值(棠符值 v) { 值们()[值数++] = v; }
    // Drops the top values; nulled, so that the tuple keeps nothing alive.
    void 弃值(uint64_t n) {
        for (; n > 0; n--) 值们()[--值数] = 空值;
    }
    void 压象(棠符值 v) {
        压值(v);
        栈.push_back({象号, 0});
    }

    // ---- elements ----
    const 素* 顶(uint64_t i) const { return i < 栈.size() ? &栈[栈.size() - 1 - i] : nullptr; }
    bool 顶是(uint64_t i, uint64_t 号) const { return 顶(i) && 顶(i)->号 == 号; }
    bool 顶是空容器(uint64_t 号) const { return 顶是(0, 号) && 顶(0)->成员数 == 0; }
    // The value tests ask about the top elements only when those above each own one value.
    bool 顶是串象(uint64_t i) const { return 顶是(i, 象号) && 是串(顶值(i)); }
    bool 顶是冒号(uint64_t i) const {
        if (!顶是(i, 关键字号)) return false;
        棠符值 k = 顶值(i);
        return 文本长度(k) == 1 && 文本字节(k)[0] == ':';
    }
    bool 可收对象项() const { return 顶是(0, 象号) && 顶是冒号(1) && 顶是串象(2) && 顶是(3, 未完成对象号); }
    bool 可收数组项() const { return 顶是(0, 象号) && 顶是(1, 未完成数组号); }

    // 象 v, 关键字 ":", 象 (庚纹字符串 k) over an open object: (k, v) becomes its last member.
    void 收对象项() {
        棠符值 成员 = 新元组(字段(顶值(2), 0), 顶值(0));
        弃值(3);
        压值(成员);
        栈.resize(栈.size() - 3);
        栈.back().成员数++;
    }
    // 象 v over an open array: v, already in place, becomes its last element.
    void 收数组项() {
        栈.pop_back();
        栈.back().成员数++;
    }
    // The open container on top becomes the completed value of its members.
    void 闭合() {
        uint64_t n = 栈.back().成员数;
        uint64_t 号 = 栈.back().号 == 未完成数组号 ? 庚纹数组号 : 庚纹对象号;
        棠符_预留空间(帧, 存活槽数, 2 * n + 1);
        棠符值 l = 空列;
        for (uint64_t i = 0; i < n; i++) l = 列缀(顶值(i), l);
        弃值(n);
        栈.pop_back();
        压象(构造值(号, l));
    }

    // "}", "]" and ",": false when the stack does not allow the character.
    bool 规约(char c) {
        if (c != ',' && 顶是空容器(c == '}' ? 未完成对象号 : 未完成数组号)) {
            闭合();
            return true;
        }
        if (c != ']' && 可收对象项()) {
            收对象项();
            if (c == '}') 闭合();
            return true;
        }
        if (c != '}' && 可收数组项()) {
            收数组项();
            if (c == ']') 闭合();
            return true;
        }
        return false;
    }

    // ---- the stream ----
    const char* 字节() const { return 文本字节(文本槽); }
    uint64_t 文本长() const { return 文本长度(文本槽); }
    bool 有字符(int64_t 位置) const { return 位置 >= 0 && uint64_t(位置) < 文本长(); }
    // The character at the offset when it is that one byte alone, else 0 (no rule names NUL):
    // a character is a byte and the continuation bytes after it.
    char 单字节(int64_t 位置) const {
        uint64_t i = uint64_t(位置) + 1;
        return i < 文本长() && 是续字节(uint8_t(字节()[i])) ? 0 : 字节()[位置];
    }
    // The number characters from the offset on, one character at a time while the stream lasts.
    int64_t 数字尾(int64_t 位置) const {
        while (位置 != 长度 && 有字符(位置) && 是数字字符(单字节(位置))) 位置++;
        return 位置;
    }
    static bool 是数字字符(char c) { return (c >= '0' && c <= '9') || c == '.'; }

    // A number text becomes a decimal when it holds a point, else an integer; both read the
    // longest valid prefix, as strtod and strtol do.
    static 棠符值 数字值(const std::string& 文字) {
        if (文字.find('.') != std::string::npos) return 构造值(庚纹小数号, 小数值(std::strtod(文字.c_str(), nullptr)));
        return 构造值(庚纹整数号, 整数值(std::strtol(文字.c_str(), nullptr, 10)));
    }

    // A pending number on top (from a stack handed in) takes the number characters that follow.
    int64_t 续数字(int64_t 位置) {
        int64_t 尾 = 数字尾(位置);
        std::string 文字(文本字节(顶值()), 文本长度(顶值()));
        文字.append(字节() + 位置, 尾 - 位置);
        顶值() = 数字值(文字);
        栈.back().号 = 象号;
        return 尾;
    }

    // The string literal at the offset, pushed as a value; the offset after its closing quote.
    int64_t 读字符串(int64_t 位置) {
        棠符_预留空间(帧, 存活槽数, 获取JSON字符串所需槽数(文本槽, 位置) + 1);
        棠符值 对 = 棠符_字符串获取JSON字符串(文本槽, 整数值(位置));
        压象(构造值(庚纹字符串号, 元组项(对, 0)));
        return 位置 + 整数之(元组项(对, 1));
    }

    // One literal word: pushed with the offset after it, or -1 when the input does not hold it.
    int64_t 读字词(int64_t 位置, char c) {
        棠符值 文字 = c == 'n' ? 棠符_文本("null") : c == 't' ? 棠符_文本("true") : 棠符_文本("false");
        if (!爻之(棠符_字符串匹配(文本槽, 整数值(位置), 文字))) return -1;
        压象(c == 'n' ? 无字段构造值(庚纹空号) : 构造值(庚纹爻号, 爻值(c == 't')));
        return 位置 + int64_t(文本长度(文字));
    }

    // ---- messages ----
    // The texts of the elements, top first, joined with the separator; false on a value that
    // cannot be shown, left in 坏值.
    bool 追加栈表示(std::string& 出, const char* 分隔, 棠符值& 坏值) const {
        uint64_t j = 值数;
        for (uint64_t i = 栈.size(); i-- > 0;) {
            if (i + 1 < 栈.size()) 出 += 分隔;
            j -= 栈[i].所占();
            棠符值 值 = 栈[i].所占() == 1 && j < 值数 ? 值们()[j] : 空值;
            if (!追加素表示(出, 栈[i].号, 值, 栈[i].成员数 == 0, 坏值)) return false;
        }
        return true;
    }

    跳转 报栈(std::string 消息, const char* 分隔) {
        棠符值 坏值;
        if (!追加栈表示(消息, 分隔, 坏值)) return 形状失败(帧, {坏值, 匹配式});
        棠符值 文 = 缓冲成文本(帧, 存活槽数, 消息);  // made before the closure is read: it may collect
        return 尾调用闭包(帧, 异常::发生事故, 文);
    }

    跳转 字符错误(int64_t 位置) {
        std::string 消息 = "不期待的字符：";
        消息.append(字节() + 位置, 文本长() - uint64_t(位置));
        消息 += "\n\n，";
        return 报栈(std::move(消息), "|||||");
    }

    跳转 完成() {
        if (栈.size() == 1 && 栈[0].号 == 象号) return 返回(帧, 值们()[0]);
        return 报栈("40不期待的文件结尾", "+");
    }

    // The steps, from the offset to the end of the stream or the first error.
    跳转 分析(int64_t 位置) {
        for (;;) {
            棠符_回收检查(帧, 存活槽数);
            备位(1);
            if (顶是(0, 未完成数字号)) {
                位置 = 续数字(位置);
                continue;
            }
            if (位置 == 长度) return 完成();
            if (!有字符(位置)) return 尾调用闭包(帧, 异常::发生事故, 棠符_文本("无法获取下个字符"));
            // A quote opens a literal even when stray continuation bytes follow it (a text
            // the printer wrote may begin with them); the literal reader takes them in.
            if (字节()[位置] == '"') {
                位置 = 读字符串(位置);
                continue;
            }
            char c = 单字节(位置);
            switch (c) {
                case '[': 栈.push_back({未完成数组号, 0}); 位置++; break;
                case '{': 栈.push_back({未完成对象号, 0}); 位置++; break;
                case '}':
                case ']':
                case ',':
                    if (!规约(c)) return 字符错误(位置);
                    位置++;
                    break;
                case ':':
                    if (!顶是串象(0) || !顶是(1, 未完成对象号)) return 字符错误(位置);
                    压值(棠符_文本(":"));
                    栈.push_back({关键字号, 0});
                    位置++;
                    break;
                case ' ':
                case '\t':
                case '\n': 位置++; break;
                case 'n':
                case 't':
                case 'f': {
                    int64_t 后 = 读字词(位置, c);
                    if (后 < 0) return 字符错误(位置);
                    位置 = 后;
                    break;
                }
                default: {
                    // A number starts with a digit, a point or a minus sign and goes on with
                    // digits and points.
                    if (!是数字字符(c) && c != '-') return 字符错误(位置);
                    int64_t 尾 = 数字尾(位置 + 1);
                    压象(数字值(std::string(字节() + 位置, 尾 - 位置)));
                    位置 = 尾;
                }
            }
        }
    }
};

constexpr uint64_t 初始值位 = 64;

// The parse's state on the frame of a leaf with two locals, the values tuple sized for 值位.
分析器 开始(棠符值* 帧, uint64_t 本帧槽数, 棠符值& 值槽, 棠符值& 文本槽, 棠符值 文本, int64_t 长度, uint64_t 值位) {
    文本槽 = 文本;
    棠符_预留空间(帧, 本帧槽数, 值位);
    值槽 = 元组值(分配槽位(值位), 值位);
    return 分析器{帧, 本帧槽数, 值槽, 文本槽, 长度, {}};
}

// The values a handed-in element owns: its field, or a container's members.
uint64_t 所占值数(棠符值 e) {
    uint64_t 号 = 构造号之(e);
    return 号 == 未完成数组号 || 号 == 未完成对象号 ? 列长度(字段(e, 0)) : 1;
}

棠符_叶(栈素表示, 1) {
    棠符值 e = 棠符_参数(0);
    std::string 出;
    棠符值 坏值 = e;
    bool 可示 = 是合式栈素(e);
    if (可示) {
        棠符值 f = 字段(e, 0);
        可示 = 追加素表示(出, 构造号之(e), f, 是(f, 种类::构造器) && 是空列(f), 坏值);
    }
    if (!可示) return 形状失败(帧, {坏值, 匹配式});
    棠符_返回(缓冲成文本(帧, 首局部槽, 出));
}

// stack, stream (text, byte length, byte position). The stack's elements are checked and
// laid out bottom first, with one tuple sized for all their values.
棠符_叶(移位规约, 2) {
    棠符_叶局部(2);
    uint64_t 值位 = 初始值位;
    for (棠符值 l = 棠符_参数(0); !是空列(l); l = 列尾(l)) {
        if (形状不对 不对 = 须是(是合式栈素(列头(l)), 列头(l), 匹配式)) return 形状失败(帧, 不对);
        值位 += 所占值数(列头(l));
    }
    棠符值 流 = 棠符_参数(1);
    分析器 析 = 开始(帧, 本帧槽数, 棠符_局部(0), 棠符_局部(1), 元组项(流, 0), 整数之(元组项(流, 1)), 值位);
    std::vector<棠符值> 素们;  // nothing is allocated while they are laid out
    for (棠符值 l = 棠符_参数(0); !是空列(l); l = 列尾(l)) 素们.push_back(列头(l));
    for (auto i = 素们.rbegin(); i != 素们.rend(); ++i) {
        uint64_t 号 = 构造号之(*i);
        if (号 != 未完成数组号 && 号 != 未完成对象号) {
            析.压值(字段(*i, 0));
            析.栈.push_back({号, 0});
            continue;
        }
        uint64_t n = 0;
        for (棠符值 l = 字段(*i, 0); !是空列(l); l = 列尾(l), n++) 析.压值(列头(l));
        析.栈.push_back({号, n});
    }
    return 析.分析(整数之(元组项(棠符_参数(1), 2)));
}

棠符_叶(庚纹移位规约解析, 1) {
    棠符_叶局部(2);
    int64_t 长度 = int64_t(文本长度(棠符_参数(0)));
    return 开始(帧, 本帧槽数, 棠符_局部(0), 棠符_局部(1), 棠符_参数(0), 长度, 初始值位).分析(0);
}

棠符_叶(关键字, 1) { 棠符_返回(构造值(关键字号, 棠符_参数(0))); }
棠符_叶(未完成数字, 1) { 棠符_返回(构造值(未完成数字号, 棠符_参数(0))); }
棠符_叶(未完成数组, 1) { 棠符_返回(构造值(未完成数组号, 棠符_参数(0))); }
棠符_叶(未完成对象, 1) { 棠符_返回(构造值(未完成对象号, 棠符_参数(0))); }
棠符_叶(象, 1) { 棠符_返回(构造值(象号, 棠符_参数(0))); }

}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(拓展库_庚纹工具_庚纹移位规约解析_各定义)
    return 返回(帧, 空值);
}

}  // namespace 拓展库::庚纹工具::庚纹移位规约解析
