// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/总集: not built yet; its initialiser only returns.
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/总集.h"

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::总集 {
跳转 计算函数(棠符值* 帧) { return 返回(帧, 空值); }
}
