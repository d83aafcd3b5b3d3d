// 标准库/输入输出: the input and output collection; its slot names the submodule (null).
#include "标准库/输入输出.h"

#include "运行时支持库/原生/代码层.h"

namespace 标准库::输入输出::本模块 {

棠符值 笔;

跳转 计算函数(棠符值* 帧) {
    登记定义(笔, 空值);
    return 返回(帧, 空值);
}

}  // namespace 标准库::输入输出::本模块
