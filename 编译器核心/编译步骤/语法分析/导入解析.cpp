// 编译器核心/编译步骤/语法分析/导入解析: the file an import names, found through the enabled
// package context. Syntax analysis never searches the disk for modules itself.
#include "编译器核心/编译步骤/语法分析/导入解析.h"

#include "构建基础/包上下文.h"
#include "标准库/语言核心/异常.h"
#include "运行时支持库/原生/代码层.h"

namespace 编译器核心::编译步骤::语法分析::导入解析 {

棠符_定义各定义(编译器核心_编译步骤_语法分析_导入解析_各定义)

namespace {

namespace 包上下文 = 构建基础::包上下文;

// (current file)(name segments): without a context neither argument is looked at.
棠符_函数(解析导入文件名, 2, 1)
    棠符_调用(棠符_局部(0), 包上下文::已启用包上下文, 空值);
    if (!爻之(棠符_局部(0))) {
        棠符_尾调用(标准库::语言核心::异常::发生事故, 棠符_文本("缺少包上下文，请使用 qz棠构 构建 包名"));
    }
    棠符_调用(棠符_局部(0), 包上下文::解析上下文导入, 棠符_参数(0));
    棠符_尾调用(棠符_局部(0), 棠符_参数(1));
棠符_结束

}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(编译器核心_编译步骤_语法分析_导入解析_各定义)
    return 返回(帧, 空值);
}

}  // namespace 编译器核心::编译步骤::语法分析::导入解析
