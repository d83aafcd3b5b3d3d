// 标准库/语言核心/动态分类: has no definitions; its initialiser only returns.
#include "标准库/语言核心/动态分类.h"

namespace 标准库::语言核心::动态分类 {
跳转 计算函数(棠符值* 帧) { return 返回(帧, 空值); }
}
