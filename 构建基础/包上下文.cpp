// 构建基础/包上下文: not built yet; its initialiser only returns.
#include "构建基础/包上下文.h"

namespace 构建基础::包上下文 {
跳转 计算函数(棠符值* 帧) { return 返回(帧, 空值); }
}
