// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据: the syntax tree 表达式, its 90 node
// kinds 节点名称 and the small types around them.
//
// Trees are constructor values in the heap. Module code builds and tests them by constructor
// number through the helpers at the end of this header; the tables here are the one place
// where numbers, names and field counts are written down, and other tables keyed by node kind
// (labels, rules, forms) check themselves against 节点名称表.
#pragma once
#include <iterator>

#include "运行时支持库/原生/代码层.h"

// The node kinds in constructor order: number, name, field count.
#define 节点名称_各行(行)                  \
    行(1, 拉姆达抽象, 1)                    \
    行(2, 拉姆达抽象带类型, 1)              \
    行(3, 内建节点, 1)                      \
    行(4, 展开后内建节点, 1)                \
    行(5, 空缺, 0)                          \
    行(6, 箭头类型节点, 0)                  \
    行(7, 隐式派类型节点, 1)                \
    行(8, 函数调用, 0)                      \
    行(9, 参数节点, 1)                      \
    行(10, 函数调用等待函数值, 1)           \
    行(11, 函数调用等待参数值, 1)           \
    行(12, 字符串节点, 1)                   \
    行(13, 整数节点, 1)                     \
    行(14, 小数节点, 2)                     \
    行(15, 模式匹配分支, 0)                 \
    行(16, 常量模式匹配分支, 0)             \
    行(17, 变量模式匹配分支, 0)             \
    行(18, 唯一构造器模式匹配分支, 1)       \
    行(19, 模式匹配, 0)                     \
    行(20, 模式匹配新变量, 1)               \
    行(21, 结构投影, 1)                     \
    行(22, 结构投影带序数, 2)               \
    行(23, 结构投影等待结构值, 2)           \
    行(24, 爻分支节点, 0)                   \
    行(25, 通用序列节点, 0)                 \
    行(26, 逗号序列节点, 0)                 \
    行(27, 外部调用头节点, 0)               \
    行(28, 外部调用节点, 0)                 \
    行(29, 解析后外部调用节点无类型, 1)     \
    行(30, 解析后外部调用节点带类型, 1)     \
    行(31, 类型定义节点, 0)                 \
    行(32, 自由变量标注节点, 1)             \
    行(33, 内联虑, 0)                       \
    行(34, 内联虑带类型, 0)                 \
    行(35, 顺序执行节点, 0)                 \
    行(36, 类型判断节点, 0)                 \
    行(37, 元组构造节点, 0)                 \
    行(38, 元组类型节点, 0)                 \
    行(39, 栈元组构造节点, 0)               \
    行(40, 擦除后类型节点, 0)               \
    行(41, 元组解构节点, 1)                 \
    行(42, 运行时元组构造转换节点, 1)       \
    行(43, 指针偏移节点, 1)                 \
    行(44, 元组更新节点, 1)                 \
    行(45, 元组解构节点等待元组值, 1)       \
    行(46, 文件引用节点, 1)                 \
    行(47, 文件定义引用节点, 3)             \
    行(48, 源码范围标注节点, 1)             \
    行(49, 源码绑定范围标注节点, 1)         \
    行(50, 带注释节点, 2)                   \
    行(51, 顶层注释节点, 2)                 \
    行(52, 文件定义内存引用节点, 3)         \
    行(53, 非自由变量节点, 1)               \
    行(54, 唯一构造器节点, 3)               \
    行(55, 展开后唯一构造器节点, 1)         \
    行(56, 唯一构造器序数元组节点, 2)       \
    行(57, 唯一构造器序数元组投影序数节点, 0) \
    行(58, 唯一构造器序数元组投影元组节点, 0) \
    行(59, 递归节点, 0)                     \
    行(60, 表达式树组节点, 1)               \
    行(61, 待定节点, 0)                     \
    行(62, 近似类型原子节点, 0)             \
    行(63, 近似类型占位节点, 0)             \
    行(64, 构造声明近似类型节点, 0)         \
    行(65, 类型声明近似类型节点, 0)         \
    行(66, 定义声明近似类型节点, 1)         \
    行(67, 文件操作近似类型节点, 1)         \
    行(68, 文件命名近似类型节点, 2)         \
    行(69, 文件导入近似类型节点, 1)         \
    行(70, 文件打开近似类型节点, 1)         \
    行(71, 文件导出近似类型节点, 1)         \
    行(72, 续延调用节点, 0)                 \
    行(73, 续延调用返回节点, 0)             \
    行(74, 拉姆达抽象两参数, 0)             \
    行(75, 拉姆达抽象续延, 1)               \
    行(76, 拉姆达抽象续延无绑定, 1)         \
    行(77, 函数调用续延, 1)                 \
    行(78, 函数尾调用, 0)                   \
    行(79, 函数调用续延无绑定, 1)           \
    行(80, 文件定义存储节点, 3)             \
    行(81, 全局指针读取节点, 1)             \
    行(82, 全局指针更新节点, 1)             \
    行(83, 局部指针读取节点, 1)             \
    行(84, 局部指针更新节点, 1)             \
    行(85, 空值节点, 0)                     \
    行(86, 函数引用调用节点, 0)             \
    行(87, 函数引用节点, 1)                 \
    行(88, 函数全局声明节点, 1)             \
    行(89, 具体字符节点, 1)                 \
    行(90, 词法注释节点, 2)

// The module's definitions in declaration order: constructor number (0 for a type name),
// name, field count. A constant is a fieldless constructor; a constructor with fields is
// held as its curried constructor function.
#define 抽象语法树数据_各定义(行)                                                   \
    行(0, 语法类, 0) 行(1, 元类, 0) 行(2, 函类, 2)                                 \
    行(0, 参数形式, 0) 行(1, 隐式, 0) 行(2, 显式, 0) 行(3, 合并式, 0)               \
    行(4, 多参数形, 1) 行(5, 尾多参数形, 1)                                        \
    行(0, 定义透明性, 0) 行(1, 定义透明, 0) 行(2, 定义不透明, 0)                    \
    行(0, 源码范围, 0)                                                           \
    行(0, 注释方向, 0) 行(1, 前置注释, 0) 行(2, 后置注释, 0)                        \
    行(0, 节点名称, 0) 行(0, 声明, 0) 行(0, 表达式, 0)                             \
    节点名称_各行(行)                                                            \
    行(1, 式节点, 2) 行(2, 绑定, 2) 行(3, 绑定变量, 1) 行(4, 自由变量, 1)          \
    行(0, 文件定义列, 0) 行(0, 表达式树组, 0) 行(0, 带注释声明列, 0)                \
    行(0, 带注释编译单元, 0) 行(1, 构造带注释编译单元, 2)

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树数据 {

#define 抽象语法树数据_声明(号, 名, 字段数) extern 棠符值 名;
抽象语法树数据_各定义(抽象语法树数据_声明)
#undef 抽象语法树数据_声明
跳转 计算函数(棠符值* 帧);

inline constexpr 数据定义 各定义[] = {
#define 抽象语法树数据_定义行(号, 名, 字段数) {#名, 号, 字段数, 构造函数首段<号, 字段数>()},
    抽象语法树数据_各定义(抽象语法树数据_定义行)
#undef 抽象语法树数据_定义行
};
static_assert(std::size(各定义) == 118);

}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树数据

// ---- Constructor numbers ------------------------------------------------------------------

enum class 表达式号 : uint64_t { 式节点 = 1, 绑定 = 2, 绑定变量 = 3, 自由变量 = 4 };
enum class 参数形式号 : uint64_t { 隐式 = 1, 显式 = 2, 合并式 = 3, 多参数形 = 4, 尾多参数形 = 5 };
enum class 定义透明性号 : uint64_t { 定义透明 = 1, 定义不透明 = 2 };
enum class 注释方向号 : uint64_t { 前置注释 = 1, 后置注释 = 2 };
enum class 节点名称号 : uint64_t {
#define 节点名称_枚举(号, 名, 字段数) 名 = 号,
    节点名称_各行(节点名称_枚举)
#undef 节点名称_枚举
};
constexpr uint64_t 节点名称数 = 90;

struct 节点名称行 {
    const char* 名;
    uint64_t 字段数;
};
// Row k is kind k; row 0 is empty.
inline constexpr 节点名称行 节点名称表[节点名称数 + 1] = {
    {"", 0},
#define 节点名称_表行(号, 名, 字段数) {#名, 字段数},
    节点名称_各行(节点名称_表行)
#undef 节点名称_表行
};

constexpr bool 节点名称按序编号() {
    uint64_t i = 0;
#define 节点名称_核对(号, 名, 字段数) if (号 != ++i) return false;
    节点名称_各行(节点名称_核对)
#undef 节点名称_核对
    return i == 节点名称数;
}
static_assert(节点名称按序编号());

constexpr uint64_t 节点字段数(节点名称号 k) { return 节点名称表[uint64_t(k)].字段数; }

// ---- Building -----------------------------------------------------------------------------
//
// Each builder allocates without collecting: make room first for a tree of any size.

template <typename... 值们>
棠符值 节点名称值(节点名称号 k, 值们... 字段们) {
    assert(sizeof...(字段们) == 节点字段数(k) && "field count of a node kind");
    return 构造值(uint64_t(k), 字段们...);
}
inline 棠符值 式节点值(棠符值 种类值, 棠符值 参数列) { return 构造值(uint64_t(表达式号::式节点), 种类值, 参数列); }
inline 棠符值 绑定值(棠符值 提示, 棠符值 体) { return 构造值(uint64_t(表达式号::绑定), 提示, 体); }
inline 棠符值 绑定变量值(int64_t 序数) { return 构造值(uint64_t(表达式号::绑定变量), 整数值(序数)); }
inline 棠符值 自由变量值(棠符值 名) { return 构造值(uint64_t(表达式号::自由变量), 名); }

// ---- Testing and reading ------------------------------------------------------------------
//
// The tests check constructor number and field count, so a value that passes them can have
// its fields read; 0 stands for a value of any other shape.

constexpr uint64_t 表达式字段数[5] = {0, 2, 2, 1, 1};
inline uint64_t 表达式号之(棠符值 v) {
    if (!是(v, 种类::构造器)) return 0;
    uint64_t k = 构造号之(v);
    return k >= 1 && k <= 4 && 字段数之(v) == 表达式字段数[k] ? k : 0;
}
inline bool 是表达式(棠符值 v, 表达式号 k) { return 表达式号之(v) == uint64_t(k); }

// The kind of a node value, or 0.
inline uint64_t 节点名称号之(棠符值 种类值) {
    if (!是(种类值, 种类::构造器)) return 0;
    uint64_t k = 构造号之(种类值);
    return k >= 1 && k <= 节点名称数 && 字段数之(种类值) == 节点名称表[k].字段数 ? k : 0;
}
inline 棠符值 节点种类(棠符值 式) { return 字段(式, 0); }
inline 棠符值 节点参数(棠符值 式) { return 字段(式, 1); }
// A 式节点 of kind k.
inline bool 是节点(棠符值 v, 节点名称号 k) {
    return 是表达式(v, 表达式号::式节点) && 节点名称号之(节点种类(v)) == uint64_t(k);
}
// Field i of a node's kind.
inline 棠符值 节点字段(棠符值 式, uint64_t i) { return 字段(节点种类(式), i); }
inline 棠符值 绑定提示(棠符值 v) { return 字段(v, 0); }
inline 棠符值 绑定体(棠符值 v) { return 字段(v, 1); }
inline 棠符值 绑定变量序数(棠符值 v) { return 字段(v, 0); }
inline 棠符值 自由变量名(棠符值 v) { return 字段(v, 0); }

// The passing form's number, or 0; forms 4 and 5 carry their count as an integer.
inline uint64_t 参数形式号之(棠符值 v) {
    if (!是(v, 种类::构造器)) return 0;
    uint64_t k = 构造号之(v);
    if (k >= 1 && k <= 3) return 字段数之(v) == 0 ? k : 0;
    if (k == 4 || k == 5) return 字段数之(v) == 1 && 是(字段(v, 0), 种类::整数) ? k : 0;
    return 0;
}
