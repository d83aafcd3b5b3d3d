// 标准库/棠符标准内核: the prelude. Names hold null, functions and constants are the source
// definitions' own values, and types and constructors are made anew by number, so that they
// build the same values as the defining modules.
#include "标准库/棠符标准内核.h"

#include "标准库/控制/惰性求值.h"
#include "标准库/数据结构/可选值.h"
#include "标准库/数据结构/多态列.h"
#include "标准库/数据结构/多态列工具.h"
#include "标准库/数据结构/字典术.h"
#include "标准库/数据结构/字符串术.h"
#include "标准库/数据结构/整数操作.h"
#include "标准库/数据结构/爻术.h"
#include "标准库/语言核心/内建类型.h"
#include "标准库/语言核心/异常.h"
#include "标准库/语言核心/引用.h"
#include "标准库/输入输出/笔.h"

namespace 标准库::棠符标准内核 {

标准库_棠符标准内核_各条目(棠符_定义导出槽, 棠符_定义导出槽, 棠符_定义导出槽, 棠符_定义导出槽, 棠符_定义导出槽)

#define 本名称(名, 源) 棠符_名称条目(名, ::标准库::源)
#define 本复制(名, 源) 棠符_复制条目(名, ::标准库::源)
#define 本类型函数(名, 源) 棠符_类型函数条目(名, ::标准库::源)
#define 本类型常量(名, 源) 棠符_类型常量条目(名, ::标准库::源)
#define 本构造器(名, 源, 号, 字段数) 棠符_构造器条目(名, ::标准库::源, 号, 字段数)
棠符_定义导出表(标准库_棠符标准内核_各条目(本名称, 本复制, 本类型函数, 本类型常量, 本构造器))

}  // namespace 标准库::棠符标准内核
