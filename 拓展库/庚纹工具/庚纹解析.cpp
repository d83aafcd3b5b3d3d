// 拓展库/庚纹工具/庚纹解析: the system's JSON reader, 庚纹解析, which is the shift-reduce one.
#include "拓展库/庚纹工具/庚纹解析.h"

#include "拓展库/庚纹工具/庚纹移位规约解析.h"
#include "运行时支持库/原生/代码层.h"

namespace 拓展库::庚纹工具::庚纹解析 {

棠符_定义各定义(拓展库_庚纹工具_庚纹解析_各定义)

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(拓展库_庚纹工具_庚纹解析_各定义)
    return 返回(帧, 空值);
}

}  // namespace 拓展库::庚纹工具::庚纹解析
