// 标准库/语言核心/内建类型: the built-in type names; types are erased, so each holds null.
#include "标准库/语言核心/内建类型.h"

#include "运行时支持库/原生/代码层.h"

namespace 标准库::语言核心::内建类型 {

棠符_定义各定义(标准库_语言核心_内建类型_各定义)

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(标准库_语言核心_内建类型_各定义)
    return 返回(帧, 空值);
}

}  // namespace 标准库::语言核心::内建类型
