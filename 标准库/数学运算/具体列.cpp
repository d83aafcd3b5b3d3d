// 标准库/数学运算/具体列: sums of integer and decimal lists, added front to back.
#include "标准库/数学运算/具体列.h"

#include "标准库/数据结构/多态列.h"

namespace 标准库::数学运算::具体列 {

棠符_定义各定义(标准库_数学运算_具体列_各定义)

namespace {

// 64-bit wrap-around, as the integer 加 gives.
棠符_叶(求和, 1) {
    uint64_t 和 = 0;
    for (棠符值 p = 棠符_参数(0); !是空列(p); p = 列尾(p)) 和 += uint64_t(整数之(列头(p)));
    棠符_返回(整数值(int64_t(和)));
}

// (…((0.0 + x1) + x2) …) + xn
棠符_叶(小数列求和, 1) {
    double 和 = 0.0;
    for (棠符值 p = 棠符_参数(0); !是空列(p); p = 列尾(p)) 和 += 小数之(列头(p));
    棠符_返回(小数值(和));
}

}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(标准库_数学运算_具体列_各定义)
    return 返回(帧, 空值);
}

}  // namespace 标准库::数学运算::具体列
