// 拓展库/文本解析组合子/组合组合子: not built yet; its initialiser only returns.
#include "拓展库/文本解析组合子/组合组合子.h"

namespace 拓展库::文本解析组合子::组合组合子 {
跳转 计算函数(棠符值* 帧) { return 返回(帧, 空值); }
}
