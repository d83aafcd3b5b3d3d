// 标准库/网络: the namespace of the network modules.
#include "标准库/网络.h"

namespace 标准库::网络::本模块 {

标准库_网络_各条目(棠符_定义导出槽)

棠符_定义导出表(标准库_网络_各条目(棠符_模块名条目))

}  // namespace 标准库::网络::本模块
