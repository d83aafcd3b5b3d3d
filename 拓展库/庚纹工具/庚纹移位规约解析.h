// 拓展库/庚纹工具/庚纹移位规约解析: the shift-reduce JSON reader over a character stream.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 拓展库::庚纹工具::庚纹移位规约解析 {
extern 棠符值 栈素, 关键字, 未完成数字, 未完成数组, 未完成对象, 象, 栈素表示, 移位规约, 庚纹移位规约解析;
跳转 计算函数(棠符值* 帧);
}
