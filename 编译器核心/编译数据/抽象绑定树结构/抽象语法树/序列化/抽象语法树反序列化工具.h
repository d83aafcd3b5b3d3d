// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/抽象语法树反序列化工具: reading the small
// types back from their 庚纹 forms, and the shape tests of the syntax-tree reader.
#pragma once
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/抽象语法树序列化工具.h"

#define 编译器核心_编译数据_抽象绑定树结构_抽象语法树_序列化_抽象语法树反序列化工具_各定义(函数, 值, 后算) \
    函数(可能字符串反序列化) \
    函数(内建常量反序列化)   \
    函数(参式反序列化)       \
    函数(定义透明性反序列化) \
    函数(结构名称操作反序列化)

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::序列化::抽象语法树反序列化工具 {
棠符_声明各定义(编译器核心_编译数据_抽象绑定树结构_抽象语法树_序列化_抽象语法树反序列化工具_各定义)
跳转 计算函数(棠符值* 帧);
}

// Why reading stopped: the reader's text, followed by the compact print of 值 when 附 is set.
struct 读入失败 {
    const char* 文本 = nullptr;
    bool 附 = false;
    棠符值 值 = 空值;
    bool 设(const char* t) {
        文本 = t;
        return false;
    }
    bool 设(const char* t, 棠符值 v) {
        文本 = t;
        附 = true;
        值 = v;
        return false;
    }
};
// Raises the failure; a value that 庚纹表示 cannot print fails there, as its print would.
跳转 报告读入失败(棠符值* 帧, uint64_t 存活槽数, const 读入失败& 失败);

// ---- Reading 庚纹 values ------------------------------------------------------------------
//
// A value counts as a 庚纹 constructor only in its own shape: the field count, and a field of
// the kind the constructor holds. Any other value is "another value" for every test.

uint64_t 庚纹号之(棠符值 v);
// A text of exactly these bytes.
bool 文本是(棠符值 文本, const char* 字节);
inline bool 是庚纹(棠符值 v, uint64_t 构造号) { return 庚纹号之(v) == 构造号; }
// A 庚纹字符串 holding exactly these bytes.
bool 是庚纹串(棠符值 v, const char* 文本);

// A member that a shape test asks for: its key, and the constructor of its value (0: any).
struct 成员要求 {
    const char* 键;
    uint64_t 构造号 = 0;
};
constexpr uint64_t 成员要求上限 = 形式成员上限 + 1;
// Whether the member list holds exactly these members in this order, each key with its bytes
// and each value of its constructor; the values land in 值们. Keys are never looked up.
bool 成员符合(棠符值 成员列, const 成员要求* 要求, uint64_t 个数, 棠符值* 值们);
inline bool 成员符合(棠符值 成员列, std::initializer_list<成员要求> 要求, 棠符值* 值们) {
    return 成员符合(成员列, 要求.begin(), 要求.size(), 值们);
}

// The leaf readers: the value read, or false with the reader's failure.
bool 读可能字符串(两遍建造& 建, 棠符值 v, 棠符值& 出, 读入失败& 失败);
bool 读内建常量(棠符值 v, 棠符值& 出, 读入失败& 失败);
bool 读参式(两遍建造& 建, 棠符值 v, 棠符值& 出, 读入失败& 失败);
bool 读定义透明性(棠符值 v, 棠符值& 出, 读入失败& 失败);
bool 读结构名称操作(棠符值 v, 棠符值& 出, 读入失败& 失败);

// The definition that reads its argument with 读, in two passes as 写出 writes.
template <bool (*读)(两遍建造&, 棠符值, 棠符值&, 读入失败&)>
跳转 读出(棠符值* 帧) {
    读入失败 失败;
    棠符值 出;
    两遍建造 数(true);
    if (!读(数, 帧[参数槽], 出, 失败)) return 报告读入失败(帧, 首局部槽, 失败);
    棠符_预留空间(帧, 首局部槽, 数.槽数);
    两遍建造 建(false);
    读(建, 帧[参数槽], 出, 失败);
    return 返回(帧, 出);
}
