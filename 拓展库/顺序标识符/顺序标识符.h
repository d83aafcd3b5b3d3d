// 拓展库/顺序标识符/顺序标识符: fresh numbers and names from the one process-wide counter.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 拓展库::顺序标识符::顺序标识符 {
extern 棠符值 内部存储, 下个序数, 下个字符序数;
跳转 计算函数(棠符值* 帧);

// A draw for module code that makes labels or names itself: the number held, which is then
// advanced by one.
int64_t 抽取序数();
// The number the next draw gives, and setting it: a build that runs files apart from each
// other gives each file the numbers it would have had in one run.
int64_t 下个将抽序数();
void 置下个序数(int64_t 序数);
}
