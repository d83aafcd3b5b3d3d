// 标准库/数据结构/字节串: raw byte sequences over the runtime's byte-string entries.
#include "标准库/数据结构/字节串.h"

#include "运行时支持库/原生/代码层.h"
#include "运行时支持库/原生/文本.h"

namespace 标准库::数据结构::字节串 {

棠符_定义各定义(标准库_数据结构_字节串_各定义)

namespace {

棠符_叶(空字节串, 1) { 棠符_返回(棠符_字节串_空()); }
棠符_叶(字节串长度, 1) { 棠符_返回(棠符_字节串_长度(棠符_参数(0))); }
棠符_叶(字节串取字节, 2) { 棠符_返回(棠符_字节串_取字节(棠符_参数(0), 棠符_参数(1))); }
棠符_叶(字符串转字节串, 1) { 棠符_返回(棠符_字节串_从字符串(棠符_参数(0))); }
棠符_叶(单字节串, 1) { 棠符_返回(棠符_字节串_单字节(棠符_参数(0))); }

// The result grows with the arguments, so room is made first; a join past the length limit
// needs none, since the runtime stops it before it allocates.
棠符_叶(拼接字节串, 2) {
    uint64_t 总长 = 文本长度(棠符_参数(0)) + 文本长度(棠符_参数(1));
    if (总长 <= 最大字节串长度) 棠符_预留空间(帧, 首局部槽, 文本块槽数(总长));
    棠符_返回(棠符_字节串_拼接(棠符_参数(0), 棠符_参数(1)));
}

}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(标准库_数据结构_字节串_各定义)
    return 返回(帧, 空值);
}

}  // namespace 标准库::数据结构::字节串
