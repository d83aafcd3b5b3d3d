// 源码树浏览器/入口: not built yet; its initialiser only returns.
#include "源码树浏览器/入口.h"

namespace 源码树浏览器::入口 {
跳转 计算函数(棠符值* 帧) { return 返回(帧, 空值); }
}
