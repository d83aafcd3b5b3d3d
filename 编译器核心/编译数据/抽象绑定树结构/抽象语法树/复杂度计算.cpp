// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/复杂度计算: the number of operator nodes in a tree.
//
// Binders are looked through without opening, so the count is one walk over an explicit
// stack of the argument lists still to visit; it allocates nothing.
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/复杂度计算.h"

#include <vector>

#include "标准库/数据结构/多态列.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.h"

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::复杂度计算 {

棠符_定义各定义(编译器核心_编译数据_抽象绑定树结构_抽象语法树_复杂度计算_各定义)

namespace {

// The sum wraps at 64 bits, as the integer sum does.
棠符_叶(计算表达式复杂度, 1) {
    复杂度结果 r = 数复杂度(棠符_参数(0), UINT64_MAX);
    if (r.不对) return 形状失败(帧, r.不对);
    棠符_返回(整数值(int64_t(r.值)));
}

}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(编译器核心_编译数据_抽象绑定树结构_抽象语法树_复杂度计算_各定义)
    return 返回(帧, 空值);
}

}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::复杂度计算

复杂度结果 数复杂度(棠符值 式, uint64_t 上限) {
    复杂度结果 r;
    std::vector<棠符值> 待;  // argument lists still to visit
    auto 坏 = [&](棠符值 v, const char* 期望) {
        r.不对 = {v, 期望};
        return r;
    };
    while (r.值 < 上限) {
        while (是表达式(式, 表达式号::绑定)) 式 = 绑定体(式);
        switch (表达式号之(式)) {
            case uint64_t(表达式号::式节点): r.值++; 待.push_back(节点参数(式)); break;
            case uint64_t(表达式号::绑定变量):
            case uint64_t(表达式号::自由变量): break;
            default: return 坏(式, "表达式");
        }
        while (!待.empty() && 是列单元(待.back()) && 是空列(待.back())) 待.pop_back();
        if (待.empty()) break;
        if (!是列单元(待.back())) return 坏(待.back(), "列");
        式 = 列头(待.back());
        待.back() = 列尾(待.back());
    }
    return r;
}
