// 编译器核心/编译步骤/语法分析/函数合集: reference cells through which modules initialised before
// the expression parser and the abstract syntax analysis can reach their entries. Each cell
// holds a placeholder until its module writes it; the type names have no content.
#include "编译器核心/编译步骤/语法分析/函数合集.h"

#include "标准库/语言核心/异常.h"
#include "运行时支持库/原生/代码层.h"
#include "运行时支持库/原生/引用.h"

namespace 编译器核心::编译步骤::语法分析::函数合集 {

棠符值 解表达式类型, 解表达式引用, 解表达式默认操作符类型, 解表达式默认操作符引用, 抽象语法解析编译单元类型,
    抽象语法解析编译单元引用, 编译全局主模块类型, 编译全局主模块引用;

namespace {

namespace 异常 = 标准库::语言核心::异常;

棠符_叶(未设置, 1) { 棠符_尾调用(异常::发生事故, 棠符_文本("尚未设置具体值")); }
// Takes the file name, and raises only on the second argument.
棠符_叶(未设置两参数, 2) { 棠符_尾调用(异常::发生事故, 棠符_文本("尚未设置具体值")); }
棠符_叶(主模块未设置, 1) { 棠符_尾调用(异常::发生事故, 棠符_文本("尚未设置具体值41")); }

}  // namespace

// Eight small objects: well inside the headroom an initialiser starts with.
跳转 计算函数(棠符值* 帧) {
    登记定义(解表达式类型, 空值);
    登记定义(解表达式引用, 棠符_新建引用(新闭包(未设置_首段)));
    登记定义(解表达式默认操作符类型, 空值);
    登记定义(解表达式默认操作符引用, 棠符_新建引用(新闭包(未设置两参数_首段)));
    登记定义(抽象语法解析编译单元类型, 空值);
    登记定义(抽象语法解析编译单元引用, 棠符_新建引用(新闭包(未设置两参数_首段)));
    登记定义(编译全局主模块类型, 空值);
    登记定义(编译全局主模块引用, 棠符_新建引用(新闭包(主模块未设置_首段)));
    return 返回(帧, 空值);
}

}  // namespace 编译器核心::编译步骤::语法分析::函数合集
