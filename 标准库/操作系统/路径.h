// 标准库/操作系统/路径: the path separator and pure text operations on paths.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 标准库::操作系统::路径 {
extern 棠符值 路径分隔符, 获取文件夹名, 获取文件名, 路径合并, 路径名是绝对路径;
跳转 计算函数(棠符值* 帧);
}
