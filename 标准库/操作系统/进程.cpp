// 标准库/操作系统/进程: ending the process.
#include "标准库/操作系统/进程.h"

#include "运行时支持库/原生/代码层.h"
#include "运行时支持库/原生/环境.h"

namespace 标准库::操作系统::进程 {

棠符_定义各定义(标准库_操作系统_进程_各定义)

namespace {
// Never returns: the process exits with the status, after the exit hooks.
棠符_叶(退出, 1) { 棠符_退出进程(棠符_参数(0)); }
}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(标准库_操作系统_进程_各定义)
    return 返回(帧, 空值);
}

}  // namespace 标准库::操作系统::进程
