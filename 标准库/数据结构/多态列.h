// 标准库/数据结构/多态列: the list type 列 (罄, then 缀 with 头 and 尾) and its basic operations.
#pragma once
#include "运行时支持库/原生/代码层.h"

namespace 标准库::数据结构::多态列 {
extern 棠符值 列, 罄, 缀, 态射, 打表态射, 从右折叠, 从左折叠, 滤, 滤debug, 附加, 从左态射折叠, 结尾多,
    反转, 串联, 长度, 取, 放, 结尾放, 以起否, 以终否, 存在吗, 全部符合, 打表, 第N个;
跳转 计算函数(棠符值* 帧);
}

// Lists as module code builds and reads them: constructor 1 is 罄, constructor 2 is 缀.
enum 列构造 : uint64_t { 罄号 = 1, 缀号 = 2 };
constexpr 棠符值 空列 = 无字段构造值(罄号);
inline 棠符值 列缀(棠符值 头, 棠符值 尾) { return 构造值(缀号, 头, 尾); }
inline bool 是空列(棠符值 v) { return 构造号之(v) == 罄号; }
inline 棠符值 列头(棠符值 v) { return 字段(v, 0); }
inline 棠符值 列尾(棠符值 v) { return 字段(v, 1); }
