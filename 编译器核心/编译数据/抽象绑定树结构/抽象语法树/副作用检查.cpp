// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/副作用检查: whether evaluating an expression has
// no side effect, by one rule per node kind.
//
// The check is a loop over an explicit stack of the nodes whose arguments are still being
// checked, kept as a list of frames in a frame slot, since opening a binder is a call. The
// stack gives the rules' order: arguments left to right, the first error ending the check.
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/副作用检查.h"

#include "标准库/数据结构/多态列.h"
#include "标准库/语言核心/异常.h"
#include "标准库/输入输出/笔.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树基础操作.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.h"
#include "标准库/数据结构/字符串术.h"
#include "运行时支持库/原生/代码层.h"

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::副作用检查 {

棠符_定义各定义(编译器核心_编译数据_抽象绑定树结构_抽象语法树_副作用检查_各定义)

namespace {

namespace 异常 = 标准库::语言核心::异常;
namespace 基础 = 抽象语法树基础操作;

// ---- The rules ----------------------------------------------------------------------------
//
// A rule with an argument count applies only to a node with exactly that many arguments;
// any other count is an error, as is every kind of the last rule.
enum class 规则 : uint8_t {
    无参阳,      // 阳 without arguments
    一参阳,      // 阳 with one argument
    阴,          // 阴 whatever the arguments
    一参阴,      // 阴 with one argument
    二参阴,      // 阴 with two arguments
    无参阴,      // 阴 without arguments
    全部,        // every argument has none (all tested; none gives 阳)
    有参全部,    // the same, with at least one argument
    传一,        // one argument: its result
    开一,        // one argument, a binder: the result for its opened body
    取二,        // two arguments: the result for the second
    开二,        // two arguments: the result for the opened body of the second
    虑,          // two arguments: the first; when 阳, the opened body of the second
    且,          // two arguments: both, the first first
    爻分支,      // three arguments, in order, stopping at the first 阴
    错,
};

struct 规则行 {
    节点名称号 种类;
    规则 则;
};

#define 行_(种, 则) {节点名称号::种, 规则::则}
constexpr 规则行 规则表[节点名称数] = {
    行_(拉姆达抽象, 一参阳),
    行_(拉姆达抽象带类型, 错),
    行_(内建节点, 错),
    行_(展开后内建节点, 全部),
    行_(空缺, 错),
    行_(箭头类型节点, 错),
    行_(隐式派类型节点, 错),
    行_(函数调用, 阴),
    行_(参数节点, 错),
    行_(函数调用等待函数值, 错),
    行_(函数调用等待参数值, 错),
    行_(字符串节点, 无参阳),
    行_(整数节点, 无参阳),
    行_(小数节点, 无参阳),
    行_(模式匹配分支, 错),
    行_(常量模式匹配分支, 取二),
    行_(变量模式匹配分支, 开一),
    行_(唯一构造器模式匹配分支, 开一),
    行_(模式匹配, 有参全部),
    行_(模式匹配新变量, 错),
    行_(结构投影, 传一),
    行_(结构投影带序数, 传一),
    行_(结构投影等待结构值, 错),
    行_(爻分支节点, 爻分支),
    行_(通用序列节点, 错),
    行_(逗号序列节点, 错),
    行_(外部调用头节点, 错),
    行_(外部调用节点, 错),
    行_(解析后外部调用节点无类型, 阴),
    行_(解析后外部调用节点带类型, 错),
    行_(类型定义节点, 错),
    行_(自由变量标注节点, 传一),
    行_(内联虑, 虑),
    行_(内联虑带类型, 错),
    行_(顺序执行节点, 且),
    行_(类型判断节点, 错),
    行_(元组构造节点, 全部),
    行_(元组类型节点, 全部),
    行_(栈元组构造节点, 全部),
    行_(擦除后类型节点, 无参阳),
    行_(元组解构节点, 传一),
    行_(运行时元组构造转换节点, 错),
    行_(指针偏移节点, 错),
    行_(元组更新节点, 二参阴),
    行_(元组解构节点等待元组值, 错),
    行_(文件引用节点, 无参阳),
    行_(文件定义引用节点, 无参阳),
    行_(源码范围标注节点, 错),
    行_(源码绑定范围标注节点, 错),
    行_(带注释节点, 错),
    行_(顶层注释节点, 错),
    行_(文件定义内存引用节点, 无参阳),
    行_(非自由变量节点, 错),
    行_(唯一构造器节点, 错),
    行_(展开后唯一构造器节点, 全部),
    行_(唯一构造器序数元组节点, 全部),
    行_(唯一构造器序数元组投影序数节点, 全部),
    行_(唯一构造器序数元组投影元组节点, 全部),
    行_(递归节点, 开二),
    行_(表达式树组节点, 错),
    行_(待定节点, 错),
    行_(近似类型原子节点, 错),
    行_(近似类型占位节点, 错),
    行_(构造声明近似类型节点, 错),
    行_(类型声明近似类型节点, 错),
    行_(定义声明近似类型节点, 错),
    行_(文件操作近似类型节点, 错),
    行_(文件命名近似类型节点, 错),
    行_(文件导入近似类型节点, 错),
    行_(文件打开近似类型节点, 错),
    行_(文件导出近似类型节点, 错),
    行_(续延调用节点, 一参阴),
    行_(续延调用返回节点, 二参阴),
    行_(拉姆达抽象两参数, 错),
    行_(拉姆达抽象续延, 一参阴),
    行_(拉姆达抽象续延无绑定, 错),
    行_(函数调用续延, 一参阴),
    行_(函数尾调用, 二参阴),
    行_(函数调用续延无绑定, 错),
    行_(文件定义存储节点, 一参阴),
    行_(全局指针读取节点, 错),
    行_(全局指针更新节点, 错),
    行_(局部指针读取节点, 错),
    行_(局部指针更新节点, 错),
    行_(空值节点, 无参阳),
    行_(函数引用调用节点, 错),
    行_(函数引用节点, 无参阳),
    行_(函数全局声明节点, 无参阴),
    行_(具体字符节点, 错),
    行_(词法注释节点, 错),
};
#undef 行_

constexpr bool 规则表按序() {
    for (uint64_t i = 0; i < 节点名称数; i++) {
        if (uint64_t(规则表[i].种类) != i + 1) return false;
    }
    return true;
}
static_assert(规则表按序(), "one rule per kind, in the kinds' order");

// ---- One step -----------------------------------------------------------------------------

// What to do with the expression at hand: a result; an error; the binder case; check another
// expression in its place; open a binder and check its body in its place; or check the
// arguments of a node, pushing a frame for the ones after the first.
enum class 动作 : int64_t { 得, 错, 绑定, 查, 开, 压 };
// A frame of the stack is (the arguments still to check, its 方式, the results so far).
enum class 方式 : int64_t { 全部, 爻分支, 虑 };
struct 步 {
    动作 做;
    bool 结果 = false;   // 得
    棠符值 下个 = 空值;  // 查 and 压: the expression to check next; 开: the binder to open
    棠符值 余 = 空值;    // 压: the arguments after it
    方式 式 = 方式::全部;
    形状不对 不对 = {};  // a value of a wrong shape met
};

步 坏(棠符值 v, const char* 期望) { return {动作::错, false, 空值, 空值, 方式::全部, {v, 期望}}; }
步 得(bool 结果) { return {动作::得, 结果}; }
步 错() { return {动作::错}; }

步 判断(棠符值 式) {
    switch (表达式号之(式)) {
        case uint64_t(表达式号::自由变量): return 得(true);
        case uint64_t(表达式号::绑定): return {动作::绑定};
        case uint64_t(表达式号::绑定变量): return 错();
        case uint64_t(表达式号::式节点): break;
        default: return 坏(式, "表达式");
    }
    uint64_t k = 节点名称号之(节点种类(式));
    if (k == 0) return 坏(节点种类(式), "节点名称");
    棠符值 参数 = 节点参数(式);
    uint64_t n = 0;
    for (棠符值 l = 参数; !是空列(l); l = 列尾(l), n++) {
        if (!是列单元(l)) return 坏(l, "列");
    }
    棠符值 首 = n ? 列头(参数) : 空值, 余 = n ? 列尾(参数) : 空值;
    棠符值 次 = n >= 2 ? 列头(余) : 空值;
    auto 压 = [&](方式 式) { return 步{动作::压, false, 首, 余, 式}; };
    switch (规则表[k - 1].则) {
        case 规则::无参阳: return n == 0 ? 得(true) : 错();
        case 规则::一参阳: return n == 1 ? 得(true) : 错();
        case 规则::阴: return 得(false);
        case 规则::一参阴: return n == 1 ? 得(false) : 错();
        case 规则::二参阴: return n == 2 ? 得(false) : 错();
        case 规则::无参阴: return n == 0 ? 得(false) : 错();
        case 规则::全部: return n == 0 ? 得(true) : 压(方式::全部);
        case 规则::有参全部: return n >= 1 ? 压(方式::全部) : 错();
        case 规则::传一: return n == 1 ? 步{动作::查, false, 首} : 错();
        case 规则::开一: return n == 1 ? 步{动作::开, false, 首} : 错();
        case 规则::取二: return n == 2 ? 步{动作::查, false, 次} : 错();
        case 规则::开二: return n == 2 ? 步{动作::开, false, 次} : 错();
        case 规则::虑: return n == 2 ? 压(方式::虑) : 错();
        case 规则::且: return n == 2 ? 压(方式::全部) : 错();
        case 规则::爻分支: return n == 3 ? 压(方式::爻分支) : 错();
        case 规则::错: return 错();
    }
    return 错();
}

// Hands a result to the frames on the stack: each complete frame is popped and gives its
// own result to the next. The step is a result once the stack is empty, else the next
// argument of the frame on top, or the scope of a local definition to open in the place of
// its popped frame.
步 交付(棠符值& 栈, bool 结果) {
    while (!是空列(栈)) {
        棠符值* 槽 = 元组槽(列头(栈));
        方式 式 = 方式(整数之(槽[1]));
        bool 至此 = 爻之(槽[2]) && 结果;
        槽[2] = 零描述爻值(至此);
        if (!(式 != 方式::全部 && !结果) && !是空列(槽[0])) {
            棠符值 下个 = 列头(槽[0]);
            槽[0] = 列尾(槽[0]);
            if (式 != 方式::虑) return {动作::查, false, 下个};
            栈 = 列尾(栈);
            return {动作::开, false, 下个};
        }
        结果 = 至此;
        栈 = 列尾(栈);
    }
    return 得(结果);
}

// 待做 is the step that calls (an 动作), 待用 the value it calls with and 答 the call's
// answer: the opened binder, or the printed expression.
enum 无副作用槽 : uint64_t { 当前式, 层栈, 待做, 待用, 答, 无副作用槽数 };

棠符_函数(表达式无副作用, 1, 无副作用槽数)
    棠符_局部(当前式) = 棠符_参数(0);
    棠符_局部(层栈) = 空列;
    for (;;) {
        {
            步 s = 判断(棠符_局部(当前式));
            if (s.不对) return 形状失败(帧, s.不对);
            if (s.做 == 动作::得) s = 交付(棠符_局部(层栈), s.结果);
            if (s.做 == 动作::得) 棠符_返回(零描述爻值(s.结果));
            if (s.做 == 动作::查) {
                棠符_局部(当前式) = s.下个;
                continue;
            }
            if (s.做 == 动作::压) {
                棠符_局部(层栈) = 列缀(新元组(s.余, 整数值(int64_t(s.式)), 阳), 棠符_局部(层栈));
                棠符_局部(当前式) = s.下个;
                棠符_本帧回收检查();
                continue;
            }
            棠符_局部(待做) = 整数值(int64_t(s.做));
            棠符_局部(待用) = s.做 == 动作::开 ? s.下个 : 棠符_局部(当前式);
        }
        if (整数之(棠符_局部(待做)) == int64_t(动作::开)) {
            棠符_调用(棠符_局部(答), 基础::解构抽象, 棠符_局部(待用));
            棠符_局部(当前式) = 元组项(棠符_局部(答), 1);
            continue;
        }
        if (整数之(棠符_局部(待做)) == int64_t(动作::绑定)) {
            棠符_调用(帧[结果槽], 标准库::输入输出::笔::打印行, 棠符_文本("「发生事故」60"));
            棠符_尾调用(异常::发生事故, 棠符_文本("不应当出现绑定"));
        }
        棠符_调用(棠符_局部(答), 抽象语法树表示::表达式表示, 棠符_局部(待用));
        {
            const std::string 式 = 可见文字(视图(棠符_局部(答)), 引文字符上限);
            棠符_尾调用(异常::发生事故, 合并各段于帧(帧, 本帧槽数, [&](auto 做) { return 做({"未有副作用检查310：", 式}); }));
        }
    }
棠符_结束

}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(编译器核心_编译数据_抽象绑定树结构_抽象语法树_副作用检查_各定义)
    return 返回(帧, 空值);
}

}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::副作用检查
