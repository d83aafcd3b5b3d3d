// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/树改写: the native walks of syntax trees for
// module code: rewriting a tree (树改写 with a rule) and collecting the names it holds
// (名称收集). Neither calls anything through the protocol, so both run to the end at once.
#pragma once
#include <cassert>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "标准库/数据结构/多态列.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.h"
#include "运行时支持库/原生/代码层.h"

// ---- Rewriting trees ----------------------------------------------------------------------
//
// A rewrite walks a tree twice in the same order, with an explicit stack and no recursion:
// 计数 counts the slots of the result without allocating, and 建, once room is made for that
// many, builds it without a collection in between. Subtrees that do not change are shared,
// not copied; a changed node gets a new argument list. The walker holds no heap value between
// the passes: the tree, and whatever the rule holds, is handed in again after the room.
//
// The rule says what changes, in the walk's order (a binder before its body, arguments first
// to last); each hook adds the slots of what it builds to 槽数 and builds only when 建造:
//   叶(式, 深度, 建造, 新, 槽数): a 绑定变量 or 自由变量; 变 with its replacement in 新.
//   绑定(式, 深度, 建造, 提示, 槽数): a binder, before its body; 变 with a new hint in 提示, 略
//   when nothing in it changes, so that the walk passes over it as over an unchanged leaf.
//   节点(式): a 式节点, before its arguments; 透明 when the node gives way to the result of its
//   one argument.
// Any hook may stop the walk. Depth is the expression's own: a binder's body lies one deeper.

enum class 改写 { 不变, 变, 停, 略 };
enum class 节点改写 { 普通, 透明, 停 };

struct 改写规则 {
    // Where a hook stopped the walk (停于 a value); at a value of a wrong shape, that value and
    // the type expected there instead, which 形状失败 raises: "表达式" for a value that is no
    // expression, "列" for an argument list of a wrong shape, or the rule's own.
    棠符值 停处 = 空值;
    ::形状不对 不对;

    改写 停于(棠符值 v) {
        停处 = v;
        return 改写::停;
    }
    改写 停于(::形状不对 f) {
        不对 = f;
        return 改写::停;
    }
    改写 叶(棠符值, int64_t, bool, 棠符值&, uint64_t&) { return 改写::不变; }
    改写 绑定(棠符值, int64_t, bool, 棠符值&, uint64_t&) { return 改写::不变; }
    节点改写 节点(棠符值) { return 节点改写::普通; }
};

// The checks of the leaves that rules read.
inline 形状不对 名须是文本(棠符值 自由变量) {
    return 须是(是文本(自由变量名(自由变量)), 自由变量名(自由变量), "字符串");
}
inline 形状不对 序数须是整数(棠符值 绑定变量) {
    return 须是(是(绑定变量序数(绑定变量), 种类::整数), 绑定变量序数(绑定变量), "整数");
}

template <typename 规则>
class 树改写 {
  public:
    struct 层 {
        棠符值 式;
        棠符值 余;  // a node's arguments still to visit, or a binder's hint in the result
        int64_t 深度;
        uint32_t 个数;  // children visited (no list of 2^32 cells fits the largest heap)
        bool 变;
        bool 透明;
    };

    // The stacks are kept between walks, so that a walk of a small tree allocates nothing
    // outside the heap; walks of one rule never overlap (no rule calls anything).
    explicit 树改写(规则& 则) : 则(则), 栈(池().栈), 结果栈(池().结果栈) {
        assert(!池().在用 && "walks of one rule overlap");
        池().在用 = true;
    }
    ~树改写() {
        池().在用 = false;
        // A stack grown by one very deep tree is given back.
        constexpr size_t 保留上限 = size_t(1) << 16;
        if (栈.capacity() > 保留上限) std::vector<层>().swap(栈);
        if (结果栈.capacity() > 保留上限) std::vector<棠符值>().swap(结果栈);
    }
    树改写(const 树改写&) = delete;
    树改写& operator=(const 树改写&) = delete;

    // The slots of the result in 槽数; false when the walk stopped (the rule tells where).
    bool 计数(棠符值 式, int64_t 深度) {
        建造 = false;
        槽数 = 0;
        return 走(式, 深度, 根变);
    }
    // Only once room is made for 槽数, with the tree and the rule's values read again.
    棠符值 建(棠符值 式, int64_t 深度) {
        if (!根变) return 式;
        建造 = true;
        bool 变;
        走(式, 深度, 变);
        棠符值 结果 = 结果栈.back();
        结果栈.clear();
        return 结果;
    }
    // After a stop: the layers open around the place of the stop, outermost first.
    const std::vector<层>& 外层() const { return 栈; }

    uint64_t 槽数 = 0;

  private:
    enum class 访 { 不变, 变, 推入, 停 };
    struct 栈们 {
        std::vector<层> 栈;
        std::vector<棠符值> 结果栈;
        bool 在用 = false;
    };
    static 栈们& 池() {
        static 栈们 p;
        return p;
    }
    规则& 则;
    bool 建造 = false;
    bool 根变 = false;
    std::vector<层>& 栈;
    std::vector<棠符值>& 结果栈;

    static int64_t 加一(int64_t 深度) { return int64_t(uint64_t(深度) + 1); }
    访 访问(棠符值 式, int64_t 深度);
    bool 完成(const 层& 顶);
    bool 走(棠符值 根, int64_t 深度, bool& 变);
};

template <typename 规则>
typename 树改写<规则>::访 树改写<规则>::访问(棠符值 式, int64_t 深度) {
    switch (表达式号之(式)) {
        case uint64_t(表达式号::式节点): {
            节点改写 n = 则.节点(式);
            if (n == 节点改写::停) return 访::停;
            bool 透明 = n == 节点改写::透明;
            栈.push_back({式, 节点参数(式), 深度, 0, 透明, 透明});
            return 访::推入;
        }
        case uint64_t(表达式号::绑定): {
            棠符值 提示 = 绑定提示(式);
            改写 r = 则.绑定(式, 深度, 建造, 提示, 槽数);
            if (r == 改写::停) return 访::停;
            if (r == 改写::略) {
                if (建造) 结果栈.push_back(式);
                return 访::不变;
            }
            栈.push_back({式, 提示, 深度, 0, r == 改写::变, false});
            return 访::推入;
        }
        case uint64_t(表达式号::绑定变量):
        case uint64_t(表达式号::自由变量): {
            棠符值 新 = 式;
            改写 r = 则.叶(式, 深度, 建造, 新, 槽数);
            if (r == 改写::停) return 访::停;
            if (建造) 结果栈.push_back(新);
            return r == 改写::变 ? 访::变 : 访::不变;
        }
    }
    则.停于(::形状不对{式, "表达式"});
    return 访::停;
}

// A finished layer leaves its result in place of its children's; true when it changed. A
// transparent node's result is its one argument's, already in place.
template <typename 规则>
bool 树改写<规则>::完成(const 层& 顶) {
    bool 是节点 = 是表达式(顶.式, 表达式号::式节点);
    if (顶.透明) return true;
    if (!建造) {
        if (顶.变) 槽数 += 是节点 ? 2 + 2 * 顶.个数 : 2;
        return 顶.变;
    }
    if (!是节点) {
        结果栈.back() = 顶.变 ? 绑定值(顶.余, 结果栈.back()) : 顶.式;
        return 顶.变;
    }
    uint64_t 起 = 结果栈.size() - 顶.个数;
    棠符值 新 = 顶.式;
    if (顶.变) {
        棠符值 参数 = 空列;
        for (uint64_t i = 结果栈.size(); i-- > 起;) 参数 = 列缀(结果栈[i], 参数);
        新 = 式节点值(节点种类(顶.式), 参数);
    }
    结果栈.resize(起);
    结果栈.push_back(新);
    return 顶.变;
}

template <typename 规则>
bool 树改写<规则>::走(棠符值 根, int64_t 深度, bool& 变) {
    栈.clear();
    访 首 = 访问(根, 深度);
    if (首 == 访::停) return false;
    变 = 首 == 访::变;
    while (!栈.empty()) {
        层& 顶 = 栈.back();
        bool 有子 = false;
        棠符值 子;
        int64_t 子深度 = 顶.深度;
        if (是表达式(顶.式, 表达式号::式节点)) {
            if (!是列单元(顶.余)) {
                则.停于(::形状不对{顶.余, "列"});
                return false;
            }
            if (!是空列(顶.余)) {
                子 = 列头(顶.余);
                顶.余 = 列尾(顶.余);
                顶.个数++;
                有子 = true;
            }
        } else if (顶.个数 == 0) {
            子 = 绑定体(顶.式);
            子深度 = 加一(顶.深度);
            顶.个数 = 1;
            有子 = true;
        }
        if (有子) {
            访 r = 访问(子, 子深度);
            if (r == 访::停) return false;
            if (r == 访::变) 栈.back().变 = true;
            continue;
        }
        层 完 = 顶;
        栈.pop_back();
        bool 层变 = 完成(完);
        if (栈.empty()) 变 = 层变;
        else if (层变) 栈.back().变 = true;
    }
    return true;
}

// ---- Collecting names ---------------------------------------------------------------------
//
// The list queries walk a tree without opening binders (a binder's body as stored, a loose
// bound variable giving nothing), arguments left to right, and hand each name they meet, in
// that order, to a receiver. Nothing is allocated, so the queries run the walk twice: once
// counting, and once, after room is made, building the list.
enum class 收集 {
    模式匹配新变量,  // the names of 模式匹配新变量 nodes, whose arguments are not searched
    自由变量,        // free variables, less those a match branch's pattern introduces
    自由硬性变量,    // every free variable; the kinds are not looked at
    顶层自由变量,    // free variables outside abstraction nodes
    文件引用,        // the paths of file references
    函数引用,        // the names of function references
};

class 名称收集 {
  public:
    explicit 名称收集(收集 何) : 何(何) {}
    // False at the first value of a wrong shape, which 不对 then names.
    template <typename 接收>
    bool 走(棠符值 式, 接收 收);
    形状不对 不对;

  private:
    struct 层 {
        棠符值 余;      // the arguments still to visit
        uint64_t 弹;    // the pattern names that the node made active
    };
    收集 何;
    std::vector<层> 栈;
    // Under 自由变量: the names of the patterns of the branches around the walk, counted.
    std::vector<std::string_view> 模式名;
    std::unordered_map<std::string_view, uint64_t> 活跃;

    bool 坏(形状不对 f) {
        不对 = f;
        return false;
    }
    template <typename 接收>
    bool 访问(棠符值 式, 接收& 收);
    bool 记模式(棠符值 模式, uint64_t& 个数);
};

template <typename 接收>
bool 名称收集::访问(棠符值 式, 接收& 收) {
    while (是表达式(式, 表达式号::绑定)) 式 = 绑定体(式);
    switch (表达式号之(式)) {
        case uint64_t(表达式号::绑定变量): return true;
        case uint64_t(表达式号::自由变量): {
            if (形状不对 f = 名须是文本(式)) return 坏(f);
            棠符值 名 = 自由变量名(式);
            if (何 == 收集::自由硬性变量 || 何 == 收集::顶层自由变量 ||
                (何 == 收集::自由变量 && !活跃.contains({文本字节(名), 文本长度(名)}))) {
                收(名);
            }
            return true;
        }
        case uint64_t(表达式号::式节点): break;
        default: return 坏({式, "表达式"});
    }
    棠符值 参数 = 节点参数(式);
    uint64_t k = 节点名称号之(节点种类(式));
    bool 无参 = 是列单元(参数) && 是空列(参数);
    if (k == 0 && 何 != 收集::自由硬性变量 && 何 != 收集::顶层自由变量) return 坏({节点种类(式), "节点名称"});
    auto 收字段 = [&]() {
        if (!是文本(节点字段(式, 0))) return 坏({节点字段(式, 0), "字符串"});
        收(节点字段(式, 0));
        return true;
    };
    uint64_t 弹 = 0;
    switch (何) {
        case 收集::模式匹配新变量:
            if (k == uint64_t(节点名称号::模式匹配新变量)) return 收字段();
            break;
        case 收集::自由变量:
            if (k == uint64_t(节点名称号::模式匹配分支) && 是列单元(参数) && !是空列(参数) && 是列单元(列尾(参数)) &&
                !是空列(列尾(参数)) && 是列单元(列尾(列尾(参数))) && 是空列(列尾(列尾(参数)))) {
                if (!记模式(列头(参数), 弹)) return false;
            }
            break;
        case 收集::顶层自由变量:
            if (k == uint64_t(节点名称号::拉姆达抽象) || k == uint64_t(节点名称号::拉姆达抽象带类型)) return true;
            break;
        case 收集::文件引用:
            if (无参 && (k == uint64_t(节点名称号::文件引用节点) || k == uint64_t(节点名称号::文件定义引用节点) ||
                         k == uint64_t(节点名称号::文件定义内存引用节点)))
                return 收字段();
            if (k == uint64_t(节点名称号::文件定义存储节点) && !收字段()) return false;
            break;
        case 收集::函数引用:
            if (无参 && k == uint64_t(节点名称号::函数引用节点)) return 收字段();
            break;
        case 收集::自由硬性变量: break;
    }
    栈.push_back({参数, 弹});
    return true;
}

// The names the pattern introduces become active for the whole branch.
inline bool 名称收集::记模式(棠符值 模式, uint64_t& 个数) {
    名称收集 内(收集::模式匹配新变量);
    bool 成 = 内.走(模式, [&](棠符值 名) {
        std::string_view s(文本字节(名), 文本长度(名));
        模式名.push_back(s);
        活跃[s]++;
        个数++;
    });
    return 成 || 坏(内.不对);
}

template <typename 接收>
bool 名称收集::走(棠符值 根, 接收 收) {
    if (!访问(根, 收)) return false;
    while (!栈.empty()) {
        层& 顶 = 栈.back();
        if (!是列单元(顶.余)) return 坏({顶.余, "列"});
        if (是空列(顶.余)) {
            for (uint64_t i = 0; i < 顶.弹; i++) {
                if (--活跃[模式名.back()] == 0) 活跃.erase(模式名.back());
                模式名.pop_back();
            }
            栈.pop_back();
            continue;
        }
        棠符值 子 = 列头(顶.余);
        顶.余 = 列尾(顶.余);
        if (!访问(子, 收)) return false;
    }
    return true;
}
