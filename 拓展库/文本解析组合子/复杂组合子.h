// 拓展库/文本解析组合子/复杂组合子: parsing a whole text, a failure raised with the unread rest.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 拓展库::文本解析组合子::复杂组合子 {
extern 棠符值 完整解析;
跳转 计算函数(棠符值* 帧);
}
