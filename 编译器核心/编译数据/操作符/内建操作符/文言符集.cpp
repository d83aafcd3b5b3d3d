// 编译器核心/编译数据/操作符/内建操作符/文言符集: the 41 classical-Chinese operators in the order
// in which input analysis meets their keywords, and the precedence relation between forms.
//
// The relation is kept as data: the rows of its first stage below, read in order, then the
// fallback. At start-up it is run once over every pair of the 57 forms of the default
// operator set into a table; a look-up of two known forms reads the table, any other pair
// runs the rows. Both answer with two values made at start-up, so a look-up allocates nothing.
#include "编译器核心/编译数据/操作符/内建操作符/文言符集.h"

#include <array>
#include <span>
#include <string>

#include "标准库/数据结构/可选值.h"
#include "标准库/数据结构/多态列.h"
#include "标准库/数据结构/字符串术.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量数据.h"
#include "编译器核心/编译数据/操作符/内建操作符/内建操作符对象定义.h"
#include "编译器核心/编译数据/操作符/内建操作符/内建操作符类型定义.h"
#include "编译器核心/编译数据/操作符/操作符数据结构.h"

namespace 编译器核心::编译数据::操作符::内建操作符::文言符集 {

棠符_定义各定义(编译器核心_编译数据_操作符_内建操作符_文言符集_各定义)

namespace {

namespace 对象 = 内建操作符对象定义;
namespace 类型 = 内建操作符类型定义;

// ---- The set -------------------------------------------------------------------------------

// Entries 1 to 12, then 13 to 41; the set is the first list joined with the second.
棠符值 前段() {
    return 列之(对象::通用序列尾逗号操作符, 对象::顶层寻操作符, 对象::顶层寻观操作符, 对象::顶层寻诵操作符,
                对象::顶层寻观诵操作符, 对象::顶层观操作符, 对象::顶层观诵操作符, 对象::顶层诵操作符,
                对象::顶层构造声明操作符, 对象::顶层类型声明操作符, 对象::顶层不透明定义声明操作符,
                对象::顶层透明定义声明操作符);
}
棠符值 后段() {
    return 列之(类型::普通函数类型操作符, 类型::派函数类型操作符, 类型::隐派函数类型操作符, 对象::函数调用操作符,
                对象::隐函数调用操作符, 对象::模式匹配分支符, 对象::模式匹配分支汇总符, 对象::模式匹配符,
                对象::括号表达式操作符, 对象::通用序列空操作符, 对象::通用序列非空操作符, 对象::通用序列逗号操作符,
                对象::结构投影符, 对象::爻分支符, 对象::外部调用符, 对象::外部调用头符,
                类型::隐派函数无类型类型操作符, 类型::过期的不动点操作符, 对象::类型判断操作符, 对象::递归内联虑操作符,
                类型::拉姆达操作符, 类型::有类型的拉姆达操作符, 类型::隐拉姆达操作符, 对象::内联虑操作符,
                对象::对子构造操作符, 对象::对子类型操作符, 对象::对子解构操作符, 对象::顺序执行操作符,
                对象::字符串拼接操作符);
}

// ---- The first stage -----------------------------------------------------------------------

using enum 优先级答;

struct 检验 {
    std::string_view 入;
    优先级答 答;
};

// A row: the top form, whether the block S comes first, its own tests in order, and what
// holds when none matches (无 meaning: go on to the fallback).
struct 行 {
    std::string_view 顶;
    bool 先检S;
    std::span<const 检验> 检;
    优先级答 否则;
};

constexpr 检验 S[] = {{"〇传〇", 右}, {"〇，〇", 左}, {"〇【〇】", 右}, {"〇【】", 右}};

constexpr 检验 外部调用头检[] = {{"〇传〇", 左}, {"〇【〇】", 左}, {"〇【】", 左}, {"〇，〇", 左}};
constexpr 检验 传检[] = {{"〇与〇", 右}};
constexpr 检验 括号序列检[] = {{"〇传〇", 右}};
constexpr 检验 分支检[] = {{"〇或〇", 左}};
constexpr 检验 于检[] = {{"〇于〇", 左}, {"〇之〇", 右}, {"〇；〇", 左}, {"〇也〇", 左}, {"〇者〇也", 左},
                         {"〇或〇", 左}, {"〇附〇", 右}, {"〇与〇", 左}, {"〇中〇", 右}};
constexpr 检验 之检[] = {{"〇之〇", 左}, {"〇于〇", 左}, {"〇附〇", 左}, {"〇；〇", 左}, {"〇授以〇", 左}};
constexpr 检验 附检[] = {{"〇之〇", 右}, {"〇附〇", 右}, {"〇于〇", 左}, {"〇或〇", 左}};
constexpr 检验 顺序检[] = {{"〇之〇", 右}, {"〇；〇", 右}, {"〇于〇", 右}};
constexpr 检验 中检[] = {{"〇中〇", 左}, {"〇也〇", 左}, {"〇于〇", 左}, {"〇与〇", 左}};
constexpr 检验 授以检[] = {{"〇授以〇", 左}, {"〇于〇", 左}, {"〇也〇", 左}, {"〇或〇", 左}};
constexpr 检验 也检[] = {{"〇于〇", 右}, {"〇与〇", 右}};
constexpr 检验 与检[] = {{"〇也〇", 左}, {"〇与〇", 右}, {"〇或〇", 左}, {"〇于〇", 右}};
constexpr 检验 化检[] = {{"〇也〇", 左}, {"化〇而〇", 右}};
constexpr 检验 派检[] = {{"〇也〇", 左}, {"化〇而〇", 右}, {"承□而〇", 右}, {"承〇者□而〇", 右}};
constexpr 检验 承无类型检[] = {{"〇也〇", 左}, {"化〇而〇", 右}, {"承□而〇", 右}};
constexpr 检验 合检[] = {{"〇也〇", 左}, {"〇者〇也", 左}, {"〇于〇", 右}, {"〇合〇", 右}};
constexpr 检验 或检[] = {{"〇或〇", 右}};

// The rows in the order the top form is tested; a form in no row has S alone.
constexpr 行 各行[] = {
    {"《《C调用》》名〇", false, 外部调用头检, 无},
    {"〇传〇", false, 传检, 左},
    {"〇，〇", false, {}, 右},
    {"〇【〇】", false, 括号序列检, 左},
    {"〇【】", false, 括号序列检, 左},
    {"有〇则〇", true, 分支检, 无},
    {"若〇则〇否则〇", true, 分支检, 无},
    {"〇于〇", true, 于检, 无},
    {"〇之〇", true, 之检, 无},
    {"〇附〇", true, 附检, 无},
    {"〇；〇", true, 顺序检, 无},
    {"〇中〇", true, 中检, 无},
    {"〇授以〇", true, 授以检, 无},
    {"〇也〇", true, 也检, 无},
    {"〇与〇", true, 与检, 无},
    {"化〇而〇", true, 化检, 无},
    {"化〇者□而〇", true, 派检, 无},
    {"承〇者□而〇", true, 派检, 无},
    {"承□而〇", true, 承无类型检, 无},
    {"〇合〇", true, 合检, 无},
    {"〇或〇", true, 或检, 无},
};

// The first equal form decides; 无 when none is equal.
优先级答 逐个检验(std::span<const 检验> 检, std::string_view 入) {
    for (const 检验& t : 检) {
        if (t.入 == 入) return t.答;
    }
    return 无;
}

优先级答 第一段(std::string_view 顶, std::string_view 入) {
    for (const 行& r : 各行) {
        if (r.顶 != 顶) continue;
        优先级答 答 = r.先检S ? 逐个检验(S, 入) : 无;
        if (答 == 无) 答 = 逐个检验(r.检, 入);
        return 答 == 无 ? r.否则 : 答;
    }
    return 逐个检验(S, 入);
}

// A type judgement takes the whole expression before it; an operator that starts with a
// keyword takes an incoming infix or postfix operator into its last operand. The prefix
// test is on characters, so a "〇" followed by stray continuation bytes is no "〇".
优先级答 第二段(std::string_view 顶, std::string_view 入) {
    if (入 == "〇也〇" && 顶 != "〇也〇") return 左;
    if (!以串开头("〇", 顶) && 以串开头("〇", 入)) return 右;
    return 无;
}

// ---- The table -----------------------------------------------------------------------------

std::array<std::string, 已知符名数> 符名们;
std::array<std::array<优先级答, 已知符名数>, 已知符名数> 答表;

// The known forms by their bytes: open addressing over FNV-1a, an entry holding index + 1.
constexpr uint64_t 散列格数 = 256;
std::array<uint8_t, 散列格数> 散列格;

uint64_t 散列(std::string_view s) {
    uint64_t h = 14695981039346656037u;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211u;
    return h;
}

// The index of a known form, or 已知符名数.
uint64_t 符名序(std::string_view s) {
    for (uint64_t i = 散列(s) % 散列格数;; i = (i + 1) % 散列格数) {
        if (散列格[i] == 0) return 已知符名数;
        if (符名们[散列格[i] - 1] == s) return 散列格[i] - 1;
    }
}

void 填表() {
    散列格.fill(0);
    for (uint64_t k = 0; k < 已知符名数; k++) {
        uint64_t i = 散列(符名们[k]) % 散列格数;
        while (散列格[i] != 0) i = (i + 1) % 散列格数;
        散列格[i] = uint8_t(k + 1);
    }
    for (uint64_t a = 0; a < 已知符名数; a++) {
        for (uint64_t b = 0; b < 已知符名数; b++) 答表[a][b] = 优先级直译(符名们[a], 符名们[b]);
    }
}

// 可有(左规约) and 可有(右规约), made once.
棠符值 左答, 右答;

棠符_叶(文言优先级关系, 2) {
    for (int i = 0; i < 2; i++) {
        if (!是文本(棠符_参数(i))) return 棠符_模式匹配失败(帧, 棠符_参数(i), "字符串");
    }
    switch (优先级查表(视图(棠符_参数(0)), 视图(棠符_参数(1)))) {
        case 左: 棠符_返回(左答);
        case 右: 棠符_返回(右答);
        case 无: break;
    }
    棠符_返回(可无值);
}

}  // namespace

优先级答 优先级直译(std::string_view 顶, std::string_view 入) {
    优先级答 答 = 第一段(顶, 入);
    return 答 == 无 ? 第二段(顶, 入) : 答;
}

优先级答 优先级查表(std::string_view 顶, std::string_view 入) {
    uint64_t a = 符名序(顶), b = 符名序(入);
    if (a == 已知符名数 || b == 已知符名数) return 优先级直译(顶, 入);
    return 答表[a][b];
}

std::string_view 已知符名(uint64_t i) { return 符名们[i]; }
uint64_t 已知符名序(std::string_view 符名) { return 符名序(符名); }
优先级答 优先级按序(uint64_t 顶, uint64_t 入) { return 答表[顶][入]; }

// The forms of the table are read from the operators themselves, and from the printed names
// of the built-in constants that the default set adds after them. The relation's two answers
// are roots of their own.
棠符_初始化(2)
    棠符_登记各定义(编译器核心_编译数据_操作符_内建操作符_文言符集_各定义)
    棠符_局部(0) = 前段();
    棠符_局部(1) = 后段();
    棠符_调用(棠符_局部(0), 标准库::数据结构::多态列::附加, 棠符_局部(0));
    棠符_调用(文言符集, 棠符_局部(0), 棠符_局部(1));
    {
        uint64_t k = 0;
        for (棠符值 l = 文言符集; !是空列(l); l = 列尾(l)) 符名们.at(k++) = std::string(视图(操作符符名(列头(l))));
        for (uint64_t c = 1; c <= 内建常量数; c++) 符名们.at(k++) = 内建常量表[c].表示;
        填表();
    }
    登记定义(左答, 可有值(无字段构造值(uint64_t(优先级关系号::左规约))));
    登记定义(右答, 可有值(无字段构造值(uint64_t(优先级关系号::右规约))));
    棠符_返回(空值);
棠符_结束

}  // namespace 编译器核心::编译数据::操作符::内建操作符::文言符集
