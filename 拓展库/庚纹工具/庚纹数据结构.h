// 拓展库/庚纹工具/庚纹数据结构: the JSON value 庚纹, its string escaping and its compact printer.
#pragma once
#include <string>

#include "运行时支持库/原生/调用协议.h"

// The type 庚纹 and the constant 庚纹空 hold constructor values; the other constructors are
// functions.
#define 拓展库_庚纹工具_庚纹数据结构_各定义(函数, 值, 后算) \
    值(庚纹, 无字段构造值(1))                               \
    值(庚纹空, 无字段构造值(庚纹空号))                      \
    函数(庚纹爻)                                            \
    函数(庚纹整数)                                          \
    函数(庚纹小数)                                          \
    函数(庚纹字符串)                                        \
    函数(庚纹数组)                                          \
    函数(庚纹对象)                                          \
    函数(庚纹字符串转义)                                    \
    函数(庚纹表示)

namespace 拓展库::庚纹工具::庚纹数据结构 {
棠符_声明各定义(拓展库_庚纹工具_庚纹数据结构_各定义)
跳转 计算函数(棠符值* 帧);
}

// 庚纹 values as module code builds and reads them: constructor numbers from 1, one field
// each except 庚纹空 (static). An object's field is a list of (key text, value) 2-tuples.
enum 庚纹构造 : uint64_t { 庚纹空号 = 1, 庚纹爻号, 庚纹整数号, 庚纹小数号, 庚纹字符串号, 庚纹数组号, 庚纹对象号 };

// Appends the JSON form of the bytes to 出: a backslash or a double quote is escaped
// whatever bytes follow it, control characters are escaped, every other byte is copied.
void 追加庚纹转义(std::string& 出, const char* 字节, uint64_t 长度);
// Appends the compact text of v to 出 without allocating on the heap. On a value of another
// shape (not a 庚纹, a list or a member pair) it stops: false, with that value in 坏值.
bool 追加庚纹表示(std::string& 出, 棠符值 v, 棠符值& 坏值);
