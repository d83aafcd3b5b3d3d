// 拓展库/文本解析组合子/总集: the whole parsing library under one name.
#include "拓展库/文本解析组合子/总集.h"

#include "拓展库/文本解析组合子/基础组合子.h"
#include "拓展库/文本解析组合子/复杂组合子.h"
#include "拓展库/文本解析组合子/组合子数据结构.h"
#include "拓展库/文本解析组合子/组合组合子.h"

namespace 拓展库::文本解析组合子::总集 {

棠符_定义各定义(拓展库_文本解析组合子_总集_各定义)

namespace {

// The type and constructor definitions are this module's own closures of the same code, so
// the values they make are those of 组合子数据结构.
棠符值 本模块的(棠符值 函数) { return 新闭包(闭包代码(函数)); }
}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(拓展库_文本解析组合子_总集_各定义)
    return 返回(帧, 空值);
}

}  // namespace 拓展库::文本解析组合子::总集
