// 标准库/语言核心: the language core collection; its slots name the submodules (null).
#include "标准库/语言核心.h"

namespace 标准库::语言核心::本模块 {

标准库_语言核心_各条目(棠符_定义导出槽)

namespace {
constexpr 导出条目 条目们[] = {标准库_语言核心_各条目(棠符_模块名条目)};
}  // namespace

const std::span<const 导出条目> 导出表 = 条目们;

跳转 计算函数(棠符值* 帧) {
    登记导出表(导出表);
    return 返回(帧, 空值);
}

}  // namespace 标准库::语言核心::本模块
