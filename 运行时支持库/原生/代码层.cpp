// The code layer's one function on the protocol: a call of a curried function with several
// arguments at once.
#include "运行时支持库/原生/代码层.h"

namespace {

// (f, a1, …, an): f applied to each argument in turn, the last application a tail call, so
// that the tuple is let go of while the function runs. Locals: the value so far, the index.
棠符_函数(逐参应用, 1, 2)
    棠符_局部(0) = 元组项(棠符_参数(0), 0);
    棠符_局部(1) = 整数值(1);
    if (计数之(棠符_参数(0)) < 2) 棠符_返回(棠符_局部(0));
    while (uint64_t(整数之(棠符_局部(1))) + 1 < 计数之(棠符_参数(0))) {
        棠符_调用(棠符_局部(0), 棠符_局部(0), 元组项(棠符_参数(0), uint64_t(整数之(棠符_局部(1)))));
        棠符_局部(1) = 整数值(整数之(棠符_局部(1)) + 1);
    }
    棠符_尾调用(棠符_局部(0), 元组项(棠符_参数(0), uint64_t(整数之(棠符_局部(1)))));
棠符_结束

}  // namespace

棠符值 逐参应用闭包() { return 新闭包(逐参应用_首段); }
