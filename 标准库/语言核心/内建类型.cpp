// 标准库/语言核心/内建类型: the built-in type names; types are erased, so each holds null.
#include "标准库/语言核心/内建类型.h"

#include <initializer_list>

#include "运行时支持库/原生/代码层.h"

namespace 标准库::语言核心::内建类型 {

棠符值 字符串, 整数, 小数, 动态分类值, 有, 爻, 元类型, 类型;

跳转 计算函数(棠符值* 帧) {
    for (棠符值* 槽 : {&字符串, &整数, &小数, &动态分类值, &有, &爻, &元类型, &类型}) 登记定义(*槽, 空值);
    return 返回(帧, 空值);
}

}  // namespace 标准库::语言核心::内建类型
