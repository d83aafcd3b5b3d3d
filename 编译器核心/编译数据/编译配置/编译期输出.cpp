// 编译器核心/编译数据/编译配置/编译期输出: the time-stamped debug lines of the compiler, gated by
// the compile settings.
#include "编译器核心/编译数据/编译配置/编译期输出.h"

#include <cstring>

#include "标准库/数据结构/多态列.h"
#include "标准库/数据结构/字符串术.h"
#include "编译器核心/编译数据/编译配置/全局配置.h"
#include "运行时支持库/原生/代码层.h"
#include "运行时支持库/原生/控制台.h"
#include "运行时支持库/原生/引用.h"
#include "运行时支持库/原生/文本.h"
#include "运行时支持库/原生/环境.h"

namespace 编译器核心::编译数据::编译配置::编译期输出 {

棠符_定义各定义(编译器核心_编译数据_编译配置_编译期输出_各定义)

namespace {

namespace 配置 = 全局配置;

bool 同字节(棠符值 甲, 棠符值 乙) {
    return 是文本(甲) && 是文本(乙) && 文本长度(甲) == 文本长度(乙) &&
           std::memcmp(文本字节(甲), 文本字节(乙), 文本长度(甲)) == 0;
}

enum class 查找结果 { 未列出, 已列出, 坏列 };

// Scans the list held by the setting for the identifier, whole text against whole text; a
// cell of another shape ends the scan and is left in 坏处.
查找结果 查找标识符(棠符值 设置, 棠符值 标识符, 棠符值& 坏处) {
    for (棠符值 列 = 棠符_读取引用(设置);; 列 = 列尾(列)) {
        if (!是列单元(列)) {
            坏处 = 列;
            return 查找结果::坏列;
        }
        if (是空列(列)) return 查找结果::未列出;
        if (同字节(列头(列), 标识符)) return 查找结果::已列出;
    }
}

// The line itself: the stamp is taken before the message function runs, so whatever that
// prints comes first.
棠符_函数(加时间戳打印行, 1, 2)
    棠符_局部(0) = 棠符_格式化当前本地日期时间(时间格式);
    棠符_调用(棠符_局部(1), 棠符_参数(0), 空值);
    if (!是文本(棠符_局部(1))) return 棠符_模式匹配失败(帧, 棠符_局部(1), "字符串");
    棠符_预留空间(帧, 本帧槽数, 文本块槽数(文本长度(棠符_局部(0)) + 文本长度(棠符_局部(1))));
    棠符_返回(棠符_标准错误打印行(棠符_字符串拼接(棠符_局部(0), 棠符_局部(1))));
棠符_结束

// One level: its setting is read at every call.
跳转 按级别打印(棠符值* 帧, 棠符值 设置) {
    if (!爻之(棠符_读取引用(设置))) return 返回(帧, 空值);
    return 尾调用闭包(帧, 新闭包(加时间戳打印行_首段), 帧[参数槽]);
}

棠符_叶(详细调试打印行, 1) { return 按级别打印(帧, 配置::打印详细调试信息); }
棠符_叶(非常详细调试打印行, 1) { return 按级别打印(帧, 配置::打印非常详细调试信息); }
棠符_叶(粗略调试打印行, 1) { return 按级别打印(帧, 配置::打印粗略调试信息); }
棠符_叶(非常粗略调试打印行, 1) { return 按级别打印(帧, 配置::打印非常粗略调试信息); }

棠符_叶(编译调试打印行, 2) {
    棠符值 坏处;
    switch (查找标识符(配置::编译调试打印标识符, 棠符_参数(0), 坏处)) {
        case 查找结果::已列出: 棠符_尾调用(新闭包(加时间戳打印行_首段), 棠符_参数(1));
        case 查找结果::坏列: return 棠符_模式匹配失败(帧, 坏处, "编译调试打印标识符");
        case 查找结果::未列出: break;
    }
    棠符_返回(空值);
}

// An unlisted identifier gives null, which reads as 阴, without running the check.
棠符_叶(编译调试条件检查, 2) {
    棠符值 坏处;
    switch (查找标识符(配置::编译调试条件检查标识符, 棠符_参数(0), 坏处)) {
        case 查找结果::已列出: 棠符_尾调用(棠符_参数(1), 空值);
        case 查找结果::坏列: return 棠符_模式匹配失败(帧, 坏处, "编译调试条件检查标识符");
        case 查找结果::未列出: break;
    }
    棠符_返回(空值);
}

// (null): the captured pieces joined in order, a text as it is, a pair (function, value) as the
// function gives it for the value. Locals: the pieces left; the texts (first and last cell);
// the latest text.
棠符_函数_带捕获(分段消息体, 1, 4, 1)
    棠符_局部(0) = 棠符_捕获(0);
    建列开始(棠符_局部(1), 棠符_局部(2));
    while (!是空列(棠符_局部(0))) {
        if (是文本(列头(棠符_局部(0)))) {
            棠符_局部(3) = 列头(棠符_局部(0));
        } else {
            棠符_调用(棠符_局部(3), 元组项(列头(棠符_局部(0)), 0), 元组项(列头(棠符_局部(0)), 1));
            if (!是文本(棠符_局部(3))) return 棠符_模式匹配失败(帧, 棠符_局部(3), "字符串");
        }
        建列追加(棠符_局部(1), 棠符_局部(2), 棠符_局部(3));
        棠符_局部(0) = 列尾(棠符_局部(0));
        棠符_本帧回收检查();
    }
    棠符_局部(1) = 建列收尾(棠符_局部(1), 棠符_局部(2), 空列);
    棠符_返回(间合于帧(帧, 本帧槽数, 棠符_文本(""), 棠符_局部(1)));
棠符_结束

}  // namespace

棠符值 分段消息(棠符值 段列) { return 新闭包(分段消息体_首段, 段列); }

bool 调试已开(棠符值 设置) { return 爻之(棠符_读取引用(设置)); }

bool 编译调试打印已关闭(棠符值 标识符) {
    棠符值 坏处;
    return 查找标识符(配置::编译调试打印标识符, 标识符, 坏处) == 查找结果::未列出;
}

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(编译器核心_编译数据_编译配置_编译期输出_各定义)
    return 返回(帧, 空值);
}

}  // namespace 编译器核心::编译数据::编译配置::编译期输出
