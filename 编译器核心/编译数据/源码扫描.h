// 编译器核心/编译数据/源码扫描: the scanners of the source's constructs (comments, escape names,
// strings, identifiers), written once over a cursor and a sink, for the lexer, which collects
// a construct's text, and the tag locator of 语义标记信息, which only passes it. The header lies
// beside 语义标记信息, the earlier of the two modules: the lexer may include it, while the tag
// locator may not reach into the parsing steps started after it.
//
// A cursor stands at one character: 完() at the end; 字() its bytes (not at the end); 以(甲)
// whether it is 甲 (never at the end) and 以(甲, 乙) whether the next two are 甲 and 乙; 进()
// one character on, nothing at the end, and 进(2) two. A move or a look at the next character
// gives false at an input of a wrong shape (a list cell that is none, an element that is no
// text), which the scan reports as 坏; over checked input they never fail.
//
// A sink takes a construct's text as the scan meets it: 字(s) a piece as written (a character,
// or an inner comment mark); 转义名() the sink that an escape's name goes into, emptied; 转义()
// the name's text put in its place, false for a name that stands for none.
#pragma once
#include <cstdint>
#include <string_view>

#include "运行时支持库/原生/文本.h"

namespace 编译器核心::编译数据::源码扫描 {

constexpr std::string_view 左角 = "「", 右角 = "」", 左书 = "『", 右书 = "』", 冒号 = "：";

// How a scan ends: just after the construct's closing, at a bad input, or at the end of the
// input first (or at an escape name that stands for nothing).
enum class 扫果 { 成, 坏, 注释未闭, 转义未闭, 字符串未闭, 标识符未闭, 转义不识 };

// The sink of a walk that only passes constructs: every escape name stands for something.
struct 不收 {
    void 字(std::string_view) {}
    不收& 转义名() { return *this; }
    bool 转义() { return true; }
};

// Inside a comment at the depth given (1 just after its "「："), up to the "：」" that closes it;
// the inner marks go to the sink as written. An opening is tested before a closing, so in 「：」
// the "：" opens. The depth wraps as the integers do.
template <class 游标, class 汇>
扫果 扫注释(游标& g, 汇& 出, int64_t 深) {
    while (!g.完()) {
        if (g.以(左角, 冒号)) {
            if (!g.进(2)) return 扫果::坏;
            出.字("「：");
            深 = int64_t(uint64_t(深) + 1);
        } else if (g.以(冒号, 右角)) {
            if (!g.进(2)) return 扫果::坏;
            if (深 == 1) return 扫果::成;
            出.字("：」");
            深 = int64_t(uint64_t(深) - 1);
        } else {
            出.字(g.字());
            if (!g.进()) return 扫果::坏;
        }
    }
    return 扫果::注释未闭;
}

// Just after an escape's "「：": the name, up to the first "：" followed by "」". Escapes do not
// nest: an opening inside one is ordinary text.
template <class 游标, class 汇>
扫果 扫转义名(游标& g, 汇& 名) {
    while (!g.完()) {
        if (g.以(冒号, 右角)) return g.进(2) ? 扫果::成 : 扫果::坏;
        名.字(g.字());
        if (!g.进()) return 扫果::坏;
    }
    return 扫果::转义未闭;
}

// Just after "『": the text up to "』", each escape's text in its place; a "』" inside an escape
// does not end the string.
template <class 游标, class 汇>
扫果 扫字符串(游标& g, 汇& 出) {
    while (!g.完()) {
        if (g.以(右书)) return g.进() ? 扫果::成 : 扫果::坏;
        if (g.以(左角, 冒号)) {
            if (!g.进(2)) return 扫果::坏;
            if (扫果 e = 扫转义名(g, 出.转义名()); e != 扫果::成) return e;
            if (!出.转义()) return 扫果::转义不识;
            continue;
        }
        出.字(g.字());
        if (!g.进()) return 扫果::坏;
    }
    return 扫果::字符串未闭;
}

// Just after "「": no escapes and no nesting, the first "」" ends the name.
template <class 游标, class 汇>
扫果 扫标识符(游标& g, 汇& 出) {
    while (!g.完()) {
        if (g.以(右角)) return g.进() ? 扫果::成 : 扫果::坏;
        出.字(g.字());
        if (!g.进()) return 扫果::坏;
    }
    return 扫果::标识符未闭;
}

// A text's bytes, cut into characters where the runtime's split cuts them: a byte and the
// continuation bytes (0x80-0xBF) after it. Its moves never fail. 处() is the byte offset.
class 字节游标 {
  public:
    字节游标(const unsigned char* p, uint64_t n, uint64_t 起) : p(p), n(n), i(起), 尾(字尾(起)) {}
    uint64_t 处() const { return i; }
    bool 完() const { return i >= n; }
    std::string_view 字() const { return 段(i, 尾); }
    bool 以(std::string_view 甲) const { return 字() == 甲; }
    bool 以(std::string_view 甲, std::string_view 乙) const { return 以(甲) && 尾 < n && 段(尾, 字尾(尾)) == 乙; }
    bool 进() {
        i = 尾;
        尾 = 字尾(i);
        return true;
    }
    bool 进(int 个数) {
        while (个数-- > 0) 进();
        return true;
    }

  protected:
    const unsigned char* p;
    uint64_t n, i, 尾;  // 尾: the end of the current character

    uint64_t 字尾(uint64_t 起) const { return 起 < n ? 字符结尾(p, n, 起) : n; }
    std::string_view 段(uint64_t 起, uint64_t 止) const { return {reinterpret_cast<const char*>(p) + 起, 止 - 起}; }
};

}  // namespace 编译器核心::编译数据::源码扫描
