// 标准库/网络/异步传输控制协议: not built yet; its initialiser only returns.
#include "标准库/网络/异步传输控制协议.h"

namespace 标准库::网络::异步传输控制协议 {
跳转 计算函数(棠符值* 帧) { return 返回(帧, 空值); }
}
