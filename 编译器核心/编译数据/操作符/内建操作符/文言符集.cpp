// 编译器核心/编译数据/操作符/内建操作符/文言符集: not built yet; its initialiser only returns.
#include "编译器核心/编译数据/操作符/内建操作符/文言符集.h"

namespace 编译器核心::编译数据::操作符::内建操作符::文言符集 {
跳转 计算函数(棠符值* 帧) { return 返回(帧, 空值); }
}
