// 标准库/语言核心: the language core collection; its slots name the submodules (null).
#include "标准库/语言核心.h"

#include <initializer_list>

#include "运行时支持库/原生/代码层.h"

namespace 标准库::语言核心::本模块 {

棠符值 内建类型, 续延, 动态分类, 异常, 引用, 不安全;

跳转 计算函数(棠符值* 帧) {
    for (棠符值* 槽 : {&内建类型, &续延, &动态分类, &异常, &引用, &不安全}) 登记定义(*槽, 空值);
    return 返回(帧, 空值);
}

}  // namespace 标准库::语言核心::本模块
