// 编译器核心/编译步骤/语法分析/表达式解析: the shift-reduce mixfix expression parser, which follows
// every reading of a statement over the default operator set and accepts exactly one.
//
// A parse stack is a list of 栈素 whose head is the top; pushing prepends, so readings share
// the tails of their stacks and no step copies one. Every operation gives all its
// alternatives in a fixed order. The recursions of that order (over the elements to push,
// the reductions before a shift, the queue of readings) are loops over explicit work lists
// kept in frame slots: a work list holds the calls still to make, first call first, and a
// call's own effects (debug lines, elaborations, counter draws) come before those of the calls
// it leads to, so results, messages and draws come out in the order of the recursion.
//
// The definitions share one implementation, which runs in a context made per call of a
// definition or per run of the queue: the file name, the form of the values on the stacks,
// and the stack and operator of the elaboration under way, which the one handler of the call
// adds to whatever the elaboration raises. A run for the parse entry keeps two forms that no
// definition gives out, both because the plain ones cost a copy that grows with the nesting:
// the tags of a 栈式 as a tree of their parts, flattened once the reading succeeds; and a call
// chain (甲于乙于丙…) as its head with its argument nodes last first, made a call node once
// anything but another call takes it, or its stack is shown.
#include "编译器核心/编译步骤/语法分析/表达式解析.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "标准库/数据结构/可选值.h"
#include "标准库/数据结构/多态列.h"
#include "标准库/数据结构/字符串术.h"
#include "标准库/语言核心/异常.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.h"
#include "编译器核心/编译数据/操作符/内建操作符/内建操作符对象定义.h"
#include "编译器核心/编译数据/操作符/内建操作符/内建操作符类型定义.h"
#include "编译器核心/编译数据/操作符/内建操作符/文言符集.h"
#include "编译器核心/编译数据/操作符/操作符操作.h"
#include "编译器核心/编译数据/操作符/操作符数据结构.h"
#include "编译器核心/编译数据/编译配置/全局配置.h"
#include "编译器核心/编译数据/编译配置/编译期输出.h"
#include "编译器核心/编译步骤/语法分析/函数合集.h"
#include "编译器核心/编译步骤/语法分析/注释操作.h"
#include "编译器核心/编译步骤/语法分析/表达式解析输入分析.h"
#include "运行时支持库/原生/引用.h"
#include "运行时支持库/原生/文本.h"

namespace 编译器核心::编译步骤::语法分析::表达式解析 {

棠符_定义各定义(编译器核心_编译步骤_语法分析_表达式解析_各定义)
解析计数 解析统计;

namespace {

namespace 异常 = 标准库::语言核心::异常;
namespace 操作 = 编译数据::操作符::操作符操作;
namespace 表 = 编译数据::操作符::操作符操作::默认集;
namespace 对象 = 编译数据::操作符::内建操作符::内建操作符对象定义;
namespace 类型 = 编译数据::操作符::内建操作符::内建操作符类型定义;
namespace 符集 = 编译数据::操作符::内建操作符::文言符集;
namespace 配置 = 编译数据::编译配置::全局配置;
namespace 输出 = 编译数据::编译配置::编译期输出;
namespace 表示 = 编译数据::抽象绑定树结构::抽象语法树::抽象语法树表示;
namespace 注释 = 注释操作;
namespace 分析 = 表达式解析输入分析;
using 输出::调试已开;

// ---- Small readers ---------------------------------------------------------------------------

// The first n elements of a list (all of them when it has fewer), in a new list of n cells at
// most.
棠符值 前几项(棠符值 列, uint64_t n) {
    棠符值 首, 末;
    建列开始(首, 末);
    for (; n > 0 && !是空列(列); n--, 列 = 列尾(列)) 建列追加(首, 末, 列头(列));
    return 建列收尾(首, 末, 空列);
}

// Whether the list has at least n cells; walks no more than n.
bool 至少有(棠符值 列, uint64_t n) {
    for (; n > 0; n--, 列 = 列尾(列)) {
        if (!是列单元(列) || 是空列(列)) return false;
    }
    return true;
}

形状不对 是整列否(棠符值 v) {
    棠符值 坏处;
    bool 整 = 是整列(v, 坏处);
    return 须是(整, 坏处, "列");
}

棠符值 栈操作符值(棠符值 符序们, 棠符值 关键词) { return 构造值(uint64_t(栈素号::栈操作符), 符序们, 关键词); }
棠符值 栈式值(棠符值 式, 棠符值 草稿们) { return 构造值(uint64_t(栈素号::栈式), 式, 草稿们); }
constexpr 棠符值 栈文件结尾 = 无字段构造值(uint64_t(栈素号::栈文件结尾));

bool 同标号(棠符值 甲, 棠符值 乙) { return 是(甲, 种类::整数) && 是(乙, 种类::整数) && 整数之(甲) == 整数之(乙); }

// ---- Operator tag classes --------------------------------------------------------------------

// Membership by label, every element tested.
形状不对 在集合中(棠符值 操作符, 棠符值 集, bool& 在) {
    在 = false;
    for (;; 集 = 列尾(集)) {
        if (!是列单元(集)) return {集, "操作符集"};
        if (是空列(集)) return {};
        if (!是操作符(操作符)) return {操作符, "操作符"};
        if (!是操作符(列头(集))) return {列头(集), "操作符"};
        if (!是(操作符标号(操作符), 种类::整数)) return {操作符标号(操作符), "整数"};
        if (!是(操作符标号(列头(集)), 种类::整数)) return {操作符标号(列头(集)), "整数"};
        在 = 在 || 同标号(操作符标号(操作符), 操作符标号(列头(集)));
    }
}

const 棠符值* const 类们[] = {&结构操作符们, &类型操作符们, &控制操作符们};
const 语义标记种类号 类种类[] = {语义标记种类号::结构操作符标记, 语义标记种类号::类型操作符标记,
                                 语义标记种类号::控制操作符标记};

语义标记种类号 前缀种类(std::string_view 词) {
    return 以串开头("《《内建类型：", 词)   ? 语义标记种类号::内建类型标记
           : 以串开头("《《内建函数：", 词) ? 语义标记种类号::内建函数标记
           : 以串开头("《《内建", 词)       ? 语义标记种类号::内建常量标记
                                            : 语义标记种类号::普通操作符标记;
}

// The parser's own table, by the rows of the default set's: the class of each operator (its
// index in 类们 plus one, 0 for none), worked out from the three lists at start-up, whose
// values then are kept in 类原值们; and for each keyword component its tag, (kind, the
// keyword's text), in 关键词标记表.
std::vector<uint8_t> 行类;
const 棠符值* const 类原值们[] = {&结构类原值, &类型类原值, &控制类原值};

bool 类表可用() {
    for (int i = 0; i < 3; i++) {
        if (类原值们[i]->载荷 != 类们[i]->载荷 || 类原值们[i]->描述 != 类们[i]->描述) return false;
    }
    return 表::已造() && 行类.size() == 表::行数();
}

形状不对 标记种类之(棠符值 操作符, 棠符值 关键词, 语义标记种类号& 出) {
    uint32_t t = 类表可用() ? 表::行(操作符) : 表::不在;
    if (t != 表::不在 && 行类[t] != 0) return 出 = 类种类[行类[t] - 1], 形状不对{};
    for (int i = 0; t == 表::不在 && i < 3; i++) {
        bool 在;
        if (形状不对 f = 在集合中(操作符, *类们[i], 在)) return f;
        if (在) return 出 = 类种类[i], 形状不对{};
    }
    if (!是文本(关键词)) return {关键词, "字符串"};
    出 = 前缀种类(视图(关键词));
    return {};
}

棠符_叶(操作符在集合中, 2) {
    bool 在;
    if (形状不对 f = 在集合中(棠符_参数(0), 棠符_参数(1), 在)) return 形状失败(帧, f);
    棠符_返回(在 ? 阳 : 阴);
}

棠符_叶(操作符标记种类, 2) {
    语义标记种类号 k;
    if (形状不对 f = 标记种类之(棠符_参数(0), 棠符_参数(1), k)) return 形状失败(帧, f);
    棠符_返回(语义标记种类值(k));
}

// ---- Tags of one reduction ---------------------------------------------------------------------

// What one (element, component) pair contributes to the tags: one tag, the element's own
// tags, or nothing.
struct 标记贡献 {
    enum { 无, 一个, 一列 } 类 = 无;
    语义标记种类号 种类{};
    棠符值 值 = 空值;  // the tag's text, or the element's tags
};

形状不对 标记贡献之(棠符值 操作符, 棠符值 素, 棠符值 组件, 标记贡献& 出) {
    uint64_t 素号 = 栈素号之(素), 组号 = 组件号之(组件);
    出 = {};
    if (素号 == uint64_t(栈素号::栈操作符) && 组号 == uint64_t(组件号::字符串组件)) {
        出.类 = 标记贡献::一个;
        出.值 = 字段(素, 1);
        return 标记种类之(操作符, 出.值, 出.种类);
    }
    if (素号 == uint64_t(栈素号::栈绑定) &&
        (组号 == uint64_t(组件号::元素组件) || 组号 == uint64_t(组件号::绑定组件))) {
        出 = {标记贡献::一个, 语义标记种类号::绑定标识符标记, 字段(素, 0)};
    }
    if (素号 == uint64_t(栈素号::栈式) && 组号 == uint64_t(组件号::元素组件)) 出 = {标记贡献::一列, {}, 字段(素, 1)};
    return {};
}

// The tags as a list: the elements' own lists are copied, but for the last contribution when
// it is one, which becomes the shared rest and is not walked (as an append walks only its
// first list). Room is made first; the three values are in slots.
std::optional<跳转> 标记列于槽(棠符值* 帧, uint64_t 存活槽数, 棠符值& 操作符, 棠符值& 素们槽, 棠符值& 组件们槽,
                                棠符值& 出) {
    uint64_t 槽数 = 0;
    {
        棠符值 待 = 空列;  // the list held back while no later contribution is seen
        for (棠符值 素们 = 素们槽, 组件们 = 组件们槽;; 素们 = 列尾(素们), 组件们 = 列尾(组件们)) {
            if (!是列单元(素们)) return 棠符_模式匹配失败(帧, 素们, "栈素们");
            if (!是列单元(组件们)) return 棠符_模式匹配失败(帧, 组件们, "组件们");
            if (是空列(素们) != 是空列(组件们)) return 尾调用闭包(帧, 异常::发生事故, 棠符_文本("规约组件与栈素数量不一致"));
            if (是空列(素们)) break;
            标记贡献 g;
            if (形状不对 f = 标记贡献之(操作符, 列头(素们), 列头(组件们), g)) return 形状失败(帧, f);
            if (g.类 == 标记贡献::无) continue;
            if (形状不对 f = 是整列否(待)) return 形状失败(帧, f);
            槽数 += 2 * 列长度(待) + (g.类 == 标记贡献::一个 ? 4 : 0);
            待 = g.类 == 标记贡献::一列 ? g.值 : 空列;
        }
    }
    棠符_预留空间(帧, 存活槽数, 槽数);
    棠符值 首, 末, 尾 = 空列;
    建列开始(首, 末);
    for (棠符值 素们 = 素们槽, 组件们 = 组件们槽; !是空列(素们); 素们 = 列尾(素们), 组件们 = 列尾(组件们)) {
        标记贡献 g;
        标记贡献之(操作符, 列头(素们), 列头(组件们), g);
        if (g.类 == 标记贡献::无) continue;
        for (; !是空列(尾); 尾 = 列尾(尾)) 建列追加(首, 末, 列头(尾));
        if (g.类 == 标记贡献::一个) 建列追加(首, 末, 语义标记草稿值(语义标记种类值(g.种类), g.值));
        else 尾 = g.值;
    }
    出 = 建列收尾(首, 末, 尾);
    return std::nullopt;
}

// In a run of the parse entry a 栈式's tags are a tree: a tag alone, a list, or a tuple of
// such parts in order. A reduction makes one tuple of its parts (a keyword's tag of the
// table's, made at start-up, when its text is the keyword's), and the tree is flattened into
// the list once, when the reading succeeds.
棠符值 标记树(棠符值 操作符, uint32_t 行, 棠符值 素们, 棠符值 组件们) {
    uint64_t n = 0;
    for (棠符值 l = 素们, c = 组件们; !是空列(l); l = 列尾(l), c = 列尾(c)) {
        标记贡献 g;
        标记贡献之(操作符, 列头(l), 列头(c), g);
        n += g.类 != 标记贡献::无;
    }
    棠符值* 部分 = n > 1 ? 分配槽位(n) : nullptr;
    棠符值 唯一 = 空列;
    uint64_t i = 0, j = 0;
    for (棠符值 l = 素们, c = 组件们; !是空列(l); l = 列尾(l), c = 列尾(c), j++) {
        标记贡献 g;
        标记贡献之(操作符, 列头(l), 列头(c), g);
        if (g.类 == 标记贡献::无) continue;
        棠符值 v = g.值;
        if (g.类 == 标记贡献::一个) {
            bool 用表 = 行 != 表::不在 && 组件号之(列头(c)) == uint64_t(组件号::字符串组件) &&
                        视图(g.值) == 表::组件之(表::组序(行, uint32_t(j))).文;
            v = 用表 ? 元组项(关键词标记表, 表::组序(行, uint32_t(j))) : 语义标记草稿值(语义标记种类值(g.种类), g.值);
        }
        if (部分) 部分[i++] = v;
        else 唯一 = v;
    }
    return 部分 ? 元组值(部分, n) : 唯一;
}

// The slots of a reduction's tag tree at most: the tuple and a new tag per part.
uint64_t 标记树槽数(棠符值 素们) { return 3 * 列长度(素们); }

// Every tag of a tree, in order, to the receiver; a walk with its own stack.
template <typename 接收>
void 逐个标记(棠符值 树, std::vector<棠符值>& 栈, 接收 收) {
    栈.assign(1, 树);
    while (!栈.empty()) {
        棠符值 v = 栈.back();
        栈.pop_back();
        if (是(v, 种类::元组)) {
            for (uint64_t i = 计数之(v); i-- > 0;) 栈.push_back(元组项(v, i));
        } else if (是列单元(v)) {
            if (!是空列(v)) 栈.insert(栈.end(), {列尾(v), 列头(v)});
        } else {
            收(v);
        }
    }
}

// The tree in the slot as one list, room made first. The walk's stack is kept between
// calls, but for one grown by a very deep tree.
void 展平标记(棠符值* 帧, uint64_t 存活槽数, 棠符值& 树) {
    static std::vector<棠符值> 栈;
    if (是列单元(树)) return;
    uint64_t n = 0;
    逐个标记(树, 栈, [&](棠符值) { n++; });
    棠符_预留空间(帧, 存活槽数, 2 * n);
    棠符值 首, 末;
    建列开始(首, 末);
    逐个标记(树, 栈, [&](棠符值 稿) { 建列追加(首, 末, 稿); });
    树 = 建列收尾(首, 末, 空列);
    if (栈.capacity() > (size_t(1) << 16)) std::vector<棠符值>().swap(栈);
}

// ---- Call chains held open --------------------------------------------------------------------
//
// In a run of the parse entry the elaboration of 〇于〇 and 〇授以〇 is done here when its left
// operand is no call node: the call is kept as (head, its argument nodes last first, their
// number), and 〇于〇 on that adds a node in front. It becomes the call node the elaboration
// would have made (head, then the argument nodes) when it is taken by anything else.

bool 是开调用(棠符值 式) { return 是(式, 种类::元组) && 计数之(式) == 3; }

棠符值 参数节点值(棠符值 形, 棠符值 实参) {
    return 式节点值(节点名称值(节点名称号::参数节点, 形), 列缀(实参, 空列));
}
// The slots of one more argument: the node, its kind and cell, the cell before the others,
// the tuple.
constexpr uint64_t 延长槽数 = 2 + 1 + 2 + 2 + 3;

棠符值 延长调用(棠符值 左, 棠符值 形, 棠符值 右) {
    if (是开调用(左)) {
        return 新元组(元组项(左, 0), 列缀(参数节点值(形, 右), 元组项(左, 1)), 整数值(整数之(元组项(左, 2)) + 1));
    }
    return 新元组(左, 列缀(参数节点值(形, 右), 空列), 整数值(1));
}

uint64_t 闭合槽数(棠符值 式) { return 是开调用(式) ? 2 * uint64_t(整数之(元组项(式, 2)) + 1) + 2 : 0; }

// The call node of an open call, the expression itself otherwise (room made for 闭合槽数).
棠符值 闭合调用(棠符值 式) {
    if (!是开调用(式)) return 式;
    棠符值 参数 = 空列;
    for (棠符值 l = 元组项(式, 1); !是空列(l); l = 列尾(l)) 参数 = 列缀(列头(l), 参数);
    return 式节点值(节点名称值(节点名称号::函数调用), 列缀(元组项(式, 0), 参数));
}

// The stack as it is shown: every open call of a 栈式 closed, in a copy; the stack itself
// when it holds none. Room is made first.
void 显示栈于槽(棠符值* 帧, uint64_t 存活槽数, 棠符值& 栈) {
    uint64_t 槽数 = 0, 格数 = 0;
    for (棠符值 l = 栈; 是列单元(l) && !是空列(l); l = 列尾(l), 格数++) {
        棠符值 素 = 列头(l);
        if (栈素号之(素) == uint64_t(栈素号::栈式) && 是开调用(字段(素, 0))) 槽数 += 闭合槽数(字段(素, 0)) + 2;
    }
    if (槽数 == 0) return;
    棠符_预留空间(帧, 存活槽数, 槽数 + 2 * 格数);
    棠符值 首, 末, l = 栈;
    建列开始(首, 末);
    for (; 是列单元(l) && !是空列(l); l = 列尾(l)) {
        棠符值 素 = 列头(l);
        bool 开 = 栈素号之(素) == uint64_t(栈素号::栈式) && 是开调用(字段(素, 0));
        建列追加(首, 末, 开 ? 栈式值(闭合调用(字段(素, 0)), 字段(素, 1)) : 素);
    }
    栈 = 建列收尾(首, 末, l);
}

// stack: 栈表示 of the stack as it is shown.
棠符_叶(栈显示, 1) {
    棠符_叶局部(1);
    棠符_局部(0) = 棠符_参数(0);
    显示栈于槽(帧, 本帧槽数, 棠符_局部(0));
    棠符_尾调用(操作::栈表示, 棠符_局部(0));
}

// The printer of stacks for messages and debug lines, as a (printer, value) piece.
棠符值 栈段(棠符值 栈) { return 新元组(新闭包(栈显示_首段), 栈); }

// ---- The context of a call ---------------------------------------------------------------------

// A tuple: the file name; whether the stacks may hold the run's own forms; the stack and the
// operator of the elaboration under way (null between elaborations); and the closures of the
// three steps that call one another, each capturing the context.
enum 境槽 : uint64_t { 文件名槽 = 0, 引擎槽 = 1, 阐述栈槽 = 2, 阐述符槽 = 3, 尾规约槽 = 4, 前规约槽 = 5, 推入槽 = 6 };

bool 引擎中(棠符值 境) { return 爻之(元组项(境, 引擎槽)); }
棠符值 栈尾规约之(棠符值 境) { return 元组项(境, 尾规约槽); }
棠符值 操作符规约之(棠符值 境) { return 元组项(境, 前规约槽); }
棠符值 推入之(棠符值 境) { return 元组项(境, 推入槽); }

// What an elaboration raised, with the stack and the operator of the context: the
// elaboration's own text, then the stack (as shown) and the operator. Anything raised while no
// elaboration runs goes on unchanged. Locals: the two printed.
棠符_函数_带捕获(阐述失败, 1, 2, 1)
    if (元组项(棠符_捕获(0), 阐述栈槽).描述 == 0) 棠符_抛出(棠符_参数(0));
    if (!是文本(棠符_参数(0))) return 棠符_模式匹配失败(帧, 棠符_参数(0), "字符串");
    棠符_调用(棠符_局部(0), 新闭包(栈显示_首段), 元组项(棠符_捕获(0), 阐述栈槽));
    棠符_调用(棠符_局部(1), 操作::操作符表示, 元组项(棠符_捕获(0), 阐述符槽));
    {
        const std::string 栈 = 可见文字(视图(棠符_局部(0)), 引文字符上限);
        棠符_尾调用(异常::发生事故, 合并各段于帧(帧, 本帧槽数, [&](auto 做) {
                        return 做({视图(棠符_参数(0)), "\n当前栈是：", 栈, "\n操作符是：", 视图(棠符_局部(1))});
                    }));
    }
棠符_结束

// (null), capturing a function and its argument: the call.
棠符_叶_带捕获(带参调用, 1, 2) { 棠符_尾调用(棠符_捕获(0), 棠符_捕获(1)); }

// The function (capturing the context) applied to the argument under the context's handler.
跳转 境中调用(棠符值* 帧, 棠符值 境, 棠符值 函数, 棠符值 参数) {
    棠符值 体 = 新闭包(带参调用_首段, 函数, 参数);
    return 尾调用闭包(帧, 逐参应用闭包(), 新元组(异常::尝试运行, 体, 新闭包(阐述失败_首段, 境)));
}

// ---- Arguments of one reduction ----------------------------------------------------------------

// The keyword text a pair names when it names one, read natively; null otherwise (the
// protocol's operation then gives the failure).
棠符值 对之关键词(棠符值 对) {
    if (!操作::是符序(对) || !是操作符(元组项(对, 0)) || !是(元组项(对, 1), 种类::整数)) return 空值;
    int64_t i = 整数之(元组项(对, 1));
    棠符值 l = 操作符组件们(元组项(对, 0));
    for (; i > 0 && 是列单元(l) && !是空列(l); i--) l = 列尾(l);
    if (i != 0 || !是列单元(l) || 是空列(l) || 组件号之(列头(l)) != uint64_t(组件号::字符串组件)) return 空值;
    return 组件串(列头(l));
}

// What the elements and components of a reduction give, read without calls: the arguments can
// be built (成), the elements do not spell out the operator (无), or a pair or a bound name
// needs the protocol (a keyword read by its operation, comments put on a name).
enum class 参况 { 成, 无, 需调用 };

参况 参数之况(棠符值 标号, 棠符值 素们, 棠符值 组件们, uint64_t& 槽数) {
    槽数 = 0;
    for (; !是空列(素们); 素们 = 列尾(素们), 组件们 = 列尾(组件们)) {
        棠符值 素 = 列头(素们), 组件 = 列头(组件们);
        uint64_t 素号 = 栈素号之(素);
        switch (组件号之(组件)) {
            case uint64_t(组件号::字符串组件): {
                if (素号 != uint64_t(栈素号::栈操作符)) return 参况::无;
                bool 配 = false;
                for (棠符值 l = 字段(素, 0); !是空列(l); l = 列尾(l)) {
                    棠符值 词 = 对之关键词(列头(l));
                    if (词.描述 == 0) return 参况::需调用;
                    配 = 配 || (视图(词) == 视图(组件串(组件)) && 同标号(操作符标号(元组项(列头(l), 0)), 标号));
                }
                if (!配) return 参况::无;
                continue;
            }
            case uint64_t(组件号::元素组件):
                if (素号 == uint64_t(栈素号::栈式)) {
                    槽数 += 2 + 闭合槽数(字段(素, 0));
                    continue;
                }
                break;
            case uint64_t(组件号::绑定组件): break;
            default: return 参况::需调用;
        }
        if (素号 != uint64_t(栈素号::栈绑定)) return 参况::无;
        for (uint64_t i = 1; i <= 2; i++) {
            if (!是列单元(字段(素, i)) || !是空列(字段(素, i))) return 参况::需调用;
        }
        槽数 += 3;
    }
    return 参况::成;
}

// The arguments in component order (room made for 参数之况's count): an operand's expression,
// its open call closed; a bound name without comments as its free variable.
棠符值 造参数(棠符值 素们, 棠符值 组件们) {
    棠符值 首, 末;
    建列开始(首, 末);
    for (; !是空列(素们); 素们 = 列尾(素们), 组件们 = 列尾(组件们)) {
        棠符值 素 = 列头(素们);
        if (组件号之(列头(组件们)) == uint64_t(组件号::字符串组件)) continue;
        建列追加(首, 末, 栈素号之(素) == uint64_t(栈素号::栈式) ? 闭合调用(字段(素, 0)) : 自由变量值(字段(素, 0)));
    }
    return 建列收尾(首, 末, 空列);
}

// label, elements, components: the arguments in component order, or 可无 when the elements
// do not spell out the operator. The slots: the elements and components left, the arguments
// (a list builder), the keyword element's candidates left and whether one of them matched, a
// candidate's keyword, and a bound name with the free variable made of it.
enum 匹配槽 : uint64_t { 余素, 余组件, 参数首, 参数末, 配候选, 已配, 候选词, 绑定素, 名变量, 匹配槽数 };
棠符_函数(匹配组件获取参数, 3, 匹配槽数)
    {
        if (形状不对 f = 是整列否(棠符_参数(1))) return 形状失败(帧, f);
        if (形状不对 f = 是整列否(棠符_参数(2))) return 形状失败(帧, f);
        if (列长度(棠符_参数(1)) != 列长度(棠符_参数(2))) 棠符_尾调用(异常::发生事故, 棠符_文本("栈与组件长度必须相等"));
        uint64_t 槽数;
        参况 况 = 参数之况(棠符_参数(0), 棠符_参数(1), 棠符_参数(2), 槽数);
        if (况 == 参况::无) 棠符_返回(可无值);
        if (况 == 参况::成) {
            棠符_本帧预留空间(槽数 + 1);
            棠符_返回(可有值(造参数(棠符_参数(1), 棠符_参数(2))));
        }
    }
    棠符_局部(余素) = 棠符_参数(1);
    棠符_局部(余组件) = 棠符_参数(2);
    建列开始(棠符_局部(参数首), 棠符_局部(参数末));
    for (; !是空列(棠符_局部(余素)); 棠符_局部(余素) = 列尾(棠符_局部(余素)), 棠符_局部(余组件) = 列尾(棠符_局部(余组件))) {
        if (组件号之(列头(棠符_局部(余组件))) == 0) return 棠符_模式匹配失败(帧, 列头(棠符_局部(余组件)), "组件");
        if (组件号之(列头(棠符_局部(余组件))) == uint64_t(组件号::字符串组件)) {
            if (栈素号之(列头(棠符_局部(余素))) != uint64_t(栈素号::栈操作符)) 棠符_返回(可无值);
            // Both tests for every candidate, the text first.
            棠符_局部(配候选) = 字段(列头(棠符_局部(余素)), 0);
            棠符_局部(已配) = 阴;
            for (; !是空列(棠符_局部(配候选)); 棠符_局部(配候选) = 列尾(棠符_局部(配候选))) {
                if (!是列单元(棠符_局部(配候选))) return 棠符_模式匹配失败(帧, 棠符_局部(配候选), "符序们");
                if (!操作::是符序(列头(棠符_局部(配候选)))) return 棠符_模式匹配失败(帧, 列头(棠符_局部(配候选)), "符序");
                棠符_调用(棠符_局部(候选词), 逐参应用闭包(),
                          新元组(操作::获取操作符组件字符串, 元组项(列头(棠符_局部(配候选)), 0),
                                 元组项(列头(棠符_局部(配候选)), 1)));
                {
                    bool 同词 = 是文本(棠符_局部(候选词)) &&
                                视图(棠符_局部(候选词)) == 视图(组件串(列头(棠符_局部(余组件))));
                    bool 同号 = 同标号(操作符标号(元组项(列头(棠符_局部(配候选)), 0)), 棠符_参数(0));
                    if (同词 && 同号) 棠符_局部(已配) = 阳;
                }
            }
            if (!爻之(棠符_局部(已配))) 棠符_返回(可无值);
            continue;
        }
        {
            棠符值 素 = 列头(棠符_局部(余素));
            bool 是绑定 = 栈素号之(素) == uint64_t(栈素号::栈绑定);
            bool 元素位 = 组件号之(列头(棠符_局部(余组件))) == uint64_t(组件号::元素组件);
            if (元素位 && 栈素号之(素) == uint64_t(栈素号::栈式)) {
                棠符_本帧预留空间(闭合槽数(字段(素, 0)));
                建列追加(棠符_局部(参数首), 棠符_局部(参数末), 闭合调用(字段(列头(棠符_局部(余素)), 0)));
                continue;
            }
            if (!是绑定) 棠符_返回(可无值);
            棠符_局部(绑定素) = 素;
        }
        // A bound name becomes a free variable carrying its comments.
        棠符_调用(棠符_局部(名变量), 逐参应用闭包(),
                  新元组(注释::添加注释列到表达式, 自由变量值(字段(棠符_局部(绑定素), 0)), 字段(棠符_局部(绑定素), 1),
                         字段(棠符_局部(绑定素), 2)));
        建列追加(棠符_局部(参数首), 棠符_局部(参数末), 棠符_局部(名变量));
    }
    棠符_返回(可有值(建列收尾(棠符_局部(参数首), 棠符_局部(参数末), 空列)));
棠符_结束

// operator, elements, components: the tags in component order, so in source order.
enum 规约标记槽 : uint64_t { 标记符, 标记素们, 标记组件们, 标记出, 规约标记槽数 };
棠符_叶(规约组件语义标记, 3) {
    棠符_叶局部(规约标记槽数);
    棠符_局部(标记符) = 棠符_参数(0);
    棠符_局部(标记素们) = 棠符_参数(1);
    棠符_局部(标记组件们) = 棠符_参数(2);
    if (auto 失败 = 标记列于槽(帧, 本帧槽数, 棠符_局部(标记符), 棠符_局部(标记素们), 棠符_局部(标记组件们),
                               棠符_局部(标记出))) {
        return *失败;
    }
    棠符_返回(棠符_局部(标记出));
}

// ---- One reduction at the top ------------------------------------------------------------------

// The candidates a reduction at the top tries: those of a 栈操作符 on top, or of one right
// below a 栈式 on top; null for any other stack.
棠符值 栈尾候选(棠符值 栈) {
    if (!是列单元(栈) || 是空列(栈)) return 空值;
    棠符值 顶 = 列头(栈);
    if (栈素号之(顶) == uint64_t(栈素号::栈操作符)) return 字段(顶, 0);
    if (栈素号之(顶) != uint64_t(栈素号::栈式) || !是列单元(列尾(栈)) || 是空列(列尾(栈))) return 空值;
    棠符值 次 = 列头(列尾(栈));
    return 栈素号之(次) == uint64_t(栈素号::栈操作符) ? 字段(次, 0) : 空值;
}

// The place of a row's form among the forms the precedence table knows, 已知符名数 for none.
std::vector<uint64_t> 行符名序;
uint64_t 符名序之(uint32_t 行) { return 行 < 行符名序.size() ? 行符名序[行] : 符集::已知符名数; }

// The parser's rows of the two call operators, with their argument forms.
uint32_t 调用行[2] = {表::不在, 表::不在};
const 参数形式号 调用形[2] = {参数形式号::显式, 参数形式号::隐式};

// The form of the call operator in the row, or 0 for another row.
uint64_t 调用形之(uint32_t 行) {
    for (int i = 0; i < 2; i++) {
        if (行 != 表::不在 && 行 == 调用行[i]) return uint64_t(调用形[i]);
    }
    return 0;
}

// What a call operator's elements make in a run of the parse entry, for the slot 出: the open
// call with one more argument, its room made; false when the left operand is no expression
// or already a call node, which the elaboration extends as ever.
bool 延长于槽(棠符值* 帧, uint64_t 存活槽数, 棠符值& 素们, uint64_t 形, 棠符值& 出) {
    棠符值 左 = 列头(素们), 右 = 列头(列尾(列尾(素们)));
    if (栈素号之(左) != uint64_t(栈素号::栈式) || 栈素号之(右) != uint64_t(栈素号::栈式)) return false;
    if (是节点(字段(左, 0), 节点名称号::函数调用)) return false;
    棠符_预留空间(帧, 存活槽数, 延长槽数 + 闭合槽数(字段(右, 0)) + 1);
    左 = 列头(素们);
    右 = 列头(列尾(列尾(素们)));
    出 = 可有值(延长调用(字段(左, 0), 无字段构造值(形), 闭合调用(字段(右, 0))));
    return true;
}

// (context) stack: every stack one reduction at the top gives, candidate by candidate. The
// slots: the candidates left; the stacks (a list builder); of the candidate tried, its
// operator, the top elements in component order and the stack below them; its arguments (null
// until read) and its expression (or-maybe, null until made: a call extended here is made
// at once, else the elaboration makes it); the elaboration given the file name; the
// operator's components, and the tags.
enum 栈尾槽 : uint64_t { 尾候选, 尾栈首, 尾栈末, 尾符, 尾素们, 尾下栈, 尾参数, 尾式, 尾阐述, 尾组件, 尾标记, 栈尾槽数 };
棠符_函数_带捕获(栈尾规约体, 1, 栈尾槽数, 1)
    棠符_局部(尾候选) = 栈尾候选(棠符_参数(0));
    if (棠符_局部(尾候选).描述 == 0) 棠符_尾调用(异常::发生事故, 棠符_文本("405无法进行栈尾规约"));
    建列开始(棠符_局部(尾栈首), 棠符_局部(尾栈末));
    for (; !是空列(棠符_局部(尾候选)); 棠符_局部(尾候选) = 列尾(棠符_局部(尾候选))) {
        if (!是列单元(棠符_局部(尾候选))) return 棠符_模式匹配失败(帧, 棠符_局部(尾候选), "符序们");
        {
            操作::符序读法 p;
            if (形状不对 f = 操作::读符序(列头(棠符_局部(尾候选)), p)) return 形状失败(帧, f);
            if (!至少有(棠符_参数(0), uint64_t(p.组件数))) continue;
            棠符_本帧预留空间(2 * uint64_t(p.组件数));
            棠符_局部(尾符) = 元组项(列头(棠符_局部(尾候选)), 0);
            棠符值 栈 = 棠符_参数(0), 素们 = 空列;
            for (int64_t i = 0; i < p.组件数; i++, 栈 = 列尾(栈)) 素们 = 列缀(列头(栈), 素们);
            棠符_局部(尾素们) = 素们;
            棠符_局部(尾下栈) = 栈;
            uint64_t 槽数;
            参况 况 = 参数之况(操作符标号(棠符_局部(尾符)), 棠符_局部(尾素们), 操作符组件们(棠符_局部(尾符)), 槽数);
            uint64_t 形 = 引擎中(棠符_捕获(0)) ? 调用形之(p.行) : 0;
            棠符_局部(尾参数) = 况 == 参况::无 ? 可无值 : 空值;
            棠符_局部(尾式) = 空值;
            bool 已延长 = 况 == 参况::成 && 形 && 延长于槽(帧, 本帧槽数, 棠符_局部(尾素们), 形, 棠符_局部(尾式));
            if (!已延长 && 况 == 参况::成) {
                棠符_本帧预留空间(槽数 + 1);
                棠符_局部(尾参数) = 可有值(造参数(棠符_局部(尾素们), 操作符组件们(棠符_局部(尾符))));
            }
        }
        if (棠符_局部(尾式).描述 == 0) {
            if (棠符_局部(尾参数).描述 == 0) {
                棠符_调用(棠符_局部(尾参数),
                          棠符_末段闭包(匹配组件获取参数, 3, 操作符标号(棠符_局部(尾符)), 棠符_局部(尾素们)),
                          操作符组件们(棠符_局部(尾符)));
            }
            if (可选构造之(棠符_局部(尾参数)) == 0) return 棠符_模式匹配失败(帧, 棠符_局部(尾参数), "或可有");
            if (可选构造之(棠符_局部(尾参数)) == 可无号) {
                棠符_调试点(配置::打印非常详细调试信息, 输出::非常详细调试打印行, 棠符_文本("参数获取失败"));
                continue;
            }
        }
        棠符_调试点(配置::打印非常详细调试信息, 输出::非常详细调试打印行, 棠符_文本("参数获取成功"));
        if (棠符_局部(尾式).描述 == 0) {
            // The elaboration runs with its stack and operator in the context, for the handler.
            元组槽(棠符_捕获(0))[阐述栈槽] = 棠符_参数(0);
            元组槽(棠符_捕获(0))[阐述符槽] = 棠符_局部(尾符);
            棠符_调用(棠符_局部(尾阐述), 操作符阐述(棠符_局部(尾符)), 元组项(棠符_捕获(0), 文件名槽));
            棠符_调用(棠符_局部(尾式), 棠符_局部(尾阐述), 字段(棠符_局部(尾参数), 0));
            元组槽(棠符_捕获(0))[阐述栈槽] = 空值;
            元组槽(棠符_捕获(0))[阐述符槽] = 空值;
        }
        if (可选构造之(棠符_局部(尾式)) == 0) return 棠符_模式匹配失败(帧, 棠符_局部(尾式), "或可有");
        if (可选构造之(棠符_局部(尾式)) == 可无号) continue;
        if (引擎中(棠符_捕获(0))) {
            棠符_本帧预留空间(标记树槽数(棠符_局部(尾素们)));
            棠符_局部(尾标记) =
                标记树(棠符_局部(尾符), 表::行(棠符_局部(尾符)), 棠符_局部(尾素们), 操作符组件们(棠符_局部(尾符)));
        } else {
            棠符_局部(尾组件) = 操作符组件们(棠符_局部(尾符));
            if (auto 失败 = 标记列于槽(帧, 本帧槽数, 棠符_局部(尾符), 棠符_局部(尾素们), 棠符_局部(尾组件),
                                       棠符_局部(尾标记))) {
                return *失败;
            }
        }
        建列追加(棠符_局部(尾栈首), 棠符_局部(尾栈末),
                 列缀(栈式值(字段(棠符_局部(尾式), 0), 棠符_局部(尾标记)), 棠符_局部(尾下栈)));
        解析统计.规约++;
    }
    棠符_返回(建列收尾(棠符_局部(尾栈首), 棠符_局部(尾栈末), 空列));
棠符_结束

// ---- Reductions before a shift ---------------------------------------------------------------

// What the test of one candidate pair (incoming, on the stack) says: reduce first (阳), shift
// (阴), shift with no debug line because the stack's operator is not complete, or a fault.
struct 检验 {
    enum { 阳, 阴, 未完, 序号为零, 组件不可能, 无关系, 索引, 坏 } 类;
    棠符值 甲 = 空值, 乙 = 空值;  // the component; or the two forms
    形状不对 失败{};
};

检验 可规约检验(棠符值 入对, 棠符值 顶对) {
    操作::符序读法 入, 顶;
    if (形状不对 f = 操作::读符序(入对, 入)) return {检验::坏, 空值, 空值, f};
    if (形状不对 f = 操作::读符序(顶对, 顶)) return {检验::坏, 空值, 空值, f};
    if (入.序数 == 0) return {检验::序号为零};
    if (顶.序数 + 2 != 顶.组件数) return {检验::未完};
    if (入.序数 < 1 || 入.序数 > 入.组件数) return {检验::索引};
    棠符值 c = 操作::组件值之(入.操作符, 入.序数 - 1);
    if (组件号之(c) == 0) return {检验::坏, 空值, 空值, {c, "组件"}};
    if (组件号之(c) != uint64_t(组件号::元素组件)) return {检验::组件不可能, c};
    if (入.序数 > 1) return {检验::阳};
    棠符值 顶名 = 操作符符名(顶.操作符), 入名 = 操作符符名(入.操作符);
    if (!是文本(顶名)) return {检验::坏, 空值, 空值, {顶名, "字符串"}};
    if (!是文本(入名)) return {检验::坏, 空值, 空值, {入名, "字符串"}};
    uint64_t 顶序 = 符名序之(顶.行), 入序 = 符名序之(入.行);
    bool 按序 = 顶序 != 符集::已知符名数 && 入序 != 符集::已知符名数;
    switch (按序 ? 符集::优先级按序(顶序, 入序) : 符集::优先级查表(视图(顶名), 视图(入名))) {
        case 符集::优先级答::左: return {检验::阳};
        case 符集::优先级答::右: return {检验::阴};
        case 符集::优先级答::无: break;
    }
    return {检验::无关系, 顶名, 入名};
}

// The text of a test that fails; the component or the two forms are in the slots 甲 and 乙,
// read again after the room request, which may move them.
跳转 检验失败(棠符值* 帧, uint64_t 存活槽数, const 检验& r, 棠符值& 甲, 棠符值& 乙) {
    if (r.类 == 检验::坏) return 形状失败(帧, r.失败);
    if (r.类 == 检验::索引) return 抛出索引异常(帧);
    if (r.类 == 检验::序号为零) return 尾调用闭包(帧, 异常::发生事故, 棠符_文本("后续组件序号不应当等于零"));
    // The text is made before the handler's closure is read: making room may move it.
    棠符值 消息 = 合并各段于帧(帧, 存活槽数, [&](auto 做) {
        if (r.类 == 检验::无关系) return 做({"未定义优先级关系：", 视图(甲), " 与 ", 视图(乙)});
        bool 是词 = 组件号之(甲) == uint64_t(组件号::字符串组件);
        return 做({"不可能的组件：299：", 是词 ? 视图(组件串(甲)) : std::string_view("□")});
    });
    return 尾调用闭包(帧, 异常::发生事故, 消息);
}

// The stack with a narrowed keyword under the expression on top, and the incoming keyword
// narrowed: (栈式 :: 栈操作符([y], kw₂) :: below, 栈操作符([x], kw₃)).
棠符值 窄化读法(棠符值 栈, 棠符值 入素, 棠符值 x, 棠符值 y) {
    棠符值 次 = 列头(列尾(栈));
    棠符值 窄栈 = 列缀(列头(栈), 列缀(栈操作符值(列缀(y, 空列), 字段(次, 1)), 列尾(列尾(栈))));
    return 新元组(窄栈, 栈操作符值(列缀(x, 空列), 字段(入素, 1)));
}

// (context) (stack, incoming element): the pairs (stack after the reductions due, element to
// shift). The slots: the calls still to make, each (stack, element); the pairs (a list
// builder); the call's stack and element; the incoming candidates left and the stack's; of the
// candidate pairs, how many said reduce and how many were tested; the stacks of one reduction;
// a failed test's two values; a test's answer for its debug line; the calls they lead to (a
// list builder).
enum 符规约槽 : uint64_t {
    约待务, 约对首, 约对末, 约栈, 约素, 入候选, 顶候选, 说约数, 已测数, 约后栈们, 坏甲, 坏乙, 答文, 新务首, 新务末,
    符规约槽数
};
棠符_函数_带捕获(操作符规约体, 1, 符规约槽数, 1)
    棠符_局部(约待务) = 列缀(棠符_参数(0), 空列);
    建列开始(棠符_局部(约对首), 棠符_局部(约对末));
    while (!是空列(棠符_局部(约待务))) {
        棠符_局部(约栈) = 元组项(列头(棠符_局部(约待务)), 0);
        棠符_局部(约素) = 元组项(列头(棠符_局部(约待务)), 1);
        棠符_局部(约待务) = 列尾(棠符_局部(约待务));
        if (调试已开(配置::打印非常详细调试信息)) {
            if (形状不对 f = 是整列否(棠符_局部(约栈))) return 形状失败(帧, f);
        }
        棠符_调试点(配置::打印非常详细调试信息, 输出::非常详细调试打印行, 棠符_文本("进行操作符规约中："),
                    新元组(操作::栈素表示, 棠符_局部(约素)), 棠符_文本("，栈顶："), 栈段(前几项(棠符_局部(约栈), 3)));
        if (栈素号之(棠符_局部(约素)) != uint64_t(栈素号::栈操作符)) 棠符_尾调用(异常::发生事故, 棠符_文本("不存在"));
        {
            if (!是列单元(棠符_局部(约栈))) return 棠符_模式匹配失败(帧, 棠符_局部(约栈), "栈");
            bool 不足二 = !至少有(棠符_局部(约栈), 2);
            uint64_t 顶号 = 不足二 ? 0 : 栈素号之(列头(棠符_局部(约栈)));
            if (不足二 || 顶号 == uint64_t(栈素号::栈操作符) || 顶号 == uint64_t(栈素号::栈绑定)) {
                建列追加(棠符_局部(约对首), 棠符_局部(约对末), 新元组(棠符_局部(约栈), 棠符_局部(约素)));
                continue;
            }
            if (顶号 != uint64_t(栈素号::栈式) || 栈素号之(列头(列尾(棠符_局部(约栈)))) != uint64_t(栈素号::栈操作符)) {
                棠符_尾调用(异常::发生事故, 棠符_文本("栈的格式有问题"));
            }
        }
        // Every pair is tested before anything else happens.
        棠符_局部(说约数) = 整数值(0);
        棠符_局部(已测数) = 整数值(0);
        for (棠符_局部(入候选) = 字段(棠符_局部(约素), 0); !是空列(棠符_局部(入候选));
             棠符_局部(入候选) = 列尾(棠符_局部(入候选))) {
            if (!是列单元(棠符_局部(入候选))) return 棠符_模式匹配失败(帧, 棠符_局部(入候选), "符序们");
            棠符_局部(顶候选) = 字段(列头(列尾(棠符_局部(约栈))), 0);
            for (; !是空列(棠符_局部(顶候选)); 棠符_局部(顶候选) = 列尾(棠符_局部(顶候选))) {
                if (!是列单元(棠符_局部(顶候选))) return 棠符_模式匹配失败(帧, 棠符_局部(顶候选), "符序们");
                {
                    检验 r = 可规约检验(列头(棠符_局部(入候选)), 列头(棠符_局部(顶候选)));
                    if (r.类 != 检验::阳 && r.类 != 检验::阴 && r.类 != 检验::未完) {
                        棠符_局部(坏甲) = r.甲;
                        棠符_局部(坏乙) = r.乙;
                        return 检验失败(帧, 本帧槽数, r, 棠符_局部(坏甲), 棠符_局部(坏乙));
                    }
                    棠符_局部(说约数) = 整数值(整数之(棠符_局部(说约数)) + (r.类 == 检验::阳));
                    棠符_局部(已测数) = 整数值(整数之(棠符_局部(已测数)) + 1);
                    if (r.类 == 检验::未完) continue;
                    棠符_局部(答文) = r.类 == 检验::阳 ? 棠符_文本("阳") : 棠符_文本("阴");
                }
                棠符_调试点(配置::打印非常详细调试信息, 输出::非常详细调试打印行, 棠符_文本("检查可以规约："),
                            棠符_局部(答文), 棠符_文本("，栈："), 栈段(列缀(棠符_局部(约素), 棠符_局部(约栈))));
            }
        }
        if (整数之(棠符_局部(说约数)) == 0) {
            建列追加(棠符_局部(约对首), 棠符_局部(约对末), 新元组(棠符_局部(约栈), 棠符_局部(约素)));
            continue;
        }
        建列开始(棠符_局部(新务首), 棠符_局部(新务末));
        if (整数之(棠符_局部(说约数)) == 整数之(棠符_局部(已测数))) {
            // Reduce, then ask again of every stack it gives.
            棠符_调用(棠符_局部(约后栈们), 栈尾规约之(棠符_捕获(0)), 棠符_局部(约栈));
            for (; !是空列(棠符_局部(约后栈们)); 棠符_局部(约后栈们) = 列尾(棠符_局部(约后栈们))) {
                建列追加(棠符_局部(新务首), 棠符_局部(新务末), 新元组(列头(棠符_局部(约后栈们)), 棠符_局部(约素)));
                棠符_本帧回收检查();
            }
        } else {
            // Split the reading: one per pair, both keywords narrowed to it.
            for (棠符_局部(入候选) = 字段(棠符_局部(约素), 0); !是空列(棠符_局部(入候选));
                 棠符_局部(入候选) = 列尾(棠符_局部(入候选))) {
                for (棠符_局部(顶候选) = 字段(列头(列尾(棠符_局部(约栈))), 0); !是空列(棠符_局部(顶候选));
                     棠符_局部(顶候选) = 列尾(棠符_局部(顶候选))) {
                    建列追加(棠符_局部(新务首), 棠符_局部(新务末),
                             窄化读法(棠符_局部(约栈), 棠符_局部(约素), 列头(棠符_局部(入候选)), 列头(棠符_局部(顶候选))));
                    棠符_本帧回收检查();
                }
            }
        }
        棠符_局部(约待务) = 建列收尾(棠符_局部(新务首), 棠符_局部(新务末), 棠符_局部(约待务));
    }
    棠符_返回(建列收尾(棠符_局部(约对首), 棠符_局部(约对末), 空列));
棠符_结束

// ---- Pushing elements ------------------------------------------------------------------------

// The calls still to make of 移位或规约一步, as (kind, a, b): push the elements b onto the
// stack a; go on with the pairs a of a reduction before a shift, the elements b left; go on
// with the stacks a, the elements b left for each.
enum 推入务 : int64_t { 推入 = 1, 各对 = 2, 各栈 = 3 };

棠符值 推入务值(推入务 类, 棠符值 甲, 棠符值 乙) { return 新元组(整数值(类), 甲, 乙); }

// A 栈操作符's candidates split, order kept: those for which the keyword is the operator's last
// component, and the others. A part that holds every candidate is the element itself.
形状不对 分完整(棠符值 素, 棠符值& 完整, 棠符值& 开放) {
    uint64_t 完数 = 0, 数 = 0;
    for (棠符值 l = 字段(素, 0);; l = 列尾(l), 数++) {
        if (!是列单元(l)) return {l, "符序们"};
        if (是空列(l)) break;
        操作::符序读法 p;
        if (形状不对 f = 操作::读符序(列头(l), p)) return f;
        完数 += p.序数 == p.组件数 - 1;
    }
    完整 = 完数 == 数 ? 素 : 空值;
    开放 = 完数 == 0 ? 素 : 空值;
    if (完数 == 0 || 完数 == 数) return {};
    棠符值 完首, 完末, 开首, 开末;
    建列开始(完首, 完末);
    建列开始(开首, 开末);
    for (棠符值 l = 字段(素, 0); !是空列(l); l = 列尾(l)) {
        操作::符序读法 p;
        操作::读符序(列头(l), p);
        if (p.序数 == p.组件数 - 1) 建列追加(完首, 完末, 列头(l));
        else 建列追加(开首, 开末, 列头(l));
    }
    完整 = 栈操作符值(建列收尾(完首, 完末, 空列), 字段(素, 1));
    开放 = 栈操作符值(建列收尾(开首, 开末, 空列), 字段(素, 1));
    return {};
}

// The next of the alternatives left in 余 into 出, the others kept for later as a call of
// that kind with the same elements; false when none is left.
bool 取其一(推入务 类, 棠符值& 余, 棠符值 余素, 棠符值& 待务, 棠符值& 出) {
    if (是空列(余)) return false;
    if (!是空列(列尾(余))) 待务 = 列缀(推入务值(类, 列尾(余), 余素), 待务);
    出 = 列头(余);
    return true;
}

// (context) (stack, elements, …), the first element pushed first: every stack that pushing
// them all can give. The call being made is in the slots; a work item is made only for the
// alternatives it leaves for later. The slots: the calls still to make; the stacks (a list
// builder); the call's kind (0: none); the stack pushed onto, the elements left to push, the
// pairs of a reduction before a shift left, the stacks left; the pair taken; the stack whose
// top is reduced; the elements reversed (the slot the reversal consumes, and its result); and
// the texts of the elements and the stack for a fault.
enum 推入体槽 : uint64_t {
    推待务, 推果首, 推果末, 推类, 推栈, 推余素, 推余对, 推余栈, 推对, 约前栈, 反转源, 反素们, 素们文, 栈文, 推入体槽数
};
棠符_函数_带捕获(推入体, 1, 推入体槽数, 1)
    棠符_局部(推类) = 整数值(推入);
    棠符_局部(推栈) = 元组项(棠符_参数(0), 0);
    棠符_局部(推余素) = 元组项(棠符_参数(0), 1);
    棠符_局部(推待务) = 空列;
    建列开始(棠符_局部(推果首), 棠符_局部(推果末));
    for (;;) {
        if (整数之(棠符_局部(推类)) == 0) {
            if (是空列(棠符_局部(推待务))) break;
            棠符值 务 = 列头(棠符_局部(推待务));
            棠符_局部(推待务) = 列尾(棠符_局部(推待务));
            棠符_局部(推类) = 元组项(务, 0);
            int64_t 类 = 整数之(元组项(务, 0));
            if (类 == 推入) 棠符_局部(推栈) = 元组项(务, 1);
            else if (类 == 各对) 棠符_局部(推余对) = 元组项(务, 1);
            else 棠符_局部(推余栈) = 元组项(务, 1);
            棠符_局部(推余素) = 元组项(务, 2);
        }
        if (整数之(棠符_局部(推类)) == 各栈) {
            bool 有 = 取其一(各栈, 棠符_局部(推余栈), 棠符_局部(推余素), 棠符_局部(推待务), 棠符_局部(推栈));
            棠符_局部(推类) = 整数值(有 ? int64_t(推入) : 0);
            continue;
        }
        if (整数之(棠符_局部(推类)) == 各对) {
            if (!取其一(各对, 棠符_局部(推余对), 棠符_局部(推余素), 棠符_局部(推待务), 棠符_局部(推对))) {
                棠符_局部(推类) = 整数值(0);
                continue;
            }
            棠符_调试点(配置::打印非常详细调试信息, 输出::非常详细调试打印行, 棠符_文本("进行操作符规约后栈之一："),
                        栈段(元组项(棠符_局部(推对), 0)));
            {
                // The complete part now, the open part after it.
                棠符值 完整, 开放, 规约后栈 = 元组项(棠符_局部(推对), 0), 素 = 元组项(棠符_局部(推对), 1);
                if (栈素号之(素) != uint64_t(栈素号::栈操作符)) return 棠符_模式匹配失败(帧, 素, "栈操作符");
                if (形状不对 f = 分完整(素, 完整, 开放)) return 形状失败(帧, f);
                if (开放.描述 != 0 && 完整.描述 == 0) {
                    棠符_局部(推类) = 整数值(推入);
                    棠符_局部(推栈) = 列缀(开放, 规约后栈);
                    continue;
                }
                if (开放.描述 != 0) {
                    棠符_局部(推待务) = 列缀(推入务值(推入, 列缀(开放, 规约后栈), 棠符_局部(推余素)), 棠符_局部(推待务));
                }
                棠符_局部(约前栈) = 列缀(完整, 规约后栈);
            }
            棠符_调用(棠符_局部(推余栈), 栈尾规约之(棠符_捕获(0)), 棠符_局部(约前栈));
            棠符_局部(推类) = 整数值(各栈);
            continue;
        }
        if (调试已开(配置::打印详细调试信息)) {
            {
                if (形状不对 f = 是整列否(棠符_局部(推余素))) return 形状失败(帧, f);
                棠符_局部(反转源) = 棠符_局部(推余素);
            }
            反转列入槽(帧, 本帧槽数, 棠符_局部(反转源), 棠符_局部(反素们));
            棠符_调试点(配置::打印详细调试信息, 输出::详细调试打印行, 棠符_文本("移位或规约一步："),
                        栈段(棠符_局部(反素们)));
        }
        if (!是列单元(棠符_局部(推余素))) return 棠符_模式匹配失败(帧, 棠符_局部(推余素), "栈素们");
        if (是空列(棠符_局部(推余素))) {
            建列追加(棠符_局部(推果首), 棠符_局部(推果末), 棠符_局部(推栈));
            棠符_局部(推类) = 整数值(0);
            continue;
        }
        {
            uint64_t 号 = 栈素号之(列头(棠符_局部(推余素)));
            if (号 == 0) return 棠符_模式匹配失败(帧, 列头(棠符_局部(推余素)), "栈素");
            if (号 == uint64_t(栈素号::栈绑定) || 号 == uint64_t(栈素号::栈式)) {
                棠符_局部(推栈) = 列缀(列头(棠符_局部(推余素)), 棠符_局部(推栈));
                棠符_局部(推余素) = 列尾(棠符_局部(推余素));
                continue;
            }
            if (号 == uint64_t(栈素号::栈文件结尾) && 是空列(列尾(棠符_局部(推余素))) && !至少有(棠符_局部(推栈), 2)) {
                建列追加(棠符_局部(推果首), 棠符_局部(推果末), 列缀(栈文件结尾, 棠符_局部(推栈)));
                棠符_局部(推类) = 整数值(0);
                continue;
            }
        }
        if (栈素号之(列头(棠符_局部(推余素))) == uint64_t(栈素号::栈文件结尾) && !是空列(列尾(棠符_局部(推余素)))) {
            // The end marker is only ever the last element: an internal fault.
            棠符_局部(反转源) = 棠符_局部(推余素);
            反转列入槽(帧, 本帧槽数, 棠符_局部(反转源), 棠符_局部(反素们));
            棠符_调用(棠符_局部(素们文), 操作::栈表示, 棠符_局部(反素们));
            棠符_调用(棠符_局部(栈文), 新闭包(栈显示_首段), 棠符_局部(推栈));
            {
                const std::string 素们 = 可见文字(视图(棠符_局部(素们文)), 引文字符上限),
                                  栈 = 可见文字(视图(棠符_局部(栈文)), 引文字符上限);
                棠符_尾调用(异常::发生事故, 合并各段于帧(帧, 本帧槽数, [&](auto 做) {
                                return 做({"库/编译器核心/编译步骤/语法分析/表达式解析。棠:210 表达式解析遇到故障，在输入",
                                           素们, "\n当前栈是：", 栈});
                            }));
            }
        }
        if (栈素号之(列头(棠符_局部(推余素))) == uint64_t(栈素号::栈文件结尾)) {
            // The end of the input: the top reduced, one reduction at a time, every way.
            棠符_调用(棠符_局部(推余栈), 栈尾规约之(棠符_捕获(0)), 棠符_局部(推栈));
            棠符_局部(推类) = 整数值(各栈);
            continue;
        }
        棠符_调用(棠符_局部(推余对), 操作符规约之(棠符_捕获(0)), 新元组(棠符_局部(推栈), 列头(棠符_局部(推余素))));
        棠符_局部(推余素) = 列尾(棠符_局部(推余素));
        棠符_局部(推类) = 整数值(各对);
    }
    棠符_返回(建列收尾(棠符_局部(推果首), 棠符_局部(推果末), 空列));
棠符_结束

// A context for one call of a definition or one run.
棠符值 新境(棠符值 文件名, bool 引擎) {
    棠符值 境 = 新元组(文件名, 爻值(引擎), 空值, 空值, 空值, 空值, 空值);
    元组槽(境)[尾规约槽] = 新闭包(栈尾规约体_首段, 境);
    元组槽(境)[前规约槽] = 新闭包(操作符规约体_首段, 境);
    元组槽(境)[推入槽] = 新闭包(推入体_首段, 境);
    return 境;
}

// Whether the element goes onto the stack as it is: no reduction is due before it, and it is
// the last component of none of its candidates. Anything else, a fault among it, is left to
// the general push, which meets it in the same order.
bool 直接移入(棠符值 栈, 棠符值 素) {
    uint64_t 号 = 栈素号之(素);
    if (号 == uint64_t(栈素号::栈绑定) || 号 == uint64_t(栈素号::栈式)) return true;
    if (号 != uint64_t(栈素号::栈操作符) || !是列单元(栈)) return false;
    uint64_t 顶号 = 至少有(栈, 2) ? 栈素号之(列头(栈)) : 0;
    if (顶号 == uint64_t(栈素号::栈式)) {
        棠符值 次 = 列头(列尾(栈));
        if (栈素号之(次) != uint64_t(栈素号::栈操作符)) return false;
        for (棠符值 x = 字段(素, 0); 是列单元(x) && !是空列(x); x = 列尾(x)) {
            for (棠符值 y = 字段(次, 0); 是列单元(y) && !是空列(y); y = 列尾(y)) {
                检验 r = 可规约检验(列头(x), 列头(y));
                if (r.类 != 检验::阴 && r.类 != 检验::未完) return false;
            }
        }
    } else if (顶号 != 0 && 顶号 != uint64_t(栈素号::栈操作符) && 顶号 != uint64_t(栈素号::栈绑定)) {
        return false;
    }
    棠符值 l = 字段(素, 0);
    for (; 是列单元(l) && !是空列(l); l = 列尾(l)) {
        操作::符序读法 p;
        if (操作::读符序(列头(l), p) || p.序数 == p.组件数 - 1) return false;
    }
    return 是列单元(l);
}

// The stack that pushing a few elements (a candidate's) gives when each goes on as it is, else
// null.
棠符值 直接推入(棠符值 栈, 棠符值 素们) {
    for (; 是列单元(素们) && !是空列(素们); 素们 = 列尾(素们)) {
        if (!直接移入(栈, 列头(素们))) return 空值;
        栈 = 列缀(列头(素们), 栈);
    }
    return 是列单元(素们) ? 栈 : 空值;
}

// ---- Readings --------------------------------------------------------------------------------

// The elements pushed on top of the stack, the last on top.
棠符值 放上(棠符值 素们, 棠符值 栈) {
    for (; !是空列(素们); 素们 = 列尾(素们)) 栈 = 列缀(列头(素们), 栈);
    return 栈;
}

// A finished reading's stack: exactly the end marker on one expression.
bool 是单一表达式(棠符值 栈) {
    if (!是列单元(栈) || 是空列(栈) || 栈素号之(列头(栈)) != uint64_t(栈素号::栈文件结尾)) return false;
    棠符值 下 = 列尾(栈);
    return 是列单元(下) && !是空列(下) && 栈素号之(列头(下)) == uint64_t(栈素号::栈式) && 是列单元(列尾(下)) &&
           是空列(列尾(下));
}

bool 仅文件结尾(棠符值 栈) {
    return 是列单元(栈) && !是空列(栈) && 栈素号之(列头(栈)) == uint64_t(栈素号::栈文件结尾) &&
           是列单元(列尾(栈)) && 是空列(列尾(栈));
}

// message, stack (capture 0: the failed-stack record): the stack put in front of the record.
棠符_函数_带捕获(记下失败, 2, 1, 1)
    棠符_调试点(配置::打印详细调试信息, 输出::详细调试打印行, 棠符_文本("分支解析失败，"), 棠符_参数(0), 棠符_文本("，栈："),
                栈段(棠符_参数(1)));
    棠符_返回(棠符_写入引用(列缀(棠符_参数(1), 棠符_读取引用(棠符_捕获(0))), 棠符_捕获(0)));
棠符_结束

// Whether the failure callback is the entry's own record keeper, the one that lets a run keep
// its own forms on the stacks it hands it: it only shows them.
bool 是记下失败(棠符值 回调) { return 是(回调, 种类::元组) && 计数之(回调) == 2 && 闭包代码(回调) == 记下失败_首段; }

// A report to the failure callback, the record kept natively when no line is to be written.
// Gives false when the callback must be called.
bool 就地记下(棠符值 回调, 棠符值 栈) {
    if (!是记下失败(回调) || 调试已开(配置::打印详细调试信息)) return false;
    棠符值 记录 = 元组项(回调, 1);
    棠符_写入引用(列缀(栈, 棠符_读取引用(记录)), 记录);
    return true;
}

// A finished reading's result, room made: (the expression, its tags), the expression's open
// call closed and the tag tree flattened; or the empty hole.
void 结果于槽(棠符值* 帧, uint64_t 存活槽数, 棠符值& 栈, 棠符值& 出) {
    if (!是单一表达式(栈)) {
        棠符_预留空间(帧, 存活槽数, 5);
        出 = 新元组(式节点值(无字段构造值(uint64_t(节点名称号::空缺)), 空列), 空列);
        return;
    }
    出 = 字段(列头(列尾(栈)), 1);
    展平标记(帧, 存活槽数, 出);
    棠符_预留空间(帧, 存活槽数, 闭合槽数(字段(列头(列尾(栈)), 0)) + 2);
    出 = 新元组(闭合调用(字段(列头(列尾(栈)), 0)), 出);
}

// A reading that a step leads to: held in two slots while the queue is empty (when it may be
// stepped in place), else queued, the reading held before it first.
void 加读法(bool 可留, 棠符值 栈, 棠符值 余, 棠符值& 留栈, 棠符值& 留余, 棠符值& 队首, 棠符值& 队末) {
    if (可留 && 留栈.描述 == 0 && 是空列(队首)) {
        留栈 = 栈;
        留余 = 余;
        return;
    }
    if (留栈.描述 != 0) {
        建列追加(队首, 队末, 新元组(留栈, 留余));
        留栈 = 空值;
    }
    建列追加(队首, 队末, 新元组(栈, 余));
}

// (context, failure callback) (results so far, pending readings, whether to take one step
// only): the readings run first in, first out until none is pending, and the results; or,
// for one step, the readings it leads to. While exactly one reading is pending it is stepped
// in the frame, without a queue. The slots: the results (a list builder); the queue (first
// and last cell: a reading is taken from the front and new ones go behind the last); the
// reading stepped (its stack null when none is); the candidates left; the stacks of one
// candidate, or of the end; the first new reading, held while the queue is empty; the list
// being copied in (the slot the copy consumes); a finished reading's result; a stack of the
// end; the searches noted for the debug lines; a stack reported as failed; the candidate
// taken (its stack, elements and rest, in this order for the analysis).
enum 运行体槽 : uint64_t {
    果首, 果末, 读队首, 读队末, 读栈, 读余, 余候选, 推得栈们, 留读栈, 留读余, 复制源, 读果, 终栈, 轨迹, 报栈, 候选栈,
    候选素们, 候选余, 运行体槽数
};
棠符_函数_带捕获(运行体, 1, 运行体槽数, 2)
    {
        if (形状不对 f = 是整列否(元组项(棠符_参数(0), 0))) return 形状失败(帧, f);
        if (形状不对 f = 是整列否(元组项(棠符_参数(0), 1))) return 形状失败(帧, f);
    }
    建列开始(棠符_局部(果首), 棠符_局部(果末));
    棠符_局部(复制源) = 元组项(棠符_参数(0), 0);
    建列复制(帧, 本帧槽数, 棠符_局部(复制源), 棠符_局部(果首), 棠符_局部(果末));
    建列开始(棠符_局部(读队首), 棠符_局部(读队末));
    棠符_局部(复制源) = 元组项(棠符_参数(0), 1);
    建列复制(帧, 本帧槽数, 棠符_局部(复制源), 棠符_局部(读队首), 棠符_局部(读队末));
    while (棠符_局部(读栈).描述 != 0 || !是空列(棠符_局部(读队首))) {
        if (棠符_局部(读栈).描述 == 0) {
            棠符值 读 = 列头(棠符_局部(读队首));
            if (!是(读, 种类::元组) || 计数之(读) != 2 || !是列单元(元组项(读, 1))) return 棠符_模式匹配失败(帧, 读, "读法");
            棠符_局部(读栈) = 元组项(读, 0);
            棠符_局部(读余) = 元组项(读, 1);
            棠符_局部(读队首) = 列尾(棠符_局部(读队首));
        }
        if (!爻之(元组项(棠符_参数(0), 2))) 解析统计.读法++;
        if (是空列(棠符_局部(读余))) {
            // A finished reading: one expression under the end marker, or nothing at all.
            棠符_调用(棠符_局部(推得栈们), 推入之(棠符_捕获(0)), 新元组(棠符_局部(读栈), 列缀(栈文件结尾, 空列)));
            棠符_局部(读栈) = 空值;
            for (; !是空列(棠符_局部(推得栈们)); 棠符_局部(推得栈们) = 列尾(棠符_局部(推得栈们))) {
                棠符_局部(终栈) = 列头(棠符_局部(推得栈们));
                if (是单一表达式(棠符_局部(终栈)) || 仅文件结尾(棠符_局部(终栈))) {
                    结果于槽(帧, 本帧槽数, 棠符_局部(终栈), 棠符_局部(读果));
                    建列追加(棠符_局部(果首), 棠符_局部(果末), 棠符_局部(读果));
                    continue;
                }
                if (就地记下(棠符_捕获(1), 棠符_局部(终栈))) continue;
                棠符_调用(帧[结果槽], 逐参应用闭包(),
                          新元组(棠符_捕获(1), 棠符_文本("全栈非单一表达式："), 棠符_局部(终栈)));
            }
            continue;
        }
        棠符_调试点(配置::打印详细调试信息, 输出::详细调试打印行, 棠符_文本("正在执行单一步骤，输入是："),
                    新元组(表示::表达式列表示, 棠符_局部(读余)), 棠符_文本("， 栈是"), 栈段(棠符_局部(读栈)));
        // The searches' lines first (the analysis walked afresh for them), then the analysis.
        棠符_局部(轨迹) = 空列;
        if (调试已开(配置::打印非常详细调试信息)) {
            分析::分析于槽(帧, 本帧槽数, 棠符_局部(读栈), 棠符_局部(读余), 棠符_局部(余候选), 引擎中(棠符_捕获(0)),
                           &棠符_局部(轨迹));
        }
        while (!是空列(棠符_局部(轨迹))) {
            棠符_调用(帧[结果槽], 输出::非常详细调试打印行, 分析::续接调试消息(列头(棠符_局部(轨迹))));
            棠符_局部(轨迹) = 列尾(棠符_局部(轨迹));
        }
        {
            分析::分析结局 r = 分析::分析于槽(帧, 本帧槽数, 棠符_局部(读栈), 棠符_局部(读余), 棠符_局部(余候选),
                                              引擎中(棠符_捕获(0)), nullptr, &棠符_局部(候选栈));
            if (r.类 != 分析::分析结局::成) return 分析::分析失败(帧, r, 棠符_局部(读余));
        }
        棠符_局部(留读栈) = 空值;
        for (;;) {
            // The next candidate into its three slots: the one the analysis left there, or the list's.
            if (棠符_局部(余候选).描述 == 0) {
                棠符_局部(余候选) = 空列;
            } else if (是空列(棠符_局部(余候选))) {
                break;
            } else {
                棠符值 候 = 列头(棠符_局部(余候选));
                棠符_局部(候选栈) = 元组项(候, 0);
                棠符_局部(候选素们) = 元组项(候, 1);
                棠符_局部(候选余) = 元组项(候, 2);
                棠符_局部(余候选) = 列尾(棠符_局部(余候选));
            }
            {
                bool 无调试 = !调试已开(配置::打印详细调试信息) && !调试已开(配置::打印非常详细调试信息);
                棠符值 栈 = 无调试 ? 直接推入(棠符_局部(候选栈), 棠符_局部(候选素们)) : 空值;
                if (栈.描述 != 0) {
                    加读法(!爻之(元组项(棠符_参数(0), 2)), 栈, 棠符_局部(候选余), 棠符_局部(留读栈), 棠符_局部(留读余),
                           棠符_局部(读队首), 棠符_局部(读队末));
                    棠符_本帧回收检查();
                    continue;
                }
            }
            棠符_调用(棠符_局部(推得栈们), 推入之(棠符_捕获(0)), 新元组(棠符_局部(候选栈), 棠符_局部(候选素们)));
            if (是空列(棠符_局部(推得栈们))) {
                // Reported on the stack the reading had, the elements placed on it.
                棠符_本帧预留空间(2 * 列长度(棠符_局部(候选素们)));
                棠符_局部(报栈) = 放上(棠符_局部(候选素们), 棠符_局部(读栈));
                if (就地记下(棠符_捕获(1), 棠符_局部(报栈))) continue;
                棠符_调用(帧[结果槽], 逐参应用闭包(), 新元组(棠符_捕获(1), 棠符_文本("无规约："), 棠符_局部(报栈)));
                continue;
            }
            for (; !是空列(棠符_局部(推得栈们)); 棠符_局部(推得栈们) = 列尾(棠符_局部(推得栈们))) {
                加读法(!爻之(元组项(棠符_参数(0), 2)), 列头(棠符_局部(推得栈们)), 棠符_局部(候选余), 棠符_局部(留读栈),
                       棠符_局部(留读余), 棠符_局部(读队首), 棠符_局部(读队末));
                棠符_本帧回收检查();
            }
        }
        if (爻之(元组项(棠符_参数(0), 2))) 棠符_返回(建列收尾(棠符_局部(读队首), 棠符_局部(读队末), 空列));
        棠符_局部(读栈) = 棠符_局部(留读栈);
        棠符_局部(读余) = 棠符_局部(留读余);
    }
    棠符_返回(建列收尾(棠符_局部(果首), 棠符_局部(果末), 空列));
棠符_结束

// ---- The definitions of the search ---------------------------------------------------------------

棠符_叶(进行一次栈尾规约, 2) {
    棠符值 境 = 新境(棠符_参数(0), false);
    return 境中调用(帧, 境, 栈尾规约之(境), 棠符_参数(1));
}

棠符_叶(进行操作符规约, 3) {
    棠符值 境 = 新境(棠符_参数(0), false);
    return 境中调用(帧, 境, 操作符规约之(境), 新元组(棠符_参数(1), 棠符_参数(2)));
}

棠符_叶(移位或规约一步, 3) {
    棠符值 境 = 新境(棠符_参数(0), false);
    return 境中调用(帧, 境, 推入之(境), 新元组(棠符_参数(1), 棠符_参数(2)));
}

// file name, stack, input, failure callback: the readings one step leads to.
棠符_叶(单一步骤, 4) {
    if (!是列单元(棠符_参数(2))) return 棠符_模式匹配失败(帧, 棠符_参数(2), "输入");
    if (是空列(棠符_参数(2))) 棠符_尾调用(异常::发生事故, 棠符_文本("输入不可为空105"));
    棠符值 境 = 新境(棠符_参数(0), false);
    棠符值 待 = 列缀(新元组(棠符_参数(1), 棠符_参数(2)), 空列);
    return 境中调用(帧, 境, 新闭包(运行体_首段, 境, 棠符_参数(3)), 新元组(空列, 待, 阳));
}

// file name, results, pending readings, failure callback.
棠符_叶(所有步骤, 4) {
    棠符值 境 = 新境(棠符_参数(0), 是记下失败(棠符_参数(3)));
    return 境中调用(帧, 境, 新闭包(运行体_首段, 境, 棠符_参数(3)), 新元组(棠符_参数(1), 棠符_参数(2), 阴));
}

// ---- Parse entries ---------------------------------------------------------------------------

棠符_叶(原样再抛, 1) { 棠符_抛出(棠符_参数(0)); }

// (printer) item: the printer on the item's first slot.
棠符_叶_带捕获(首项印出, 1, 1) { 棠符_尾调用(棠符_捕获(0), 元组项(棠符_参数(0), 0)); }

// (printer) item: what the printer shows of the item, as a message quotes the source.
// Locals: the printed item.
棠符_函数_带捕获(可见印出, 1, 1, 1)
    棠符_调用(棠符_局部(0), 棠符_捕获(0), 棠符_参数(0));
    {
        const std::string 文 = 可见文字(视图(棠符_局部(0)));
        if (文.size() == 文本长度(棠符_局部(0))) 棠符_返回(棠符_局部(0));  // nothing escaped
        棠符_返回(缓冲成文本(帧, 本帧槽数, 文));
    }
棠符_结束

// head, printer, items, separator, input: the items printed one by one and joined by the
// separator, between the head and the printed input; every piece printed once, joined once.
// The items (together) and the input are each quoted up to the limit, so that the message
// stays short however long the statement. Locals: the items' text; the input's.
棠符_函数(列出失败, 5, 2)
    棠符_调用(棠符_局部(0), 逐参应用闭包(),
             新元组(印出间合闭包(), 新闭包(可见印出_首段, 棠符_参数(1)), 棠符_参数(3), 棠符_参数(2)));
    棠符_调用(棠符_局部(1), 表示::表达式列表示, 棠符_参数(4));
    {
        std::string 各项(视图(棠符_局部(0)));
        截断引文(各项, 引文字符上限);
        const std::string 输入 = 可见文字(视图(棠符_局部(1)), 引文字符上限);
        棠符_尾调用(异常::发生事故, 合并各段于帧(帧, 本帧槽数, [&](auto 做) {
                        return 做({视图(棠符_参数(0)), 各项, "\n输入是：", 输入});
                    }));
    }
棠符_结束

// (null), with the file name, the input, the failure callback and its record captured: the
// whole run, then exactly one result or the message listing what was found.
棠符_函数_带捕获(解析全部, 1, 1, 4)
    棠符_调用(棠符_局部(0), 逐参应用闭包(),
              新元组(所有步骤, 棠符_捕获(0), 空列, 列缀(新元组(空列, 棠符_捕获(1)), 空列), 棠符_捕获(2)));
    if (至少有(棠符_局部(0), 1) && !至少有(棠符_局部(0), 2)) 棠符_返回(列头(棠符_局部(0)));
    if (是空列(棠符_局部(0))) {
        棠符_尾调用(棠符_末段闭包(列出失败, 5, 棠符_文本("无法解析，可能的理解：\n"), 新闭包(栈显示_首段),
                                  棠符_读取引用(棠符_捕获(3)), 棠符_文本("，\n")),
                    棠符_捕获(1));
    }
    棠符_尾调用(棠符_末段闭包(列出失败, 5, 棠符_文本("多于一个解法：\n"), 新闭包(首项印出_首段, 表示::表达式表示),
                              棠符_局部(0), 棠符_文本("\n")),
                棠符_捕获(1));
棠符_结束

// file name, input. Locals: the record; the callback.
棠符_函数(进行解析及语义标记, 2, 2)
    棠符_局部(0) = 棠符_新建引用(空列);
    棠符_局部(1) = 新闭包(记下失败_首段, 棠符_局部(0));
    棠符_尾调用(逐参应用闭包(),
                新元组(异常::尝试运行, 新闭包(解析全部_首段, 棠符_参数(0), 棠符_参数(1), 棠符_局部(1), 棠符_局部(0)),
                       新闭包(原样再抛_首段)));
棠符_结束

// Locals: the result.
棠符_函数(进行解析, 2, 1)
    棠符_调用(棠符_局部(0), 棠符_末段闭包(进行解析及语义标记, 2, 棠符_参数(0)), 棠符_参数(1));
    棠符_返回(元组项(棠符_局部(0), 0));
棠符_结束

棠符_叶(解表达式, 1) { 棠符_尾调用(棠符_末段闭包(进行解析, 2, 棠符_文本("")), 棠符_参数(0)); }
棠符_叶(解表达式默认操作符, 2) { 棠符_尾调用(棠符_末段闭包(进行解析, 2, 棠符_参数(0)), 棠符_参数(1)); }
棠符_叶(解表达式默认操作符及语义标记, 2) {
    棠符_尾调用(棠符_末段闭包(进行解析及语义标记, 2, 棠符_参数(0)), 棠符_参数(1));
}

// ---- Start-up --------------------------------------------------------------------------------

// The three classes, as lists of the operator values.
棠符值 结构类() {
    return 列之(对象::顶层寻操作符, 对象::顶层寻观操作符, 对象::顶层寻诵操作符, 对象::顶层寻观诵操作符,
                对象::顶层观操作符, 对象::顶层观诵操作符, 对象::顶层诵操作符, 对象::顶层构造声明操作符,
                对象::顶层类型声明操作符, 对象::顶层不透明定义声明操作符, 对象::顶层透明定义声明操作符);
}
棠符值 类型类() {
    return 列之(类型::普通函数类型操作符, 类型::派函数类型操作符, 类型::隐派函数类型操作符,
                类型::隐派函数无类型类型操作符, 对象::对子类型操作符, 对象::类型判断操作符);
}
棠符值 控制类() {
    return 列之(对象::模式匹配分支符, 对象::模式匹配分支汇总符, 对象::模式匹配符, 对象::爻分支符,
                类型::过期的不动点操作符, 对象::递归内联虑操作符, 类型::拉姆达操作符, 类型::有类型的拉姆达操作符,
                类型::隐拉姆达操作符, 对象::内联虑操作符);
}

// The class of every row of the default set's table, the tag of every keyword component
// (its kind by the class, else by the keyword's prefix), and the rows of the two call
// operators; no collection comes between, and nothing is drawn.
void 造解析表(棠符值* 帧, uint64_t 存活槽数) {
    行类.assign(表::已造() ? 表::行数() : 0, 0);
    行符名序.clear();
    for (uint32_t t = 0; t < 行类.size(); t++) {
        棠符值 符名 = 操作符符名(表::操作符(t));
        行符名序.push_back(是文本(符名) ? 符集::已知符名序(视图(符名)) : 符集::已知符名数);
    }
    uint64_t 组数 = 0;
    for (uint32_t t = 0; t < 行类.size(); t++) 组数 += 表::组件数(t);
    棠符_预留空间(帧, 存活槽数, 3 * 组数);
    棠符值* 标记 = 组数 ? 分配槽位(组数) : nullptr;
    for (uint32_t t = 0; t < 行类.size(); t++) {
        for (int i = 0; i < 3 && 行类[t] == 0; i++) {
            bool 在 = false;
            在集合中(表::操作符(t), *类们[i], 在);
            if (在) 行类[t] = uint8_t(i + 1);
        }
        for (uint32_t j = 0; j < 表::组件数(t); j++) {
            uint32_t k = 表::组序(t, j);
            const 操作::组件事实& c = 表::组件之(k);
            if (c.号 != 组件号::字符串组件) {
                标记[k] = 空值;
                continue;
            }
            语义标记种类号 种 = 行类[t] ? 类种类[行类[t] - 1] : 前缀种类(c.文);
            标记[k] = 语义标记草稿值(语义标记种类值(种), 字段(表::单符栈素(k), 1));
        }
    }
    关键词标记表 = 元组值(标记, 组数);
    调用行[0] = 表::行(对象::函数调用操作符);
    调用行[1] = 表::行(对象::隐函数调用操作符);
}

}  // namespace

// A few dozen small objects: well inside the headroom an initialiser starts with.
跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(编译器核心_编译步骤_语法分析_表达式解析_各定义)
    造解析表(帧, 初始化首局部槽);
    解析统计 = {};
    return 返回(帧, 空值);
}

}  // namespace 编译器核心::编译步骤::语法分析::表达式解析
