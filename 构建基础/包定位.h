// 构建基础/包定位: package names and identities, the sorted package index, discovery, source
// collection, the owning package and import resolution.
#pragma once
#include <string>
#include <string_view>

#include "运行时支持库/原生/代码层.h"

// The three types are erased; 确认短包名 is 确认名称段 and 包全名 is 包标识表示 (a record's
// first two fields are its identity), each a closure of its own.
#define 构建基础_包定位_各定义(函数, 值, 后算) \
    值(包标识, 空值)                           \
    值(包记录, 空值)                           \
    值(包索引, 空值)                           \
    函数(真实路径)                             \
    函数(路径为链接)                           \
    函数(存放上下文)                           \
    函数(包内含名)                             \
    函数(按字符分段)                           \
    函数(确认名称段)                           \
    值(确认短包名, 新闭包(确认名称段_首段))    \
    函数(确认系统库名)                         \
    函数(包文件短名)                           \
    函数(包身份)                               \
    函数(包标识相等)                           \
    函数(含包标识)                             \
    函数(包标识表示)                           \
    值(包全名, 新闭包(包标识表示_首段))        \
    函数(包目录)                               \
    函数(查包)                                 \
    函数(选择包身份)                           \
    函数(确认可见包名)                         \
    函数(路径位于目录)                         \
    函数(目录包文件)                           \
    函数(忽略发现目录)                         \
    函数(发现目录包)                           \
    函数(包名在前)                             \
    函数(插入包索引)                           \
    函数(发现包)                               \
    函数(所属包)                               \
    函数(定位包内文件)                         \
    函数(定位包导入)                           \
    函数(收集包源码)

namespace 构建基础::包定位 {
棠符_声明各定义(构建基础_包定位_各定义)
跳转 计算函数(棠符值* 帧);

// For module code in C++. The check of 确认名称段: the message it raises, or the empty text
// for a good name.
std::string 名称段消息(std::string_view 名);
// Raises a message built off the heap, as a new text made before the handler is read since
// making it may collect; or a static text.
跳转 抛出消息(棠符值* 帧, uint64_t 存活槽数, const std::string& 消息);
跳转 抛出消息(棠符值* 帧, 棠符值 静态消息);
}

// Identities (所有者, 包名) and records (所有者, 包名, 包文件, 直接依赖) are plain tuples; an
// identity's fields are a record's first two, so the identity readers take either.
inline 棠符值 所有者之(棠符值 标识或记录) { return 元组项(标识或记录, 0); }
inline 棠符值 包名之(棠符值 标识或记录) { return 元组项(标识或记录, 1); }
inline 棠符值 包文件之(棠符值 记录) { return 元组项(记录, 2); }
inline 棠符值 直接依赖之(棠符值 记录) { return 元组项(记录, 3); }
