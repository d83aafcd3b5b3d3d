// 标准库/操作系统/路径: the path separator and pure text operations on paths.
#pragma once
#include <string>
#include <string_view>

#include "运行时支持库/原生/调用协议.h"

// The separator comes from the platform, asked once through 惰性求值's 行 as the module starts.
#define 标准库_操作系统_路径_各定义(函数, 值, 后算) \
    后算(路径分隔符)                                \
    函数(获取文件夹名)                              \
    函数(获取文件名)                                \
    函数(路径合并)                                  \
    函数(路径名是绝对路径)

namespace 标准库::操作系统::路径 {
棠符_声明各定义(标准库_操作系统_路径_各定义)
跳转 计算函数(棠符值* 帧);

// 路径合并 for module code: the joined path is 前, 分隔, 后 one after another.
struct 合并路径段 {
    std::string_view 前, 分隔, 后;
};
合并路径段 路径合并段(std::string_view 前, std::string_view 后);
// The same in one text.
std::string 合并路径(std::string_view 前, std::string_view 后);
}
