// 标准库/控制: the namespace of the control modules.
#include "标准库/控制.h"

namespace 标准库::控制::本模块 {

标准库_控制_各条目(棠符_定义导出槽)

棠符_定义导出表(标准库_控制_各条目(棠符_模块名条目))

}  // namespace 标准库::控制::本模块
