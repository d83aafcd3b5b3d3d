// 标准库/操作系统: the operating-system collection; its slots reserve the submodules' names
// (null), and nothing reads a value through them.
#include "标准库/操作系统.h"

#include <initializer_list>

#include "运行时支持库/原生/代码层.h"

namespace 标准库::操作系统::本模块 {

棠符值 子进程, 命令行参数, 文件系统, 进程, 时间, 路径, 系统名称, 环境变量;

跳转 计算函数(棠符值* 帧) {
    for (棠符值* 槽 : {&子进程, &命令行参数, &文件系统, &进程, &时间, &路径, &系统名称, &环境变量}) 登记定义(*槽, 空值);
    return 返回(帧, 空值);
}

}  // namespace 标准库::操作系统::本模块
