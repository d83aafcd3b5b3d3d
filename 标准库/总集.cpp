// 标准库/总集: the whole standard library under one name. The folder modules' entries are
// nulls and copies of what those modules hold; the prelude's entries are made as the prelude
// makes them, with the copies taken from the prelude.
#include "标准库/总集.h"

#include "标准库/控制.h"
#include "标准库/操作系统.h"
#include "标准库/数学运算.h"
#include "标准库/数据结构.h"
#include "标准库/网络.h"
#include "标准库/语言核心.h"
#include "标准库/输入输出.h"

namespace 标准库::总集 {

标准库_总集_各目录条目(棠符_定义导出槽, 棠符_定义导出槽, 棠符_定义导出槽)
标准库_棠符标准内核_各来源(棠符_内核来源定义)

// The prelude's rows are taken from the prelude.
namespace 内核行源 = ::标准库::棠符标准内核;

#define 目录名称(名, 源) 棠符_名称条目(名, ::标准库::源::本模块)
#define 目录复制(名, 源) 棠符_复制条目(名, ::标准库::源::本模块)
棠符_定义导出表(标准库_总集_各目录条目(目录名称, 目录复制, 棠符_模块名条目)
                   标准库_棠符标准内核_各来源(棠符_内核来源条目))

}  // namespace 标准库::总集
