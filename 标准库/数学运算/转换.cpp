// 标准库/数学运算/转换: conversions between integers and decimals.
#include "标准库/数学运算/转换.h"

#include "运行时支持库/原生/代码层.h"
#include "运行时支持库/原生/数值.h"

namespace 标准库::数学运算::转换 {

棠符_定义各定义(标准库_数学运算_转换_各定义)

namespace {

棠符_叶(整数转小数, 1) { 棠符_返回(棠符_整数转小数(棠符_参数(0))); }
// Truncates toward zero, saturating; NaN gives 0.
棠符_叶(小数转整数, 1) { 棠符_返回(棠符_小数转整数(棠符_参数(0))); }

}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(标准库_数学运算_转换_各定义)
    return 返回(帧, 空值);
}

}  // namespace 标准库::数学运算::转换
