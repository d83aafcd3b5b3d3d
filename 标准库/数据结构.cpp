// 标准库/数据结构: the collection of the data-structure modules. The slots that name
// submodules hold null; the pair and triple accessors are 对子术's own function values; 字节串
// is the byte-string type.
#include "标准库/数据结构.h"

#include "标准库/数据结构/字节串.h"
#include "标准库/数据结构/对子术.h"

namespace 标准库::数据结构::本模块 {

标准库_数据结构_各条目(棠符_定义导出槽, 棠符_定义导出槽)

#define 本复制(名, 源) 棠符_复制条目(名, ::标准库::源)
棠符_定义导出表(标准库_数据结构_各条目(棠符_模块名条目, 本复制))

}  // namespace 标准库::数据结构::本模块
