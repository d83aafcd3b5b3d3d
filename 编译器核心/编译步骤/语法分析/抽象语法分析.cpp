// 编译器核心/编译步骤/语法分析/抽象语法分析: not built yet; its initialiser only returns.
#include "编译器核心/编译步骤/语法分析/抽象语法分析.h"

namespace 编译器核心::编译步骤::语法分析::抽象语法分析 {
跳转 计算函数(棠符值* 帧) { return 返回(帧, 空值); }
}
