// 拓展库/庚纹工具/总集: the JSON tools under one name: the value type, printing and reading.
#include "拓展库/庚纹工具/总集.h"

#include "拓展库/庚纹工具/庚纹数据结构.h"
#include "拓展库/庚纹工具/庚纹解析.h"
#include "运行时支持库/原生/代码层.h"

namespace 拓展库::庚纹工具::总集 {

棠符值 庚纹, 庚纹空, 庚纹爻, 庚纹整数, 庚纹小数, 庚纹字符串, 庚纹数组, 庚纹对象, 庚纹字符串转义, 庚纹表示,
    庚纹解析;

namespace {
namespace 数据 = 庚纹工具::庚纹数据结构;

// The constructor functions are this module's own closures of the same code, so the values
// they build are those of 庚纹数据结构.
棠符值 本模块的(棠符值 函数) { return 新闭包(闭包代码(函数)); }
}  // namespace

跳转 计算函数(棠符值* 帧) {
    登记定义(庚纹, 数据::庚纹);
    登记定义(庚纹空, 数据::庚纹空);
    登记定义(庚纹爻, 本模块的(数据::庚纹爻));
    登记定义(庚纹整数, 本模块的(数据::庚纹整数));
    登记定义(庚纹小数, 本模块的(数据::庚纹小数));
    登记定义(庚纹字符串, 本模块的(数据::庚纹字符串));
    登记定义(庚纹数组, 本模块的(数据::庚纹数组));
    登记定义(庚纹对象, 本模块的(数据::庚纹对象));
    登记定义(庚纹字符串转义, 数据::庚纹字符串转义);
    登记定义(庚纹表示, 数据::庚纹表示);
    登记定义(庚纹解析, 庚纹工具::庚纹解析::庚纹解析);
    return 返回(帧, 空值);
}

}  // namespace 拓展库::庚纹工具::总集
