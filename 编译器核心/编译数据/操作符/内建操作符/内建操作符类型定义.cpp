// 编译器核心/编译数据/操作符/内建操作符/内建操作符类型定义: the eight classical-Chinese operators
// that bind a name in a body or build function types, and the guard of the dependent forms.
//
// The steps of every elaboration run in one order, which decides the message when several
// arguments are bad: the count, the domain (dependent forms only), the bound name, the term,
// and last the bound name's comments, which go round the whole result.
#include "编译器核心/编译数据/操作符/内建操作符/内建操作符类型定义.h"

#include <iterator>
#include <string_view>

#include "拓展库/顺序标识符/顺序标识符.h"
#include "标准库/控制/惰性求值.h"
#include "标准库/数据结构/可选值.h"
#include "标准库/数据结构/多态列.h"
#include "标准库/数据结构/字符串术.h"
#include "标准库/语言核心/异常.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量数据.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树基础操作.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树方法.h"
#include "编译器核心/编译数据/操作符/内建操作符/内建操作符对象定义.h"
#include "编译器核心/编译数据/操作符/操作符操作.h"
#include "编译器核心/编译步骤/语法分析/注释操作.h"

namespace 编译器核心::编译数据::操作符::内建操作符::内建操作符类型定义 {

棠符_定义各定义(编译器核心_编译数据_操作符_内建操作符_内建操作符类型定义_各定义)

namespace {

namespace 异常 = 标准库::语言核心::异常;
namespace 惰性 = 标准库::控制::惰性求值;
namespace 序号 = 拓展库::顺序标识符::顺序标识符;
namespace 操作 = 操作符::操作符操作;
namespace 基础 = 抽象绑定树结构::抽象语法树::抽象语法树基础操作;
namespace 方法 = 抽象绑定树结构::抽象语法树::抽象语法树方法;
namespace 注释 = 编译步骤::语法分析::注释操作;
using 内建操作符对象定义::参数个数不匹配;
using 内建操作符对象定义::形式值;
using 内建操作符对象定义::恰有参数;
using 内建操作符对象定义::第几参数;

#define 参(i) 第几参数(棠符_参数(1), (i))

// The name is not bound: the body comes back as it is, with the name's comments.
// Locals: the comment transfer.
棠符_函数(不动点阐述, 2, 1)
    if (!恰有参数(棠符_参数(1), 2, nullptr)) return 参数个数不匹配(帧);
    棠符_调用(棠符_局部(0), 注释::转移表达式表层注释, 参(0));
    棠符_调用(棠符_局部(0), 棠符_局部(0), 参(1));
    棠符_返回(可有值(棠符_局部(0)));
棠符_结束

// 会 and 受, capturing the parameter form, and 遇, which captures an integer: its parameter
// type comes first and stays as written, outside the binder. Locals: the name, then the
// result; the binder, then the node.
棠符_函数_带捕获(拉姆达阐述, 2, 2, 1)
    if (!恰有参数(棠符_参数(1), 是(棠符_捕获(0), 种类::整数) ? 3 : 2, nullptr)) return 参数个数不匹配(帧);
    棠符_调用(棠符_局部(0), 操作::获取绑定字符串, 参(是(棠符_捕获(0), 种类::整数) ? 1 : 0));
    棠符_调用(棠符_局部(1), 基础::进行抽象, 棠符_局部(0));
    棠符_调用(棠符_局部(1), 棠符_局部(1), 参(是(棠符_捕获(0), 种类::整数) ? 2 : 1));
    if (是(棠符_捕获(0), 种类::整数)) {
        棠符_局部(1) = 式节点值(节点名称值(节点名称号::拉姆达抽象带类型, 形式值(参数形式号::显式)),
                                列缀(参(0), 列缀(棠符_局部(1), 空列)));
    } else {
        棠符_局部(1) = 式节点值(节点名称值(节点名称号::拉姆达抽象, 棠符_捕获(0)), 列缀(棠符_局部(1), 空列));
    }
    棠符_调用(棠符_局部(0), 注释::转移表达式表层注释, 参(是(棠符_捕获(0), 种类::整数) ? 1 : 0));
    棠符_调用(棠符_局部(0), 棠符_局部(0), 棠符_局部(1));
    棠符_返回(可有值(棠符_局部(0)));
棠符_结束

棠符_函数(普通函数类型阐述, 2, 1)
    if (!恰有参数(棠符_参数(1), 2, nullptr)) return 参数个数不匹配(帧);
    棠符_调用(棠符_局部(0), 方法::函数类型, 参(0));
    棠符_调用(棠符_局部(0), 棠符_局部(0), 参(1));
    棠符_返回(可有值(棠符_局部(0)));
棠符_结束

// Only the meta-type, by name or as the built-in term, under any comment wrappers.
棠符_叶(旧类型参数定义域检查, 2) {
    for (棠符值 e = 棠符_参数(0);;) {
        if (是表达式(e, 表达式号::自由变量)) {
            if (是文本(自由变量名(e)) && 视图(自由变量名(e)) == "元类型") 棠符_返回(空值);
            break;
        }
        棠符值 子;
        if (是节点(e, 节点名称号::内建节点)) {
            if (内建常量号之(节点字段(e, 0)) == uint64_t(内建常量号::内建类型元类型) && 恰有参数(节点参数(e), 0, nullptr)) {
                棠符_返回(空值);
            }
            break;
        }
        if (!是节点(e, 节点名称号::带注释节点) || !恰有参数(节点参数(e), 1, &子)) break;
        e = 子;
    }
    if (!是文本(棠符_参数(1))) return 棠符_模式匹配失败(帧, 棠符_参数(1), "字符串");
    棠符值 消息 = 合并各段于帧(帧, 首局部槽, [&](auto 做) {
        return 做({视图(棠符_参数(1)), "已不再支持非元类型的依赖函数类型参数"});
    });
    棠符_尾调用(异常::发生事故, 消息);
}

// 化〇者□而〇 and 承〇者□而〇, capturing the form for the domain's message, and 承□而〇, which
// has no domain (it captures an integer). The domain takes no further part.
// Locals: the name, then the result; the type, or scratch.
棠符_函数_带捕获(派函数类型阐述, 2, 2, 1)
    if (!恰有参数(棠符_参数(1), 是文本(棠符_捕获(0)) ? 3 : 2, nullptr)) return 参数个数不匹配(帧);
    if (是文本(棠符_捕获(0))) {
        棠符_调用(棠符_局部(0), 旧类型参数定义域检查, 参(0));
        棠符_调用(帧[结果槽], 棠符_局部(0), 棠符_捕获(0));
    }
    棠符_调用(棠符_局部(0), 操作::获取绑定字符串, 参(是文本(棠符_捕获(0)) ? 1 : 0));
    棠符_调用(棠符_局部(1), 方法::隐式类型函数类型, 棠符_局部(0));
    棠符_调用(棠符_局部(1), 棠符_局部(1), 参(是文本(棠符_捕获(0)) ? 2 : 1));
    棠符_调用(棠符_局部(0), 注释::转移表达式表层注释, 参(是文本(棠符_捕获(0)) ? 1 : 0));
    棠符_调用(棠符_局部(0), 棠符_局部(0), 棠符_局部(1));
    棠符_返回(可有值(棠符_局部(0)));
棠符_结束

// How each operator is made, in list order: its form, its elaboration and what that captures
// (null for nothing).
struct 定义行 {
    棠符值* 槽;
    std::string_view 符名;
    代码 首段;
    棠符值 附 = 空值;
};

const 定义行 各定义[] = {
    {&过期的不动点操作符, "循□以〇", 不动点阐述_首段},
    {&拉姆达操作符, "会□而〇", 拉姆达阐述_首段, 形式值(参数形式号::显式)},
    {&有类型的拉姆达操作符, "遇〇者□而〇", 拉姆达阐述_首段, 整数值(0)},
    {&隐拉姆达操作符, "受□而〇", 拉姆达阐述_首段, 形式值(参数形式号::隐式)},
    {&普通函数类型操作符, "化〇而〇", 普通函数类型阐述_首段},
    {&派函数类型操作符, "化〇者□而〇", 派函数类型阐述_首段, 棠符_文本("化〇者□而〇")},
    {&隐派函数类型操作符, "承〇者□而〇", 派函数类型阐述_首段, 棠符_文本("承〇者□而〇")},
    {&隐派函数无类型类型操作符, "承□而〇", 派函数类型阐述_首段, 整数值(0)},
};
static_assert(std::size(各定义) == 8);

const 定义行& 第(棠符值 序数) { return 各定义[整数之(序数)]; }

棠符值 造(const 定义行& r, 棠符值 组件们, 棠符值 标号) {
    return 内建操作符对象定义::造操作符(r.符名, 组件们, 标号, 内建操作符对象定义::阐述闭包(r.首段, r.附));
}

}  // namespace

// In table order, an operator's label drawn between its components and its elaboration.
// Locals: the row; the components; the label.
棠符_初始化(3)
    棠符_登记各定义(编译器核心_编译数据_操作符_内建操作符_内建操作符类型定义_各定义)
    for (棠符_局部(0) = 整数值(0); 整数之(棠符_局部(0)) < int64_t(std::size(各定义));
         棠符_局部(0) = 整数值(整数之(棠符_局部(0)) + 1)) {
        棠符_局部(1) = 内建操作符对象定义::符名组件列(第(棠符_局部(0)).符名);
        棠符_调用(棠符_局部(2), 惰性::行, 序号::下个序数);
        *第(棠符_局部(0)).槽 = 造(第(棠符_局部(0)), 棠符_局部(1), 棠符_局部(2));
    }
    棠符_返回(空值);
棠符_结束

}  // namespace 编译器核心::编译数据::操作符::内建操作符::内建操作符类型定义
