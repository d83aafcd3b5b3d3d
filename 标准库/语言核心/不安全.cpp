// 标准库/语言核心/不安全: the unchecked cast; types are erased, so the value is unchanged.
#include "标准库/语言核心/不安全.h"

#include "运行时支持库/原生/代码层.h"
#include "运行时支持库/原生/引用.h"

namespace 标准库::语言核心::不安全 {

棠符_定义各定义(标准库_语言核心_不安全_各定义)

namespace {
棠符_叶(不安全转换, 1) { 棠符_返回(棠符_不安全转换(棠符_参数(0))); }
}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(标准库_语言核心_不安全_各定义)
    return 返回(帧, 空值);
}

}  // namespace 标准库::语言核心::不安全
