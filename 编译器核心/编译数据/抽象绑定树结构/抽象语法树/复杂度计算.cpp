// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/复杂度计算: not built yet; its initialiser only returns.
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/复杂度计算.h"

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::复杂度计算 {
跳转 计算函数(棠符值* 帧) { return 返回(帧, 空值); }
}
