// 标准库/数学运算: the collection of the number modules. The slots that name submodules hold
// null; 大小 holds the ordering type.
#include "标准库/数学运算.h"

#include "标准库/数学运算/大小.h"

namespace 标准库::数学运算::本模块 {

标准库_数学运算_各条目(棠符_定义导出槽, 棠符_定义导出槽)

#define 本复制(名, 源) 棠符_复制条目(名, ::标准库::源)
棠符_定义导出表(标准库_数学运算_各条目(棠符_模块名条目, 本复制))

}  // namespace 标准库::数学运算::本模块
