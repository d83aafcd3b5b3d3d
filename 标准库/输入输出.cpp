// 标准库/输入输出: the input and output collection; its slot names the submodule (null).
#include "标准库/输入输出.h"

namespace 标准库::输入输出::本模块 {

标准库_输入输出_各条目(棠符_定义导出槽)

棠符_定义导出表(标准库_输入输出_各条目(棠符_模块名条目))

}  // namespace 标准库::输入输出::本模块
