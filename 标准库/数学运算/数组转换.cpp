// 标准库/数学运算/数组转换: lists to and from runtime arrays, pairs to and from 2-slot arrays.
//
// A runtime array is the pair (element array of n slots, n). Slots are read through the
// runtime's bounds-checked array reads, so an array whose count claims more elements than
// it holds stops the run instead of being read past its end.
#include "标准库/数学运算/数组转换.h"

#include "标准库/数据结构/多态列.h"
#include "运行时支持库/原生/引用.h"

namespace 标准库::数学运算::数组转换 {

棠符_定义各定义(标准库_数学运算_数组转换_各定义)

namespace {

// Room for the element array and the outer pair first; then nothing collects while they
// are filled. A count past the runtime's array limit stops the run.
棠符_叶(多态列转数组, 1) {
    uint64_t n = 数组长度之(整数值(int64_t(列长度(棠符_参数(0)))));
    棠符_预留空间(帧, 首局部槽, n + 2);
    棠符值* 槽;
    棠符值 结果 = 新数组(n, &槽);
    棠符值 剩余 = 棠符_参数(0);
    for (uint64_t i = 0; i < n; i++, 剩余 = 列尾(剩余)) 槽[i] = 列头(剩余);
    棠符_返回(结果);
}

// Element i of the list is slot i; a count below 1 gives 罄. Locals: the index, the
// builder (2).
棠符_叶(数组转多态列, 1) {
    棠符_叶局部(3);
    棠符_局部(0) = 整数值(0);
    建列开始(棠符_局部(1), 棠符_局部(2));
    for (; 整数之(棠符_局部(0)) < 整数之(棠符_读取引用数组(棠符_参数(0), 整数值(1)));
         棠符_局部(0) = 整数值(整数之(棠符_局部(0)) + 1)) {
        棠符值 数组 = 棠符_读取引用数组(棠符_参数(0), 整数值(0));
        建列追加(棠符_局部(1), 棠符_局部(2), 棠符_读取引用数组(数组, 棠符_局部(0)));
        棠符_本帧回收检查();
    }
    棠符_返回(棠符_局部(1));
}

棠符_叶(对子转数组, 1) { 棠符_返回(新元组(元组项(棠符_参数(0), 0), 元组项(棠符_参数(0), 1))); }

棠符_叶(数组转对子, 1) {
    棠符_返回(新元组(棠符_读取引用数组(棠符_参数(0), 整数值(0)), 棠符_读取引用数组(棠符_参数(0), 整数值(1))));
}

}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(标准库_数学运算_数组转换_各定义)
    return 返回(帧, 空值);
}

}  // namespace 标准库::数学运算::数组转换
