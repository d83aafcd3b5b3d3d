// Re-exporting modules: the walk of an entry table.
#include "运行时支持库/原生/导出表.h"

namespace {

棠符值 条目值(const 导出条目& 条目) {
    switch (条目.类别) {
        case 导出类别::名称: return 空值;
        case 导出类别::复制: return *条目.源;
        case 导出类别::类型函数:
        case 导出类别::类型常量:
        case 导出类别::构造器: break;
    }
    return 条目.首段 ? 新闭包(条目.首段) : 无字段构造值(条目.构造号);
}

}  // namespace

void 登记导出表(std::span<const 导出条目> 表) {
    for (const 导出条目& 条目 : 表) 登记定义(*条目.槽, 条目值(条目));
}
