// 标准库/数据结构/特殊字符: the line feed, the indent, the carriage return and the line end.
#include "标准库/数据结构/特殊字符.h"

#include "运行时支持库/原生/代码层.h"
#include "运行时支持库/原生/文本.h"

namespace 标准库::数据结构::特殊字符 {

棠符_定义各定义(标准库_数据结构_特殊字符_各定义)

// 制表 is the indent of four spaces, not a tab. The carriage return and the line end are made
// at start-up.
跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(标准库_数据结构_特殊字符_各定义)
    return 返回(帧, 空值);
}

}  // namespace 标准库::数据结构::特殊字符
