// 编译器核心/编译数据/编译配置/全局配置: the compiler's settings, each a reference made at
// start-up with its default, and the predicate 正在生成可移植自举包.
#include "编译器核心/编译数据/编译配置/全局配置.h"

#include "标准库/数据结构/可选值.h"
#include "标准库/数据结构/多态列.h"
#include "运行时支持库/原生/代码层.h"
#include "运行时支持库/原生/引用.h"

namespace 编译器核心::编译数据::编译配置::全局配置 {

棠符_定义各定义(编译器核心_编译数据_编译配置_全局配置_各定义)

namespace {

// A setting: a reference holding its default.
棠符值 新设置(棠符值 默认) { return 棠符_新建引用(默认); }

棠符_叶(正在生成可移植自举包, 1) {
    棠符值 路径 = 棠符_读取引用(可移植自举包输出路径);
    switch (可选构造之(路径)) {
        case 可有号: 棠符_返回(阳);
        case 可无号: 棠符_返回(阴);
        default: return 棠符_模式匹配失败(帧, 路径, "可移植自举包输出路径");
    }
}

}  // namespace

// 57 one-slot references, well inside the headroom an initialiser starts with.
跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(编译器核心_编译数据_编译配置_全局配置_各定义)
    return 返回(帧, 空值);
}

}  // namespace 编译器核心::编译数据::编译配置::全局配置
