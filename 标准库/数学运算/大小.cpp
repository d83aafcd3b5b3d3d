// 标准库/数学运算/大小: the ordering type; its three constructors have no fields.
#include "标准库/数学运算/大小.h"

#include "运行时支持库/原生/代码层.h"

namespace 标准库::数学运算::大小 {

棠符_定义各定义(标准库_数学运算_大小_各定义)

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(标准库_数学运算_大小_各定义)
    return 返回(帧, 空值);
}

}  // namespace 标准库::数学运算::大小
