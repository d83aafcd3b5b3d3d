// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/抽象语法树序列化工具: the 庚纹 form of node
// kinds and of the small types inside them, and the object builders.
//
// The form table below is the serialised format of node kinds, for the writer and the reader
// alike: one row per kind, in the kinds' order, checked against 节点名称表.
#pragma once
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string_view>

#include "标准库/数据结构/多态列.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.h"
#include "运行时支持库/原生/代码层.h"

#define 编译器核心_编译数据_抽象绑定树结构_抽象语法树_序列化_抽象语法树序列化工具_各定义(函数, 值, 后算) \
    函数(庚纹对象一)         \
    函数(庚纹对象二)         \
    函数(庚纹对象三)         \
    函数(庚纹对象四)         \
    函数(可能字符串序列化)   \
    函数(内建常量序列化)     \
    函数(参式序列化)         \
    函数(定义透明性序列化)   \
    函数(结构名称操作序列化) \
    函数(节点名称序列化)

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::序列化::抽象语法树序列化工具 {
棠符_声明各定义(编译器核心_编译数据_抽象绑定树结构_抽象语法树_序列化_抽象语法树序列化工具_各定义)
跳转 计算函数(棠符值* 帧);
}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::序列化::抽象语法树序列化工具

// ---- The form of node kinds ---------------------------------------------------------------
//
// A kind is written as the text of its name (串), as an object whose first member "名称" holds
// the name and whose other members hold the fields (象), or not at all (无: "未有384"). A
// member takes field 字段 in the way its letter says:
//   f 参数形式   c 内建常量   t 定义透明性   o 结构名称操作   (each in its own form)
//   d 庚纹整数   x 庚纹小数   s 庚纹字符串
//   a, b         庚纹字符串 of the first, the second text of a pair
//   j            庚纹数组 holding one 庚纹字符串 per text of a list

enum class 形式类 : uint8_t { 串, 象, 无 };
struct 形式成员 {
    const char* 键 = nullptr;
    uint8_t 字段 = 0;
    char 写法 = 0;
};
constexpr int 形式成员上限 = 3;
struct 节点形式行 {
    节点名称号 种类;
    形式类 类;
    形式成员 成员[形式成员上限] = {};
};

#define 串_(种) {节点名称号::种, 形式类::串}
#define 无_(种) {节点名称号::种, 形式类::无}
#define 象_(种, ...) {节点名称号::种, 形式类::象, {__VA_ARGS__}}
inline constexpr 节点形式行 节点形式表[节点名称数] = {
    象_(拉姆达抽象, {"参式", 0, 'f'}),
    象_(拉姆达抽象带类型, {"参式", 0, 'f'}),
    象_(内建节点, {"常量", 0, 'c'}),
    象_(展开后内建节点, {"常量", 0, 'c'}),
    串_(空缺),
    串_(箭头类型节点),
    象_(隐式派类型节点, {"参数个数", 0, 'd'}),
    串_(函数调用),
    象_(参数节点, {"参式", 0, 'f'}),
    象_(函数调用等待函数值, {"参式", 0, 'f'}),
    象_(函数调用等待参数值, {"参式", 0, 'f'}),
    象_(字符串节点, {"串", 0, 's'}),
    象_(整数节点, {"数", 0, 'd'}),
    象_(小数节点, {"数", 0, 'x'}, {"整部", 1, 'a'}, {"小部", 1, 'b'}),
    串_(模式匹配分支),
    串_(常量模式匹配分支),
    串_(变量模式匹配分支),
    象_(唯一构造器模式匹配分支, {"序数", 0, 'd'}),
    串_(模式匹配),
    象_(模式匹配新变量, {"变量名", 0, 's'}),
    象_(结构投影, {"串", 0, 's'}),
    象_(结构投影带序数, {"串", 0, 's'}, {"数", 1, 'd'}),
    象_(结构投影等待结构值, {"串", 0, 's'}, {"数", 1, 'd'}),
    串_(爻分支节点),
    串_(通用序列节点),
    串_(逗号序列节点),
    串_(外部调用头节点),
    串_(外部调用节点),
    象_(解析后外部调用节点无类型, {"串", 0, 's'}),
    象_(解析后外部调用节点带类型, {"串", 0, 's'}),
    串_(类型定义节点),
    象_(自由变量标注节点, {"投影名", 0, 's'}),
    串_(内联虑),
    串_(内联虑带类型),
    串_(顺序执行节点),
    串_(类型判断节点),
    串_(元组构造节点),
    串_(元组类型节点),
    串_(栈元组构造节点),
    串_(擦除后类型节点),
    象_(元组解构节点, {"序数", 0, 'd'}),
    象_(运行时元组构造转换节点, {"序数", 0, 'd'}),
    象_(指针偏移节点, {"序数", 0, 'd'}),
    象_(元组更新节点, {"序数", 0, 'd'}),
    无_(元组解构节点等待元组值),
    象_(文件引用节点, {"串", 0, 's'}),
    象_(文件定义引用节点, {"文件名", 0, 's'}, {"定义名", 1, 's'}, {"序数", 2, 'd'}),
    无_(源码范围标注节点),
    无_(源码绑定范围标注节点),
    无_(带注释节点),
    无_(顶层注释节点),
    象_(文件定义内存引用节点, {"文件名", 0, 's'}, {"定义名", 1, 's'}, {"序数", 2, 'd'}),
    象_(非自由变量节点, {"串", 0, 's'}),
    象_(唯一构造器节点, {"数", 0, 'd'}, {"文件路径", 1, 's'}, {"串", 2, 's'}),
    象_(展开后唯一构造器节点, {"数", 0, 'd'}),
    象_(唯一构造器序数元组节点, {"序数", 0, 'd'}, {"元组长", 1, 'd'}),
    串_(唯一构造器序数元组投影序数节点),
    串_(唯一构造器序数元组投影元组节点),
    串_(递归节点),
    象_(表达式树组节点, {"串", 0, 'j'}),
    串_(待定节点),
    串_(近似类型原子节点),
    串_(近似类型占位节点),
    串_(构造声明近似类型节点),
    串_(类型声明近似类型节点),
    象_(定义声明近似类型节点, {"透明性", 0, 't'}),
    象_(文件操作近似类型节点, {"作", 0, 'o'}),
    象_(文件命名近似类型节点, {"别名", 0, 's'}, {"串", 1, 's'}),
    象_(文件导入近似类型节点, {"串", 0, 's'}),
    象_(文件打开近似类型节点, {"串", 0, 's'}),
    象_(文件导出近似类型节点, {"串", 0, 's'}),
    串_(续延调用节点),
    串_(续延调用返回节点),
    串_(拉姆达抽象两参数),
    象_(拉姆达抽象续延, {"续延名", 0, 's'}),
    象_(拉姆达抽象续延无绑定, {"续延名", 0, 's'}),
    象_(函数调用续延, {"续延名", 0, 's'}),
    串_(函数尾调用),
    象_(函数调用续延无绑定, {"续延名", 0, 's'}),
    象_(文件定义存储节点, {"文件名", 0, 's'}, {"定义名", 1, 's'}, {"序数", 2, 'd'}),
    象_(全局指针读取节点, {"全局名", 0, 's'}),
    象_(全局指针更新节点, {"全局名", 0, 's'}),
    象_(局部指针读取节点, {"局部名", 0, 's'}),
    象_(局部指针更新节点, {"局部名", 0, 's'}),
    串_(空值节点),
    串_(函数引用调用节点),
    象_(函数引用节点, {"函数名", 0, 's'}),
    象_(函数全局声明节点, {"函数名", 0, 's'}),
    无_(具体字符节点),
    无_(词法注释节点),
};
#undef 串_
#undef 无_
#undef 象_

constexpr int 形式成员数(const 节点形式行& 行) {
    int n = 0;
    while (n < 形式成员上限 && 行.成员[n].键) n++;
    return n;
}

// Every kind once, in order; a text form only for a kind without fields; an object takes
// each field of its kind, in field order, and nothing else.
constexpr bool 节点形式表有效() {
    int 各类数[3] = {}, 象成员数[形式成员上限 + 1] = {};
    for (uint64_t i = 0; i < 节点名称数; i++) {
        const 节点形式行& 行 = 节点形式表[i];
        uint64_t 字段数 = 节点名称表[i + 1].字段数;
        int n = 形式成员数(行);
        if (uint64_t(行.种类) != i + 1) return false;
        各类数[int(行.类)]++;
        if (行.类 != 形式类::象) {
            if (n != 0 || (行.类 == 形式类::串 && 字段数 != 0)) return false;
            continue;
        }
        象成员数[n]++;
        uint64_t 下个字段 = 0;
        for (int m = 0; m < n; m++) {
            const 形式成员& 员 = 行.成员[m];
            if (std::string_view("fctodxsabj").find(员.写法) == std::string_view::npos) return false;
            if (员.字段 == 下个字段) 下个字段++;
            else if (uint64_t(员.字段) + 1 != 下个字段 || 员.写法 != 'b') return false;  // a pair's second text
        }
        if (下个字段 != 字段数) return false;
    }
    return 各类数[0] == 35 && 各类数[1] == 48 && 各类数[2] == 7 && 象成员数[1] == 39 && 象成员数[2] == 4 &&
           象成员数[3] == 5;
}
static_assert(节点形式表有效(), "the form of each kind, in the kinds' order");

// ---- Building in two passes ---------------------------------------------------------------
//
// Writing and reading run twice with the same code: first counting the slots of the result
// (which also finds any failure, in order), then, after room is made for exactly that many,
// building it. Nothing collects in between, so the values read stay where they are.

class 两遍建造 {
  public:
    explicit 两遍建造(bool 计数) : 计数(计数) {}
    const bool 计数;
    uint64_t 槽数 = 0;

    // What 做 builds in n slots; null while counting.
    template <typename 做法>
    棠符值 建(uint64_t n, 做法 做) {
        槽数 += n;
        return 计数 ? 空值 : 做();
    }
    棠符值 包(uint64_t 构造号, 棠符值 v) {
        return 建(1, [&] { return 构造值(构造号, v); });
    }
    棠符值 成员(棠符值 键, 棠符值 值) {
        return 建(2, [&] { return 新元组(键, 值); });
    }
    棠符值 缀(棠符值 头, 棠符值 尾) {
        return 建(2, [&] { return 列缀(头, 尾); });
    }
    // A 庚纹对象 of the members in order.
    棠符值 对象(std::initializer_list<棠符值> 成员们);
};

inline 棠符值 静态键(const char* 键) { return 静态文本值(键, std::strlen(键)); }

// Why writing stopped: a text to raise ("未有384"), or a value of a wrong shape.
struct 写出失败 {
    const char* 文本 = nullptr;
    形状不对 不对;
    bool 设(棠符值 v, const char* 期望) {
        不对 = {v, 期望};
        return false;
    }
};
跳转 报告写出失败(棠符值* 帧, const 写出失败& 失败);

// The forms of the small types and of node kinds: false, with the failure, on a value they
// cannot write.
bool 写可能字符串(两遍建造& 建, 棠符值 v, 棠符值& 出, 写出失败& 失败);
bool 写节点名称(两遍建造& 建, 棠符值 种类值, 棠符值& 出, 写出失败& 失败);

// The definition that writes its argument with 写: the failure raised, or the value built
// after room is made for what the first pass counted.
template <bool (*写)(两遍建造&, 棠符值, 棠符值&, 写出失败&)>
跳转 写出(棠符值* 帧) {
    写出失败 失败;
    棠符值 出;
    两遍建造 数(true);
    if (!写(数, 帧[参数槽], 出, 失败)) return 报告写出失败(帧, 失败);
    棠符_预留空间(帧, 首局部槽, 数.槽数);
    两遍建造 建(false);
    写(建, 帧[参数槽], 出, 失败);
    return 返回(帧, 出);
}
