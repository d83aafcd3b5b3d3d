// 拓展库/庚纹工具/总集: the JSON tools under one name: the value type, printing and reading.
#include "拓展库/庚纹工具/总集.h"

#include "拓展库/庚纹工具/庚纹数据结构.h"
#include "拓展库/庚纹工具/庚纹解析.h"
#include "运行时支持库/原生/代码层.h"

namespace 拓展库::庚纹工具::总集 {

棠符_定义各定义(拓展库_庚纹工具_总集_各定义)

namespace {

// The constructor functions are this module's own closures of the same code, so the values
// they build are those of 庚纹数据结构.
棠符值 本模块的(棠符值 函数) { return 新闭包(闭包代码(函数)); }
}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(拓展库_庚纹工具_总集_各定义)
    return 返回(帧, 空值);
}

}  // namespace 拓展库::庚纹工具::总集
