// 标准库/操作系统/命令行参数: the program name and the arguments after it, as start-up left
// them (the profiling switches removed). Both take null.
#include "标准库/操作系统/命令行参数.h"

#include "标准库/数学运算/数组转换.h"
#include "运行时支持库/原生/代码层.h"
#include "运行时支持库/原生/环境.h"

namespace 标准库::操作系统::命令行参数 {

棠符_定义各定义(标准库_操作系统_命令行参数_各定义)

namespace {
棠符_叶(获取程序名, 1) { 棠符_返回(棠符_获取命令行程序名()); }

// A list in command-line order.
棠符_叶(获取参数, 1) {
    棠符_预留空间(帧, 首局部槽, 获取命令行参数所需槽数());
    棠符_尾调用(标准库::数学运算::数组转换::数组转多态列, 棠符_获取命令行参数());
}
}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(标准库_操作系统_命令行参数_各定义)
    return 返回(帧, 空值);
}

}  // namespace 标准库::操作系统::命令行参数
