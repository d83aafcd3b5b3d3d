// 标准库/语言核心/续延: the one-shot escape continuation.
#include "标准库/语言核心/续延.h"

#include "运行时支持库/原生/代码层.h"

namespace 标准库::语言核心::续延 {

棠符_定义各定义(标准库_语言核心_续延_各定义)

namespace {

// The escape k: captures the handler current when it was made and the continuation number.
棠符_叶_带捕获(逃逸, 1, 2) {
    棠符_设置当前异常处理器(棠符_捕获(0));
    return 恢复续延(棠符_捕获(1), 棠符_参数(0));
}

// The inner step on its own frame E, which k resumes. Locals: the number, f's result.
棠符_函数(续延内步, 1, 2)
    棠符_局部(0) = 棠符_获取下个续延异常编号();
    棠符_设置续延异常处理器(棠符_局部(0), 帧值(帧));
    棠符_调用(棠符_局部(1), 棠符_参数(0), 新闭包(逃逸_首段, 棠符_获取当前异常处理器(), 棠符_局部(0)));
    结束续延(棠符_局部(0));
    棠符_返回(棠符_局部(1));
棠符_结束

棠符_函数(以当前续延调用, 1, 1)
    棠符_调用(棠符_局部(0), 新闭包(续延内步_首段), 棠符_参数(0));
    棠符_返回(棠符_局部(0));
棠符_结束

}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(标准库_语言核心_续延_各定义)
    return 返回(帧, 空值);
}

}  // namespace 标准库::语言核心::续延
