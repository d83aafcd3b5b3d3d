// 编译器核心/编译数据/操作符/操作符操作: not built yet; its initialiser only returns.
#include "编译器核心/编译数据/操作符/操作符操作.h"

namespace 编译器核心::编译数据::操作符::操作符操作 {
跳转 计算函数(棠符值* 帧) { return 返回(帧, 空值); }
}
