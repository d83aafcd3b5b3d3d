// 标准库/数学运算: the collection of the number modules. The slots that name submodules hold
// null; 大小 holds the ordering type.
#include "标准库/数学运算.h"

#include "标准库/数学运算/大小.h"
#include "运行时支持库/原生/代码层.h"

namespace 标准库::数学运算::本模块 {

棠符值 转换, 具体列, 随机, 大小, 数组转换;

跳转 计算函数(棠符值* 帧) {
    登记定义(转换, 空值);
    登记定义(具体列, 空值);
    登记定义(随机, 空值);
    登记定义(大小, 标准库::数学运算::大小::大小);
    登记定义(数组转换, 空值);
    return 返回(帧, 空值);
}

}  // namespace 标准库::数学运算::本模块
