// 标准库/语言核心: the language core collection; its slots name the submodules (null).
#include "标准库/语言核心.h"

namespace 标准库::语言核心::本模块 {

标准库_语言核心_各条目(棠符_定义导出槽)

棠符_定义导出表(标准库_语言核心_各条目(棠符_模块名条目))

}  // namespace 标准库::语言核心::本模块
