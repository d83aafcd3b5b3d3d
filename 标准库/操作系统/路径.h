// 标准库/操作系统/路径: the path separator and pure text operations on paths.
#pragma once
#include <string_view>

#include "运行时支持库/原生/调用协议.h"

namespace 标准库::操作系统::路径 {
extern 棠符值 路径分隔符, 获取文件夹名, 获取文件名, 路径合并, 路径名是绝对路径;
跳转 计算函数(棠符值* 帧);

// 路径合并 for module code: the joined path is 前, 分隔, 后 one after another.
struct 合并路径段 {
    std::string_view 前, 分隔, 后;
};
合并路径段 路径合并段(std::string_view 前, std::string_view 后);
}
