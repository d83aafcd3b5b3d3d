// 标准库/操作系统/系统名称: which platform the program runs on; each takes null.
#include "标准库/操作系统/系统名称.h"

#include "运行时支持库/原生/代码层.h"
#include "运行时支持库/原生/环境.h"

namespace 标准库::操作系统::系统名称 {

棠符_定义各定义(标准库_操作系统_系统名称_各定义)

namespace {
棠符_叶(当前系统是微软Windows, 1) { 棠符_返回(棠符_运行于Windows()); }
棠符_叶(当前系统是苹果MacOS, 1) { 棠符_返回(棠符_运行于MacOS()); }
棠符_叶(当前系统是Linux, 1) { 棠符_返回(棠符_运行于Linux()); }
}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(标准库_操作系统_系统名称_各定义)
    return 返回(帧, 空值);
}

}  // namespace 标准库::操作系统::系统名称
