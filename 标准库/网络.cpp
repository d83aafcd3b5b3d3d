// 标准库/网络: the namespace of the network modules.
#include "标准库/网络.h"

namespace 标准库::网络::本模块 {

棠符值 传输控制协议, 异步传输控制协议, 超文本传输协议;

namespace {
constexpr 导出条目 条目们[] = {
    棠符_模块名条目(传输控制协议) 棠符_模块名条目(异步传输控制协议) 棠符_模块名条目(超文本传输协议)};
}

const std::span<const 导出条目> 导出表 = 条目们;

跳转 计算函数(棠符值* 帧) {
    登记导出表(导出表);
    return 返回(帧, 空值);
}

}  // namespace 标准库::网络::本模块
