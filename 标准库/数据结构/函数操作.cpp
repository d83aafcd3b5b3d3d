// 标准库/数据结构/函数操作: currying between pair arguments and curried arguments.
#include "标准库/数据结构/函数操作.h"

#include "运行时支持库/原生/代码层.h"

namespace 标准库::数据结构::函数操作 {

棠符_定义各定义(标准库_数据结构_函数操作_各定义)

namespace {

// f a b: f applied to the pair (a, b).
棠符_叶(柯里化, 3) { 棠符_尾调用(棠符_参数(0), 新元组(棠符_参数(1), 棠符_参数(2))); }

// f p: f applied to p's first slot, the result to its second.
棠符_函数(逆柯里化, 2, 1)
    棠符_调用(棠符_局部(0), 棠符_参数(0), 元组项(棠符_参数(1), 0));
    棠符_尾调用(棠符_局部(0), 元组项(棠符_参数(1), 1));
棠符_结束

}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(标准库_数据结构_函数操作_各定义)
    return 返回(帧, 空值);
}

}  // namespace 标准库::数据结构::函数操作
