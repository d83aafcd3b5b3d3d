// 编译器核心/编译数据/编译配置/全局配置: not built yet; its initialiser only returns.
#include "编译器核心/编译数据/编译配置/全局配置.h"

namespace 编译器核心::编译数据::编译配置::全局配置 {
跳转 计算函数(棠符值* 帧) { return 返回(帧, 空值); }
}
