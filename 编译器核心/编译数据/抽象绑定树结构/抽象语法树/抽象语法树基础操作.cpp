// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树基础操作: binders over named free
// variables, the terms of built-in constants, and the opening, substitution and query
// operations of the syntax tree.
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树基础操作.h"

#include <optional>
#include <vector>

#include "标准库/数据结构/多态列.h"
#include "标准库/数据结构/可选值.h"
#include "标准库/语言核心/异常.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量数据.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.h"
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

// ---- Replacing a free variable by a bound one ---------------------------------------------
//
// The replacement runs twice over the tree, in the same order, with an explicit stack: the
// first pass counts the slots of the result without allocating, the second, after room is
// made for exactly that many, builds it without a collection in between. A subtree in which
// the name does not occur is shared, not copied; a changed node gets a new argument list.

// The depth in a layer is that of its children: one more than the node's own for a binder.
struct 层 {
    棠符值 式;
    棠符值 余;  // the arguments still to visit (a 式节点)
    uint64_t 深度;
    uint64_t 个数;  // arguments visited, or 1 once a binder's body is
    bool 变;
};

enum class 访问结果 { 不变, 变, 推入, 坏 };

// One walker serves both passes, and every name of 进行多抽象, so that its stacks grow once.
// It holds no heap value between the passes: the name and the tree are handed in again.
class 替换遍历 {
  public:
    // The slots of the result in 槽数; false for a value of a wrong shape.
    bool 计数(棠符值 名, 棠符值 式) {
        this->名 = 名;
        建造 = false;
        槽数 = 0;
        return 走(式, 1);
    }
    // Only once room is made for 槽数: no collection may move the tree meanwhile.
    棠符值 建(棠符值 名, uint64_t 深度, 棠符值 式) {
        this->名 = 名;
        建造 = true;
        走(式, 深度);
        棠符值 结果 = 结果栈.back();
        结果栈.clear();
        return 结果;
    }

    uint64_t 槽数 = 0;
    // The first value of a wrong shape, and what was expected there (null for an expression).
    棠符值 坏值 = 空值;
    const char* 坏处 = nullptr;

  private:
    棠符值 名;
    bool 建造 = false;
    std::vector<层> 栈;
    std::vector<棠符值> 结果栈;

    bool 走(棠符值 根, uint64_t 深度);
    访问结果 访问(棠符值 式, uint64_t 深度);
    bool 完成(const 层& 顶);
    访问结果 坏(棠符值 v, const char* 描述) {
        坏值 = v;
        坏处 = 描述;
        栈.clear();
        return 访问结果::坏;
    }
    void 得(棠符值 v) {
        if (建造) 结果栈.push_back(v);
    }
};

bool 同名(棠符值 甲, 棠符值 乙) {
    return 文本长度(甲) == 文本长度(乙) && std::memcmp(文本字节(甲), 文本字节(乙), 文本长度(甲)) == 0;
}

访问结果 替换遍历::访问(棠符值 式, uint64_t 深度) {
    switch (表达式号之(式)) {
        case uint64_t(表达式号::式节点): 栈.push_back({式, 节点参数(式), 深度, 0, false}); return 访问结果::推入;
        case uint64_t(表达式号::绑定): 栈.push_back({式, 空值, 深度 + 1, 0, false}); return 访问结果::推入;
        case uint64_t(表达式号::绑定变量): 得(式); return 访问结果::不变;
        case uint64_t(表达式号::自由变量):
            if (!是文本(自由变量名(式))) return 坏(自由变量名(式), "字符串");
            if (!同名(自由变量名(式), 名)) {
                得(式);
                return 访问结果::不变;
            }
            if (建造) 结果栈.push_back(绑定变量值(int64_t(深度)));
            else 槽数 += 1;
            return 访问结果::变;
    }
    return 坏(式, nullptr);
}

// A finished layer leaves its result in place of its children's; true when it changed.
bool 替换遍历::完成(const 层& 顶) {
    bool 是节点 = 是表达式(顶.式, 表达式号::式节点);
    if (!建造) {
        if (顶.变) 槽数 += 是节点 ? 2 + 2 * 顶.个数 : 2;
        return 顶.变;
    }
    if (!是节点) {
        结果栈.back() = 顶.变 ? 绑定值(绑定提示(顶.式), 结果栈.back()) : 顶.式;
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

bool 替换遍历::走(棠符值 根, uint64_t 深度) {
    if (访问(根, 深度) == 访问结果::坏) return false;
    while (!栈.empty()) {
        层& 顶 = 栈.back();
        bool 有子 = false;
        棠符值 子;
        if (是表达式(顶.式, 表达式号::式节点)) {
            if (!是列单元(顶.余)) {
                坏(顶.余, "列");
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
            顶.个数 = 1;
            有子 = true;
        }
        if (有子) {
            访问结果 r = 访问(子, 顶.深度);
            if (r == 访问结果::坏) return false;
            if (r == 访问结果::变) 栈.back().变 = true;
            continue;
        }
        层 完 = 顶;
        栈.pop_back();
        if (完成(完) && !栈.empty()) 栈.back().变 = true;
    }
    return true;
}

// The failure for a value of a wrong shape: a value that is none of the four expression
// constructors is a case the operation does not handle; one of them with another field count,
// a bad argument list or a name that is no text is a missing case of the match.
跳转 替换失败(棠符值* 帧, const 替换遍历& 遍历) {
    棠符值 v = 遍历.坏值;
    if (遍历.坏处) return 棠符_模式匹配失败(帧, v, 遍历.坏处);
    if (是(v, 种类::构造器) && 构造号之(v) >= 1 && 构造号之(v) <= 4) return 棠符_模式匹配失败(帧, v, "表达式");
    return 尾调用闭包(帧, 异常::发生事故, 棠符_文本("未有229"));
}

// Counts the replacement of 名 in 式, or gives the jump that raises its failure.
std::optional<跳转> 计数替换(棠符值* 帧, 替换遍历& 遍历, 棠符值 名, 棠符值 式) {
    if (!是文本(名)) return 棠符_模式匹配失败(帧, 名, "字符串");
    if (!遍历.计数(名, 式)) return 替换失败(帧, 遍历);
    return std::nullopt;
}

// 绑定(可有(名), 式 with 名 replaced from depth 1): three slots more than the replacement.
constexpr uint64_t 绑定外壳槽数 = 3;
棠符值 建抽象(替换遍历& 遍历, 棠符值 名, 棠符值 式) {
    棠符值 体 = 遍历.建(名, 1, 式);
    return 绑定值(可有值(名), 体);
}

// ---- Definitions --------------------------------------------------------------------------

棠符_叶(内建, 1) { 棠符_返回(式节点值(节点名称值(节点名称号::内建节点, 棠符_参数(0)), 空列)); }

棠符_叶(抽象替换自由变量, 3) {
    if (!是(棠符_参数(1), 种类::整数)) return 棠符_模式匹配失败(帧, 棠符_参数(1), "整数");
    替换遍历 遍历;
    if (auto 失败 = 计数替换(帧, 遍历, 棠符_参数(0), 棠符_参数(2))) return *失败;
    棠符_预留空间(帧, 首局部槽, 遍历.槽数);
    棠符_返回(遍历.建(棠符_参数(0), uint64_t(整数之(棠符_参数(1))), 棠符_参数(2)));
}

棠符_叶(进行抽象, 2) {
    替换遍历 遍历;
    if (auto 失败 = 计数替换(帧, 遍历, 棠符_参数(0), 棠符_参数(1))) return *失败;
    棠符_预留空间(帧, 首局部槽, 遍历.槽数 + 绑定外壳槽数);
    棠符_返回(建抽象(遍历, 棠符_参数(0), 棠符_参数(1)));
}

// A fold from the right: the last name is abstracted first, so the first gets the outermost
// binder. Locals: the names still to go, last first; the expression so far.
棠符_叶(进行多抽象, 2) {
    棠符_叶局部(2);
    for (棠符_局部(0) = 棠符_参数(0); !是空列(棠符_局部(0)); 棠符_局部(0) = 列尾(棠符_局部(0))) {
        if (!是列单元(棠符_局部(0))) return 棠符_模式匹配失败(帧, 棠符_局部(0), "列");
    }
    棠符_局部(0) = 棠符_参数(0);
    反转列入槽(帧, 本帧槽数, 棠符_局部(0), 棠符_局部(1));
    棠符_局部(0) = 棠符_局部(1);
    棠符_局部(1) = 棠符_参数(1);
    替换遍历 遍历;
    for (; !是空列(棠符_局部(0)); 棠符_局部(0) = 列尾(棠符_局部(0))) {
        if (auto 失败 = 计数替换(帧, 遍历, 列头(棠符_局部(0)), 棠符_局部(1))) return *失败;
        棠符_本帧预留空间(遍历.槽数 + 绑定外壳槽数);
        棠符_局部(1) = 建抽象(遍历, 列头(棠符_局部(0)), 棠符_局部(1));
    }
    棠符_返回(棠符_局部(1));
}

棠符_叶(进行无名抽象, 1) { 棠符_返回(绑定值(可无值, 棠符_参数(0))); }

// The body is taken over as it is: the hint is only a hint.
棠符_叶(替换抽象名称, 2) {
    if (!是表达式(棠符_参数(1), 表达式号::绑定)) 棠符_尾调用(异常::发生事故, 棠符_文本("不可替换抽象于非绑定式"));
    棠符_返回(绑定值(可有值(棠符_参数(0)), 绑定体(棠符_参数(1))));
}

// A definition whose operation is not built yet: applying it raises its name.
棠符_叶_带捕获(尚未实现, 1, 1) {
    棠符_尾调用(异常::发生事故, 棠符_字符串拼接(棠符_文本("尚未实现："), 棠符_捕获(0)));
}

}  // namespace

#define 基础操作_尚未实现(名) 登记定义(名, 新闭包(尚未实现_首段, 棠符_文本(#名)));

// 内建元类型 and 内建元类型式 are two calls of 内建: equal terms, not one shared value.
棠符_初始化(1)
    棠符_登记函数(内建);
    棠符_调用(棠符_局部(0), 内建, 内建常量值(内建常量号::内建类型元类型));
    登记定义(内建元类型, 棠符_局部(0));
    棠符_调用(棠符_局部(0), 内建, 内建常量值(内建常量号::内建类型元类型));
    登记定义(内建元类型式, 棠符_局部(0));
    棠符_登记函数(抽象替换自由变量);
    棠符_登记函数(进行抽象);
    棠符_登记函数(进行多抽象);
    棠符_登记函数(进行无名抽象);
    基础操作_尚未实现(解构替换绑定变量);
    基础操作_尚未实现(解构替换绑定名非重复);
    棠符_登记函数(替换抽象名称);
    基础操作_尚未实现(表达式完整性检查);
    基础操作_尚未实现(获取可能绑定名);
    基础操作_尚未实现(更新可能绑定名);
    基础操作_尚未实现(更新可能绑定名特殊变换);
    基础操作_尚未实现(绑定变量少一);
    基础操作_尚未实现(绑定变量包括);
    基础操作_尚未实现(抽象是有名的);
    基础操作_尚未实现(解构抽象);
    基础操作_尚未实现(解构无名抽象);
    基础操作_尚未实现(构造抽象);
    基础操作_尚未实现(抽象表达式带名操作条件);
    基础操作_尚未实现(抽象表达式操作);
    基础操作_尚未实现(解构抽象名称条件);
    基础操作_尚未实现(解构无绑定抽象);
    基础操作_尚未实现(式替换);
    基础操作_尚未实现(式替换不重复名);
    基础操作_尚未实现(式有名替换);
    基础操作_尚未实现(结构名称转表达式);
    基础操作_尚未实现(同时式替换);
    基础操作_尚未实现(读取模式匹配新变量);
    基础操作_尚未实现(读取式自由变量);
    基础操作_尚未实现(自由变量在式出现);
    基础操作_尚未实现(自由变量不在式出现);
    基础操作_尚未实现(自由变量在式出现次数);
    基础操作_尚未实现(读取文件引用依赖);
    基础操作_尚未实现(读取函数引用依赖);
    基础操作_尚未实现(式递归不解构抽象);
    基础操作_尚未实现(自由变量在式顶层出现);
    基础操作_尚未实现(表达式统一操作);
    基础操作_尚未实现(表达式可选操作);
    棠符_返回(空值);
棠符_结束

}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树基础操作
