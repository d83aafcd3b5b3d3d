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

棠符值 内建, 内建元类型, 内建元类型式, 抽象替换自由变量, 进行抽象, 进行多抽象, 进行无名抽象,
    解构替换绑定变量, 解构替换绑定名非重复, 替换抽象名称, 表达式完整性检查, 获取可能绑定名, 更新可能绑定名,
    更新可能绑定名特殊变换, 绑定变量少一, 绑定变量包括, 抽象是有名的, 解构抽象, 解构无名抽象, 构造抽象,
    抽象表达式带名操作条件, 抽象表达式操作, 解构抽象名称条件, 解构无绑定抽象, 式替换, 式替换不重复名,
    式有名替换, 结构名称转表达式, 同时式替换, 读取模式匹配新变量, 读取式自由变量, 自由变量在式出现,
    自由变量不在式出现, 自由变量在式出现次数, 读取文件引用依赖, 读取函数引用依赖, 式递归不解构抽象,
    自由变量在式顶层出现, 表达式统一操作, 表达式可选操作;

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
// A message is a list of pieces joined in order: a text as it is, anything else printed with
// 表达式表示, so that the printer's own debug lines come in the order of the pieces.

// Locals: the pieces left; the texts so far (a list builder); a printed piece.
棠符_函数(拼接各段, 1, 4)
    建列开始(棠符_局部(1), 棠符_局部(2));
    for (棠符_局部(0) = 棠符_参数(0); !是空列(棠符_局部(0)); 棠符_局部(0) = 列尾(棠符_局部(0))) {
        棠符_局部(3) = 列头(棠符_局部(0));
        if (!是文本(棠符_局部(3))) {
            棠符_调用(棠符_局部(3), 表示::表达式表示, 列头(棠符_局部(0)));
        }
        建列追加(棠符_局部(1), 棠符_局部(2), 棠符_局部(3));
    }
    棠符_局部(0) = 建列收尾(棠符_局部(1), 棠符_局部(2), 空列);
    {
        uint64_t 总长 = 间合总长(棠符_文本(""), 棠符_局部(0));
        棠符_本帧预留空间(拼接文本所需槽数(总长));
        棠符_返回(间合之(棠符_文本(""), 棠符_局部(0), 总长));
    }
棠符_结束

棠符_函数(抛出各段, 1, 1)
    棠符_调用(棠符_局部(0), 新闭包(拼接各段_首段), 棠符_参数(0));
    棠符_抛出(棠符_局部(0));
棠符_结束

// A message function of the unit value for a debug line.
棠符_叶_带捕获(各段消息, 1, 1) { 棠符_尾调用(新闭包(拼接各段_首段), 棠符_捕获(0)); }

template <typename... 段们>
棠符值 段列(段们... 段) {
    棠符值 项[] = {段...};
    棠符值 l = 空列;
    for (uint64_t i = sizeof...(段); i-- > 0;) l = 列缀(项[i], l);
    return l;
}

// Raises the pieces joined; a handful of slots, which the headroom of a call holds.
template <typename... 段们>
跳转 抛出(棠符值* 帧, 段们... 段) {
    return 尾调用闭包(帧, 新闭包(抛出各段_首段), 段列(段...));
}

跳转 发生(棠符值* 帧, 棠符值 文本) { return 尾调用闭包(帧, 异常::发生事故, 文本); }

// ---- Failures of a walk -------------------------------------------------------------------

// The abstraction's: a value that is none of the four expression constructors is a case it
// does not handle.
跳转 抽象失败(棠符值* 帧, const 改写规则& 则) {
    棠符值 v = 则.停处;
    bool 像表达式 = 是(v, 种类::构造器) && 构造号之(v) >= 1 && 构造号之(v) <= 4;
    if (!则.坏处 && !像表达式) return 发生(帧, 棠符_文本("未有229"));
    return 改写形状失败(帧, 则);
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

// ---- Rules ---------------------------------------------------------------------------------

bool 名字不对(棠符值 式) { return !是文本(自由变量名(式)); }
bool 序数不对(棠符值 式) { return !是(绑定变量序数(式), 种类::整数); }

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
        if (名字不对(式)) return 形状不对(自由变量名(式), "字符串");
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
        if (序数不对(式)) return 形状不对(绑定变量序数(式), "整数");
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
            if (名字不对(式)) return 形状不对(自由变量名(式), "字符串");
            return 同名(自由变量名(式), 名) ? 停于(式) : 改写::不变;
        }
        if (序数不对(式)) return 形状不对(绑定变量序数(式), "整数");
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
            if (名字不对(式)) return 形状不对(自由变量名(式), "字符串");
            if (!同名(自由变量名(式), 名)) return 改写::不变;
        } else {
            if (序数不对(式)) return 形状不对(绑定变量序数(式), "整数");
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
        if (序数不对(式)) return 形状不对(绑定变量序数(式), "整数");
        if (整数之(绑定变量序数(式)) < 深度) return 改写::不变;
        停深度 = 深度;
        return 停于(式);
    }
};

bool 是内建常量表示(棠符值 名) {
    for (uint64_t k = 1; k <= 内建常量数; k++) {
        if (视图(名) == 内建常量表[k].表示) return true;
    }
    return false;
}

struct 完整规则 : 改写规则 {
    改写 叶(棠符值 式, int64_t 深度, bool, 棠符值&, uint64_t&) {
        if (是表达式(式, 表达式号::自由变量)) {
            if (名字不对(式)) return 形状不对(自由变量名(式), "字符串");
            return 是内建常量表示(自由变量名(式)) ? 改写::不变 : 停于(式);
        }
        if (序数不对(式)) return 形状不对(绑定变量序数(式), "整数");
        return 深度 < 整数之(绑定变量序数(式)) ? 停于(式) : 改写::不变;
    }
};

// Every argument is tested, also after a hit, so a value of a wrong shape anywhere fails.
struct 包括规则 : 改写规则 {
    bool 找到 = false;
    改写 叶(棠符值 式, int64_t 深度, bool, 棠符值&, uint64_t&) {
        if (!是表达式(式, 表达式号::绑定变量)) return 改写::不变;
        if (序数不对(式)) return 形状不对(绑定变量序数(式), "整数");
        if (整数之(绑定变量序数(式)) == 深度) 找到 = true;
        return 改写::不变;
    }
};

// A bound variable that reaches past its own binders, from depth 0 at the top.
struct 松散规则 : 改写规则 {
    改写 叶(棠符值 式, int64_t 深度, bool, 棠符值&, uint64_t&) {
        if (!是表达式(式, 表达式号::绑定变量)) return 改写::不变;
        if (序数不对(式)) return 形状不对(绑定变量序数(式), "整数");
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
    if (!是文本(名)) {
        则.形状不对(名, "字符串");
        return 开名结果::形坏;
    }
    if (改写于槽(帧, 存活槽数, 则, [&] { 则.名 = 名; }, 式, 深度)) return 开名结果::成;
    if (则.形坏) return 开名结果::形坏;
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
    return 改写形状失败(帧, 则);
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
    if (则.形坏) return 改写形状失败(帧, 则);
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
// tree, and finds the same place. Locals: the expression; the pieces.
constexpr uint64_t 少一每层槽数 = 5 * 2 + 文本块槽数(序数位上限);

棠符值 少一段(棠符值 后, int64_t 深度, 棠符值 式) {
    char 缓冲[24];
    std::string_view 数字 = 十进制(深度, 缓冲);
    return 列缀(棠符_文本("=》在试图减少序数为"), 列缀(新堆字节串(数字.data(), 数字.size()),
               列缀(棠符_文本("的变量，于表达式："), 列缀(式, 列缀(棠符_文本("时\n"), 后)))));
}

// The check of slot 式 from the depth: it returns the expression itself, or raises.
跳转 少一于槽(棠符值* 帧, uint64_t 存活槽数, int64_t 深度, 棠符值& 式) {
    少一规则 则;
    树改写<少一规则> 改(则);
    if (改.计数(式, 深度)) return 返回(帧, 式);
    if (则.形坏) return 改写形状失败(帧, 则);
    棠符_预留空间(帧, 存活槽数, 2 + 少一每层槽数 * (改.外层().size() + 1));
    改.计数(式, 深度);
    棠符值 段 = 空列;
    for (const auto& 层 : 改.外层()) 段 = 少一段(段, 层.深度, 层.式);
    段 = 少一段(段, 则.停深度, 则.停处);
    return 尾调用闭包(帧, 新闭包(抛出各段_首段), 列缀(棠符_文本("无法减少绑定变量"), 段));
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
// (2, binder). The argument is (index, expression). Locals: the stack; the expression to
// enter, or null while a result returns; its index; the result; the gate; the top of the stack
// taken off.
棠符值 完成行(bool 结果, 棠符值 式) {
    return 新闭包(各段消息_首段, 段列(棠符_文本("完成检查绑定变量包括"), 结果 ? 棠符_文本("阳") : 棠符_文本("阴"), 式));
}

棠符_函数(包括详查, 1, 6)
    棠符_调用(棠符_局部(4), 输出::编译调试打印行, 绑定标识符());
    棠符_局部(0) = 空列;
    棠符_局部(1) = 新元组(元组项(棠符_参数(0), 1));
    棠符_局部(2) = 元组项(棠符_参数(0), 0);
    while (true) {
        if (!是(棠符_局部(1), 种类::空值)) {
            棠符_局部(1) = 元组项(棠符_局部(1), 0);
            棠符_调用(帧[结果槽], 棠符_局部(4), 新闭包(各段消息_首段, 段列(棠符_文本("检查绑定变量包括"), 棠符_局部(1))));
            棠符_局部(3) = 爻值(false);
            if (是表达式(棠符_局部(1), 表达式号::式节点)) {
                棠符_局部(0) = 列缀(新元组(整数值(1), 棠符_局部(1), 节点参数(棠符_局部(1)), 棠符_局部(2), 爻值(false)),
                                   棠符_局部(0));
                棠符_局部(1) = 空值;
                continue;
            }
            if (是绑定(棠符_局部(1))) {
                棠符_局部(0) = 列缀(新元组(整数值(2), 棠符_局部(1)), 棠符_局部(0));
                棠符_局部(1) = 新元组(绑定体(棠符_局部(1)));
                棠符_局部(2) = 整数值(int64_t(uint64_t(整数之(棠符_局部(2))) + 1));
                continue;
            }
            if (是表达式(棠符_局部(1), 表达式号::绑定变量)) {
                if (序数不对(棠符_局部(1))) return 棠符_模式匹配失败(帧, 绑定变量序数(棠符_局部(1)), "整数");
                if (整数之(绑定变量序数(棠符_局部(1))) == 整数之(棠符_局部(2))) {
                    棠符_局部(3) = 爻值(true);
                    棠符_调用(帧[结果槽], 棠符_局部(4), 新闭包(各段消息_首段, 段列(棠符_文本("找到绑定变量"), 棠符_局部(1))));
                }
            } else if (!是表达式(棠符_局部(1), 表达式号::自由变量)) {
                return 棠符_模式匹配失败(帧, 棠符_局部(1), "表达式");
            }
            棠符_调用(帧[结果槽], 棠符_局部(4), 完成行(爻之(棠符_局部(3)), 棠符_局部(1)));
            棠符_局部(1) = 空值;
            continue;
        }
        // The result in local 3 returns to the top of the stack.
        if (是空列(棠符_局部(0))) 棠符_返回(零描述爻值(爻之(棠符_局部(3))));
        棠符_局部(5) = 列头(棠符_局部(0));
        棠符_局部(0) = 列尾(棠符_局部(0));
        if (整数之(元组项(棠符_局部(5), 0)) == 1) {
            棠符_局部(3) = 爻值(爻之(元组项(棠符_局部(5), 4)) || 爻之(棠符_局部(3)));
            if (!是列单元(元组项(棠符_局部(5), 2))) return 棠符_模式匹配失败(帧, 元组项(棠符_局部(5), 2), "列");
            if (!是空列(元组项(棠符_局部(5), 2))) {
                棠符_局部(1) = 新元组(列头(元组项(棠符_局部(5), 2)));
                棠符_局部(2) = 元组项(棠符_局部(5), 3);
                棠符_局部(0) = 列缀(新元组(整数值(1), 元组项(棠符_局部(5), 1), 列尾(元组项(棠符_局部(5), 2)), 棠符_局部(2),
                                          棠符_局部(3)),
                                   棠符_局部(0));
                continue;
            }
        }
        棠符_调用(帧[结果槽], 棠符_局部(4), 完成行(爻之(棠符_局部(3)), 元组项(棠符_局部(5), 1)));
    }
棠符_结束

棠符_叶(绑定变量包括, 2) {
    if (!是(棠符_参数(0), 种类::整数)) return 棠符_模式匹配失败(帧, 棠符_参数(0), "整数");
    if (!绑定调试已关闭()) 棠符_尾调用(新闭包(包括详查_首段), 新元组(棠符_参数(0), 棠符_参数(1)));
    包括规则 则;
    if (!查(则, 棠符_参数(1), 整数之(棠符_参数(0)))) return 改写形状失败(帧, 则);
    棠符_返回(零描述爻值(则.找到));
}

// Locals: the gate; the result of 绑定变量包括.
棠符_函数(抽象是有名的, 1, 2)
    if (绑定调试已关闭()) {
        if (!是绑定(棠符_参数(0))) return 抛出(帧, 棠符_文本("不可解构非抽象式："), 棠符_参数(0));
        包括规则 则;
        if (!查(则, 绑定体(棠符_参数(0)), 1)) return 改写形状失败(帧, 则);
        棠符_返回(零描述爻值(则.找到));
    }
    棠符_调用(棠符_局部(0), 输出::编译调试打印行, 绑定标识符());
    棠符_调用(帧[结果槽], 棠符_局部(0), 新闭包(各段消息_首段, 段列(棠符_文本("检查抽象是有名的，"), 棠符_参数(0))));
    if (!是绑定(棠符_参数(0))) return 抛出(帧, 棠符_文本("不可解构非抽象式："), 棠符_参数(0));
    棠符_调用(棠符_局部(1), 绑定变量包括, 整数值(1));
    棠符_调用(棠符_局部(1), 棠符_局部(1), 绑定体(棠符_参数(0)));
    棠符_调用(帧[结果槽], 棠符_局部(0), 新闭包(各段消息_首段, 段列(棠符_文本("抽象是有名的，结果："),
                                                           爻之(棠符_局部(1)) ? 棠符_文本("阳") : 棠符_文本("阴"), 棠符_参数(0))));
    棠符_返回(棠符_局部(1));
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
        if (r == 开名结果::形坏) return 改写形状失败(帧, 则);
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
            if (名字不对(式)) return 形状不对(自由变量名(式), "字符串");
            auto 处 = 末位.find(视图(自由变量名(式)));
            if (处 == 末位.end()) return 改写::不变;
            新 = 替换们[处->second];
            return 改写::变;
        }
        if (序数不对(式)) return 形状不对(绑定变量序数(式), "整数");
        __int128 m = __int128(整数之(绑定变量序数(式))) - 深度 + 1;  // counted from the innermost new binder
        if (m < 1 || m > k) return 改写::不变;
        新 = 替换们[uint64_t(k - int64_t(m))];
        return 改写::变;
    }
};

// Locals: the replacements; the names; the expression; the names or replacements left.
棠符_叶(同时式替换, 3) {
    棠符_叶局部(4);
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
    棠符_局部(0) = 棠符_参数(0);
    棠符_局部(1) = 棠符_参数(1);
    棠符_局部(2) = 棠符_参数(2);
    if (n == 0) 棠符_返回(棠符_局部(2));
    bool 闭合 = true;
    for (棠符值 l = 棠符_局部(0); !是空列(l) && 闭合; l = 列尾(l)) {
        松散规则 则;
        闭合 = 查(则, 列头(l), 0);
        if (!闭合 && 则.形坏) return 改写形状失败(帧, 则);
    }
    if (闭合) {
        同时规则 则;
        auto 准备 = [&] {
            则.替换们.clear();
            则.末位.clear();
            uint64_t i = 0;
            for (棠符值 l = 棠符_局部(0); !是空列(l); l = 列尾(l)) 则.替换们.push_back(列头(l));
            for (棠符值 l = 棠符_局部(1); !是空列(l); l = 列尾(l), i++) 则.末位[视图(列头(l))] = i;
        };
        if (!改写于槽(帧, 本帧槽数, 则, 准备, 棠符_局部(2), 1)) return 抽象失败(帧, 则);
        棠符_返回(棠符_局部(2));
    }
    // The names last first, each closing the expression so far.
    反转列入槽(帧, 本帧槽数, 棠符_局部(1), 棠符_局部(3));
    for (; !是空列(棠符_局部(3)); 棠符_局部(3) = 列尾(棠符_局部(3))) {
        棠符_局部(1) = 列头(棠符_局部(3));
        if (auto 失败 = 抽象于槽(帧, 本帧槽数, 棠符_局部(1), 棠符_局部(2))) return *失败;
    }
    for (棠符_局部(3) = 棠符_局部(0); !是空列(棠符_局部(3)); 棠符_局部(3) = 列尾(棠符_局部(3))) {
        棠符_局部(1) = 列头(棠符_局部(3));
        棠符_局部(2) = 绑定体(棠符_局部(2));
        if (auto 失败 = 替换于槽(帧, 本帧槽数, 1, 棠符_局部(1), 棠符_局部(2))) return *失败;
    }
    棠符_返回(棠符_局部(2));
}

// ---- Free-variable and dependency queries -------------------------------------------------

// Whether some name that the walk finds equals the name, the whole tree walked.
棠符_叶(自由变量在式出现, 2) {
    if (!是文本(棠符_参数(0))) return 棠符_模式匹配失败(帧, 棠符_参数(0), "字符串");
    bool 有 = false;
    名称收集 走者(收集::自由变量);
    if (!走者.走(棠符_参数(1), [&](棠符值 名) { 有 = 有 || 同名(名, 棠符_参数(0)); }))
        return 棠符_模式匹配失败(帧, 走者.坏值, 走者.坏处);
    棠符_返回(零描述爻值(有));
}

棠符_叶(自由变量不在式出现, 2) {
    if (!是文本(棠符_参数(0))) return 棠符_模式匹配失败(帧, 棠符_参数(0), "字符串");
    bool 有 = false;
    名称收集 走者(收集::自由变量);
    if (!走者.走(棠符_参数(1), [&](棠符值 名) { 有 = 有 || 同名(名, 棠符_参数(0)); }))
        return 棠符_模式匹配失败(帧, 走者.坏值, 走者.坏处);
    棠符_返回(零描述爻值(!有));
}

// Every occurrence counts, also of a pattern's variable inside its branch; the sum wraps.
棠符_叶(自由变量在式出现次数, 2) {
    if (!是文本(棠符_参数(0))) return 棠符_模式匹配失败(帧, 棠符_参数(0), "字符串");
    uint64_t 次数 = 0;
    名称收集 走者(收集::自由硬性变量);
    if (!走者.走(棠符_参数(1), [&](棠符值 名) { 次数 += 同名(名, 棠符_参数(0)); }))
        return 棠符_模式匹配失败(帧, 走者.坏值, 走者.坏处);
    棠符_返回(整数值(int64_t(次数)));
}

// Abstraction nodes are never searched: their arguments are not even looked at.
棠符_叶(自由变量在式顶层出现, 2) {
    if (!是文本(棠符_参数(1))) return 棠符_模式匹配失败(帧, 棠符_参数(1), "字符串");
    bool 有 = false;
    名称收集 走者(收集::顶层自由变量);
    if (!走者.走(棠符_参数(0), [&](棠符值 名) { 有 = 有 || 同名(名, 棠符_参数(1)); }))
        return 棠符_模式匹配失败(帧, 走者.坏值, 走者.坏处);
    棠符_返回(零描述爻值(有));
}

棠符_叶(读取模式匹配新变量, 1) { return 交出名称列(帧, 收集::模式匹配新变量); }
棠符_叶(读取式自由变量, 1) { return 交出名称列(帧, 收集::自由变量); }
棠符_叶(读取文件引用依赖, 1) { return 交出名称列(帧, 收集::文件引用); }
棠符_叶(读取函数引用依赖, 1) { return 交出名称列(帧, 收集::函数引用); }

// ---- Folds and rewrites through the protocol ----------------------------------------------
//
// Both walk a tree with a stack of the nodes whose arguments are under way, kept as a list
// of frames in a frame slot since they call closures: (the node's kind, its arguments still
// to go, the results so far as a list builder of two slots).

void 压帧(棠符值& 栈, 棠符值 式) { 栈 = 列缀(新元组(节点种类(式), 节点参数(式), 空列, 空值), 栈); }
棠符值 帧种类(棠符值 栈) { return 元组项(列头(栈), 0); }
棠符值 帧余(棠符值 栈) { return 元组项(列头(栈), 1); }
棠符值 帧结果(棠符值 栈) { return 元组项(列头(栈), 2); }

// What the loop does next: visit the expression at hand (访), hand on a result (交), or go on
// with the frame just pushed (进).
enum class 步 : int64_t { 访, 交, 进 };

// After a result or a new frame: 访 with the next argument of the frame on top in 下个, 合
// once all its arguments are done, 完 when no frame is left (the result is the walk's), 坏 at
// an argument list of a wrong shape. A result goes to the frame on top first.
enum class 续 { 访, 合, 完, 坏 };
续 接续(棠符值 栈, bool 交, 棠符值 结果, 棠符值& 下个) {
    if (是空列(栈)) return 续::完;
    棠符值* 槽 = 元组槽(列头(栈));
    if (交) 建列追加(槽[2], 槽[3], 结果);
    if (!是列单元(槽[1])) return 续::坏;
    if (是空列(槽[1])) return 续::合;
    下个 = 列头(槽[1]);
    槽[1] = 列尾(槽[1]);
    return 续::访;
}

// The test is asked about every node but a binder, which is looked through, and a loose
// bound variable, which gives the default. Locals: the expression at hand, the frames, the
// last result, the next step.
棠符_函数(式递归不解构抽象, 4, 4)
    棠符_局部(0) = 棠符_参数(0);
    棠符_局部(1) = 空列;
    棠符_局部(3) = 整数值(int64_t(步::访));
    for (;;) {
        if (整数之(棠符_局部(3)) == int64_t(步::访)) {
            while (是表达式(棠符_局部(0), 表达式号::绑定)) 棠符_局部(0) = 绑定体(棠符_局部(0));
            if (是表达式(棠符_局部(0), 表达式号::绑定变量)) {
                棠符_局部(2) = 棠符_参数(2);
                棠符_局部(3) = 整数值(int64_t(步::交));
                continue;
            }
            if (!是表达式(棠符_局部(0), 表达式号::自由变量) && !是表达式(棠符_局部(0), 表达式号::式节点)) {
                return 棠符_模式匹配失败(帧, 棠符_局部(0), "表达式");
            }
            棠符_调用(棠符_局部(2), 棠符_参数(1), 棠符_局部(0));
            {
                uint64_t 构造 = 可选构造之(棠符_局部(2));
                if (构造 == 0) return 棠符_模式匹配失败(帧, 棠符_局部(2), "或可有");
                if (构造 == 可有号) {
                    棠符_局部(2) = 字段(棠符_局部(2), 0);
                    棠符_局部(3) = 整数值(int64_t(步::交));
                    continue;
                }
            }
            if (是表达式(棠符_局部(0), 表达式号::自由变量)) return 发生(帧, 棠符_文本("递归不解构抽象在自由变量获得了可无"));
            压帧(棠符_局部(1), 棠符_局部(0));
            棠符_局部(3) = 整数值(int64_t(步::进));
            continue;
        }
        {
            续 c = 接续(棠符_局部(1), 整数之(棠符_局部(3)) == int64_t(步::交), 棠符_局部(2), 棠符_局部(0));
            if (c == 续::完) 棠符_返回(棠符_局部(2));
            if (c == 续::坏) return 棠符_模式匹配失败(帧, 帧余(棠符_局部(1)), "列");
            棠符_本帧回收检查();
            if (c == 续::访) {
                棠符_局部(3) = 整数值(int64_t(步::访));
                continue;
            }
        }
        // Every argument done: the merge of the kind and the results, the first first.
        棠符_调用(棠符_局部(2), 棠符_参数(3), 帧种类(棠符_局部(1)));
        棠符_调用(棠符_局部(2), 棠符_局部(2), 帧结果(棠符_局部(1)));
        棠符_局部(1) = 列尾(棠符_局部(1));
        棠符_局部(3) = 整数值(int64_t(步::交));
    }
棠符_结束

// One level: the operation applied to each child. Locals: the arguments left; the results
// (a list builder); the operation's result.
棠符_函数(表达式统一操作, 2, 4)
    switch (表达式号之(棠符_参数(1))) {
        case uint64_t(表达式号::式节点): break;
        case uint64_t(表达式号::绑定): break;
        case uint64_t(表达式号::绑定变量): return 发生(帧, 棠符_文本("不应出现绑定变量443"));
        case uint64_t(表达式号::自由变量): 棠符_返回(自由变量值(自由变量名(棠符_参数(1))));
        default: return 棠符_模式匹配失败(帧, 棠符_参数(1), "表达式");
    }
    if (是表达式(棠符_参数(1), 表达式号::绑定)) {
        棠符_调用(棠符_局部(0), 抽象表达式操作, 棠符_参数(1));
        棠符_尾调用(棠符_局部(0), 棠符_参数(0));
    }
    建列开始(棠符_局部(1), 棠符_局部(2));
    for (棠符_局部(0) = 节点参数(棠符_参数(1)); !是空列(棠符_局部(0)); 棠符_局部(0) = 列尾(棠符_局部(0))) {
        if (!是列单元(棠符_局部(0))) return 棠符_模式匹配失败(帧, 棠符_局部(0), "列");
        棠符_调用(棠符_局部(3), 棠符_参数(0), 列头(棠符_局部(0)));
        建列追加(棠符_局部(1), 棠符_局部(2), 棠符_局部(3));
    }
    棠符_返回(式节点值(节点种类(棠符_参数(1)), 棠符_局部(1)));
棠符_结束

// A top-down rewrite: the operation is asked about every node until it answers, a node it
// leaves is rebuilt from its rewritten children (表达式统一操作 with this rewrite as the
// operation), a binder through 抽象表达式操作 with the rewrite itself. Locals: the expression
// at hand, the frames, the last result, the next step, the rewrite as a closure.
棠符_函数(表达式可选操作, 2, 5)
    棠符_局部(0) = 棠符_参数(1);
    棠符_局部(1) = 空列;
    棠符_局部(3) = 整数值(int64_t(步::访));
    for (;;) {
        if (整数之(棠符_局部(3)) == int64_t(步::访)) {
            棠符_调用(棠符_局部(2), 棠符_参数(0), 棠符_局部(0));
            {
                uint64_t 构造 = 可选构造之(棠符_局部(2));
                if (构造 == 0) return 棠符_模式匹配失败(帧, 棠符_局部(2), "或可有");
                棠符_局部(3) = 整数值(int64_t(步::交));
                if (构造 == 可有号) {
                    棠符_局部(2) = 字段(棠符_局部(2), 0);
                    continue;
                }
                switch (表达式号之(棠符_局部(0))) {
                    case uint64_t(表达式号::式节点):
                        压帧(棠符_局部(1), 棠符_局部(0));
                        棠符_局部(3) = 整数值(int64_t(步::进));
                        continue;
                    case uint64_t(表达式号::绑定): break;
                    case uint64_t(表达式号::绑定变量): return 发生(帧, 棠符_文本("不应出现绑定变量443"));
                    case uint64_t(表达式号::自由变量):
                        棠符_局部(2) = 自由变量值(自由变量名(棠符_局部(0)));
                        continue;
                    default: return 棠符_模式匹配失败(帧, 棠符_局部(0), "表达式");
                }
            }
            // A binder: opened, rewritten and closed again by 抽象表达式操作.
            棠符_调用(棠符_局部(4), 表达式可选操作, 棠符_参数(0));
            棠符_调用(棠符_局部(2), 抽象表达式操作, 棠符_局部(0));
            棠符_调用(棠符_局部(2), 棠符_局部(2), 棠符_局部(4));
            continue;
        }
        {
            续 c = 接续(棠符_局部(1), 整数之(棠符_局部(3)) == int64_t(步::交), 棠符_局部(2), 棠符_局部(0));
            if (c == 续::完) 棠符_返回(棠符_局部(2));
            if (c == 续::坏) return 棠符_模式匹配失败(帧, 帧余(棠符_局部(1)), "列");
            棠符_本帧回收检查();
            if (c == 续::访) {
                棠符_局部(3) = 整数值(int64_t(步::访));
                continue;
            }
        }
        棠符_局部(2) = 式节点值(帧种类(棠符_局部(1)), 帧结果(棠符_局部(1)));
        棠符_局部(1) = 列尾(棠符_局部(1));
        棠符_局部(3) = 整数值(int64_t(步::交));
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
    return 改写形状失败(帧, 则);
}

跳转 交出名称列(棠符值* 帧, 收集 何) {
    uint64_t 个数 = 0;
    名称收集 数(何);
    if (!数.走(帧[参数槽], [&](棠符值) { 个数++; })) return 棠符_模式匹配失败(帧, 数.坏值, 数.坏处);
    棠符_预留空间(帧, 首局部槽, 2 * 个数);
    棠符值 首 = 空列, 末 = 空值;
    名称收集 建(何);
    建.走(帧[参数槽], [&](棠符值 名) { 建列追加(首, 末, 名); });
    return 返回(帧, 首);
}

// 内建元类型 and 内建元类型式 are two calls of 内建: equal terms, not one shared value.
棠符_初始化(1)
    各绑定概要.清空();
    棠符_登记函数(内建);
    棠符_调用(棠符_局部(0), 内建, 内建常量值(内建常量号::内建类型元类型));
    登记定义(内建元类型, 棠符_局部(0));
    棠符_调用(棠符_局部(0), 内建, 内建常量值(内建常量号::内建类型元类型));
    登记定义(内建元类型式, 棠符_局部(0));
    棠符_登记函数(抽象替换自由变量);
    棠符_登记函数(进行抽象);
    棠符_登记函数(进行多抽象);
    棠符_登记函数(进行无名抽象);
    棠符_登记函数(解构替换绑定变量);
    棠符_登记函数(解构替换绑定名非重复);
    棠符_登记函数(替换抽象名称);
    棠符_登记函数(表达式完整性检查);
    棠符_登记函数(获取可能绑定名);
    棠符_登记函数(更新可能绑定名);
    棠符_登记函数(更新可能绑定名特殊变换);
    棠符_登记函数(绑定变量少一);
    棠符_登记函数(绑定变量包括);
    棠符_登记函数(抽象是有名的);
    棠符_登记函数(解构抽象);
    棠符_登记函数(解构无名抽象);
    棠符_登记函数(构造抽象);
    棠符_登记函数(抽象表达式带名操作条件);
    棠符_登记函数(抽象表达式操作);
    棠符_登记函数(解构抽象名称条件);
    棠符_登记函数(解构无绑定抽象);
    棠符_登记函数(式替换);
    棠符_登记函数(式替换不重复名);
    棠符_登记函数(式有名替换);
    棠符_登记函数(结构名称转表达式);
    棠符_登记函数(同时式替换);
    棠符_登记函数(读取模式匹配新变量);
    棠符_登记函数(读取式自由变量);
    棠符_登记函数(自由变量在式出现);
    棠符_登记函数(自由变量不在式出现);
    棠符_登记函数(自由变量在式出现次数);
    棠符_登记函数(读取文件引用依赖);
    棠符_登记函数(读取函数引用依赖);
    棠符_登记函数(式递归不解构抽象);
    棠符_登记函数(自由变量在式顶层出现);
    棠符_登记函数(表达式统一操作);
    棠符_登记函数(表达式可选操作);
    棠符_返回(空值);
棠符_结束

}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树基础操作
