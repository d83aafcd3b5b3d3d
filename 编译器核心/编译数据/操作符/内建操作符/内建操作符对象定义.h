// 编译器核心/编译数据/操作符/内建操作符/内建操作符对象定义: 33 of the classical-Chinese
// operators with the syntax-tree terms they elaborate to, the two makers of the declaration
// operators, the functions the elaborations share, and the one type placeholder.
#pragma once
#include <string_view>

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.h"
#include "运行时支持库/原生/调用协议.h"

// The placeholder, the functions, and the operators in the order their labels are drawn (a
// maker's products among them, after their maker); the operators are made by the initialiser.
#define 编译器核心_编译数据_操作符_内建操作符_内建操作符对象定义_各定义(函数, 值, 后算) \
    值(操作符近似类型占位式, 式节点值(节点名称值(节点名称号::近似类型占位节点), 空列))       \
    函数(解析元组解构序数)                                                             \
    后算(顺序执行操作符)                                                               \
    后算(内联虑操作符)                                                                 \
    后算(递归内联虑操作符)                                                             \
    后算(类型判断操作符)                                                               \
    函数(顶层文件操作符)                                                               \
    后算(顶层寻操作符)                                                                 \
    后算(顶层寻观操作符)                                                               \
    后算(顶层寻诵操作符)                                                               \
    后算(顶层寻观诵操作符)                                                             \
    后算(顶层观操作符)                                                                 \
    后算(顶层观诵操作符)                                                               \
    后算(顶层诵操作符)                                                                 \
    后算(顶层构造声明操作符)                                                           \
    后算(顶层类型声明操作符)                                                           \
    函数(顶层定义声明操作符)                                                           \
    后算(顶层不透明定义声明操作符)                                                     \
    后算(顶层透明定义声明操作符)                                                       \
    函数(获取结构投影名称)                                                             \
    后算(结构投影符)                                                                   \
    后算(括号表达式操作符)                                                             \
    后算(字符串拼接操作符)                                                             \
    后算(函数调用操作符)                                                               \
    后算(隐函数调用操作符)                                                             \
    后算(对子构造操作符)                                                               \
    后算(对子类型操作符)                                                               \
    函数(读取逗号序列项)                                                               \
    函数(构造多态列表达式)                                                             \
    函数(构造外部调用参数容器)                                                         \
    函数(阐述通用序列)                                                                 \
    后算(通用序列逗号操作符)                                                           \
    后算(通用序列非空操作符)                                                           \
    后算(通用序列尾逗号操作符)                                                         \
    后算(通用序列空操作符)                                                             \
    后算(对子解构操作符)                                                               \
    后算(模式匹配分支符)                                                               \
    后算(模式匹配分支汇总符)                                                           \
    后算(模式匹配符)                                                                   \
    后算(爻分支符)                                                                     \
    后算(外部调用符)                                                                   \
    后算(外部调用头符)

namespace 编译器核心::编译数据::操作符::内建操作符::内建操作符对象定义 {
棠符_声明各定义(编译器核心_编译数据_操作符_内建操作符_内建操作符对象定义_各定义)
跳转 计算函数(棠符值* 帧);

// The components of a form, from its last piece back onto 罄: "〇" an operand slot, "□" a
// bound-name slot, every maximal run of other characters one keyword. Allocates without
// collecting (a few slots per piece).
棠符值 符名组件列(std::string_view 符名);

// What the elaborations share, here and in the binder and function-type module:
// whether the argument list has exactly n elements (read into 出), by the shape of the list
// alone; argument i of a list that has more; the common count message, raised.
bool 恰有参数(棠符值 参数列, int n, 棠符值* 出);
棠符值 第几参数(棠符值 参数列, int i);
跳转 参数个数不匹配(棠符值* 帧);
inline 棠符值 形式值(参数形式号 k) { return 无字段构造值(uint64_t(k)); }
// The closure of an elaboration's first stage, with what it captures (null: nothing).
棠符值 阐述闭包(代码 首段, 棠符值 捕获);

// The operator of a form (a literal: its text is the form's own bytes) with its components,
// label and elaboration.
棠符值 造操作符(std::string_view 符名, 棠符值 组件们, 棠符值 标号, 棠符值 阐述);
}  // namespace 编译器核心::编译数据::操作符::内建操作符::内建操作符对象定义
