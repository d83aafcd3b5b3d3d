// 编译器核心/编译数据/抽象绑定树结构/模块操作: the list of a file's top-level definitions, items
// (name, public flag, expression), newest first.
//
// Names are not unique; a lookup takes the first item of the name, that is the newest one.
#include "编译器核心/编译数据/抽象绑定树结构/模块操作.h"

#include <optional>

#include "标准库/数据结构/可选值.h"
#include "标准库/数据结构/多态列.h"
#include "标准库/数据结构/字符串术.h"
#include "运行时支持库/原生/代码层.h"

namespace 编译器核心::编译数据::抽象绑定树结构::模块操作 {

棠符_定义各定义(编译器核心_编译数据_抽象绑定树结构_模块操作_各定义)

namespace {

bool 是项(棠符值 v) { return 是(v, 种类::元组) && 计数之(v) == 3; }

// Component i of an item, or the failed match of a value of another shape.
跳转 项分量(棠符值* 帧, uint64_t i) {
    if (!是项(帧[参数槽])) return 棠符_模式匹配失败(帧, 帧[参数槽], "三对子");
    return 返回(帧, 元组项(帧[参数槽], i));
}

棠符_叶(文件定义列前加, 3) { 棠符_返回(列缀(文件定义项(棠符_参数(0), 棠符_参数(1)), 棠符_参数(2))); }
棠符_叶(文件定义列项名, 1) { return 项分量(帧, 0); }
棠符_叶(文件定义列项公开性, 1) { return 项分量(帧, 1); }
棠符_叶(文件定义列项表达式, 1) { return 项分量(帧, 2); }

// Checks the list and its items from the front, so that a bad cell fails where the walk
// meets it; gives its length.
std::optional<跳转> 查定义列(棠符值* 帧, 棠符值 列, uint64_t& 长度) {
    长度 = 0;
    for (;; 列 = 列尾(列), 长度++) {
        if (!是列单元(列)) return 棠符_模式匹配失败(帧, 列, "列");
        if (是空列(列)) return std::nullopt;
        if (!是项(列头(列))) return 棠符_模式匹配失败(帧, 列头(列), "三对子");
    }
}

// The names in list order, with room for the whole list first.
棠符_叶(收集文件定义列标签, 1) {
    棠符_叶局部(2);
    uint64_t n;
    if (auto 失败 = 查定义列(帧, 棠符_参数(0), n)) return *失败;
    棠符_本帧预留空间(2 * n);
    建列开始(棠符_局部(0), 棠符_局部(1));
    for (棠符值 l = 棠符_参数(0); !是空列(l); l = 列尾(l)) 建列追加(棠符_局部(0), 棠符_局部(1), 元组项(列头(l), 0));
    棠符_返回(建列收尾(棠符_局部(0), 棠符_局部(1), 空列));
}

// 可有((expression, position)) of the first item named 搜索名, positions from 0 at the front.
棠符_叶(文件定义列投影, 2) {
    uint64_t n;
    if (auto 失败 = 查定义列(帧, 棠符_参数(0), n)) return *失败;
    if (!是文本(棠符_参数(1))) return 棠符_模式匹配失败(帧, 棠符_参数(1), "字符串");
    int64_t 位置 = 0;
    for (棠符值 l = 棠符_参数(0); !是空列(l); l = 列尾(l), 位置++) {
        棠符值 名 = 元组项(列头(l), 0);
        if (!是文本(名)) return 棠符_模式匹配失败(帧, 名, "字符串");
        if (视图(名) == 视图(棠符_参数(1))) 棠符_返回(可有值(新元组(元组项(列头(l), 2), 整数值(位置))));
    }
    棠符_返回(可无值);
}

}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(编译器核心_编译数据_抽象绑定树结构_模块操作_各定义)
    return 返回(帧, 空值);
}

}  // namespace 编译器核心::编译数据::抽象绑定树结构::模块操作
