// 标准库/控制: the namespace of the control modules.
#include "标准库/控制.h"

namespace 标准库::控制::本模块 {

棠符值 惰性求值, 异步;

棠符_定义导出表(棠符_模块名条目(惰性求值) 棠符_模块名条目(异步))

}  // namespace 标准库::控制::本模块
