// 编译器核心/编译数据/操作符/操作符操作: accessors of operators, component tests, the start and
// continuation keyword lists, the bound name after a keyword, and the printers of operators
// and parse stacks.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 编译器核心::编译数据::操作符::操作符操作 {
extern 棠符值 组件表示, 操作符表示, 获取标号, 获取所有组件, 操作符是开放的, 获取组件, 获取符序组件,
    组件是字符串组件, 读取组件字符串, 获取操作符组件字符串, 获取阐述, 获取符名, 获取操作符的所有关键字,
    获取操作符的开始关键字, 获取所有开始关键词, 获取操作符的继续关键字, 获取所有继续关键词, 获取绑定字符串,
    获取随后的绑定信息, 栈素表示, 栈表示;
跳转 计算函数(棠符值* 帧);

// The parser asks for the keywords of the default set at every position: its start keywords
// and its continuation keywords with skip count 1 are worked out once, and the two keyword
// operations answer from them when given the very value of the set's definition slot (any
// other set is walked).
void 缓存默认集关键词(棠符值& 集槽, 棠符值 开始关键词, 棠符值 继续关键词);
// The slots (roots) of the two cached lists, or null before they are cached.
棠符值* 默认集开始关键词();
棠符值* 默认集继续关键词();
}
