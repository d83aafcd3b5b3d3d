// 编译器核心/编译步骤/语法分析/函数合集: reference cells through which modules initialised before
// the expression parser and the abstract syntax analysis can reach their entries.
#include "编译器核心/编译步骤/语法分析/函数合集.h"

#include "标准库/语言核心/异常.h"
#include "运行时支持库/原生/代码层.h"
#include "运行时支持库/原生/引用.h"

namespace 编译器核心::编译步骤::语法分析::函数合集 {

棠符_定义各定义(编译器核心_编译步骤_语法分析_函数合集_各定义)

namespace {

namespace 异常 = 标准库::语言核心::异常;

棠符_叶(未设置, 1) { 棠符_尾调用(异常::发生事故, 棠符_文本("尚未设置具体值")); }
// Takes the file name, and raises only on the second argument.
棠符_叶(未设置两参数, 2) { 棠符_尾调用(异常::发生事故, 棠符_文本("尚未设置具体值")); }
棠符_叶(主模块未设置, 1) { 棠符_尾调用(异常::发生事故, 棠符_文本("尚未设置具体值41")); }

}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(编译器核心_编译步骤_语法分析_函数合集_各定义)
    return 返回(帧, 空值);
}

}  // namespace 编译器核心::编译步骤::语法分析::函数合集
