// 标准库/语言核心/异常: raising and catching exceptions on the continuation table.
#include "标准库/语言核心/异常.h"

#include "运行时支持库/原生/代码层.h"
#include "运行时支持库/原生/文本.h"

namespace 标准库::语言核心::异常 {

棠符_定义各定义(标准库_语言核心_异常_各定义)

namespace {

棠符_叶(抛出异常, 1) { 棠符_抛出(棠符_参数(0)); }

棠符_叶(发生事故, 1) { 棠符_尾调用(抛出异常, 棠符_参数(0)); }

// The handler a try block installs; captures the previous handler, the try block's
// continuation number and the (body, handler) pair. It runs on the raising frame, so every
// frame between the raise and the try block is abandoned when it resumes the try block.
棠符_函数_带捕获(尝试处理器, 1, 1, 3)
    棠符_获取续延异常处理器(棠符_捕获(1));  // stops the run if the try block has returned
    棠符_设置当前异常处理器(棠符_捕获(0));
    棠符_调用(棠符_局部(0), 元组项(棠符_捕获(2), 1), 棠符_参数(0));
    return 恢复续延(棠符_捕获(1), 棠符_局部(0));
棠符_结束

// (body, handler): body's result, or handler's result for what body raised. Locals: the
// previous handler, the continuation number, body's result.
棠符_函数(内建尝试运行, 1, 3)
    棠符_局部(1) = 棠符_获取下个续延异常编号();
    棠符_设置续延异常处理器(棠符_局部(1), 帧值(帧));
    棠符_局部(0) = 棠符_获取当前异常处理器();
    棠符_设置当前异常处理器(新闭包(尝试处理器_首段, 棠符_局部(0), 棠符_局部(1), 棠符_参数(0)));
    棠符_调用(棠符_局部(2), 元组项(棠符_参数(0), 0), 空值);
    棠符_设置当前异常处理器(棠符_局部(0));
    return 恢复续延(棠符_局部(1), 棠符_局部(2));
棠符_结束

棠符_叶(尝试运行, 2) { 棠符_尾调用(内建尝试运行, 新元组(棠符_参数(0), 棠符_参数(1))); }

}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(标准库_语言核心_异常_各定义)
    return 返回(帧, 空值);
}

}  // namespace 标准库::语言核心::异常
