// 标准库/操作系统/文件系统: not built yet; its initialiser only returns.
#include "标准库/操作系统/文件系统.h"

namespace 标准库::操作系统::文件系统 {
跳转 计算函数(棠符值* 帧) { return 返回(帧, 空值); }
}
