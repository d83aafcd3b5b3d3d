// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法友好表示方法: syntax trees and tree groups
// as indented text for people to read.
//
// A print is a loop over an explicit stack of the pieces still to write, in output order: a
// text, a line break at a level (an integer), or a task (a tuple) that a call or a layout
// turns into further pieces. Written pieces go into a list, joined once at the end, so the
// print is linear in its output. Since the stack pops in output order, every opening and
// every printer call runs in that order too, the node's own binder first.
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法友好表示方法.h"

#include <algorithm>
#include <optional>

#include "标准库/数据结构/多态列.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/复杂度计算.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树基础操作.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.h"
#include "运行时支持库/原生/代码层.h"
#include "运行时支持库/原生/文本.h"

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法友好表示方法 {

棠符_定义各定义(编译器核心_编译数据_抽象绑定树结构_抽象语法树_抽象语法友好表示方法_各定义)

namespace {

namespace 基础 = 抽象语法树基础操作;
namespace 表示 = 抽象语法树表示;

constexpr int64_t 缩进 = 2;
// A generic node below this complexity is written on one line.
constexpr uint64_t 紧凑上限 = 10;

// ---- Tasks --------------------------------------------------------------------------------
//
// 渲 (flag, level, expression): the rendering of an expression.
// 示, 名, 式示 (value): what 表达式表示, 节点名称表示 or 参式表示 gives for it.
// 列 (which, level, list, first): the rendering of each element of a list in turn, with
//     what goes between them: a match's branches, a spread node's arguments, a group's items.
// 链 (count, level, expression, form): the binders of a several-parameter abstraction, opened
//     one by one.
enum 任务 : int64_t { 渲, 示, 名, 式示, 列, 链 };
enum 列类 : int64_t { 分支, 展开参数, 组项 };

inline int64_t 类之(棠符值 任务值) { return 整数之(元组项(任务值, 0)); }
inline 棠符值 项(棠符值 任务值, uint64_t i) { return 元组项(任务值, i); }
inline 棠符值 渲染(bool 换, int64_t 层, 棠符值 式) { return 新元组(整数值(渲), 零描述爻值(换), 整数值(层), 式); }
inline 棠符值 值任务(任务 t, 棠符值 v) { return 新元组(整数值(t), v); }
inline 棠符值 行(int64_t 层) { return 整数值(层); }
// Levels add as integers do, wrapping.
inline int64_t 加(int64_t 层, int64_t d) { return int64_t(uint64_t(层) + uint64_t(d)); }

// The pieces go on the stack last first, so that they pop in their order.
void 压入(棠符值& 栈, std::initializer_list<棠符值> 片们) {
    for (auto p = 片们.end(); p != 片们.begin();) 栈 = 列缀(*--p, 栈);
}

// ---- Layouts ------------------------------------------------------------------------------

enum class 版式 {
    一行,          // LEAD and the one-line notation
    展开,          // a generic node of one line per argument
    拉姆达,        // λ name [form] . body
    多参拉姆达,    // λ and the chain of binders
    续延拉姆达,    // λₖ(k) name . body
    续延拉姆达无绑定,
    续延调用,
    构造器分支,
    变量分支,
    常量分支,
    模式匹配,
    爻分支,
    内联虑,
    内联虑带类型,
    顺序执行,
};
struct 版 {
    版式 式;
    棠符值 开 = 空值;  // the binder argument to open first
    bool 开吗 = false;
    形状不对 不对 = {};  // a value of a wrong shape met on the way
};

// The first arguments of a node, up to four, and how many there are (five for more).
struct 前参 {
    棠符值 参[4];
    uint64_t 个数 = 0;
    bool 是列 = true;
};
前参 取前参(棠符值 参数) {
    前参 r;
    for (; r.个数 < 5; 参数 = 列尾(参数)) {
        if (!是列单元(参数)) {
            r.是列 = false;
            break;
        }
        if (是空列(参数)) break;
        if (r.个数 < 4) r.参[r.个数] = 列头(参数);
        r.个数++;
    }
    return r;
}

// The layout of the expression: a row of the laid-out forms when its kind and exact argument
// count match one, else the one-line or the spread form by its complexity.
版 分类(棠符值 式) {
    if (!是表达式(式, 表达式号::式节点)) return {版式::一行};
    前参 a = 取前参(节点参数(式));
    uint64_t n = a.个数;
    棠符值 k = 节点种类(式);
    auto 开 = [](版式 式, 棠符值 b) { return 版{式, b, true}; };
    if (a.是列) {
        switch (节点名称号(节点名称号之(k))) {
            case 节点名称号::拉姆达抽象:
                if (n != 1) break;
                if (参数形式号之(字段(k, 0)) == uint64_t(参数形式号::多参数形)) return {版式::多参拉姆达};
                return 开(版式::拉姆达, a.参[0]);
            case 节点名称号::拉姆达抽象续延: if (n == 1) return 开(版式::续延拉姆达, a.参[0]); break;
            case 节点名称号::拉姆达抽象续延无绑定: if (n == 1) return {版式::续延拉姆达无绑定}; break;
            case 节点名称号::续延调用节点: if (n == 1) return 开(版式::续延调用, a.参[0]); break;
            case 节点名称号::唯一构造器模式匹配分支: if (n == 1) return 开(版式::构造器分支, a.参[0]); break;
            case 节点名称号::变量模式匹配分支: if (n == 1) return 开(版式::变量分支, a.参[0]); break;
            case 节点名称号::常量模式匹配分支: if (n == 2) return {版式::常量分支}; break;
            case 节点名称号::模式匹配: if (n >= 1) return {版式::模式匹配}; break;
            case 节点名称号::爻分支节点: if (n == 3) return {版式::爻分支}; break;
            case 节点名称号::内联虑: if (n == 2) return 开(版式::内联虑, a.参[1]); break;
            case 节点名称号::内联虑带类型: if (n == 3) return 开(版式::内联虑带类型, a.参[2]); break;
            case 节点名称号::顺序执行节点: if (n == 2) return {版式::顺序执行}; break;
            default: break;
        }
    }
    复杂度结果 c = 数复杂度(式, 紧凑上限);
    if (c.不对) return {版式::一行, 空值, false, c.不对};
    return {c.值 < 紧凑上限 ? 版式::一行 : 版式::展开};
}

// Pushes the pieces of a rendering task that is not one line; 打开 is the opened binder's
// (name, body) where the layout opens one. A value of a wrong shape gives the failure instead.
std::optional<跳转> 排版(棠符值* 帧, 棠符值& 栈, 棠符值 任务值, 棠符值 打开) {
    bool 换 = 爻之(项(任务值, 1));
    int64_t i = 整数之(项(任务值, 2));
    棠符值 式 = 项(任务值, 3);
    棠符值 名字 = 空值, 体 = 空值;
    if (是(打开, 种类::元组)) {
        名字 = 元组项(打开, 0);
        体 = 元组项(打开, 1);
    }
    版 v = 分类(式);
    if (v.不对) return 形状失败(帧, v.不对);
    棠符值 先 = 换 ? 行(i) : 棠符_文本("");
    auto 身 = [&] { return 渲染(true, 加(i, 缩进), 体); };
    棠符值 k = 节点种类(式);
    前参 a = 取前参(节点参数(式));
    switch (v.式) {
        case 版式::展开:
            压入(栈, {先, 值任务(名, k), 棠符_文本("["), 新元组(整数值(列), 整数值(展开参数), 整数值(加(i, 4)), 节点参数(式), 阳),
                      行(i), 棠符_文本("]")});
            break;
        case 版式::拉姆达:
            if (参数形式号之(字段(k, 0)) == uint64_t(参数形式号::合并式))
                压入(栈, {棠符_文本("λ"), 名字, 棠符_文本("."), 身()});
            else 压入(栈, {棠符_文本("λ"), 名字, 值任务(式示, 字段(k, 0)), 棠符_文本("."), 身()});
            break;
        case 版式::多参拉姆达:
            压入(栈, {棠符_文本("λ"), 新元组(整数值(链), 字段(字段(k, 0), 0), 整数值(i), a.参[0], 字段(k, 0))});
            break;
        case 版式::续延拉姆达:
        case 版式::续延拉姆达无绑定: {
            if (!是文本(字段(k, 0))) return 棠符_模式匹配失败(帧, 字段(k, 0), "字符串");
            if (v.式 == 版式::续延拉姆达)
                压入(栈, {棠符_文本("λₖ("), 字段(k, 0), 棠符_文本(")"), 名字, 棠符_文本("."), 身()});
            else 压入(栈, {棠符_文本("λₖ("), 字段(k, 0), 棠符_文本(")"), 渲染(true, 加(i, 缩进), a.参[0])});
            break;
        }
        case 版式::续延调用: 压入(栈, {行(i), 棠符_文本("续延调用  "), 名字, 棠符_文本("."), 身()}); break;
        case 版式::构造器分支: {
            if (!是(字段(k, 0), 种类::整数)) return 棠符_模式匹配失败(帧, 字段(k, 0), "整数");
            std::string 数 = std::to_string(整数之(字段(k, 0)));
            压入(栈, {行(i), 棠符_文本("有  ⌂("), 新堆字节串(数.data(), 数.size()), 棠符_文本(")  "), 名字,
                      棠符_文本("  则  "), 身()});
            break;
        }
        case 版式::变量分支: 压入(栈, {行(i), 棠符_文本("有  "), 名字, 棠符_文本("  则  "), 身()}); break;
        case 版式::常量分支:
            压入(栈, {行(i), 棠符_文本("有  "), 值任务(示, a.参[0]), 棠符_文本("  则  "),
                      渲染(true, 加(i, 缩进), a.参[1])});
            break;
        case 版式::模式匹配:
            压入(栈, {行(i), 棠符_文本("鉴  "), 值任务(示, a.参[0]), 棠符_文本("  而  "),
                      新元组(整数值(列), 整数值(分支), 整数值(加(i, 缩进)), 列尾(节点参数(式)), 阳)});
            break;
        case 版式::爻分支:
            压入(栈, {行(i), 棠符_文本("若  "), 渲染(false, i, a.参[0]), 行(i), 棠符_文本("  则  "),
                      渲染(true, 加(i, 缩进), a.参[1]), 行(i), 棠符_文本(" 否则 "), 渲染(true, 加(i, 缩进), a.参[2])});
            break;
        case 版式::内联虑:
            压入(栈, {行(i), 棠符_文本("虑 "), 名字, 棠符_文本("  者  "), 渲染(false, 加(i, 4), a.参[0]),
                      棠符_文本("  而 "), 渲染(true, i, 体)});
            break;
        case 版式::内联虑带类型:
            压入(栈, {行(i), 棠符_文本("虑  "), 名字, 棠符_文本("  者  "), 渲染(true, 加(i, 4), a.参[1]),
                      棠符_文本("  而 "), 行(加(i, 缩进)), 身()});
            break;
        case 版式::顺序执行:
            压入(栈, {行(i), 棠符_文本("虑 __ 者  "), 渲染(false, i, a.参[0]), 棠符_文本("  而 "), 渲染(true, i, a.参[1])});
            break;
        case 版式::一行: break;
    }
    return std::nullopt;
}

// The next element of a list task, with what goes before it.
void 展开列(棠符值& 栈, 棠符值 任务值) {
    棠符值 余 = 项(任务值, 3);
    if (是空列(余)) return;
    int64_t 类 = 整数之(项(任务值, 1));
    int64_t i = 整数之(项(任务值, 2));
    bool 首 = 爻之(项(任务值, 4));
    // The task is the walk's own: it goes back on the stack with the rest of its list.
    元组槽(任务值)[3] = 列尾(余);
    元组槽(任务值)[4] = 阴;
    栈 = 列缀(任务值, 栈);
    棠符值 元素 = 列头(余);
    if (类 == 分支) {
        压入(栈, {渲染(true, i, 元素)});
    } else if (类 == 展开参数) {
        if (首) 压入(栈, {渲染(true, i, 元素)});
        else 压入(栈, {行(i), 棠符_文本(";"), 渲染(true, i, 元素)});
    } else {
        压入(栈, {元组项(元素, 0), 棠符_文本("（"), 棠符_文本(爻之(元组项(元素, 1)) ? "阳" : "阴"), 棠符_文本("）"),
                  棠符_文本("的定义是："), 渲染(true, 0, 元组项(元素, 2))});
        if (!首) 压入(栈, {棠符_文本("\n")});
    }
}

// A group item must be a triple with a text name.
bool 组项可写(棠符值 任务值) {
    棠符值 余 = 项(任务值, 3);
    if (!是列单元(余) || 是空列(余)) return true;
    棠符值 元素 = 列头(余);
    return 是(元素, 种类::元组) && 计数之(元素) == 3 && 是文本(元组项(元素, 0));
}

// ---- The text -----------------------------------------------------------------------------
//
// The print so far is a heap text used as a buffer, its length being its room, and the count
// of bytes used: a piece that does not fit moves the print to a text twice as large, so the
// heap holds at most twice the output besides the stack of pieces to come.

constexpr uint64_t 拼接上限 = 4294967295u;

uint64_t 行长(int64_t 层) { return 1 + 2 * uint64_t(层 > 0 ? 层 : 0); }

// A join past the text limit stops the run as a join does.
void 写入(棠符值* 帧, uint64_t 存活槽数, 棠符值& 缓冲, 棠符值& 已用, const 棠符值& 片) {
    uint64_t 用 = uint64_t(整数之(已用));
    uint64_t n = 是(片, 种类::整数) ? 行长(整数之(片)) : 文本长度(片);
    if (n == 0) return;
    if (n > 拼接上限 - 用) 报错并中止("字符串拼接结果超过运行时长度上限");
    if (用 + n > 最大字节串长度) 字节串长度超限();
    uint64_t 容 = 是文本(缓冲) ? 文本长度(缓冲) : 0;
    if (用 + n > 容) {
        uint64_t 新容 = std::min<uint64_t>(最大字节串长度, std::max<uint64_t>({2 * 容, 用 + n, 256}));
        棠符_预留空间(帧, 存活槽数, 文本块槽数(新容));
        棠符值 新 = 预留堆字节串(新容);
        if (用) std::memcpy(文本字节(新), 文本字节(缓冲), 用);
        缓冲 = 新;
    }
    char* 写处 = 文本字节(缓冲) + 用;
    if (是(片, 种类::整数)) {
        *写处 = '\n';
        std::memset(写处 + 1, ' ', n - 1);
    } else {
        std::memcpy(写处, 文本字节(片), n);
    }
    已用 = 整数值(int64_t(用 + n));
}

// The print as a text of its own length.
棠符值 成文(棠符值* 帧, uint64_t 存活槽数, 棠符值& 缓冲, 棠符值& 已用) {
    uint64_t 用 = uint64_t(整数之(已用));
    if (是文本(缓冲) && 文本长度(缓冲) == 用) return 缓冲;
    棠符_预留空间(帧, 存活槽数, 文本块槽数(用));
    棠符值 结果 = 预留堆字节串(用);
    if (用) std::memcpy(文本字节(结果), 文本字节(缓冲), 用);
    return 结果;
}

// ---- The print ----------------------------------------------------------------------------

// The printer a value task calls.
棠符值 印者(棠符值 任务值) {
    switch (类之(任务值)) {
        case 示: return 表示::表达式表示;
        case 名: return 表示::节点名称表示;
        default: return 表示::参式表示;
    }
}

// 待写 is the stack of pieces; 印缓冲 and 印已用 the print so far (a buffer and its bytes used);
// 此任务 the task at hand; 待开 the binder it opens; 印答 the latest call's answer: the opened
// binder, or a printer's text.
enum 运行槽 : uint64_t { 待写, 印缓冲, 印已用, 此任务, 待开, 印答, 运行槽数 };

棠符_函数(运行, 1, 运行槽数)
    棠符_局部(待写) = 列缀(棠符_参数(0), 空列);
    棠符_局部(印已用) = 整数值(0);
    while (!是空列(棠符_局部(待写))) {
        棠符_局部(此任务) = 列头(棠符_局部(待写));
        棠符_局部(待写) = 列尾(棠符_局部(待写));
        棠符_本帧回收检查();
        {
            棠符值 t = 棠符_局部(此任务);
            if (!是(t, 种类::元组)) {
                if (!是(t, 种类::整数) && !是文本(t)) return 棠符_模式匹配失败(帧, t, "字符串");
                写入(帧, 本帧槽数, 棠符_局部(印缓冲), 棠符_局部(印已用), 棠符_局部(此任务));
                continue;
            }
            if (类之(t) == 列) {
                if (!是列单元(项(t, 3))) return 棠符_模式匹配失败(帧, 项(t, 3), "列");
                if (整数之(项(t, 1)) == 组项 && !组项可写(t)) return 棠符_模式匹配失败(帧, 列头(项(t, 3)), "表达式树组");
                展开列(棠符_局部(待写), t);
                continue;
            }
            if (类之(t) == 链) {
                if (!是(项(t, 1), 种类::整数)) return 棠符_模式匹配失败(帧, 项(t, 1), "整数");
                if (整数之(项(t, 1)) <= 0) {
                    压入(棠符_局部(待写), {值任务(式示, 项(t, 4)), 渲染(true, 加(整数之(项(t, 2)), 缩进), 项(t, 3))});
                    continue;
                }
                棠符_局部(待开) = 项(t, 3);
            }
            if (类之(t) == 渲) {
                版 v = 分类(项(t, 3));
                if (v.不对) return 形状失败(帧, v.不对);
                if (v.式 == 版式::一行) {
                    // LEAD, then the one-line notation: the task becomes the print of its expression.
                    if (爻之(项(t, 1))) 写入(帧, 本帧槽数, 棠符_局部(印缓冲), 棠符_局部(印已用), 整数值(整数之(项(t, 2))));
                    元组槽(棠符_局部(此任务))[0] = 整数值(示);
                    元组槽(棠符_局部(此任务))[1] = 项(棠符_局部(此任务), 3);
                } else if (!v.开吗) {
                    if (auto 失败 = 排版(帧, 棠符_局部(待写), t, 空值)) return *失败;
                    continue;
                } else {
                    棠符_局部(待开) = v.开;
                }
            }
        }
        if (类之(棠符_局部(此任务)) == 渲 || 类之(棠符_局部(此任务)) == 链) {
            棠符_调用(棠符_局部(印答), 基础::解构抽象, 棠符_局部(待开));
            if (类之(棠符_局部(此任务)) == 链) {
                棠符值 t = 棠符_局部(此任务);
                压入(棠符_局部(待写), {元组项(棠符_局部(印答), 0), 棠符_文本("."),
                                      新元组(整数值(链), 整数值(整数之(项(t, 1)) - 1), 项(t, 2), 元组项(棠符_局部(印答), 1), 项(t, 4))});
                continue;
            }
            if (auto 失败 = 排版(帧, 棠符_局部(待写), 棠符_局部(此任务), 棠符_局部(印答))) return *失败;
            continue;
        }
        棠符_调用(棠符_局部(印答), 印者(棠符_局部(此任务)), 项(棠符_局部(此任务), 1));
        写入(帧, 本帧槽数, 棠符_局部(印缓冲), 棠符_局部(印已用), 棠符_局部(印答));
    }
    棠符_返回(成文(帧, 本帧槽数, 棠符_局部(印缓冲), 棠符_局部(印已用)));
棠符_结束

// ---- Definitions --------------------------------------------------------------------------

棠符_叶(换行, 1) {
    if (!是(棠符_参数(0), 种类::整数)) return 棠符_模式匹配失败(帧, 棠符_参数(0), "整数");
    // Two spaces at a time from the newline up: the first join past the limit is one of
    // exactly 4294967295 bytes.
    uint64_t n = 行长(整数之(棠符_参数(0)));
    if (n > 最大字节串长度) 字节串长度超限();
    棠符_预留空间(帧, 首局部槽, 文本块槽数(n));
    棠符值 结果 = 预留堆字节串(n);
    文本字节(结果)[0] = '\n';
    std::memset(文本字节(结果) + 1, ' ', n - 1);
    棠符_返回(结果);
}

棠符_叶(抽象语法友好表示, 3) {
    if (!是(棠符_参数(1), 种类::整数)) return 棠符_模式匹配失败(帧, 棠符_参数(1), "整数");
    棠符_尾调用(新闭包(运行_首段), 渲染(爻之(棠符_参数(0)), 整数之(棠符_参数(1)), 棠符_参数(2)));
}

棠符_叶(抽象语法友好表示顶层, 1) { 棠符_尾调用(新闭包(运行_首段), 渲染(true, 0, 棠符_参数(0))); }

棠符_叶(表达式树组友好表示, 1) {
    棠符_尾调用(新闭包(运行_首段), 新元组(整数值(列), 整数值(组项), 整数值(0), 棠符_参数(0), 阳));
}

}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(编译器核心_编译数据_抽象绑定树结构_抽象语法树_抽象语法友好表示方法_各定义)
    return 返回(帧, 空值);
}

}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法友好表示方法
