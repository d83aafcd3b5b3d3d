// 编译器核心/编译数据/操作符/内建操作符/总集: the operators that read the printed names of the
// built-in constants, and the default operator set that the expression parser parses with.
#include "编译器核心/编译数据/操作符/内建操作符/总集.h"

#include "拓展库/顺序标识符/顺序标识符.h"
#include "标准库/控制/惰性求值.h"
#include "标准库/数据结构/可选值.h"
#include "标准库/数据结构/多态列.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量数据.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量表示方法.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树基础操作.h"
#include "编译器核心/编译数据/操作符/内建操作符/文言符集.h"
#include "编译器核心/编译数据/操作符/操作符操作.h"
#include "编译器核心/编译数据/操作符/操作符数据结构.h"

namespace 编译器核心::编译数据::操作符::内建操作符::总集 {

棠符_定义各定义(编译器核心_编译数据_操作符_内建操作符_总集_各定义)

namespace {

namespace 惰性 = 标准库::控制::惰性求值;
namespace 序号 = 拓展库::顺序标识符::顺序标识符;
namespace 列 = 标准库::数据结构::多态列;
namespace 常量 = 抽象绑定树结构::抽象语法树;
namespace 操作 = 操作符::操作符操作;

// Capturing the constant: its term, whatever the file name and the arguments.
// Locals: the term.
棠符_函数_带捕获(内建常量阐述, 2, 1, 1)
    棠符_调用(棠符_局部(0), 常量::抽象语法树基础操作::内建, 棠符_捕获(0));
    棠符_返回(可有值(棠符_局部(0)));
棠符_结束

// A constant's operator: its printed name is the one keyword and, printed again, the form.
// Locals: the components; the label; the form.
棠符_函数(内建常量操作符, 1, 3)
    棠符_调用(棠符_局部(0), 常量::内建常量表示方法::内建常量表示, 棠符_参数(0));
    棠符_局部(0) = 列缀(字符串组件值(棠符_局部(0)), 空列);
    棠符_调用(棠符_局部(1), 惰性::行, 序号::下个序数);
    棠符_调用(棠符_局部(2), 常量::内建常量表示方法::内建常量表示, 棠符_参数(0));
    棠符_返回(操作符值(棠符_局部(0), 棠符_局部(1), 新闭包(内建常量阐述_首段, 棠符_参数(0)), 棠符_局部(2)));
棠符_结束

}  // namespace

// The keyword lists of the default set are worked out once here, for the parser to be
// answered from at every position; the table of the set keeps roots of its own. Locals: a
// list; the other list.
棠符_初始化(2)
    棠符_登记各定义(编译器核心_编译数据_操作符_内建操作符_总集_各定义)
    棠符_调用(棠符_局部(0), 列::态射, 常量::内建常量数据::所有内建常量);
    棠符_调用(内建符, 棠符_局部(0), 新闭包(内建常量操作符_首段));
    棠符_调用(棠符_局部(0), 列::附加, 文言符集::文言符集);
    棠符_调用(默认操作符, 棠符_局部(0), 内建符);
    棠符_调用(棠符_局部(0), 操作::获取所有开始关键词, 默认操作符);
    棠符_调用(棠符_局部(1), 操作::获取所有继续关键词, 整数值(1));
    棠符_调用(棠符_局部(1), 棠符_局部(1), 默认操作符);
    操作::缓存默认集(帧, 本帧槽数, 默认操作符, 棠符_局部(0), 棠符_局部(1));
    棠符_返回(空值);
棠符_结束

}  // namespace 编译器核心::编译数据::操作符::内建操作符::总集
