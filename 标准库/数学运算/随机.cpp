// 标准库/数学运算/随机: random integers and decimals from the generator seeded at start-up.
#include "标准库/数学运算/随机.h"

#include "运行时支持库/原生/代码层.h"
#include "运行时支持库/原生/环境.h"

namespace 标准库::数学运算::随机 {

棠符_定义各定义(标准库_数学运算_随机_各定义)

namespace {
// A draw modulo n; n of 0 or below gives the draw itself.
棠符_叶(获取随机整数, 1) { 棠符_返回(棠符_获取随机整数(棠符_参数(0))); }
// A draw in [0, 1]; takes null.
棠符_叶(获取随机小数, 1) { 棠符_返回(棠符_获取随机小数()); }
}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(标准库_数学运算_随机_各定义)
    return 返回(帧, 空值);
}

}  // namespace 标准库::数学运算::随机
