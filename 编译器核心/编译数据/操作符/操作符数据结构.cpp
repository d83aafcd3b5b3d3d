// 编译器核心/编译数据/操作符/操作符数据结构: the data types of the mixfix operator model, and
// the two labels drawn for the projection and call operators.
#include "编译器核心/编译数据/操作符/操作符数据结构.h"

#include "拓展库/顺序标识符/顺序标识符.h"
#include "标准库/控制/惰性求值.h"

namespace 编译器核心::编译数据::操作符::操作符数据结构 {

#define 操作符数据结构_定义(号, 名, 字段数) 棠符值 名;
操作符数据结构_各定义(操作符数据结构_定义)
#undef 操作符数据结构_定义
棠符_定义各定义(编译器核心_编译数据_操作符_操作符数据结构_各定义)

namespace {

棠符值* const 各槽[] = {
#define 操作符数据结构_槽(号, 名, 字段数) &名,
    操作符数据结构_各定义(操作符数据结构_槽)
#undef 操作符数据结构_槽
};
static_assert(std::size(各槽) == std::size(各定义));

}  // namespace

// The labels come last and in this order: every later label is larger, and the operators'
// labels appear in the parser's messages.
棠符_初始化(0)
    for (uint64_t i = 0; i < std::size(各定义); i++) 登记定义(*各槽[i], 定义初值(各定义[i]));
    棠符_登记各定义(编译器核心_编译数据_操作符_操作符数据结构_各定义)
    棠符_调用(结构投影符标号, 标准库::控制::惰性求值::行, 拓展库::顺序标识符::顺序标识符::下个序数);
    棠符_调用(函数调用操作符标号, 标准库::控制::惰性求值::行, 拓展库::顺序标识符::顺序标识符::下个序数);
    棠符_返回(空值);
棠符_结束

}  // namespace 编译器核心::编译数据::操作符::操作符数据结构
