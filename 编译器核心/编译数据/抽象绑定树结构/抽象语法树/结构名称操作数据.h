// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/结构名称操作数据: the seven structure-name
// operations and their printed forms.
#pragma once
#include "运行时支持库/原生/调用协议.h"

// The non-empty combinations of 寻, 观 and 诵, in constructor order: number, name, printed form.
#define 结构名称操作_各行(行) \
    行(1, 结构寻, "寻")         \
    行(2, 结构寻观, "寻观")     \
    行(3, 结构寻观诵, "寻观诵") \
    行(4, 结构寻诵, "寻诵")     \
    行(5, 结构观, "观")         \
    行(6, 结构观诵, "观诵")     \
    行(7, 结构诵, "诵")

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::结构名称操作数据 {
#define 结构名称操作_声明(号, 名, 表示) extern 棠符值 名;
extern 棠符值 结构名称操作;
结构名称操作_各行(结构名称操作_声明)
extern 棠符值 结构名称操作表示;
#undef 结构名称操作_声明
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
