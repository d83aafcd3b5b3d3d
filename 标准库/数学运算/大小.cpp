// 标准库/数学运算/大小: the ordering type; its three constructors have no fields.
#include "标准库/数学运算/大小.h"

#include "运行时支持库/原生/代码层.h"

namespace 标准库::数学运算::大小 {

棠符值 大小, 大于关系, 小于关系, 等于关系;

跳转 计算函数(棠符值* 帧) {
    登记定义(大小, 无字段构造值(1));  // a type without parameters
    登记定义(大于关系, 无字段构造值(1));
    登记定义(小于关系, 无字段构造值(2));
    登记定义(等于关系, 无字段构造值(3));
    return 返回(帧, 空值);
}

}  // namespace 标准库::数学运算::大小
