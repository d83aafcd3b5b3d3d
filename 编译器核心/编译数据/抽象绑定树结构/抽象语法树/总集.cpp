// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/总集: the syntax-tree library under one name.
//
// 247 definitions in twelve runs. The data module's type names and constructor functions are
// made again from its table: null for a type name as at home, a closure of the home's own
// constructor code, and the same value for a constant. Everything else is the home
// definition's value itself.
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/总集.h"

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::总集 {

#define 总集_定义家(表, 源) 棠符_定义各定义(表)
#define 总集_定义数据行(号, 名, 字段数) 棠符值 名;
#define 总集_定义数据(表, 源) 表(总集_定义数据行)
总集_各家(总集_定义家, 总集_定义数据)
#undef 总集_定义家
#undef 总集_定义数据行
#undef 总集_定义数据

namespace {

// Every home definition under its name alone: no two runs share a name.
namespace 家们 {
#define 总集_用家(表, 源) using namespace 源;
总集_各家(总集_用家, 总集_用家)
#undef 总集_用家
}  // namespace 家们

#define 总集_复制(名, ...) 棠符_复制条目(名, 家们)
#define 总集_条目家(表, 源) 表(总集_复制, 总集_复制, 总集_复制)
#define 总集_数据条目(号, 名, 字段数) \
    {#名, 号 ? 导出类别::构造器 : 导出类别::名称, &名, &家们::名, 构造函数首段<号, 字段数>(), 号},
#define 总集_条目数据(表, 源) 表(总集_数据条目)
constexpr 导出条目 条目们[] = {总集_各家(总集_条目家, 总集_条目数据)};
#undef 总集_复制
#undef 总集_条目家
#undef 总集_数据条目
#undef 总集_条目数据

}  // namespace

const std::span<const 导出条目> 导出表 = 条目们;

// 63 one-slot closures among them: well inside the headroom an initialiser starts with.
跳转 计算函数(棠符值* 帧) {
    登记导出表(导出表);
    return 返回(帧, 空值);
}

}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::总集
