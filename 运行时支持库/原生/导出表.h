// Re-exporting modules: a module that only gives names is a table of entries, in definition
// order, that its initialiser walks.
//
// A long list is written once, as an X-macro in the module's header, with entries
//     名称(名, 源) 复制(名, 源)
// where 源 is the namespace of the definition the entry stands for. The header declares a
// slot per entry with 棠符_声明导出槽, the source file defines them with 棠符_定义导出槽 and
// makes its table and initialiser with 棠符_定义导出表 of the 棠符_*条目 macros below; a
// submodule's name, with no definition behind it, is 棠符_模块名条目(名). A module that
// re-exports whole definition lists makes its entries from those lists instead (the
// prelude, 标准库/棠符标准内核.h, with the types and constructors it makes anew).
#pragma once
#include <span>

#include "运行时支持库/原生/代码层.h"

enum class 导出类别 : uint8_t {
    名称,      // a submodule, folder or built-in type name: null
    复制,      // the very value of the source definition, shared
    类型函数,  // a type of one parameter: a new function giving constructor 1 with its argument
    类型常量,  // a type without parameters: constructor 1 without fields
    构造器,    // a new constructor function, or the constant of a fieldless constructor
};

struct 导出条目 {
    const char* 名字;
    导出类别 类别;
    棠符值* 槽;
    const 棠符值* 源;  // the definition it stands for; null for a module name
    代码 首段;          // the function that 类型函数 and 构造器 make anew
    uint64_t 构造号;    // the constant of a fieldless constructor and of 类型常量
};

// Registers each entry's slot as a root and stores its value, in table order.
void 登记导出表(std::span<const 导出条目> 表);

#define 棠符_声明导出槽(名, ...) extern 棠符值 名;
#define 棠符_定义导出槽(名, ...) 棠符值 名;

// In the module's namespace in its source file: the table of its entries (the 棠符_*条目
// macros below, in definition order) as 导出表, and the initialiser that registers them.
#define 棠符_定义导出表(...)                          \
    namespace {                                       \
    constexpr 导出条目 条目们[] = {__VA_ARGS__};      \
    }                                                 \
    const std::span<const 导出条目> 导出表 = 条目们;  \
    跳转 计算函数(棠符值* 帧) {                       \
        登记导出表(导出表);                           \
        return 返回(帧, 空值);                        \
    }

#define 棠符_名称条目(名, 源) {#名, 导出类别::名称, &名, &源::名, nullptr, 0},
#define 棠符_模块名条目(名) {#名, 导出类别::名称, &名, nullptr, nullptr, 0},
#define 棠符_复制条目(名, 源) {#名, 导出类别::复制, &名, &源::名, nullptr, 0},
