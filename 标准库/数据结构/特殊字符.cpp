// 标准库/数据结构/特殊字符: the line feed, the indent, the carriage return and the line end.
#include "标准库/数据结构/特殊字符.h"

#include "运行时支持库/原生/代码层.h"
#include "运行时支持库/原生/文本.h"

namespace 标准库::数据结构::特殊字符 {

棠符值 新行, 制表, 回车, 回车换行;

// 制表 is the indent of four spaces, not a tab. The carriage return and the line end are made
// at start-up.
跳转 计算函数(棠符值* 帧) {
    登记定义(新行, 棠符_文本("\n"));
    登记定义(制表, 棠符_文本("    "));
    登记定义(回车, 棠符_字节转字符串(整数值(13)));
    登记定义(回车换行, 棠符_字符串拼接(回车, 新行));
    return 返回(帧, 空值);
}

}  // namespace 标准库::数据结构::特殊字符
