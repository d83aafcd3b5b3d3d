// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树基础操作: binders over named free
// variables, the terms of built-in constants, and the opening, substitution and query
// operations of the syntax tree.
//
// Every walk is one 树改写 (the header's) with a rule of its own, so that it keeps the order
// of a binder before its body and arguments first to last: the first failure, and the fresh
// names drawn in pre-order, fall where a recursive walk would have them. Fresh names come from
// the one process-wide counter; nothing rolls a draw back, also when the operation fails.
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树基础操作.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "拓展库/顺序标识符/顺序标识符.h"
#include "标准库/数据结构/可选值.h"
#include "标准库/数据结构/字符串术.h"
#include "标准库/语言核心/异常.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量数据.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.h"
#include "编译器核心/编译数据/编译配置/编译期输出.h"
#include "运行时支持库/原生/按址缓存.h"
#include "运行时支持库/原生/数值.h"
#include "运行时支持库/原生/文本.h"

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树基础操作 {

棠符_定义各定义(编译器核心_编译数据_抽象绑定树结构_抽象语法树_抽象语法树基础操作_各定义)

namespace {

namespace 异常 = 标准库::语言核心::异常;
namespace 表示 = 抽象语法树表示;
namespace 输出 = 编译数据::编译配置::编译期输出;
namespace 顺序 = 拓展库::顺序标识符::顺序标识符;

bool 同名(棠符值 甲, 棠符值 乙) { return 视图(甲) == 视图(乙); }

// ---- Fresh names --------------------------------------------------------------------------
//
// The prefix (and a suffix) followed by the decimal text of the counter's next value, as
// 下个字符序数 gives it. The caller makes room for 新名槽数 first.

constexpr uint64_t 序数位上限 = 20;  // "-9223372036854775808"

uint64_t 新名槽数(棠符值 前缀, std::string_view 后缀 = "") {
    return 文本块槽数(文本长度(前缀) + 后缀.size() + 序数位上限);
}

// The decimal text of n in the buffer's last bytes, as "%lld" writes it.
std::string_view 十进制(int64_t n, char (&缓冲)[24]) {
    char* p = 缓冲 + sizeof 缓冲;
    uint64_t u = n < 0 ? 0 - uint64_t(n) : uint64_t(n);
    do *--p = char('0' + u % 10);
    while (u /= 10);
    if (n < 0) *--p = '-';
    return {p, size_t(缓冲 + sizeof 缓冲 - p)};
}

棠符值 新名(棠符值 前缀, std::string_view 后缀 = "") {
    char 缓冲[24];
    return 合并各段({视图(前缀), 后缀, 十进制(顺序::抽取序数(), 缓冲)});
}

// ---- Messages -----------------------------------------------------------------------------
//
// A message is joined from pieces by 分段消息: a text as it is, anything else printed with
// 表达式表示, so that the printer's own debug lines come in the order of the pieces.

棠符值 段(棠符值 v) { return 是文本(v) ? v : 新元组(表示::表达式表示, v); }

// (message function): raises the message.
棠符_函数(抛出消息, 1, 1)
    棠符_调用(棠符_局部(0), 棠符_参数(0), 空值);
    棠符_抛出(棠符_局部(0));
棠符_结束

跳转 抛出段列(棠符值* 帧, 棠符值 段列) { return 尾调用闭包(帧, 新闭包(抛出消息_首段), 输出::分段消息(段列)); }

// Raises the pieces joined; a handful of slots, which the headroom of a call holds.
template <typename... 值们>
跳转 抛出(棠符值* 帧, 值们... 各段) {
    return 抛出段列(帧, 列之(段(各段)...));
}

跳转 发生(棠符值* 帧, 棠符值 文本) { return 尾调用闭包(帧, 异常::发生事故, 文本); }

// ---- Failures of a walk -------------------------------------------------------------------

// The abstraction's: a value that is none of the four expression constructors is a case it
// does not handle.
跳转 抽象失败(棠符值* 帧, const 改写规则& 则) {
    棠符值 v = 则.不对.值;
    bool 像表达式 = 是(v, 种类::构造器) && 构造号之(v) >= 1 && 构造号之(v) <= 4;
    if (std::string_view(则.不对.期望) == "表达式" && !像表达式) return 发生(帧, 棠符_文本("未有229"));
    return 形状失败(帧, 则.不对);
}

// Runs the rewrite of the slot 式 from the depth, with room for the result and 外加 slots
// more; 准备 hands the rule its values from the frame before each pass. Gives false when the
// walk stopped, the slot unchanged.
template <typename 规则, typename 准备法>
bool 改写于槽(棠符值* 帧, uint64_t 存活槽数, 规则& 则, 准备法 准备, 棠符值& 式, int64_t 深度, uint64_t 外加 = 0) {
    树改写<规则> 改(则);
    准备();
    if (!改.计数(式, 深度)) return false;
    棠符_预留空间(帧, 存活槽数, 改.槽数 + 外加);
    准备();
    式 = 改.建(式, 深度);
    return true;
}

// ---- Free-name summaries --------------------------------------------------------------------
//
// An abstraction walks the whole body for its name, so nested binders (会甲而会甲而…) would walk
// the inner bodies again at every level: quadratic in the depth. Every binder an abstraction
// makes is noted with the free names of its body less its own name: up to 概要名数 names
// exactly, and besides a mask of their hash bits, a superset that is never cleared. A later
// abstraction passes over a noted binder whose summary rules its name out.

constexpr uint32_t 概要名数 = 4;

struct 自由名概要 {
    uint64_t 掩码 = 0;
    uint32_t 个数 = 0;
    bool 精确 = true;
    棠符值 名们[概要名数];  // texts of the heap the summary was made in

    static uint64_t 位(棠符值 名) { return uint64_t(1) << (std::hash<std::string_view>{}(视图(名)) & 63); }
    void 加(棠符值 名) {
        掩码 |= 位(名);
        if (!精确) return;
        for (uint32_t i = 0; i < 个数; i++) {
            if (同名(名们[i], 名)) return;
        }
        if (个数 == 概要名数) 精确 = false;
        else 名们[个数++] = 名;
    }
    void 并(const 自由名概要& 另) {
        掩码 |= 另.掩码;
        精确 = 精确 && 另.精确;
        for (uint32_t i = 0; 精确 && i < 另.个数; i++) 加(另.名们[i]);
    }
    void 去(棠符值 名) {
        for (uint32_t i = 0; i < 个数;) {
            if (同名(名们[i], 名)) 名们[i] = 名们[--个数];
            else i++;
        }
    }
    bool 可能含(棠符值 名) const {
        if (!精确) return 掩码 & 位(名);
        for (uint32_t i = 0; i < 个数; i++) {
            if (同名(名们[i], 名)) return true;
        }
        return false;
    }
};

按址缓存<自由名概要> 各绑定概要;

// 自由变量(名) becomes the bound variable of its depth; the counting pass gathers the free
// names of the tree into 所见, and passes over a binder that is noted without the name.
struct 抽象规则 : 改写规则 {
    棠符值 名;
    自由名概要 所见;
    改写 绑定(棠符值 式, int64_t, bool 建造, 棠符值&, uint64_t&) {
        const 自由名概要* 概 = 各绑定概要.找(式.载荷);
        if (!概 || 概->可能含(名)) return 改写::不变;
        if (!建造) 所见.并(*概);
        return 改写::略;
    }
    改写 叶(棠符值 式, int64_t 深度, bool 建造, 棠符值& 新, uint64_t& 槽数) {
        if (!是表达式(式, 表达式号::自由变量)) return 改写::不变;
        if (auto f = 名须是文本(式)) return 停于(f);
        if (!建造) 所见.加(自由变量名(式));
        if (!同名(自由变量名(式), 名)) return 改写::不变;
        if (建造) 新 = 绑定变量值(深度);
        槽数 += 1;
        return 改写::变;
    }
};

// The bound variable of the depth becomes the replacement, inserted unchanged.
struct 替换规则 : 改写规则 {
    棠符值 替换;
    改写 叶(棠符值 式, int64_t 深度, bool, 棠符值& 新, uint64_t&) {
        if (!是表达式(式, 表达式号::绑定变量)) return 改写::不变;
        if (auto f = 序数须是整数(式)) return 停于(f);
        if (整数之(绑定变量序数(式)) != 深度) return 改写::不变;
        新 = 替换;
        return 改写::变;
    }
};

// The bound variable of the depth becomes 自由变量(名); a free variable of that name already
// there stops the walk (名称重复), and an inner hint equal to the name is renewed, in pre-order.
struct 开名规则 : 改写规则 {
    棠符值 名;
    uint64_t 改名数 = 0;  // hints renewed before the walk stopped
    改写 绑定(棠符值, int64_t, bool 建造, 棠符值& 提示, uint64_t& 槽数) {
        if (可选构造之(提示) != 可有号 || !是文本(字段(提示, 0)) || !同名(字段(提示, 0), 名)) return 改写::不变;
        if (建造) {
            提示 = 可有值(新名(字段(提示, 0)));
        } else {
            槽数 += 1 + 新名槽数(字段(提示, 0));
            改名数++;
        }
        return 改写::变;
    }
    改写 叶(棠符值 式, int64_t 深度, bool 建造, 棠符值& 新, uint64_t& 槽数) {
        if (是表达式(式, 表达式号::自由变量)) {
            if (auto f = 名须是文本(式)) return 停于(f);
            return 同名(自由变量名(式), 名) ? 停于(式) : 改写::不变;
        }
        if (auto f = 序数须是整数(式)) return 停于(f);
        if (整数之(绑定变量序数(式)) != 深度) return 改写::不变;
        if (建造) 新 = 自由变量值(名);
        槽数 += 1;
        return 改写::变;
    }
};

// 式有名替换 in one walk: closing over the name and filling that binder at once, so the
// replacement takes both 自由变量(名) and a loose bound variable that the new binder would
// have captured.
struct 有名替换规则 : 改写规则 {
    棠符值 名, 替换;
    改写 叶(棠符值 式, int64_t 深度, bool, 棠符值& 新, uint64_t&) {
        if (是表达式(式, 表达式号::自由变量)) {
            if (auto f = 名须是文本(式)) return 停于(f);
            if (!同名(自由变量名(式), 名)) return 改写::不变;
        } else {
            if (auto f = 序数须是整数(式)) return 停于(f);
            if (整数之(绑定变量序数(式)) != 深度) return 改写::不变;
        }
        新 = 替换;
        return 改写::变;
    }
};

// Checks that stop at the first offending variable in walk order.
struct 少一规则 : 改写规则 {
    int64_t 停深度 = 0;
    改写 叶(棠符值 式, int64_t 深度, bool, 棠符值&, uint64_t&) {
        if (!是表达式(式, 表达式号::绑定变量)) return 改写::不变;
        if (auto f = 序数须是整数(式)) return 停于(f);
        if (整数之(绑定变量序数(式)) < 深度) return 改写::不变;
        停深度 = 深度;
        return 停于(式);
    }
};

struct 完整规则 : 改写规则 {
    改写 叶(棠符值 式, int64_t 深度, bool, 棠符值&, uint64_t&) {
        if (是表达式(式, 表达式号::自由变量)) {
            if (auto f = 名须是文本(式)) return 停于(f);
            return 内建常量之(视图(自由变量名(式))) != 0 ? 改写::不变 : 停于(式);
        }
        if (auto f = 序数须是整数(式)) return 停于(f);
        return 深度 < 整数之(绑定变量序数(式)) ? 停于(式) : 改写::不变;
    }
};

// Every argument is tested, also after a hit, so a value of a wrong shape anywhere fails.
struct 包括规则 : 改写规则 {
    bool 找到 = false;
    改写 叶(棠符值 式, int64_t 深度, bool, 棠符值&, uint64_t&) {
        if (!是表达式(式, 表达式号::绑定变量)) return 改写::不变;
        if (auto f = 序数须是整数(式)) return 停于(f);
        if (整数之(绑定变量序数(式)) == 深度) 找到 = true;
        return 改写::不变;
    }
};

// A bound variable that reaches past its own binders, from depth 0 at the top.
struct 松散规则 : 改写规则 {
    改写 叶(棠符值 式, int64_t 深度, bool, 棠符值&, uint64_t&) {
        if (!是表达式(式, 表达式号::绑定变量)) return 改写::不变;
        if (auto f = 序数须是整数(式)) return 停于(f);
        return 整数之(绑定变量序数(式)) > 深度 ? 停于(式) : 改写::不变;
    }
};

template <typename 规则>
bool 查(规则& 则, 棠符值 式, int64_t 深度) {
    树改写<规则> 改(则);
    return 改.计数(式, 深度);
}

// ---- Opening --------------------------------------------------------------------------------

// 解构替换绑定名非重复 of the slot 式 in place. On a clash the hints renewed before it keep
// their numbers: the counter is advanced past them.
enum class 开名结果 { 成, 重复, 形坏 };

开名结果 开名试(棠符值* 帧, uint64_t 存活槽数, int64_t 深度, 棠符值& 名, 棠符值& 式, 开名规则& 则) {
    if (形状不对 f = 须是(是文本(名), 名, "字符串")) {
        则.停于(f);
        return 开名结果::形坏;
    }
    if (改写于槽(帧, 存活槽数, 则, [&] { 则.名 = 名; }, 式, 深度)) return 开名结果::成;
    if (则.不对) return 开名结果::形坏;
    for (uint64_t i = 0; i < 则.改名数; i++) 顺序::抽取序数();
    return 开名结果::重复;
}

std::optional<跳转> 开名(棠符值* 帧, uint64_t 存活槽数, int64_t 深度, 棠符值& 名, 棠符值& 式) {
    开名规则 则;
    switch (开名试(帧, 存活槽数, 深度, 名, 式, 则)) {
        case 开名结果::成: return std::nullopt;
        case 开名结果::重复: return 发生(帧, 棠符_文本("名称重复"));
        case 开名结果::形坏: break;
    }
    return 形状失败(帧, 则.不对);
}

// The name a binder opens under: its hint, or a fresh "绑" name. False for a hint of a wrong
// shape.
bool 可能名(棠符值* 帧, uint64_t 存活槽数, 棠符值 绑定式, 棠符值& 名) {
    棠符值 提示 = 绑定提示(绑定式);
    switch (可选构造之(提示)) {
        case 可有号: 名 = 字段(提示, 0); return true;
        case 可无号:
            棠符_预留空间(帧, 存活槽数, 新名槽数(棠符_文本("绑")));
            名 = 新名(棠符_文本("绑"));
            return true;
    }
    名 = 提示;
    return false;
}

bool 是绑定(棠符值 v) { return 是表达式(v, 表达式号::绑定); }

// The body of a binder that opens under the captured name: (name, opened body), or the
// clash raised inside the try that surrounds it.
棠符_叶_带捕获(开名体, 1, 2) {
    棠符_叶局部(2);
    棠符_局部(0) = 棠符_捕获(0);
    棠符_局部(1) = 绑定体(棠符_捕获(1));
    if (auto 失败 = 开名(帧, 本帧槽数, 1, 棠符_局部(0), 棠符_局部(1))) return *失败;
    棠符_预留空间(帧, 本帧槽数, 2);
    棠符_返回(新元组(棠符_局部(0), 棠符_局部(1)));
}

// Handlers that ask for the retry by returning null (no body returns null): after any value,
// or after "名称重复" only, every other value being raised again.
棠符_叶(任何失败重试, 1) { 棠符_返回(空值); }
棠符_叶(重复则重试, 1) {
    if (是文本(棠符_参数(0)) && 视图(棠符_参数(0)) == "名称重复") 棠符_返回(空值);
    棠符_抛出(棠符_参数(0));
}

// ---- Definitions --------------------------------------------------------------------------

棠符_叶(内建, 1) { 棠符_返回(式节点值(节点名称值(节点名称号::内建节点, 棠符_参数(0)), 空列)); }

棠符_叶(抽象替换自由变量, 3) {
    棠符_叶局部(1);
    if (!是文本(棠符_参数(0))) return 棠符_模式匹配失败(帧, 棠符_参数(0), "字符串");
    if (!是(棠符_参数(1), 种类::整数)) return 棠符_模式匹配失败(帧, 棠符_参数(1), "整数");
    抽象规则 则;
    棠符_局部(0) = 棠符_参数(2);
    if (!改写于槽(帧, 本帧槽数, 则, [&] { 则.名 = 棠符_参数(0); }, 棠符_局部(0), 整数之(棠符_参数(1))))
        return 抽象失败(帧, 则);
    棠符_返回(棠符_局部(0));
}

棠符_叶(进行抽象, 2) {
    棠符_叶局部(2);
    棠符_局部(0) = 棠符_参数(0);
    棠符_局部(1) = 棠符_参数(1);
    if (auto 失败 = 抽象于槽(帧, 本帧槽数, 棠符_局部(0), 棠符_局部(1))) return *失败;
    棠符_返回(棠符_局部(1));
}

// A fold from the right: the last name is abstracted first, so the first gets the outermost
// binder. Locals: the names still to go, last first; the expression so far.
棠符_叶(进行多抽象, 2) {
    棠符_叶局部(3);
    for (棠符_局部(0) = 棠符_参数(0); !是空列(棠符_局部(0)); 棠符_局部(0) = 列尾(棠符_局部(0))) {
        if (!是列单元(棠符_局部(0))) return 棠符_模式匹配失败(帧, 棠符_局部(0), "列");
    }
    棠符_局部(0) = 棠符_参数(0);
    反转列入槽(帧, 本帧槽数, 棠符_局部(0), 棠符_局部(1));
    棠符_局部(0) = 棠符_局部(1);
    棠符_局部(1) = 棠符_参数(1);
    for (; !是空列(棠符_局部(0)); 棠符_局部(0) = 列尾(棠符_局部(0))) {
        棠符_局部(2) = 列头(棠符_局部(0));
        if (auto 失败 = 抽象于槽(帧, 本帧槽数, 棠符_局部(2), 棠符_局部(1))) return *失败;
    }
    棠符_返回(棠符_局部(1));
}

棠符_叶(进行无名抽象, 1) { 棠符_返回(绑定值(可无值, 棠符_参数(0))); }

棠符_叶(解构替换绑定变量, 3) {
    棠符_叶局部(2);
    if (!是(棠符_参数(0), 种类::整数)) return 棠符_模式匹配失败(帧, 棠符_参数(0), "整数");
    棠符_局部(0) = 棠符_参数(1);
    棠符_局部(1) = 棠符_参数(2);
    if (auto 失败 = 替换于槽(帧, 本帧槽数, 整数之(棠符_参数(0)), 棠符_局部(0), 棠符_局部(1))) return *失败;
    棠符_返回(棠符_局部(1));
}

棠符_叶(解构替换绑定名非重复, 3) {
    棠符_叶局部(2);
    if (!是(棠符_参数(0), 种类::整数)) return 棠符_模式匹配失败(帧, 棠符_参数(0), "整数");
    棠符_局部(0) = 棠符_参数(1);
    棠符_局部(1) = 棠符_参数(2);
    if (auto 失败 = 开名(帧, 本帧槽数, 整数之(棠符_参数(0)), 棠符_局部(0), 棠符_局部(1))) return *失败;
    棠符_返回(棠符_局部(1));
}

// The body is taken over as it is: the hint is only a hint.
棠符_叶(替换抽象名称, 2) {
    if (!是绑定(棠符_参数(1))) return 发生(帧, 棠符_文本("不可替换抽象于非绑定式"));
    棠符_返回(绑定值(可有值(棠符_参数(0)), 绑定体(棠符_参数(1))));
}

// Indices of 0 or below pass: only the upper bound is tested.
棠符_叶(表达式完整性检查, 2) {
    if (!是(棠符_参数(0), 种类::整数)) return 棠符_模式匹配失败(帧, 棠符_参数(0), "整数");
    完整规则 则;
    if (查(则, 棠符_参数(1), 整数之(棠符_参数(0)))) 棠符_返回(空值);
    if (则.不对) return 形状失败(帧, 则.不对);
    棠符值 v = 则.停处;
    if (是表达式(v, 表达式号::自由变量)) {
        return 抛出(帧, 棠符_文本("表达式不完整，出现自由变量："), 自由变量名(v));
    }
    return 抛出(帧, 棠符_文本("表达式不完整，出现绑定变量："), 棠符_整数转字符串(绑定变量序数(v)));
}

棠符_叶(获取可能绑定名, 1) {
    if (!是绑定(棠符_参数(0))) return 抛出(帧, 棠符_文本("不可读取非绑定式"), 棠符_参数(0));
    棠符值 名;
    if (!可能名(帧, 首局部槽, 棠符_参数(0), 名)) return 棠符_模式匹配失败(帧, 名, "或可有");
    棠符_返回(名);
}

// 绑定(可有(fresh), body): the old hint + "_更新_", or "绑", as the prefix.
棠符_叶(更新可能绑定名, 1) {
    if (!是绑定(棠符_参数(0))) return 抛出(帧, 棠符_文本("不可读取非绑定式"), 棠符_参数(0));
    棠符值 提示 = 绑定提示(棠符_参数(0));
    uint64_t k = 可选构造之(提示);
    if (k == 0 || (k == 可有号 && !是文本(字段(提示, 0)))) return 棠符_模式匹配失败(帧, 提示, "或可有");
    bool 有名 = k == 可有号;
    棠符_预留空间(帧, 首局部槽, 4 + 新名槽数(有名 ? 字段(提示, 0) : 棠符_文本("绑"), "_更新_"));
    提示 = 绑定提示(棠符_参数(0));
    棠符值 名 = 有名 ? 新名(字段(提示, 0), "_更新_") : 新名(棠符_文本("绑"));
    棠符_返回(绑定值(可有值(名), 绑定体(棠符_参数(0))));
}

// The transformation sees the old hint + "_更新_" and gives the prefix; an unnamed binder
// takes "绑" without calling it. Locals: the prefix.
棠符_函数(更新可能绑定名特殊变换, 2, 1)
    if (!是绑定(棠符_参数(1))) return 抛出(帧, 棠符_文本("不可读取非绑定式"), 棠符_参数(1));
    if (可选构造之(绑定提示(棠符_参数(1))) == 可无号) {
        棠符_局部(0) = 棠符_文本("绑");
    } else {
        if (可选构造之(绑定提示(棠符_参数(1))) != 可有号 || !是文本(字段(绑定提示(棠符_参数(1)), 0)))
            return 棠符_模式匹配失败(帧, 绑定提示(棠符_参数(1)), "或可有");
        棠符_局部(0) = 合并各段于帧(帧, 本帧槽数, [&](auto 做) {
            return 做({视图(字段(绑定提示(棠符_参数(1)), 0)), "_更新_"});
        });
        棠符_调用(棠符_局部(0), 棠符_参数(0), 棠符_局部(0));
        if (!是文本(棠符_局部(0))) return 棠符_模式匹配失败(帧, 棠符_局部(0), "字符串");
    }
    棠符_本帧预留空间(4 + 新名槽数(棠符_局部(0)));
    棠符_返回(绑定值(可有值(新名(棠符_局部(0))), 绑定体(棠符_参数(1))));
棠符_结束

// The failure text: "无法减少绑定变量", then one segment per level, innermost first (the
// offending variable's own, then each enclosing expression's up to the given one), each with
// the depth in force there. The walk runs again after the room for the pieces, on the moved
// tree, and finds the same place.
constexpr uint64_t 少一每层槽数 = 5 * 2 + 2 + 文本块槽数(序数位上限);

棠符值 少一段(棠符值 后, int64_t 深度, 棠符值 式) {
    char 缓冲[24];
    std::string_view 数字 = 十进制(深度, 缓冲);
    return 列缀(棠符_文本("=》在试图减少序数为"), 列缀(新堆字节串(数字.data(), 数字.size()),
               列缀(棠符_文本("的变量，于表达式："), 列缀(段(式), 列缀(棠符_文本("时\n"), 后)))));
}

// The check of slot 式 from the depth: it returns the expression itself, or raises.
跳转 少一于槽(棠符值* 帧, uint64_t 存活槽数, int64_t 深度, 棠符值& 式) {
    少一规则 则;
    树改写<少一规则> 改(则);
    if (改.计数(式, 深度)) return 返回(帧, 式);
    if (则.不对) return 形状失败(帧, 则.不对);
    棠符_预留空间(帧, 存活槽数, 2 + 少一每层槽数 * (改.外层().size() + 1));
    改.计数(式, 深度);
    棠符值 段们 = 空列;
    for (const auto& 层 : 改.外层()) 段们 = 少一段(段们, 层.深度, 层.式);
    段们 = 少一段(段们, 则.停深度, 则.停处);
    return 抛出段列(帧, 列缀(棠符_文本("无法减少绑定变量"), 段们));
}

棠符_叶(绑定变量少一, 2) {
    棠符_叶局部(1);
    if (!是(棠符_参数(0), 种类::整数)) return 棠符_模式匹配失败(帧, 棠符_参数(0), "整数");
    棠符_局部(0) = 棠符_参数(1);
    return 少一于槽(帧, 本帧槽数, 整数之(棠符_参数(0)), 棠符_局部(0));
}

// ---- Bound-variable tests with their debug lines ------------------------------------------
//
// With "binder_is_named" listed, 绑定变量包括 writes an entry and an exit line for every
// sub-expression it visits, in the order of the recursive walk; otherwise no line is built and
// the test is one native walk.

棠符值 绑定标识符() { return 棠符_文本("binder_is_named"); }
bool 绑定调试已关闭() { return 输出::编译调试打印已关闭(绑定标识符()); }

// 绑定变量包括 with its lines, as a machine over an explicit stack of what is left to do once
// a sub-expression has its result: (1, node, arguments left, index, result so far) or
// (2, binder). The argument is (index, expression).
棠符值 完成行(bool 结果, 棠符值 式) {
    return 输出::分段消息(列之(棠符_文本("完成检查绑定变量包括"), 结果 ? 棠符_文本("阳") : 棠符_文本("阴"), 段(式)));
}

// 待入 is the expression to enter, boxed in a tuple, or null while a result returns; 已含 the
// result; 弹出 the top of the stack taken off.
enum 详查槽 : uint64_t { 待办, 待入, 入式, 序数, 已含, 弹出, 详查槽数 };

棠符_函数(包括详查, 1, 详查槽数)
    棠符_局部(待办) = 空列;
    棠符_局部(待入) = 新元组(元组项(棠符_参数(0), 1));
    棠符_局部(序数) = 元组项(棠符_参数(0), 0);
    while (true) {
        if (!是(棠符_局部(待入), 种类::空值)) {
            棠符_局部(入式) = 元组项(棠符_局部(待入), 0);
            棠符_局部(待入) = 空值;
            棠符_编译调试点(绑定标识符(), 输出::分段消息(列之(棠符_文本("检查绑定变量包括"), 段(棠符_局部(入式)))));
            棠符_局部(已含) = 爻值(false);
            if (是表达式(棠符_局部(入式), 表达式号::式节点)) {
                棠符_局部(待办) = 列缀(新元组(整数值(1), 棠符_局部(入式), 节点参数(棠符_局部(入式)), 棠符_局部(序数), 爻值(false)),
                                      棠符_局部(待办));
                continue;
            }
            if (是绑定(棠符_局部(入式))) {
                棠符_局部(待办) = 列缀(新元组(整数值(2), 棠符_局部(入式)), 棠符_局部(待办));
                棠符_局部(待入) = 新元组(绑定体(棠符_局部(入式)));
                棠符_局部(序数) = 整数值(int64_t(uint64_t(整数之(棠符_局部(序数))) + 1));
                continue;
            }
            if (是表达式(棠符_局部(入式), 表达式号::绑定变量)) {
                if (形状不对 f = 序数须是整数(棠符_局部(入式))) return 形状失败(帧, f);
                if (整数之(绑定变量序数(棠符_局部(入式))) == 整数之(棠符_局部(序数))) {
                    棠符_局部(已含) = 爻值(true);
                    棠符_编译调试点(绑定标识符(), 输出::分段消息(列之(棠符_文本("找到绑定变量"), 段(棠符_局部(入式)))));
                }
            } else if (!是表达式(棠符_局部(入式), 表达式号::自由变量)) {
                return 棠符_模式匹配失败(帧, 棠符_局部(入式), "表达式");
            }
            棠符_编译调试点(绑定标识符(), 完成行(爻之(棠符_局部(已含)), 棠符_局部(入式)));
            continue;
        }
        // The result returns to the top of the stack.
        if (是空列(棠符_局部(待办))) 棠符_返回(零描述爻值(爻之(棠符_局部(已含))));
        棠符_局部(弹出) = 列头(棠符_局部(待办));
        棠符_局部(待办) = 列尾(棠符_局部(待办));
        if (整数之(元组项(棠符_局部(弹出), 0)) == 1) {
            棠符_局部(已含) = 爻值(爻之(元组项(棠符_局部(弹出), 4)) || 爻之(棠符_局部(已含)));
            if (!是列单元(元组项(棠符_局部(弹出), 2))) return 棠符_模式匹配失败(帧, 元组项(棠符_局部(弹出), 2), "列");
            if (!是空列(元组项(棠符_局部(弹出), 2))) {
                棠符_局部(待入) = 新元组(列头(元组项(棠符_局部(弹出), 2)));
                棠符_局部(序数) = 元组项(棠符_局部(弹出), 3);
                棠符_局部(待办) = 列缀(新元组(整数值(1), 元组项(棠符_局部(弹出), 1), 列尾(元组项(棠符_局部(弹出), 2)),
                                            棠符_局部(序数), 棠符_局部(已含)),
                                      棠符_局部(待办));
                continue;
            }
        }
        棠符_编译调试点(绑定标识符(), 完成行(爻之(棠符_局部(已含)), 元组项(棠符_局部(弹出), 1)));
    }
棠符_结束

棠符_叶(绑定变量包括, 2) {
    if (!是(棠符_参数(0), 种类::整数)) return 棠符_模式匹配失败(帧, 棠符_参数(0), "整数");
    if (!绑定调试已关闭()) 棠符_尾调用(新闭包(包括详查_首段), 新元组(棠符_参数(0), 棠符_参数(1)));
    包括规则 则;
    if (!查(则, 棠符_参数(1), 整数之(棠符_参数(0)))) return 形状失败(帧, 则.不对);
    棠符_返回(零描述爻值(则.找到));
}

// Local 0: 绑定变量包括 applied to 1, then its answer for the body.
棠符_函数(抽象是有名的, 1, 1)
    if (绑定调试已关闭()) {
        if (!是绑定(棠符_参数(0))) return 抛出(帧, 棠符_文本("不可解构非抽象式："), 棠符_参数(0));
        包括规则 则;
        if (!查(则, 绑定体(棠符_参数(0)), 1)) return 形状失败(帧, 则.不对);
        棠符_返回(零描述爻值(则.找到));
    }
    棠符_编译调试点(绑定标识符(), 输出::分段消息(列之(棠符_文本("检查抽象是有名的，"), 段(棠符_参数(0)))));
    if (!是绑定(棠符_参数(0))) return 抛出(帧, 棠符_文本("不可解构非抽象式："), 棠符_参数(0));
    棠符_调用(棠符_局部(0), 绑定变量包括, 整数值(1));
    棠符_调用(棠符_局部(0), 棠符_局部(0), 绑定体(棠符_参数(0)));
    棠符_编译调试点(绑定标识符(), 输出::分段消息(列之(棠符_文本("抽象是有名的，结果："),
                                                   爻之(棠符_局部(0)) ? 棠符_文本("阳") : 棠符_文本("阴"), 段(棠符_参数(0)))));
    棠符_返回(棠符_局部(0));
棠符_结束

// ---- Opening and building binders ---------------------------------------------------------

// Opens under the hint (or a fresh "绑" name) inside a try; after any raised value, once more
// outside it under the name followed by a counter value. Locals: the name; the try's result;
// the body to open.
棠符_函数(解构抽象, 1, 3)
    if (!是绑定(棠符_参数(0))) return 抛出(帧, 棠符_文本("23不可解构非绑定式："), 棠符_参数(0));
    if (!可能名(帧, 本帧槽数, 棠符_参数(0), 棠符_局部(0))) return 棠符_模式匹配失败(帧, 棠符_局部(0), "或可有");
    棠符_调用(棠符_局部(1), 异常::内建尝试运行,
              新元组(新闭包(开名体_首段, 棠符_局部(0), 棠符_参数(0)), 新闭包(任何失败重试_首段)));
    if (!是(棠符_局部(1), 种类::空值)) 棠符_返回(棠符_局部(1));
    棠符_本帧预留空间(新名槽数(棠符_局部(0)));
    棠符_局部(0) = 新名(棠符_局部(0));
    棠符_局部(2) = 绑定体(棠符_参数(0));
    if (auto 失败 = 开名(帧, 本帧槽数, 1, 棠符_局部(0), 棠符_局部(2))) return *失败;
    棠符_本帧预留空间(2);
    棠符_返回(新元组(棠符_局部(0), 棠符_局部(2)));
棠符_结束

棠符_叶(解构无名抽象, 1) {
    if (!是绑定(棠符_参数(0))) return 抛出(帧, 棠符_文本("206不可解构非绑定式："), 棠符_参数(0));
    棠符_返回(绑定体(棠符_参数(0)));
}

// The name is drawn before the builder runs, so names drawn inside it come later. Locals: the
// name; the body.
棠符_函数(构造抽象, 2, 2)
    if (!是文本(棠符_参数(0))) return 棠符_模式匹配失败(帧, 棠符_参数(0), "字符串");
    棠符_本帧预留空间(新名槽数(棠符_参数(0)));
    棠符_局部(0) = 新名(棠符_参数(0));
    棠符_调用(棠符_局部(1), 棠符_参数(1), 棠符_局部(0));
    if (auto 失败 = 抽象于槽(帧, 本帧槽数, 棠符_局部(0), 棠符_局部(1))) return *失败;
    棠符_返回(棠符_局部(1));
棠符_结束

// The operation applied to the name, then to the body opened under it, and the result closed
// over the name again; it runs inside the try, so a clash it raises itself leads to the retry
// too. Captures: the operation, the name, the binder. Locals: the operation applied to the
// name; the body; the name.
棠符_函数_带捕获(带名操作体, 1, 3, 3)
    棠符_局部(2) = 棠符_捕获(1);
    棠符_调用(棠符_局部(0), 棠符_捕获(0), 棠符_局部(2));
    棠符_局部(1) = 绑定体(棠符_捕获(2));
    if (auto 失败 = 开名(帧, 本帧槽数, 1, 棠符_局部(2), 棠符_局部(1))) return *失败;
    棠符_调用(棠符_局部(1), 棠符_局部(0), 棠符_局部(1));
    if (auto 失败 = 抽象于槽(帧, 本帧槽数, 棠符_局部(2), 棠符_局部(1))) return *失败;
    棠符_返回(棠符_局部(1));
棠符_结束

// (names to avoid, binder, operation), shared by the two definitions. Locals: the name; the
// try's result.
棠符_函数(带名操作, 1, 2)
    if (!是绑定(元组项(棠符_参数(0), 1))) return 抛出(帧, 棠符_文本("43不可解构非绑定式："), 元组项(棠符_参数(0), 1));
    if (!可能名(帧, 本帧槽数, 元组项(棠符_参数(0), 1), 棠符_局部(0)))
        return 棠符_模式匹配失败(帧, 棠符_局部(0), "或可有");
    for (棠符值 l = 元组项(棠符_参数(0), 0);; l = 列尾(l)) {
        if (!是列单元(l)) return 棠符_模式匹配失败(帧, l, "列");
        if (是空列(l)) break;
        if (是文本(列头(l)) && 同名(列头(l), 棠符_局部(0))) {
            棠符_本帧预留空间(新名槽数(棠符_局部(0)));
            棠符_局部(0) = 新名(棠符_局部(0));
            break;
        }
    }
    棠符_调用(棠符_局部(1), 异常::内建尝试运行,
              新元组(新闭包(带名操作体_首段, 元组项(棠符_参数(0), 2), 棠符_局部(0), 元组项(棠符_参数(0), 1)),
                     新闭包(重复则重试_首段)));
    if (!是(棠符_局部(1), 种类::空值)) 棠符_返回(棠符_局部(1));
    棠符_本帧预留空间(新名槽数(棠符_局部(0)));
    棠符_局部(0) = 新名(棠符_局部(0));
    棠符_尾调用(新闭包(带名操作体_首段, 元组项(棠符_参数(0), 2), 棠符_局部(0), 元组项(棠符_参数(0), 1)), 空值);
棠符_结束

棠符_叶(抽象表达式带名操作条件, 3) {
    棠符_尾调用(新闭包(带名操作_首段), 新元组(棠符_参数(0), 棠符_参数(1), 棠符_参数(2)));
}

// The operation sees the body only.
棠符_叶_带捕获(只对体, 2, 1) { 棠符_尾调用(棠符_捕获(0), 棠符_参数(1)); }

棠符_叶(抽象表达式操作, 2) {
    棠符_尾调用(新闭包(带名操作_首段), 新元组(空列, 棠符_参数(0), 新闭包(只对体_首段, 棠符_参数(1))));
}

// The first candidate the test accepts: the hint, then each rejected candidate followed by a
// counter value. The opening retries once after a clash, without testing again. Locals: the
// candidate; the test's answer; the body.
棠符_函数(解构抽象名称条件, 2, 3)
    if (!是绑定(棠符_参数(0))) return 抛出(帧, 棠符_文本("262不可解构非绑定式："), 棠符_参数(0));
    if (!可能名(帧, 本帧槽数, 棠符_参数(0), 棠符_局部(0))) return 棠符_模式匹配失败(帧, 棠符_局部(0), "或可有");
    while (true) {
        棠符_调用(棠符_局部(1), 棠符_参数(1), 棠符_局部(0));
        if (爻之(棠符_局部(1))) break;
        if (!是文本(棠符_局部(0))) return 棠符_模式匹配失败(帧, 棠符_局部(0), "字符串");
        棠符_本帧预留空间(新名槽数(棠符_局部(0)));
        棠符_局部(0) = 新名(棠符_局部(0));
    }
    for (int 次 = 0;; 次++) {
        棠符_局部(2) = 绑定体(棠符_参数(0));
        开名规则 则;
        开名结果 r = 开名试(帧, 本帧槽数, 1, 棠符_局部(0), 棠符_局部(2), 则);
        if (r == 开名结果::形坏) return 形状失败(帧, 则.不对);
        if (r == 开名结果::重复 && 次 == 1) return 发生(帧, 棠符_文本("名称重复"));
        if (r == 开名结果::成) break;
        棠符_本帧预留空间(新名槽数(棠符_局部(0)));
        棠符_局部(0) = 新名(棠符_局部(0));
    }
    棠符_本帧预留空间(2);
    棠符_返回(新元组(棠符_局部(0), 棠符_局部(2)));
棠符_结束

// The try around the check of the captured binder's body, and its handler, which adds the
// context and the printed binder. Captures: the binder; then the context and the binder.
棠符_叶_带捕获(无绑定体, 1, 1) {
    棠符_叶局部(1);
    棠符_局部(0) = 绑定体(棠符_捕获(0));
    return 少一于槽(帧, 本帧槽数, 1, 棠符_局部(0));
}
棠符_叶_带捕获(无绑定处理, 1, 2) {
    return 抛出(帧, 棠符_参数(0), 棠符_文本("，在解构无绑定抽象时，"), 棠符_捕获(0), 棠符_文本("："), 棠符_捕获(1));
}

棠符_叶(解构无绑定抽象, 2) {
    if (!是绑定(棠符_参数(1))) return 抛出(帧, 棠符_文本("267不可解构非绑定式："), 棠符_参数(1));
    棠符_尾调用(异常::内建尝试运行, 新元组(新闭包(无绑定体_首段, 棠符_参数(1)),
                                          新闭包(无绑定处理_首段, 棠符_参数(0), 棠符_参数(1))));
}

// ---- Substitution ---------------------------------------------------------------------------

// 式替换 and 式替换不重复名: the body of the binder in slot 体, opened by 开 with the first
// argument in slot 甲. The text of a non-binder shows the replacement printed, or the name
// as it is.
using 开法 = std::optional<跳转> (*)(棠符值* 帧, uint64_t 存活槽数, int64_t 深度, 棠符值& 甲, 棠符值& 式);

跳转 替换绑定体(棠符值* 帧, uint64_t 存活槽数, 开法 开, 棠符值& 甲, 棠符值& 体) {
    if (!是绑定(体)) return 抛出(帧, 棠符_文本("不可替换非绑定式：\n试图用"), 甲, 棠符_文本("对"), 体, 棠符_文本("进行替换"));
    体 = 绑定体(体);
    if (auto 失败 = 开(帧, 存活槽数, 1, 甲, 体)) return *失败;
    return 返回(帧, 体);
}

// Locals: the first argument; the binder, then its body.
棠符_叶(式替换, 2) {
    棠符_叶局部(2);
    棠符_局部(0) = 棠符_参数(0);
    棠符_局部(1) = 棠符_参数(1);
    return 替换绑定体(帧, 本帧槽数, 替换于槽, 棠符_局部(0), 棠符_局部(1));
}

// No retry: a clash is the caller's.
棠符_叶(式替换不重复名, 2) {
    棠符_叶局部(2);
    棠符_局部(0) = 棠符_参数(0);
    棠符_局部(1) = 棠符_参数(1);
    return 替换绑定体(帧, 本帧槽数, 开名, 棠符_局部(0), 棠符_局部(1));
}

棠符_叶(式有名替换, 3) {
    棠符_叶局部(1);
    if (!是文本(棠符_参数(1))) return 棠符_模式匹配失败(帧, 棠符_参数(1), "字符串");
    有名替换规则 则;
    棠符_局部(0) = 棠符_参数(2);
    auto 准备 = [&] {
        则.替换 = 棠符_参数(0);
        则.名 = 棠符_参数(1);
    };
    if (!改写于槽(帧, 本帧槽数, 则, 准备, 棠符_局部(0), 1)) return 抽象失败(帧, 则);
    棠符_返回(棠符_局部(0));
}

// A projection node per name after the first: a, b, c gives ↘c↙[↘b↙[「 a 」]].
棠符_叶(结构名称转表达式, 1) {
    uint64_t n = 0;
    for (棠符值 l = 棠符_参数(0);; l = 列尾(l), n++) {
        if (!是列单元(l)) return 棠符_模式匹配失败(帧, l, "列");
        if (是空列(l)) break;
    }
    if (n == 0) return 发生(帧, 棠符_文本("不可为空"));
    棠符_预留空间(帧, 首局部槽, 1 + 5 * (n - 1));
    棠符值 l = 棠符_参数(0);
    棠符值 式 = 自由变量值(列头(l));
    for (l = 列尾(l); !是空列(l); l = 列尾(l)) {
        式 = 式节点值(节点名称值(节点名称号::结构投影, 列头(l)), 列缀(式, 空列));
    }
    棠符_返回(式);
}

// 同时式替换 closes over every name and then fills the binders from the outermost. When no
// replacement holds a bound variable that reaches past it, that is one walk: the i-th name's
// free occurrences (the last of equal names binding innermost) and the loose variables that
// the i-th new binder would capture take the i-th replacement. Otherwise a replacement's own
// loose variables may be captured by the binders filled after it, and the steps run one by one.
struct 同时规则 : 改写规则 {
    std::vector<棠符值> 替换们;
    std::unordered_map<std::string_view, uint64_t> 末位;  // the last position of each name
    改写 叶(棠符值 式, int64_t 深度, bool, 棠符值& 新, uint64_t&) {
        int64_t k = int64_t(替换们.size());
        if (是表达式(式, 表达式号::自由变量)) {
            if (auto f = 名须是文本(式)) return 停于(f);
            auto 处 = 末位.find(视图(自由变量名(式)));
            if (处 == 末位.end()) return 改写::不变;
            新 = 替换们[处->second];
            return 改写::变;
        }
        if (auto f = 序数须是整数(式)) return 停于(f);
        __int128 m = __int128(整数之(绑定变量序数(式))) - 深度 + 1;  // counted from the innermost new binder
        if (m < 1 || m > k) return 改写::不变;
        新 = 替换们[uint64_t(k - int64_t(m))];
        return 改写::变;
    }
};

// The names reversed (余名) close the expression last name first; then the replacements
// (余替换) fill the new binders from the outermost.
enum 同时槽 : uint64_t { 替换列, 名列, 同时式, 余名, 此名, 余替换, 此替换, 同时槽数 };

棠符_叶(同时式替换, 3) {
    棠符_叶局部(同时槽数);
    uint64_t n = 0, m = 0;
    for (棠符值 l = 棠符_参数(0);; l = 列尾(l), n++) {
        if (!是列单元(l)) return 棠符_模式匹配失败(帧, l, "列");
        if (是空列(l)) break;
    }
    for (棠符值 l = 棠符_参数(1);; l = 列尾(l), m++) {
        if (!是列单元(l)) return 棠符_模式匹配失败(帧, l, "列");
        if (是空列(l)) break;
        if (!是文本(列头(l))) return 棠符_模式匹配失败(帧, 列头(l), "字符串");
    }
    if (n != m) return 发生(帧, 棠符_文本("同时替换，长度不同"));
    棠符_局部(替换列) = 棠符_参数(0);
    棠符_局部(名列) = 棠符_参数(1);
    棠符_局部(同时式) = 棠符_参数(2);
    if (n == 0) 棠符_返回(棠符_局部(同时式));
    bool 闭合 = true;
    for (棠符值 l = 棠符_局部(替换列); !是空列(l) && 闭合; l = 列尾(l)) {
        松散规则 则;
        闭合 = 查(则, 列头(l), 0);
        if (!闭合 && 则.不对) return 形状失败(帧, 则.不对);
    }
    if (闭合) {
        同时规则 则;
        auto 准备 = [&] {
            则.替换们.clear();
            则.末位.clear();
            uint64_t i = 0;
            for (棠符值 l = 棠符_局部(替换列); !是空列(l); l = 列尾(l)) 则.替换们.push_back(列头(l));
            for (棠符值 l = 棠符_局部(名列); !是空列(l); l = 列尾(l), i++) 则.末位[视图(列头(l))] = i;
        };
        if (!改写于槽(帧, 本帧槽数, 则, 准备, 棠符_局部(同时式), 1)) return 抽象失败(帧, 则);
        棠符_返回(棠符_局部(同时式));
    }
    反转列入槽(帧, 本帧槽数, 棠符_局部(名列), 棠符_局部(余名));
    for (; !是空列(棠符_局部(余名)); 棠符_局部(余名) = 列尾(棠符_局部(余名))) {
        棠符_局部(此名) = 列头(棠符_局部(余名));
        if (auto 失败 = 抽象于槽(帧, 本帧槽数, 棠符_局部(此名), 棠符_局部(同时式))) return *失败;
    }
    for (棠符_局部(余替换) = 棠符_局部(替换列); !是空列(棠符_局部(余替换)); 棠符_局部(余替换) = 列尾(棠符_局部(余替换))) {
        棠符_局部(此替换) = 列头(棠符_局部(余替换));
        棠符_局部(同时式) = 绑定体(棠符_局部(同时式));
        if (auto 失败 = 替换于槽(帧, 本帧槽数, 1, 棠符_局部(此替换), 棠符_局部(同时式))) return *失败;
    }
    棠符_返回(棠符_局部(同时式));
}

// ---- Free-variable and dependency queries -------------------------------------------------

// Whether some name that the walk finds equals the name, the whole tree walked.
棠符_叶(自由变量在式出现, 2) {
    if (!是文本(棠符_参数(0))) return 棠符_模式匹配失败(帧, 棠符_参数(0), "字符串");
    bool 有 = false;
    名称收集 走者(收集::自由变量);
    if (!走者.走(棠符_参数(1), [&](棠符值 名) { 有 = 有 || 同名(名, 棠符_参数(0)); }))
        return 形状失败(帧, 走者.不对);
    棠符_返回(零描述爻值(有));
}

棠符_叶(自由变量不在式出现, 2) {
    if (!是文本(棠符_参数(0))) return 棠符_模式匹配失败(帧, 棠符_参数(0), "字符串");
    bool 有 = false;
    名称收集 走者(收集::自由变量);
    if (!走者.走(棠符_参数(1), [&](棠符值 名) { 有 = 有 || 同名(名, 棠符_参数(0)); }))
        return 形状失败(帧, 走者.不对);
    棠符_返回(零描述爻值(!有));
}

// Every occurrence counts, also of a pattern's variable inside its branch; the sum wraps.
棠符_叶(自由变量在式出现次数, 2) {
    if (!是文本(棠符_参数(0))) return 棠符_模式匹配失败(帧, 棠符_参数(0), "字符串");
    uint64_t 次数 = 0;
    名称收集 走者(收集::自由硬性变量);
    if (!走者.走(棠符_参数(1), [&](棠符值 名) { 次数 += 同名(名, 棠符_参数(0)); }))
        return 形状失败(帧, 走者.不对);
    棠符_返回(整数值(int64_t(次数)));
}

// Abstraction nodes are never searched: their arguments are not even looked at.
棠符_叶(自由变量在式顶层出现, 2) {
    if (!是文本(棠符_参数(1))) return 棠符_模式匹配失败(帧, 棠符_参数(1), "字符串");
    bool 有 = false;
    名称收集 走者(收集::顶层自由变量);
    if (!走者.走(棠符_参数(0), [&](棠符值 名) { 有 = 有 || 同名(名, 棠符_参数(1)); }))
        return 形状失败(帧, 走者.不对);
    棠符_返回(零描述爻值(有));
}

棠符_叶(读取模式匹配新变量, 1) { return 交出名称列(帧, 收集::模式匹配新变量); }
棠符_叶(读取式自由变量, 1) { return 交出名称列(帧, 收集::自由变量); }
棠符_叶(读取文件引用依赖, 1) { return 交出名称列(帧, 收集::文件引用); }
棠符_叶(读取函数引用依赖, 1) { return 交出名称列(帧, 收集::函数引用); }

// ---- Folds and rewrites through the protocol ----------------------------------------------
//
// 式递归不解构抽象 and 表达式可选操作 walk a tree top-down and call closures at every step, so
// each walk lives in frame slots, its body's first locals (下行槽), and 下行 steps it: the
// expression at hand; the frames of the nodes whose arguments are under way, a list of (the
// node's kind, its arguments still to go, the results so far as a list builder of two
// slots); the last result; and the next step. At 访 the body visits the expression at hand and
// gives a result (得) or enters a node (进). 前进 then hands the result to the frame on top and
// sets the next step: 访 with the next argument at hand, or 合 once the frame on top has all
// its results, which the body merges into the node's result (合得). The walk returns the
// result that no frame is left to take.

enum 下行槽 : uint64_t { 下行式, 下行层, 下行果, 下行步, 下行槽数 };
enum class 步 : int64_t { 访, 交, 进, 合 };

class 下行 {
  public:
    // The walk of the running function body (棠符_局部(i) is slot 首局部槽 + i).
    explicit 下行(棠符值* 帧) : 帧(帧), 槽(帧 + 首局部槽) {}

    步 此步() const { return 步(整数之(槽[下行步])); }
    void 开始(棠符值 根) {
        槽[下行式] = 根;
        槽[下行层] = 空列;
        设(步::访);
    }
    void 得(棠符值 结果) {
        槽[下行果] = 结果;
        设(步::交);
    }
    // The node at hand, its arguments next: a few slots, which the headroom of a call holds.
    void 进() {
        棠符值 式 = 槽[下行式];
        槽[下行层] = 列缀(新元组(节点种类(式), 节点参数(式), 空列, 空值), 槽[下行层]);
        设(步::进);
    }
    // The answer of the visit's call, an 或可有: the value of a 可有 is the result; after 可无
    // the step stays 访 for the body to go on.
    std::optional<跳转> 可有则得(棠符值 答) {
        uint64_t 构造 = 可选构造之(答);
        if (构造 == 0) return 棠符_模式匹配失败(帧, 答, "或可有");
        if (构造 == 可有号) 得(字段(答, 0));
        return std::nullopt;
    }
    // After 得 or 进: the walk's end, or the failure at an argument list of a wrong shape, or
    // nothing with the next step set. A safe point (everything live below 帧 + 存活槽数).
    std::optional<跳转> 前进(uint64_t 存活槽数);
    // At 合: the kind and the results of the frame on top; 合得 pops it with its result.
    棠符值 合种类() const { return 元组项(列头(槽[下行层]), 0); }
    棠符值 合结果() const { return 元组项(列头(槽[下行层]), 2); }
    void 合得(棠符值 结果) {
        槽[下行层] = 列尾(槽[下行层]);
        得(结果);
    }

  private:
    棠符值* 帧;
    棠符值* 槽;
    void 设(步 s) { 槽[下行步] = 整数值(int64_t(s)); }
};

std::optional<跳转> 下行::前进(uint64_t 存活槽数) {
    if (是空列(槽[下行层])) return 返回(帧, 槽[下行果]);
    棠符值* 层 = 元组槽(列头(槽[下行层]));
    if (此步() == 步::交) 建列追加(层[2], 层[3], 槽[下行果]);
    if (!是列单元(层[1])) return 棠符_模式匹配失败(帧, 层[1], "列");
    if (是空列(层[1])) {
        设(步::合);
    } else {
        槽[下行式] = 列头(层[1]);
        层[1] = 列尾(层[1]);
        设(步::访);
    }
    棠符_回收检查(帧, 存活槽数);
    return std::nullopt;
}

// The test is asked about every node but a binder, which is looked through, and a loose
// bound variable, which gives the default. 递归答 is the latest call's answer: the test's, or
// the merge's for a node's kind and then for its results.
enum 递归槽 : uint64_t { 递归答 = 下行槽数, 递归槽数 };

棠符_函数(式递归不解构抽象, 4, 递归槽数)
    下行(帧).开始(棠符_参数(0));
    for (;;) {
        if (下行(帧).此步() == 步::访) {
            while (是表达式(棠符_局部(下行式), 表达式号::绑定)) 棠符_局部(下行式) = 绑定体(棠符_局部(下行式));
            if (是表达式(棠符_局部(下行式), 表达式号::绑定变量)) {
                下行(帧).得(棠符_参数(2));
                continue;
            }
            if (!是表达式(棠符_局部(下行式), 表达式号::自由变量) && !是表达式(棠符_局部(下行式), 表达式号::式节点)) {
                return 棠符_模式匹配失败(帧, 棠符_局部(下行式), "表达式");
            }
            棠符_调用(棠符_局部(递归答), 棠符_参数(1), 棠符_局部(下行式));
            if (auto 失败 = 下行(帧).可有则得(棠符_局部(递归答))) return *失败;
            if (下行(帧).此步() == 步::交) continue;
            if (是表达式(棠符_局部(下行式), 表达式号::自由变量)) return 发生(帧, 棠符_文本("递归不解构抽象在自由变量获得了可无"));
            下行(帧).进();
            continue;
        }
        if (auto 止 = 下行(帧).前进(本帧槽数)) return *止;
        if (下行(帧).此步() == 步::访) continue;
        // Every argument done: the merge of the kind and the results, the first first.
        棠符_调用(棠符_局部(递归答), 棠符_参数(3), 下行(帧).合种类());
        棠符_调用(棠符_局部(递归答), 棠符_局部(递归答), 下行(帧).合结果());
        下行(帧).合得(棠符_局部(递归答));
    }
棠符_结束

// One level: the operation applied to each child. 统一答 is the latest call's answer: the
// operation's for a child, or 抽象表达式操作's for a binder.
enum 统一槽 : uint64_t { 余子, 子果首, 子果末, 统一答, 统一槽数 };

棠符_函数(表达式统一操作, 2, 统一槽数)
    switch (表达式号之(棠符_参数(1))) {
        case uint64_t(表达式号::式节点): break;
        case uint64_t(表达式号::绑定): break;
        case uint64_t(表达式号::绑定变量): return 发生(帧, 棠符_文本("不应出现绑定变量443"));
        case uint64_t(表达式号::自由变量): 棠符_返回(自由变量值(自由变量名(棠符_参数(1))));
        default: return 棠符_模式匹配失败(帧, 棠符_参数(1), "表达式");
    }
    if (是表达式(棠符_参数(1), 表达式号::绑定)) {
        棠符_调用(棠符_局部(统一答), 抽象表达式操作, 棠符_参数(1));
        棠符_尾调用(棠符_局部(统一答), 棠符_参数(0));
    }
    建列开始(棠符_局部(子果首), 棠符_局部(子果末));
    for (棠符_局部(余子) = 节点参数(棠符_参数(1)); !是空列(棠符_局部(余子)); 棠符_局部(余子) = 列尾(棠符_局部(余子))) {
        if (!是列单元(棠符_局部(余子))) return 棠符_模式匹配失败(帧, 棠符_局部(余子), "列");
        棠符_调用(棠符_局部(统一答), 棠符_参数(0), 列头(棠符_局部(余子)));
        建列追加(棠符_局部(子果首), 棠符_局部(子果末), 棠符_局部(统一答));
    }
    棠符_返回(式节点值(节点种类(棠符_参数(1)), 棠符_局部(子果首)));
棠符_结束

// A top-down rewrite: the operation is asked about every node until it answers, a node it
// leaves is rebuilt from its rewritten children, a binder through 抽象表达式操作 with the
// rewrite itself (自身改写, this definition applied to the operation). 可选答 is the latest
// call's answer.
enum 可选槽 : uint64_t { 可选答 = 下行槽数, 自身改写, 可选槽数 };

棠符_函数(表达式可选操作, 2, 可选槽数)
    下行(帧).开始(棠符_参数(1));
    for (;;) {
        if (下行(帧).此步() == 步::访) {
            棠符_调用(棠符_局部(可选答), 棠符_参数(0), 棠符_局部(下行式));
            if (auto 失败 = 下行(帧).可有则得(棠符_局部(可选答))) return *失败;
            if (下行(帧).此步() == 步::交) continue;
            switch (表达式号之(棠符_局部(下行式))) {
                case uint64_t(表达式号::式节点): 下行(帧).进(); continue;
                case uint64_t(表达式号::绑定): break;
                case uint64_t(表达式号::绑定变量): return 发生(帧, 棠符_文本("不应出现绑定变量443"));
                case uint64_t(表达式号::自由变量): 下行(帧).得(自由变量值(自由变量名(棠符_局部(下行式)))); continue;
                default: return 棠符_模式匹配失败(帧, 棠符_局部(下行式), "表达式");
            }
            // A binder: opened, rewritten and closed again by 抽象表达式操作.
            棠符_调用(棠符_局部(自身改写), 表达式可选操作, 棠符_参数(0));
            棠符_调用(棠符_局部(可选答), 抽象表达式操作, 棠符_局部(下行式));
            棠符_调用(棠符_局部(可选答), 棠符_局部(可选答), 棠符_局部(自身改写));
            下行(帧).得(棠符_局部(可选答));
            continue;
        }
        if (auto 止 = 下行(帧).前进(本帧槽数)) return *止;
        if (下行(帧).此步() == 步::访) continue;
        下行(帧).合得(式节点值(下行(帧).合种类(), 下行(帧).合结果()));
    }
棠符_结束

}  // namespace

std::optional<跳转> 抽象于槽(棠符值* 帧, uint64_t 存活槽数, 棠符值& 名, 棠符值& 式, uint64_t 外加) {
    if (!是文本(名)) return 棠符_模式匹配失败(帧, 名, "字符串");
    抽象规则 则;
    uint64_t 数时回收次数 = 垃圾回收次数;
    // 绑定(可有(名), body): three slots more than the body.
    if (!改写于槽(帧, 存活槽数, 则, [&] { 则.名 = 名; }, 式, 1, 3 + 外加)) return 抽象失败(帧, 则);
    式 = 绑定值(可有值(名), 式);
    // The names seen are of the heap the count ran in: kept only while it is the heap.
    if (垃圾回收次数 == 数时回收次数) {
        则.所见.去(名);
        各绑定概要.记(式.载荷, 则.所见);
    }
    return std::nullopt;
}

std::optional<跳转> 替换于槽(棠符值* 帧, uint64_t 存活槽数, int64_t 深度, 棠符值& 替换, 棠符值& 式) {
    替换规则 则;
    if (改写于槽(帧, 存活槽数, 则, [&] { 则.替换 = 替换; }, 式, 深度)) return std::nullopt;
    return 形状失败(帧, 则.不对);
}

跳转 交出名称列(棠符值* 帧, 收集 何) {
    uint64_t 个数 = 0;
    名称收集 数(何);
    if (!数.走(帧[参数槽], [&](棠符值) { 个数++; })) return 形状失败(帧, 数.不对);
    棠符_预留空间(帧, 首局部槽, 2 * 个数);
    棠符值 首 = 空列, 末 = 空值;
    名称收集 建(何);
    建.走(帧[参数槽], [&](棠符值 名) { 建列追加(首, 末, 名); });
    return 返回(帧, 首);
}

// 内建元类型 and 内建元类型式 are two calls of 内建: equal terms, not one shared value.
棠符_初始化(1)
    各绑定概要.清空();
    棠符_登记各定义(编译器核心_编译数据_抽象绑定树结构_抽象语法树_抽象语法树基础操作_各定义)
    棠符_调用(棠符_局部(0), 内建, 内建常量值(内建常量号::内建类型元类型));
    内建元类型 = 棠符_局部(0);
    棠符_调用(棠符_局部(0), 内建, 内建常量值(内建常量号::内建类型元类型));
    内建元类型式 = 棠符_局部(0);
    棠符_返回(空值);
棠符_结束

}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树基础操作
