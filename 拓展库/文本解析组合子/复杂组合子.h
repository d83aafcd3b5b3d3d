// 拓展库/文本解析组合子/复杂组合子: parsing a whole text, a failure raised with the unread rest.
#pragma once
#include "运行时支持库/原生/调用协议.h"

#define 拓展库_文本解析组合子_复杂组合子_各定义(函数, 值, 后算) 函数(完整解析)

namespace 拓展库::文本解析组合子::复杂组合子 {
棠符_声明各定义(拓展库_文本解析组合子_复杂组合子_各定义)
跳转 计算函数(棠符值* 帧);
}
