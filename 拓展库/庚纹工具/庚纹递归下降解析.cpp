// 拓展库/庚纹工具/庚纹递归下降解析: the second JSON reader, a grammar of parser combinators.
//
// Every rule is a parser built once at start-up. The value parser needs itself inside
// arrays and members: those read it from a cell that start-up writes once, after building
// the choice of all seven kinds of value.
#include "拓展库/庚纹工具/庚纹递归下降解析.h"

#include <cstdlib>
#include <string>

#include "拓展库/庚纹工具/庚纹数据结构.h"
#include "拓展库/文本解析组合子/基础组合子.h"
#include "拓展库/文本解析组合子/复杂组合子.h"
#include "拓展库/文本解析组合子/组合子数据结构.h"
#include "拓展库/文本解析组合子/组合组合子.h"
#include "标准库/数据结构/多态列.h"
#include "运行时支持库/原生/引用.h"
#include "运行时支持库/原生/文本.h"

namespace 拓展库::庚纹工具::庚纹递归下降解析 {

棠符_定义各定义(拓展库_庚纹工具_庚纹递归下降解析_各定义)

namespace {

namespace 数据 = 庚纹工具::庚纹数据结构;

// ---- The functions the rules apply to what they read -------------------------------------

棠符_叶_带捕获(常值, 1, 1) { 棠符_返回(棠符_捕获(0)); }

// A list of texts joined into one (the characters of a number or of a string).
棠符_叶(连接, 1) {
    uint64_t 总长 = 0;
    for (棠符值 l = 棠符_参数(0); !是空列(l); l = 列尾(l)) 总长 += 文本长度(列头(l));
    文本暂存租约 租;
    std::string& 出 = 租.出;
    出.reserve(总长);
    for (棠符值 l = 棠符_参数(0); !是空列(l); l = 列尾(l)) 出.append(文本字节(列头(l)), 文本长度(列头(l)));
    棠符_返回(缓冲成文本(帧, 首局部槽, 出));
}

// The integer digits, then the fraction digits: the decimal that strtod reads of "x.y".
棠符_叶(小数之值, 2) {
    std::string 文字(文本字节(棠符_参数(0)), 文本长度(棠符_参数(0)));
    文字 += '.';
    文字.append(文本字节(棠符_参数(1)), 文本长度(棠符_参数(1)));
    棠符_返回(构造值(庚纹小数号, 小数值(std::strtod(文字.c_str(), nullptr))));
}

棠符_叶(整数之值, 1) { 棠符_返回(构造值(庚纹整数号, 整数值(std::strtol(文本字节(棠符_参数(0)), nullptr, 10)))); }

// The backslash, then the escaped character: the character it stands for.
棠符_叶(转义之值, 2) {
    棠符值 c = 棠符_参数(1);
    char b = 文本字节(c)[0];
    if (b == 'n') 棠符_返回(棠符_文本("\n"));
    if (b == 't') 棠符_返回(棠符_文本("\t"));
    棠符_返回(c);
}

棠符_叶(成对, 2) { 棠符_返回(新元组(棠符_参数(0), 棠符_参数(1))); }

// The parser in the cell, run on the stream.
棠符_叶_带捕获(格中解析器, 1, 1) { 棠符_尾调用(解析函数之(棠符_读取引用(棠符_捕获(0))), 棠符_参数(0)); }

棠符值 结构值(棠符值 字符) { return 包裹空格值(单个字符值(字符)); }

// ---- Definitions -------------------------------------------------------------------------
//
// Every parser is built in place: nothing here calls or collects, so the values made so far
// may wait in C++ locals.

// The word, read as the value.
棠符值 字词(棠符值 文字, 棠符值 值) { return 结果变换值(单个字符串值(文字), 新闭包(常值_首段, 值)); }

棠符值 庚纹空解析器之() { return 字词(棠符_文本("null"), 无字段构造值(庚纹空号)); }

棠符值 庚纹爻解析器之() {
    棠符值 真 = 字词(棠符_文本("true"), 构造值(庚纹爻号, 爻值(true)));
    棠符值 假 = 字词(棠符_文本("false"), 构造值(庚纹爻号, 爻值(false)));
    return 选择解析值(列之(真, 假));
}

棠符值 阿拉伯整数字符串解析器之() {
    return 结果变换值(一或多个值(文本解析组合子::基础组合子::单个阿拉伯数字), 新闭包(连接_首段));
}

棠符值 庚纹小数解析器之() {
    棠符值 数字串 = 阿拉伯整数字符串解析器;
    return 顺序组合值(顺序组合取前值(数字串, 单个字符值(棠符_文本("."))), 数字串, 新闭包(小数之值_首段));
}

棠符值 庚纹整数解析器之() { return 结果变换值(阿拉伯整数字符串解析器, 新闭包(整数之值_首段)); }

棠符值 庚纹字符串转义解析器之() {
    棠符值 可转义 = 列之(棠符_文本("n"), 棠符_文本("t"), 棠符_文本("\\"), 棠符_文本("\""));
    return 顺序组合值(单个字符值(棠符_文本("\\")), 字符们之一值(可转义), 新闭包(转义之值_首段));
}

棠符值 庚纹字符串单体解析器之() {
    棠符值 引号 = 单个字符值(棠符_文本("\""));
    棠符值 片段 = 选择解析值(列之(庚纹字符串转义解析器, 不是字符们之一值(列之(棠符_文本("\"")))));
    return 结果变换值(顺序包裹值(引号, 零或多个值(片段), 引号), 新闭包(连接_首段));
}

棠符值 庚纹字符串解析器之() { return 结果变换值(庚纹字符串单体解析器, 数据::庚纹字符串); }

// The choice of the seven kinds of value; arrays and members read it from the cell, written
// once it is made.
棠符值 庚纹总解析器之() {
    棠符值 格 = 棠符_新建引用(空值);
    棠符值 值 = 解析器值(新闭包(格中解析器_首段, 格));
    棠符值 数组 = 结果变换值(顺序包裹值(结构值(棠符_文本("[")), 以分割值(结构值(棠符_文本(",")), 值), 结构值(棠符_文本("]"))),
                            数据::庚纹数组);
    棠符值 成员 = 顺序组合值(顺序组合取前值(庚纹字符串单体解析器, 结构值(棠符_文本(":"))), 值, 新闭包(成对_首段));
    棠符值 对象 = 结果变换值(顺序包裹值(结构值(棠符_文本("{")), 以分割值(结构值(棠符_文本(",")), 成员), 结构值(棠符_文本("}"))),
                            数据::庚纹对象);
    棠符值 总 = 选择解析值(列之(庚纹空解析器, 庚纹爻解析器, 尝试解析值(庚纹小数解析器), 庚纹整数解析器, 庚纹字符串解析器, 数组, 对象));
    棠符_写入引用(总, 格);
    return 总;
}

棠符_叶(结构操作字符, 1) { 棠符_返回(结构值(棠符_参数(0))); }

// The whole text: optional whitespace, one value, optional whitespace.
棠符_函数(庚纹递归下降解析, 1, 1)
    棠符_调用(棠符_局部(0), 文本解析组合子::复杂组合子::完整解析, 包裹空格值(庚纹总解析器));
    棠符_尾调用(棠符_局部(0), 棠符_参数(0));
棠符_结束

}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(拓展库_庚纹工具_庚纹递归下降解析_各定义)
    return 返回(帧, 空值);
}

}  // namespace 拓展库::庚纹工具::庚纹递归下降解析
