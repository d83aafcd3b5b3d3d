// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/抽象语法树反序列化节点名称: reading a node
// kind back from its 庚纹 form.
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/抽象语法树反序列化节点名称.h"

#include "拓展库/庚纹工具/庚纹数据结构.h"

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::序列化::抽象语法树反序列化节点名称 {

棠符_定义各定义(编译器核心_编译数据_抽象绑定树结构_抽象语法树_序列化_抽象语法树反序列化节点名称_各定义)

namespace {

棠符_叶(节点名称反序列化, 1) { return 读出<读节点名称>(帧); }

}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(编译器核心_编译数据_抽象绑定树结构_抽象语法树_序列化_抽象语法树反序列化节点名称_各定义)
    return 返回(帧, 空值);
}

}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::序列化::抽象语法树反序列化节点名称

namespace {

constexpr char 不识别[] = "不识别的庚纹表达式：";

// The kind of the given form whose name the 庚纹字符串 holds, or 0.
uint64_t 按名称找(棠符值 名称, 形式类 类) {
    for (uint64_t k = 1; k <= 节点名称数; k++) {
        if (节点形式表[k - 1].类 == 类 && 是庚纹串(名称, 节点名称表[k].名)) return k;
    }
    return 0;
}

// What the shape test asks of the value of a member, by the member's letter: the leaf
// readers' members are tested for their key only.
uint64_t 值构造号(char 写法) {
    switch (写法) {
        case 'd': return 庚纹整数号;
        case 'x': return 庚纹小数号;
        case 's':
        case 'a':
        case 'b': return 庚纹字符串号;
        case 'j': return 庚纹数组号;
        default: return 0;
    }
}

// The texts of the array's elements, as a list.
bool 读名称列(两遍建造& 建, 棠符值 数组, 棠符值 整体, 棠符值& 出, 读入失败& 失败) {
    棠符值 首 = 空列, 末 = 空值;
    棠符值 列 = 字段(数组, 0);
    for (; 是列单元(列) && !是空列(列); 列 = 列尾(列)) {
        if (!是庚纹(列头(列), 庚纹字符串号)) return 失败.设("对象格式不正确232");
        棠符值 名 = 字段(列头(列), 0);
        建.建(2, [&] {
            建列追加(首, 末, 名);
            return 空值;
        });
    }
    if (!是列单元(列)) return 失败.设(不识别, 整体);
    出 = 首;
    return true;
}

// A field of the kind read from its member's value.
bool 读字段(两遍建造& 建, char 写法, 棠符值 值, 棠符值 整体, 棠符值& 出, 读入失败& 失败) {
    switch (写法) {
        case 'f': return 读参式(建, 值, 出, 失败);
        case 'c': return 读内建常量(值, 出, 失败);
        case 't': return 读定义透明性(值, 出, 失败);
        case 'o': return 读结构名称操作(值, 出, 失败);
        case 'j': return 读名称列(建, 值, 整体, 出, 失败);
        default: 出 = 字段(值, 0); return true;
    }
}

棠符值 建种类(两遍建造& 建, uint64_t k, const 棠符值* 字段们, uint64_t 个数) {
    return 建.建(个数, [&] {
        棠符值* 槽 = 分配槽位(个数);
        for (uint64_t i = 0; i < 个数; i++) 槽[i] = 字段们[i];
        return 棠符值{uint64_t(reinterpret_cast<uintptr_t>(槽)), 描述符(种类::构造器, k, 个数)};
    });
}

bool 读对象形式(两遍建造& 建, 棠符值 v, 棠符值& 出, 读入失败& 失败) {
    棠符值 成员列 = 字段(v, 0);
    if (!是列单元(成员列) || 是空列(成员列)) return 失败.设(不识别, v);
    棠符值 首员 = 列头(成员列);
    if (!是(首员, 种类::元组) || 计数之(首员) != 2) return 失败.设(不识别, v);
    uint64_t k = 文本是(元组项(首员, 0), "名称") ? 按名称找(元组项(首员, 1), 形式类::象) : 0;
    if (k == 0) return 失败.设(不识别, v);
    const 节点形式行& 行 = 节点形式表[k - 1];
    int n = 形式成员数(行);
    成员要求 要求[成员要求上限] = {{"名称", 庚纹字符串号}};
    for (int m = 0; m < n; m++) 要求[m + 1] = {行.成员[m].键, 值构造号(行.成员[m].写法)};
    棠符值 值们[成员要求上限];
    if (!成员符合(成员列, 要求, uint64_t(n + 1), 值们)) return 失败.设(不识别, v);
    棠符值 字段们[形式成员上限];
    uint64_t 个数 = 0;
    for (int m = 0; m < n; m++) {
        棠符值 读得;
        if (!读字段(建, 行.成员[m].写法, 值们[m + 1], v, 读得, 失败)) return false;
        if (行.成员[m].写法 == 'b') 字段们[个数 - 1] = 建.建(2, [&] { return 新元组(字段们[个数 - 1], 读得); });
        else 字段们[个数++] = 读得;
    }
    出 = 建种类(建, k, 字段们, 个数);
    return true;
}

}  // namespace

bool 读节点名称(两遍建造& 建, 棠符值 v, 棠符值& 出, 读入失败& 失败) {
    if (是庚纹(v, 庚纹对象号)) return 读对象形式(建, v, 出, 失败);
    if (!是庚纹(v, 庚纹字符串号)) return 失败.设(不识别, v);
    if (uint64_t k = 按名称找(v, 形式类::串)) {
        出 = 无字段构造值(k);
        return true;
    }
    // The one form the writer never gives: a count of 1.
    if (是庚纹串(v, 节点名称表[uint64_t(节点名称号::隐式派类型节点)].名)) {
        出 = 建.建(1, [] { return 节点名称值(节点名称号::隐式派类型节点, 整数值(1)); });
        return true;
    }
    return 失败.设(不识别, v);
}
