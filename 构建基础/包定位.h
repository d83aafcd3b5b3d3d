// 构建基础/包定位: package names and identities, the sorted package index, discovery, source
// collection, the owning package and import resolution.
#pragma once
#include <climits>
#include <string>
#include <string_view>

#include "运行时支持库/原生/代码层.h"

namespace 构建基础::包定位 {
extern 棠符值 包标识, 包记录, 包索引, 真实路径, 路径为链接, 存放上下文, 包内含名, 按字符分段, 确认名称段, 确认短包名,
    确认系统库名, 包文件短名, 包身份, 包标识相等, 含包标识, 包标识表示, 包全名, 包目录, 查包, 选择包身份, 确认可见包名,
    路径位于目录, 目录包文件, 忽略发现目录, 发现目录包, 包名在前, 插入包索引, 发现包, 所属包, 定位包内文件, 定位包导入,
    收集包源码;
跳转 计算函数(棠符值* 帧);

// For module code in C++. The check of 确认名称段: the message it raises, or the empty text
// for a good name.
std::string 名称段消息(std::string_view 名);
// Raises a message built off the heap, as a new text made before the handler is read since
// making it may collect; or a static text.
跳转 抛出消息(棠符值* 帧, uint64_t 存活槽数, const std::string& 消息);
跳转 抛出消息(棠符值* 帧, 棠符值 静态消息);
// The room that a resolved path takes, asked for before 棠符_取得真实路径.
constexpr uint64_t 真实路径槽数 = 文本块槽数(PATH_MAX);
}

// Identities (所有者, 包名) and records (所有者, 包名, 包文件, 直接依赖) are plain tuples; an
// identity's fields are a record's first two, so the identity readers take either.
inline 棠符值 所有者之(棠符值 标识或记录) { return 元组项(标识或记录, 0); }
inline 棠符值 包名之(棠符值 标识或记录) { return 元组项(标识或记录, 1); }
inline 棠符值 包文件之(棠符值 记录) { return 元组项(记录, 2); }
inline 棠符值 直接依赖之(棠符值 记录) { return 元组项(记录, 3); }
