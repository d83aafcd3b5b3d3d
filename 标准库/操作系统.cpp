// 标准库/操作系统: the operating-system collection; its slots reserve the submodules' names
// (null), and nothing reads a value through them.
#include "标准库/操作系统.h"

namespace 标准库::操作系统::本模块 {

标准库_操作系统_各条目(棠符_定义导出槽)

棠符_定义导出表(标准库_操作系统_各条目(棠符_模块名条目))

}  // namespace 标准库::操作系统::本模块
