// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示: the one-line notation of syntax
// trees that every error text of the front end shows.
//
// A print fills one byte buffer in a walk over an explicit stack and makes one text at the
// end, with room made first; nothing is allocated during the walk, so the tree stays where it
// is. With "log_print_tree" among the debug identifiers, a first pass over the tree passes
// every expression and every node kind through the debug gate, in print order, before the
// text is made.
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "标准库/数据结构/可选值.h"
#include "标准库/数据结构/多态列.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量数据.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/结构名称操作数据.h"
#include "编译器核心/编译数据/编译配置/编译期输出.h"
#include "运行时支持库/原生/代码层.h"

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树表示 {

棠符_定义各定义(编译器核心_编译数据_抽象绑定树结构_抽象语法树_抽象语法树表示_各定义)

namespace {

namespace 输出 = 编译配置::编译期输出;

// ---- Labels -------------------------------------------------------------------------------
//
// "{i?}" in a label stands for field i of the kind, written as the letter says:
//   f  passing form (参式表示)         c  built-in constant's printed form
//   d  integer in decimal              s  text as it is
//   e  text with its newlines escaped  x  decimal, "%lf"
//   a  first text of a pair            b  second text of a pair
//   n  length of a list                j  list of texts joined by ","
//   p  last component of a path        t  transparency (定义透明性表示)
//   o  structure-name operation's printed form
// Kind 3 of the meta type prints "(Type)" instead of its label.

struct 标签行 {
    节点名称号 种类;
    const char* 模板;
};

constexpr 标签行 标签表[节点名称数] = {
    {节点名称号::拉姆达抽象, "λ{0f}"},
    {节点名称号::拉姆达抽象带类型, "λ（带类型）{0f}"},
    {节点名称号::内建节点, "内建：{0c}"},
    {节点名称号::展开后内建节点, "（展开后）内建：{0c}"},
    {节点名称号::空缺, "「」"},
    {节点名称号::箭头类型节点, "→"},
    {节点名称号::隐式派类型节点, "Πᵢ{0d}"},
    {节点名称号::函数调用, "ap"},
    {节点名称号::参数节点, "arg{0f}"},
    {节点名称号::函数调用等待函数值, "ap(-,M)"},
    {节点名称号::函数调用等待参数值, "ap(V,-)"},
    {节点名称号::字符串节点, "『{0e}』"},
    {节点名称号::整数节点, "(int:{0d})"},
    {节点名称号::小数节点, "({0x}，{1a}.{1b})"},
    {节点名称号::模式匹配分支, "|→"},
    {节点名称号::常量模式匹配分支, "|→(const)"},
    {节点名称号::变量模式匹配分支, "|→(var)"},
    {节点名称号::唯一构造器模式匹配分支, "|→(⌂{0d})"},
    {节点名称号::模式匹配, "case"},
    {节点名称号::模式匹配新变量, "${0s}"},
    {节点名称号::结构投影, "↘{0s}↙"},
    {节点名称号::结构投影带序数, "↘{0s}({1d})↙"},
    {节点名称号::结构投影等待结构值, "↘{0s}({1d})↙(-)"},
    {节点名称号::爻分支节点, "如果"},
    {节点名称号::通用序列节点, "通用序列"},
    {节点名称号::逗号序列节点, "逗号序列"},
    {节点名称号::外部调用头节点, "外部调用头"},
    {节点名称号::外部调用节点, "外部调用"},
    {节点名称号::解析后外部调用节点无类型, "（外部调用）{0s}"},
    {节点名称号::解析后外部调用节点带类型, "（外部调用带类型）{0s}"},
    {节点名称号::类型定义节点, "类型定义"},
    {节点名称号::自由变量标注节点, "↪{0s}"},
    {节点名称号::内联虑, "虑"},
    {节点名称号::内联虑带类型, "虑(带类型)"},
    {节点名称号::顺序执行节点, "顺序执行"},
    {节点名称号::类型判断节点, "类型判断"},
    {节点名称号::元组构造节点, "元组"},
    {节点名称号::元组类型节点, "元组类型"},
    {节点名称号::栈元组构造节点, "⟨,...,⟩ₛ"},
    {节点名称号::擦除后类型节点, "擦除后类型节点"},
    {节点名称号::元组解构节点, "↓({0d})"},
    {节点名称号::运行时元组构造转换节点, "⟨,...,⟩ₕ({0d})"},
    {节点名称号::指针偏移节点, "*→({0d})"},
    {节点名称号::元组更新节点, "↑({0d})"},
    {节点名称号::元组解构节点等待元组值, "↓({0d})(-)"},
    {节点名称号::文件引用节点, "文件引用『{0s}』"},
    {节点名称号::文件定义引用节点, "文件定义引用『{0s}#{1s}({2d})』"},
    {节点名称号::源码范围标注节点, "源码范围标注"},
    {节点名称号::源码绑定范围标注节点, "源码绑定范围标注"},
    {节点名称号::带注释节点, "带注释(前{0n},后{1n})"},
    {节点名称号::顶层注释节点, "顶层注释(前{0n},后{1n})"},
    {节点名称号::文件定义内存引用节点, "文件定义内存引用『{0s}#{1s}({2d})』"},
    {节点名称号::非自由变量节点, "非自由变量『{0s}』"},
    {节点名称号::唯一构造器节点, "⌂({1p}#{0d},{2s})"},
    {节点名称号::展开后唯一构造器节点, "⌂({0d})（展开）"},
    {节点名称号::唯一构造器序数元组节点, "⌂ᶜ({0d},{1d})"},
    {节点名称号::唯一构造器序数元组投影序数节点, "⌂ᶜ.←"},
    {节点名称号::唯一构造器序数元组投影元组节点, "⌂ᶜ.→"},
    {节点名称号::递归节点, "递归"},
    {节点名称号::表达式树组节点, "表达式树组节点({0j})"},
    {节点名称号::待定节点, "(?\?)"},
    {节点名称号::近似类型原子节点, "(*)"},
    {节点名称号::近似类型占位节点, "(X占位X)"},
    {节点名称号::构造声明近似类型节点, "近似构造声明"},
    {节点名称号::类型声明近似类型节点, "近似类型声明"},
    {节点名称号::定义声明近似类型节点, "{0t}近似定义声明"},
    {节点名称号::文件操作近似类型节点, "近似文件操作({0o})"},
    {节点名称号::文件命名近似类型节点, "近似文件命名({0s}={1s})"},
    {节点名称号::文件导入近似类型节点, "近似文件导入({0s})"},
    {节点名称号::文件打开近似类型节点, "近似文件打开({0s})"},
    {节点名称号::文件导出近似类型节点, "近似文件导出({0s})"},
    {节点名称号::续延调用节点, "续延调用"},
    {节点名称号::续延调用返回节点, "续延调用返回"},
    {节点名称号::拉姆达抽象两参数, "λ2"},
    {节点名称号::拉姆达抽象续延, "λcont({0s})"},
    {节点名称号::拉姆达抽象续延无绑定, "λcont₀({0s})"},
    {节点名称号::函数调用续延, "jmp({0s})"},
    {节点名称号::函数尾调用, "tailcall"},
    {节点名称号::函数调用续延无绑定, "jmp₀({0s})"},
    {节点名称号::文件定义存储节点, "存文件定义({0s}#{1s}({2d}))"},
    {节点名称号::全局指针读取节点, "读取全局指针({0s})"},
    {节点名称号::全局指针更新节点, "更新全局指针({0s})"},
    {节点名称号::局部指针读取节点, "读取局部指针({0s})"},
    {节点名称号::局部指针更新节点, "更新局部指针({0s})"},
    {节点名称号::空值节点, "(空)"},
    {节点名称号::函数引用调用节点, "ap₀"},
    {节点名称号::函数引用节点, "函数引用( {0s} )"},
    {节点名称号::函数全局声明节点, "函数全局声明( {0s} )"},
    {节点名称号::具体字符节点, "『{0e}』ᶜ"},
    {节点名称号::词法注释节点, "词法注释('{0s})'"},
};

constexpr bool 标签表有效() {
    for (uint64_t i = 0; i < 节点名称数; i++) {
        if (uint64_t(标签表[i].种类) != i + 1) return false;
        for (const char* p = 标签表[i].模板; *p; p++) {
            if (*p != '{') continue;
            if (p[1] < '0' || uint64_t(p[1] - '0') >= 节点名称表[i + 1].字段数) return false;
            if (std::string_view("fcdsexabnjpto").find(p[2]) == std::string_view::npos || p[3] != '}') return false;
            p += 3;
        }
    }
    return true;
}
static_assert(标签表有效(), "every label names fields its kind has, in the order of the kinds");

// ---- The writer ---------------------------------------------------------------------------

// The longest text a join may give; one more byte is past the text limit.
constexpr uint64_t 拼接上限 = 4294967295u;

std::string_view 字节之(棠符值 文本) { return {文本字节(文本), 文本长度(文本)}; }

// What remains of a walk: an expression to print, or the rest of a list whose items print
// between "[" (already written) and "]": node arguments, or tree-group items.
enum class 待写类 : uint8_t { 式, 参数, 组项 };
struct 待写 {
    待写类 类;
    bool 首;  // no separator before the first item
    棠符值 值;
};

class 表示器 {
  public:
    bool 写表达式(棠符值 式) { return 遍历({待写类::式, true, 式}); }
    bool 写表达式列(棠符值 列) {
        字节 += "[";
        return 遍历({待写类::参数, true, 列});
    }
    bool 写树组(棠符值 组) {
        字节 += "[";
        return 遍历({待写类::组项, true, 组});
    }
    bool 写节点名称(棠符值 种类值);
    bool 写参式(棠符值 形式);
    bool 写透明性(棠符值 透明性);
    bool 写转义(棠符值 文本);
    bool 写文件名(棠符值 路径);
    // One expression without its subexpressions: what the debug pass checks before it goes on.
    bool 写一层(棠符值 式, std::vector<待写>& 栈);

    // The text, or the failure for the first value of a wrong shape.
    跳转 交出(棠符值* 帧, uint64_t 存活槽数);

  private:
    std::string 字节;
    形状不对 不对;

    bool 坏(棠符值 v, const char* 期望) {
        不对 = {v, 期望};
        return false;
    }
    bool 遍历(待写 根);
    bool 写组项(棠符值 项, std::vector<待写>& 栈);
    bool 写字段(char 转换, 棠符值 值);
    bool 写文本(棠符值 文本);
    bool 写整数(棠符值 n);
    bool 写小数(棠符值 x);
    bool 写对子项(棠符值 对, uint64_t i);
    bool 写列长度(棠符值 列);
    bool 写名称列(棠符值 列);
    bool 写提示(棠符值 提示);
};

bool 表示器::遍历(待写 根) {
    std::vector<待写> 栈{根};
    while (!栈.empty() && 字节.size() <= 拼接上限) {
        待写 顶 = 栈.back();
        栈.pop_back();
        if (顶.类 == 待写类::式) {
            if (!写一层(顶.值, 栈)) return false;
            continue;
        }
        if (!是列单元(顶.值)) return 坏(顶.值, "列");
        if (是空列(顶.值)) {
            字节 += "]";
            continue;
        }
        if (!顶.首) 字节 += "；";
        栈.push_back({顶.类, false, 列尾(顶.值)});
        if (顶.类 == 待写类::参数) 栈.push_back({待写类::式, true, 列头(顶.值)});
        else if (!写组项(列头(顶.值), 栈)) return false;
    }
    return true;
}

bool 表示器::写一层(棠符值 式, std::vector<待写>& 栈) {
    switch (表达式号之(式)) {
        case uint64_t(表达式号::式节点):
            if (!写节点名称(节点种类(式))) return false;
            字节 += "[";
            栈.push_back({待写类::参数, true, 节点参数(式)});
            return true;
        case uint64_t(表达式号::绑定):
            if (!写提示(绑定提示(式))) return false;
            字节 += ".";
            栈.push_back({待写类::式, true, 绑定体(式)});
            return true;
        case uint64_t(表达式号::绑定变量): return 写整数(绑定变量序数(式));
        case uint64_t(表达式号::自由变量):
            if (!是文本(自由变量名(式))) return 坏(自由变量名(式), "字符串");
            字节 += "「 ";
            写文本(自由变量名(式));
            字节 += " 」";
            return true;
        default: return 坏(式, "表达式");
    }
}

// An item of a tree group: (name, public flag, content), printed as name := content.
bool 表示器::写组项(棠符值 项, std::vector<待写>& 栈) {
    if (!是(项, 种类::元组) || 计数之(项) != 3 || !是文本(元组项(项, 0))) return 坏(项, "表达式树组");
    写文本(元组项(项, 0));
    字节 += " := ";
    栈.push_back({待写类::式, true, 元组项(项, 2)});
    return true;
}

bool 表示器::写节点名称(棠符值 种类值) {
    uint64_t k = 节点名称号之(种类值);
    if (k == 0) return 坏(种类值, "节点名称");
    if (k == uint64_t(节点名称号::内建节点) &&
        内建常量号之(字段(种类值, 0)) == uint64_t(内建常量号::内建类型元类型)) {
        字节 += "(Type)";
        return true;
    }
    for (const char* p = 标签表[k - 1].模板; *p;) {
        if (*p != '{') {
            const char* 止 = std::strchr(p, '{');
            if (!止) 止 = p + std::strlen(p);
            字节.append(p, 止);
            p = 止;
            continue;
        }
        if (!写字段(p[2], 字段(种类值, uint64_t(p[1] - '0')))) return false;
        p += 4;
    }
    return true;
}

bool 表示器::写字段(char 转换, 棠符值 值) {
    switch (转换) {
        case 'f': return 写参式(值);
        case 'c': {
            uint64_t k = 内建常量号之(值);
            if (k == 0) return 坏(值, "内建常量");
            字节 += 内建常量表[k].表示;
            return true;
        }
        case 'd': return 写整数(值);
        case 's': return 写文本(值);
        case 'e': return 写转义(值);
        case 'x': return 写小数(值);
        case 'a': return 写对子项(值, 0);
        case 'b': return 写对子项(值, 1);
        case 'n': return 写列长度(值);
        case 'j': return 写名称列(值);
        case 'p': return 写文件名(值);
        case 't': return 写透明性(值);
        default: {  // 'o'
            uint64_t k = 结构名称操作号之(值);
            if (k == 0) return 坏(值, "结构名称操作");
            字节 += 结构名称操作表[k].表示;
            return true;
        }
    }
}

bool 表示器::写文本(棠符值 文本) {
    if (!是文本(文本)) return 坏(文本, "字符串");
    字节 += 字节之(文本);
    return true;
}

bool 表示器::写整数(棠符值 n) {
    if (!是(n, 种类::整数)) return 坏(n, "整数");
    char 缓冲[24];
    字节.append(缓冲, std::snprintf(缓冲, sizeof 缓冲, "%lld", (long long)整数之(n)));
    return true;
}

bool 表示器::写小数(棠符值 x) {
    if (!是(x, 种类::小数)) return 坏(x, "小数");
    char 缓冲[512];  // "%lf" of the largest double takes 316 bytes
    字节.append(缓冲, std::snprintf(缓冲, sizeof 缓冲, "%lf", 小数之(x)));
    return true;
}

bool 表示器::写对子项(棠符值 对, uint64_t i) {
    if (!是(对, 种类::元组) || 计数之(对) != 2) return 坏(对, "二对子");
    return 写文本(元组项(对, i));
}

bool 表示器::写列长度(棠符值 列) {
    int64_t n = 0;
    for (; 是列单元(列) && !是空列(列); 列 = 列尾(列)) n++;
    if (!是列单元(列)) return 坏(列, "列");
    return 写整数(整数值(n));
}

bool 表示器::写名称列(棠符值 列) {
    for (bool 首 = true; 是列单元(列) && !是空列(列); 列 = 列尾(列), 首 = false) {
        if (!首) 字节 += ",";
        if (!写文本(列头(列))) return false;
    }
    return 是列单元(列) || 坏(列, "列");
}

bool 表示器::写提示(棠符值 提示) {
    switch (可选构造之(提示)) {
        case 可有号: return 写文本(字段(提示, 0));
        case 可无号: 字节 += "_"; return true;
        default: return 坏(提示, "或可有");
    }
}

bool 表示器::写参式(棠符值 形式) {
    switch (参数形式号之(形式)) {
        case uint64_t(参数形式号::隐式): 字节 += "（隐式）"; return true;
        case uint64_t(参数形式号::显式): return true;
        case uint64_t(参数形式号::合并式): 字节 += "（合并）"; return true;
        case uint64_t(参数形式号::多参数形): 字节 += "（多参数,"; break;
        case uint64_t(参数形式号::尾多参数形): 字节 += "（尾多参数,"; break;
        default: return 坏(形式, "参数形式");
    }
    写整数(字段(形式, 0));
    字节 += "）";
    return true;
}

bool 表示器::写透明性(棠符值 透明性) {
    switch (无字段构造号之(透明性, 2)) {
        case uint64_t(定义透明性号::定义透明): 字节 += "透明"; return true;
        case uint64_t(定义透明性号::定义不透明): 字节 += "不透明"; return true;
        default: return 坏(透明性, "定义透明性");
    }
}

// A newline is a character of its own only when no continuation byte follows it.
bool 表示器::写转义(棠符值 文本) {
    if (!是文本(文本)) return 坏(文本, "字符串");
    std::string_view s = 字节之(文本);
    for (size_t i = 0; i < s.size(); i++) {
        if (s[i] == '\n' && (i + 1 == s.size() || !是续字节(uint8_t(s[i + 1])))) 字节 += "「：换行：」";
        else 字节 += s[i];
    }
    return true;
}

// What follows the last character "/" of the path; the whole path when it has none.
bool 表示器::写文件名(棠符值 路径) {
    if (!是文本(路径)) return 坏(路径, "字符串");
    std::string_view s = 字节之(路径);
    size_t 起 = 0;
    for (size_t i = s.size(); i-- > 0;) {
        if (s[i] == '/' && (i + 1 == s.size() || !是续字节(uint8_t(s[i + 1])))) {
            起 = i + 1;
            break;
        }
    }
    字节 += s.substr(起);
    return true;
}

跳转 表示器::交出(棠符值* 帧, uint64_t 存活槽数) {
    if (不对) return 形状失败(帧, 不对);
    uint64_t n = 字节.size();
    if (n > 拼接上限) 报错并中止("字符串拼接结果超过运行时长度上限");
    // One byte past the text limit needs no room: the text builder stops the run.
    if (n <= 最大字节串长度) 棠符_预留空间(帧, 存活槽数, 文本块槽数(n));
    return 返回(帧, 新堆字节串(字节.data(), n));
}

// The plain print of the frame's argument by one of the writers.
template <auto 写法>
跳转 交出表示(棠符值* 帧, uint64_t 存活槽数) {
    表示器 r;
    (r.*写法)(帧[参数槽]);
    return r.交出(帧, 存活槽数);
}

// ---- The debug gate -----------------------------------------------------------------------

棠符值 打印树标识符() { return 棠符_文本("log_print_tree"); }
bool 打印树已关闭() { return 输出::编译调试打印已关闭(打印树标识符()); }

棠符_叶_带捕获(表达式消息, 1, 1) {
    棠符_打印通用值(棠符_文本("print_log"), 棠符_捕获(0));
    棠符_返回(棠符_文本("表达式表示"));
}

棠符_叶_带捕获(节点名消息, 1, 1) {
    棠符_打印通用值(棠符_文本("print_log"), 棠符_捕获(0));
    棠符_返回(棠符_文本("节点名表示"));
}

// Whether the debug pass may go past this expression: the plain print fails at it otherwise.
bool 一层可写(棠符值 式) {
    表示器 r;
    std::vector<待写> 栈;
    return 表达式号之(式) == uint64_t(表达式号::式节点) || r.写一层(式, 栈);
}

// ---- Definitions --------------------------------------------------------------------------

棠符_叶(棠符_字符串表示转义, 1) { return 交出表示<&表示器::写转义>(帧, 首局部槽); }
棠符_叶(参式表示, 1) { return 交出表示<&表示器::写参式>(帧, 首局部槽); }
棠符_叶(定义透明性表示, 1) { return 交出表示<&表示器::写透明性>(帧, 首局部槽); }
棠符_叶(构造器文件名表示, 1) { return 交出表示<&表示器::写文件名>(帧, 首局部槽); }

棠符_函数(节点名称表示, 1, 0)
    棠符_编译调试点(打印树标识符(), 新闭包(节点名消息_首段, 棠符_参数(0)));
    return 交出表示<&表示器::写节点名称>(帧, 本帧槽数);
棠符_结束

// The debug pass walks the tree in print order with a stack of sibling lists in local 0;
// local 1 is the expression at hand. It stops at a value the plain print fails at, so that
// the lines end where the print fails.
棠符_函数(表达式表示, 1, 2)
    if (!打印树已关闭()) {
        棠符_局部(0) = 列缀(列缀(棠符_参数(0), 空列), 空列);
        while (!是空列(棠符_局部(0)) && 是列单元(列头(棠符_局部(0)))) {
            if (是空列(列头(棠符_局部(0)))) {
                棠符_局部(0) = 列尾(棠符_局部(0));
                continue;
            }
            棠符_局部(1) = 列头(列头(棠符_局部(0)));
            棠符_局部(0) = 列缀(列尾(列头(棠符_局部(0))), 列尾(棠符_局部(0)));
            棠符_编译调试点(打印树标识符(), 新闭包(表达式消息_首段, 棠符_局部(1)));
            if (!一层可写(棠符_局部(1))) break;
            if (是表达式(棠符_局部(1), 表达式号::式节点)) {
                棠符_调用(帧[结果槽], 节点名称表示, 节点种类(棠符_局部(1)));
                棠符_局部(0) = 列缀(节点参数(棠符_局部(1)), 棠符_局部(0));
            }
            if (是表达式(棠符_局部(1), 表达式号::绑定)) {
                棠符_局部(0) = 列缀(列缀(绑定体(棠符_局部(1)), 空列), 棠符_局部(0));
            }
        }
    }
    return 交出表示<&表示器::写表达式>(帧, 本帧槽数);
棠符_结束

// Each item passes through the gate of 表达式表示. Local 0: the items still to pass.
棠符_函数(表达式列表示, 1, 1)
    if (!打印树已关闭()) {
        for (棠符_局部(0) = 棠符_参数(0); 是列单元(棠符_局部(0)) && !是空列(棠符_局部(0));
             棠符_局部(0) = 列尾(棠符_局部(0))) {
            棠符_调用(帧[结果槽], 表达式表示, 列头(棠符_局部(0)));
        }
    }
    return 交出表示<&表示器::写表达式列>(帧, 本帧槽数);
棠符_结束

棠符_函数(树组表示, 1, 1)
    if (!打印树已关闭()) {
        for (棠符_局部(0) = 棠符_参数(0); 是列单元(棠符_局部(0)) && !是空列(棠符_局部(0));
             棠符_局部(0) = 列尾(棠符_局部(0))) {
            if (!是(列头(棠符_局部(0)), 种类::元组) || 计数之(列头(棠符_局部(0))) != 3) break;
            棠符_调用(帧[结果槽], 表达式表示, 元组项(列头(棠符_局部(0)), 2));
        }
    }
    return 交出表示<&表示器::写树组>(帧, 本帧槽数);
棠符_结束

}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(编译器核心_编译数据_抽象绑定树结构_抽象语法树_抽象语法树表示_各定义)
    return 返回(帧, 空值);
}

}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树表示
