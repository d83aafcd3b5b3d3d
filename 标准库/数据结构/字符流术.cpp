// 标准库/数据结构/字符流术: character streams, the triple (text, byte length, byte position).
//
// A stream is never changed: reading gives the item and a new stream, so a parser may keep
// any earlier stream and go back to it. Positions count bytes and only move forward.
#include "标准库/数据结构/字符流术.h"

#include "标准库/语言核心/异常.h"
#include "运行时支持库/原生/代码层.h"
#include "运行时支持库/原生/数值.h"
#include "运行时支持库/原生/文本.h"

namespace 标准库::数据结构::字符流术 {

棠符_定义各定义(标准库_数据结构_字符流术_各定义)

namespace {

namespace 异常 = 标准库::语言核心::异常;

棠符值 流文本(棠符值 流) { return 元组项(流, 0); }
棠符值 流长度(棠符值 流) { return 元组项(流, 1); }
棠符值 流位置(棠符值 流) { return 元组项(流, 2); }

// The stream moved forward by a number of bytes.
棠符值 前进(棠符值 流, 棠符值 字节数) { return 新元组(流文本(流), 流长度(流), 棠符_整数加(流位置(流), 字节数)); }

// The bytes from the position on, for a position inside the text or at its end; elsewhere the
// runtime stops the read, which needs no room.
uint64_t 余下字节数(棠符值 流) {
    int64_t 位 = 整数之(流位置(流));
    uint64_t n = 文本长度(流文本(流));
    return 位 >= 0 && uint64_t(位) <= n ? n - uint64_t(位) : 0;
}

棠符_叶(字节长度, 1) { 棠符_返回(棠符_字符串字节数组长度(棠符_参数(0))); }

棠符_叶(创建字符流, 1) {
    棠符_返回(新元组(棠符_字符串获取字节数组(棠符_参数(0)), 棠符_字符串字节数组长度(棠符_参数(0)), 整数值(0)));
}

棠符_叶(字符流获取剩余字符串, 1) {
    棠符_预留空间(帧, 首局部槽, 文本块槽数(余下字节数(棠符_参数(0))));
    棠符_返回(棠符_子字符串从字节序数开始(流文本(棠符_参数(0)), 流位置(棠符_参数(0))));
}

棠符_叶(字符流匹配字符串, 2) {
    棠符_返回(棠符_字符串匹配(流文本(棠符_参数(0)), 流位置(棠符_参数(0)), 棠符_参数(1)));
}

// Nothing is compared: callers test with 字符流匹配字符串 first.
棠符_叶(字符流前进字符串, 2) { 棠符_返回(前进(棠符_参数(0), 棠符_字符串字节数组长度(棠符_参数(1)))); }

棠符_叶(字符流位置相等, 2) { 棠符_返回(爻值(整数之(流位置(棠符_参数(0))) == 整数之(流位置(棠符_参数(1))))); }
棠符_叶(字符流已经结束, 1) { 棠符_返回(爻值(整数之(流长度(棠符_参数(0))) == 整数之(流位置(棠符_参数(0))))); }

// (the character at the position, the stream after it); at or past the end it raises and
// the stream stays as it was.
棠符_叶(字符流获取下个字符, 1) {
    int64_t 位 = 整数之(流位置(棠符_参数(0)));
    if (位 >= 整数之(流长度(棠符_参数(0)))) 棠符_尾调用(异常::发生事故, 棠符_文本("无法获取下个字符"));
    uint64_t 字符长 = 位 < 0 ? 0 : 字符结尾(无符号字节(流文本(棠符_参数(0))), 文本长度(流文本(棠符_参数(0))), uint64_t(位)) - uint64_t(位);
    棠符_预留空间(帧, 首局部槽, 文本块槽数(字符长) + 5);
    棠符值 字符 = 棠符_字符串获取字节序数当前字符(流文本(棠符_参数(0)), 流位置(棠符_参数(0)));
    棠符_返回(新元组(字符, 前进(棠符_参数(0), 棠符_字符串字节数组长度(字符))));
}

// (the decoded literal, the stream just past its closing quote).
棠符_叶(字符流获取庚纹字符串, 1) {
    棠符_预留空间(帧, 首局部槽, 获取JSON字符串所需槽数(流文本(棠符_参数(0)), 整数之(流位置(棠符_参数(0)))) + 5);
    棠符值 读出 = 棠符_字符串获取JSON字符串(流文本(棠符_参数(0)), 流位置(棠符_参数(0)));
    棠符_返回(新元组(元组项(读出, 0), 前进(棠符_参数(0), 元组项(读出, 1))));
}

}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(标准库_数据结构_字符流术_各定义)
    return 返回(帧, 空值);
}

}  // namespace 标准库::数据结构::字符流术
