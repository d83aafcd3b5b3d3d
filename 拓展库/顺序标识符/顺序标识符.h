// 拓展库/顺序标识符/顺序标识符: fresh numbers and names from the one process-wide counter.
#pragma once
#include "运行时支持库/原生/调用协议.h"

// 内部存储 is the counter's reference, holding the next number to draw.
#define 拓展库_顺序标识符_顺序标识符_各定义(函数, 值, 后算) \
    值(内部存储, 棠符_新建引用(整数值(1)))                  \
    函数(下个序数)                                          \
    函数(下个字符序数)

namespace 拓展库::顺序标识符::顺序标识符 {
棠符_声明各定义(拓展库_顺序标识符_顺序标识符_各定义)
跳转 计算函数(棠符值* 帧);

// A draw for module code that makes labels or names itself: the number held, which is then
// advanced by one.
int64_t 抽取序数();
// The number the next draw gives, and setting it: a build that runs files apart from each
// other gives each file the numbers it would have had in one run.
int64_t 下个将抽序数();
void 置下个序数(int64_t 序数);
}
