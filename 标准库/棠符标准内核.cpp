// 标准库/棠符标准内核: the prelude. Names hold null, functions and constants are the source
// definitions' own values, and types and constructors are made anew by number, so that they
// build the same values as the defining modules.
#include "标准库/棠符标准内核.h"

namespace 标准库::棠符标准内核 {

标准库_棠符标准内核_各来源(棠符_内核来源定义)

namespace {
// Every source definition under its name alone: no two source lists share a name.
namespace 内核行源 {
#define 用来源(表, 源) using namespace ::标准库::源;
标准库_棠符标准内核_各来源(用来源)
#undef 用来源
}  // namespace 内核行源
}  // namespace

棠符_定义导出表(标准库_棠符标准内核_各来源(棠符_内核来源条目))

}  // namespace 标准库::棠符标准内核
