// 标准库/控制/惰性求值: forcing lazy values. Nothing is cached: each force runs the thunk.
#include "标准库/控制/惰性求值.h"

#include "运行时支持库/原生/代码层.h"

namespace 标准库::控制::惰性求值 {

棠符_定义各定义(标准库_控制_惰性求值_各定义)

namespace {
棠符_叶(行, 1) { 棠符_尾调用(棠符_参数(0), 空值); }
}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(标准库_控制_惰性求值_各定义)
    return 返回(帧, 空值);
}

}  // namespace 标准库::控制::惰性求值
