// 标准库/数据结构/可选值: the optional value 或可有, with 可有 (one field 物) and 可无.
#include "标准库/数据结构/可选值.h"

#include "标准库/语言核心/异常.h"
#include "运行时支持库/原生/代码层.h"

namespace 标准库::数据结构::可选值 {

棠符_定义各定义(标准库_数据结构_可选值_各定义)

namespace {

namespace 异常 = 标准库::语言核心::异常;

// The case expression that a failed match reports.
constexpr char 匹配式[] = "可选值";

棠符值 物之(棠符值 v) { return 字段(v, 0); }

棠符_叶(或可有, 1) { 棠符_返回(可有值(棠符_参数(0))); }

棠符_叶(获取可有内容, 1) {
    switch (可选构造之(棠符_参数(0))) {
        case 可有号: 棠符_返回(物之(棠符_参数(0)));
        case 可无号: 棠符_尾调用(异常::发生事故, 棠符_文本("试图从可无中获取信息"));
        default: return 棠符_模式匹配失败(帧, 棠符_参数(0), 匹配式);
    }
}

// option, f: 可有 (f 物), or 可无 without calling f.
棠符_函数(可有态射, 2, 1)
    if (可选构造之(棠符_参数(0)) == 可无号) 棠符_返回(可无值);
    if (可选构造之(棠符_参数(0)) != 可有号) return 棠符_模式匹配失败(帧, 棠符_参数(0), 匹配式);
    棠符_调用(棠符_局部(0), 棠符_参数(1), 物之(棠符_参数(0)));
    棠符_返回(可有值(棠符_局部(0)));
棠符_结束

棠符_叶(有吗, 1) {
    switch (可选构造之(棠符_参数(0))) {
        case 可有号: 棠符_返回(零描述爻值(true));
        case 可无号: 棠符_返回(零描述爻值(false));
        default: return 棠符_模式匹配失败(帧, 棠符_参数(0), 匹配式);
    }
}

// eq, a, b: eq sees a's content first; its result is returned as it is. Mixed pairs (and
// anything not optional) are unequal without calling eq.
棠符_函数(可选值相等, 3, 1)
    if (可选构造之(棠符_参数(1)) == 可无号 && 可选构造之(棠符_参数(2)) == 可无号) 棠符_返回(零描述爻值(true));
    if (可选构造之(棠符_参数(1)) != 可有号 || 可选构造之(棠符_参数(2)) != 可有号) 棠符_返回(零描述爻值(false));
    棠符_调用(棠符_局部(0), 棠符_参数(0), 物之(棠符_参数(1)));
    棠符_尾调用(棠符_局部(0), 物之(棠符_参数(2)));
棠符_结束

}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(标准库_数据结构_可选值_各定义)
    return 返回(帧, 空值);
}

}  // namespace 标准库::数据结构::可选值
