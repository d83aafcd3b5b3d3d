// 标准库/操作系统/环境变量: reading the process's environment variables.
#include "标准库/操作系统/环境变量.h"

#include "运行时支持库/原生/代码层.h"
#include "运行时支持库/原生/环境.h"

namespace 标准库::操作系统::环境变量 {

棠符_定义各定义(标准库_操作系统_环境变量_各定义)

namespace {
// (阳, value) or (阴, empty text); a value may be long, so room is made for it first.
棠符_叶(获取环境变量, 1) {
    棠符_预留空间(帧, 首局部槽, 获取环境变量所需槽数(棠符_参数(0)));
    棠符_返回(棠符_获取环境变量(棠符_参数(0)));
}
}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(标准库_操作系统_环境变量_各定义)
    return 返回(帧, 空值);
}

}  // namespace 标准库::操作系统::环境变量
