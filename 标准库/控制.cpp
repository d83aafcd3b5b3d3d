// 标准库/控制: the namespace of the control modules.
#include "标准库/控制.h"

namespace 标准库::控制::本模块 {

棠符值 惰性求值, 异步;

namespace {
constexpr 导出条目 条目们[] = {棠符_模块名条目(惰性求值) 棠符_模块名条目(异步)};
}

const std::span<const 导出条目> 导出表 = 条目们;

跳转 计算函数(棠符值* 帧) {
    登记导出表(导出表);
    return 返回(帧, 空值);
}

}  // namespace 标准库::控制::本模块
