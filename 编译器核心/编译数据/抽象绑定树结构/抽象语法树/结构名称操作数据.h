// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/结构名称操作数据: the seven structure-name
// operations and their printed forms.
#pragma once
#include "运行时支持库/原生/调用协议.h"

// The non-empty combinations of 寻, 观 and 诵, in constructor order: number, name, printed form;
// 结构名称操作_各行带 hands 甲 on to every row, for the definition list's row macro.
#define 结构名称操作_各行带(行, 甲) \
    行(甲, 1, 结构寻, "寻")         \
    行(甲, 2, 结构寻观, "寻观")     \
    行(甲, 3, 结构寻观诵, "寻观诵") \
    行(甲, 4, 结构寻诵, "寻诵")     \
    行(甲, 5, 结构观, "观")         \
    行(甲, 6, 结构观诵, "观诵")     \
    行(甲, 7, 结构诵, "诵")
#define 结构名称操作_去甲(行, 号, 名, 表示) 行(号, 名, 表示)
#define 结构名称操作_各行(行) 结构名称操作_各行带(结构名称操作_去甲, 行)

// The type, its seven operations and their printed form.
#define 结构名称操作_作值(值, 号, 名, 表示) 值(名, 无字段构造值(号))
#define 编译器核心_编译数据_抽象绑定树结构_抽象语法树_结构名称操作数据_各定义(函数, 值, 后算) \
    值(结构名称操作, 空值)                                                                \
    结构名称操作_各行带(结构名称操作_作值, 值)                                            \
    函数(结构名称操作表示)

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::结构名称操作数据 {
棠符_声明各定义(编译器核心_编译数据_抽象绑定树结构_抽象语法树_结构名称操作数据_各定义)
跳转 计算函数(棠符值* 帧);
}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::结构名称操作数据

enum class 结构名称操作号 : uint64_t {
#define 结构名称操作_枚举(号, 名, 表示) 名 = 号,
    结构名称操作_各行(结构名称操作_枚举)
#undef 结构名称操作_枚举
};
constexpr uint64_t 结构名称操作数 = 7;

struct 结构名称操作行 {
    const char* 名;
    const char* 表示;
};
// Row k is operation k; row 0 is empty.
inline constexpr 结构名称操作行 结构名称操作表[结构名称操作数 + 1] = {
    {"", ""},
#define 结构名称操作_表行(号, 名, 表示) {#名, 表示},
    结构名称操作_各行(结构名称操作_表行)
#undef 结构名称操作_表行
};

constexpr bool 结构名称操作按序编号() {
    uint64_t i = 0;
#define 结构名称操作_核对(号, 名, 表示) if (号 != ++i) return false;
    结构名称操作_各行(结构名称操作_核对)
#undef 结构名称操作_核对
    return i == 结构名称操作数;
}
static_assert(结构名称操作按序编号());

inline uint64_t 结构名称操作号之(棠符值 v) { return 无字段构造号之(v, 结构名称操作数); }
