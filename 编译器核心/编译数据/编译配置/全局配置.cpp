// 编译器核心/编译数据/编译配置/全局配置: the compiler's settings, each a reference made at
// start-up with its default, and the predicate 正在生成可移植自举包.
#include "编译器核心/编译数据/编译配置/全局配置.h"

#include "标准库/数据结构/可选值.h"
#include "标准库/数据结构/多态列.h"
#include "运行时支持库/原生/代码层.h"
#include "运行时支持库/原生/引用.h"

namespace 编译器核心::编译数据::编译配置::全局配置 {

#define 全局配置_定义(名, ...) 棠符值 名;
全局配置_各定义(全局配置_定义, 全局配置_定义)
#undef 全局配置_定义

namespace {

// The defaults as the table spells them; booleans are those of the library's own code.
constexpr 棠符值 阴 = 零描述爻值(false), 阳 = 零描述爻值(true);
constexpr 棠符值 罄 = 空列;
constexpr 棠符值 可无 = 可无值;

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
#define 全局配置_登记设置(名, 默认) 登记定义(名, 棠符_新建引用(默认));
#define 全局配置_登记谓词(名) 棠符_登记函数(名);
    全局配置_各定义(全局配置_登记设置, 全局配置_登记谓词)
#undef 全局配置_登记设置
#undef 全局配置_登记谓词
    return 返回(帧, 空值);
}

}  // namespace 编译器核心::编译数据::编译配置::全局配置
