// 标准库/数据结构/爻术: the boolean operations on 爻.
//
// Arguments are read by payload bit 0 alone, whatever their descriptor; results carry
// descriptor 0. Both operands of 且 and 或者 arrive computed: nothing short-circuits.
#include "标准库/数据结构/爻术.h"

#include "运行时支持库/原生/代码层.h"

namespace 标准库::数据结构::爻术 {

棠符_定义各定义(标准库_数据结构_爻术_各定义)

namespace {

棠符_叶(非, 1) { 棠符_返回(零描述爻值(!爻之(棠符_参数(0)))); }
棠符_叶(且, 2) { 棠符_返回(零描述爻值(爻之(棠符_参数(0)) && 爻之(棠符_参数(1)))); }
棠符_叶(或者, 2) { 棠符_返回(零描述爻值(爻之(棠符_参数(0)) || 爻之(棠符_参数(1)))); }
棠符_叶(爻表示, 1) { 棠符_返回(爻之(棠符_参数(0)) ? 棠符_文本("阳") : 棠符_文本("阴")); }
棠符_叶(爻相等, 2) { 棠符_返回(零描述爻值(爻之(棠符_参数(0)) == 爻之(棠符_参数(1)))); }

}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(标准库_数据结构_爻术_各定义)
    return 返回(帧, 空值);
}

}  // namespace 标准库::数据结构::爻术
