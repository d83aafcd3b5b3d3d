// Whole statements through the lexer (and the attachment of their comments) and the parse
// entry: the printed expression and the unplaced tags, each worked out from the operators'
// elaborations. Counter values are offsets from a value drawn first.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "拓展库/顺序标识符/顺序标识符.h"
#include "标准库/数据结构/多态列.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.h"
#include "编译器核心/编译步骤/语法分析/表达式解析.h"
#include "编译器核心/编译步骤/语法分析/注释操作.h"
#include "表达式解析测试工具.h"
#include "测试支持.h"

namespace 解析 = 编译器核心::编译步骤::语法分析::表达式解析;
namespace 注释 = 编译器核心::编译步骤::语法分析::注释操作;
namespace 表示 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树表示;
namespace 顺序 = 拓展库::顺序标识符::顺序标识符;
using namespace 解析测试;

namespace {

const std::string 字串类型 = "内建：《《内建类型：字符串》》[]";

struct 例 {
    const char* 源;
    // The printed expression; "{+k}" stands for the counter value drawn k draws after the
    // one taken before the parse.
    std::string 式;
    const char* 标记;
};

std::string 代入(std::string 文字, int64_t 基) {
    for (size_t i; (i = 文字.find("{+")) != std::string::npos;) {
        size_t j = 文字.find('}', i);
        文字.replace(i, j + 1 - i, std::to_string(基 + std::stoll(文字.substr(i + 2, j - i - 2))));
    }
    return 文字;
}

}  // namespace

TEST(表达式解析语句, 整句) {
    const 例 表[] = {
        {"「加一」者会「甲」而「加」于「甲」于「一」也",
         "不透明近似定义声明[「 加一 」；(X占位X)[]；λ[甲.ap[「 加 」；arg[1]；arg[「 一 」]]]]",
         "引用标识符:加一 结构操作符:者 控制操作符:会 绑定标识符:甲 控制操作符:而 引用标识符:加 普通操作符:于 "
         "引用标识符:甲 普通操作符:于 引用标识符:一 结构操作符:也"},
        {"「甲」即「乙」也", "透明近似定义声明[「 甲 」；(X占位X)[]；「 乙 」]",
         "引用标识符:甲 结构操作符:即 引用标识符:乙 结构操作符:也"},
        {"若「甲」则「乙」否则「丙」", "如果[「 甲 」；「 乙 」；「 丙 」]",
         "控制操作符:若 引用标识符:甲 控制操作符:则 引用标识符:乙 控制操作符:否则 引用标识符:丙"},
        {"鉴「甲」而有「乙」则「丙」或有「丁」则「戊」", "case[「 甲 」；|→[「 乙 」；「 丙 」]；|→[「 丁 」；「 戊 」]]",
         "控制操作符:鉴 引用标识符:甲 控制操作符:而 控制操作符:有 引用标识符:乙 控制操作符:则 引用标识符:丙 "
         "控制操作符:或 控制操作符:有 引用标识符:丁 控制操作符:则 引用标识符:戊"},
        {"化「甲」而化「乙」而「丙」", "→[「 甲 」；「 乙 」；「 丙 」]",
         "类型操作符:化 引用标识符:甲 类型操作符:而 类型操作符:化 引用标识符:乙 类型操作符:而 引用标识符:丙"},
        {"虑「甲」者「乙」而「甲」", "虑[「 乙 」；甲.1]",
         "控制操作符:虑 绑定标识符:甲 控制操作符:者 引用标识符:乙 控制操作符:而 引用标识符:甲"},
        {"会「甲」而会「乙」而「甲」于「乙」", "λ[甲.λ[乙.ap[2；arg[1]]]]",
         "控制操作符:会 绑定标识符:甲 控制操作符:而 控制操作符:会 绑定标识符:乙 控制操作符:而 引用标识符:甲 "
         "普通操作符:于 引用标识符:乙"},
        {"「列」【「甲」，「乙」】", "ap[「 缀 」；arg[「 甲 」]；arg[ap[「 缀 」；arg[「 乙 」]；arg[「 罄 」]]]]",
         "引用标识符:列 普通操作符:【 引用标识符:甲 普通操作符:， 引用标识符:乙 普通操作符:】"},
        {"「列」【】", "「 罄 」", "引用标识符:列 普通操作符:【】"},
        {"《《内建类型：字符串》》", 字串类型, "内建类型:《《内建类型：字符串》》"},
        {"「甲」也《《内建爻：阳》》", "类型判断[「 甲 」；内建：《《内建爻：阳》》[]]",
         "引用标识符:甲 类型操作符:也 内建常量:《《内建爻：阳》》"},
        {"「甲」之「乙」于「丙」", "ap[↘乙↙[「 甲 」]；arg[「 丙 」]]",
         "引用标识符:甲 普通操作符:之 引用标识符:乙 普通操作符:于 引用标识符:丙"},
        {"寻「甲」之书", "近似文件操作(寻)[「 甲 」]", "结构操作符:寻 引用标识符:甲 结构操作符:之书"},
        {"「甲」立「乙」也", "近似构造声明[⌂(文件。棠#{+1},甲)[「 乙 」]]",
         "引用标识符:甲 结构操作符:立 引用标识符:乙 结构操作符:也"},
        {"『文』附「甲」",
         "虑[类型判断[" + 字串类型 + "；『文』[]]；附左{+1}.虑[类型判断[" + 字串类型 + "；「 甲 」]；附右{+2}.类型判断[" + 字串类型 +
             "；外部调用[『棠符_字符串拼接』[]；元组[2；1]]]]]",
         "字符串:文 普通操作符:附 引用标识符:甲"},
        // Comments ride on the identifiers that carry them; a bound name's go round the whole.
        {"「甲」「：注：」于「乙」", "ap[带注释(前0,后1)[「 甲 」]；arg[「 乙 」]]", "引用标识符:甲 普通操作符:于 引用标识符:乙"},
        {"会「甲」「：名：」而「甲」", "带注释(前0,后1)[λ[甲.1]]", "控制操作符:会 绑定标识符:甲 控制操作符:而 引用标识符:甲"},
    };
    for (const 例& e : 表) {
        棠符值& 元素们 = 根(词(e.源));
        元素们 = 元组项(求值(注释::附着语句内部注释, {元素们}), 0);
        int64_t 基 = 整数之(求值(顺序::下个序数, {空值}));
        调用结果 r = 调用(解析::解表达式默认操作符及语义标记, {文("库/文件。棠"), 元素们});
        ASSERT_FALSE(r.有异常) << e.源 << ": " << 文本(r.值);
        棠符值& 结果 = 根(r.值);
        EXPECT_EQ(草稿文(元组项(结果, 1)), e.标记) << e.源;
        EXPECT_EQ(文本(求值(表示::表达式表示, {元组项(结果, 0)})), 代入(e.式, 基)) << e.源;
    }
}

// The probe's parse mode: the expression, then a line per tag; a raise on standard error with
// status 1. Under stress its small heap's notice, the first line on standard error, is dropped.
TEST(表达式解析语句, 探针解析) {
    auto 探针 = [](const std::string& 源) {
        子进程结果 r = 运行可执行文件(QZ_PROBE_PATH, {"解析"}, {}, 源);
        去掉堆提示(r);
        return r;
    };
    子进程结果 r = 探针("「加一」者会「甲」而「加」于「甲」于「一」也");
    EXPECT_EQ(r.退出码, 0);
    EXPECT_EQ(r.标准错误, "");
    EXPECT_EQ(r.标准输出,
              "不透明近似定义声明[「 加一 」；(X占位X)[]；λ[甲.ap[「 加 」；arg[1]；arg[「 一 」]]]]\n"
              "引用标识符\t加一\n结构操作符\t者\n控制操作符\t会\n绑定标识符\t甲\n控制操作符\t而\n引用标识符\t加\n"
              "普通操作符\t于\n引用标识符\t甲\n普通操作符\t于\n引用标识符\t一\n结构操作符\t也\n");
    r = 探针("「甲」或「乙」");
    EXPECT_EQ(r.退出码, 1);
    EXPECT_EQ(r.标准输出, "");
    EXPECT_EQ(r.标准错误, "无法解析，可能的理解：\n\n输入是：[「 甲 」；『或』ᶜ[]；「 乙 」]\n");
    r = 探针("「甲");
    EXPECT_EQ(r.退出码, 1);
    EXPECT_EQ(r.标准错误, "未关闭的标识符\n");
}

namespace {

std::string 重复(const std::string& 段, uint64_t k) {
    std::string 出;
    for (uint64_t i = 0; i < k; i++) 出 += 段;
    return 出;
}

// The levels down the last child (a binder's body, an argument node's argument) of a node
// kind.
uint64_t 嵌套层数(棠符值 x, 节点名称号 种) {
    uint64_t 数 = 0;
    for (; 是节点(x, 种); 数++) {
        棠符值 末 = 节点参数(x);
        while (!是空列(列尾(末))) 末 = 列尾(末);
        x = 列头(末);
        if (是表达式(x, 表达式号::绑定)) x = 绑定体(x);
        if (是节点(x, 节点名称号::参数节点)) x = 列头(节点参数(x));
    }
    return 数;
}

}  // namespace

// Long statements of the shapes whose readings share long stacks or nest deeply, 100,000
// elements each (fewer under the sanitizers and under stress): one tag for every element,
// and a result of k levels for k repeats, down its nesting or across a flat node (brackets
// leave the name they hold).
TEST(表达式解析语句, 长语句) {
    uint64_t n = 压力测试中() ? 120 : 100000;
#if defined(__SANITIZE_ADDRESS__)
    n = std::min<uint64_t>(n, 20000);
#endif
    struct {
        const char* 说明;
        uint64_t 每层元素;
        std::function<std::string(uint64_t)> 源;
        std::function<bool(棠符值, uint64_t)> 合;
    } 表[] = {
        {"a ；chain", 2, [](uint64_t k) { return "「甲」" + 重复("；「甲」", k); },
         [](棠符值 x, uint64_t k) { return 嵌套层数(x, 节点名称号::顺序执行节点) == k; }},
        {"nested lambdas", 3, [](uint64_t k) { return 重复("会「甲」而", k) + "「甲」"; },
         [](棠符值 x, uint64_t k) { return 嵌套层数(x, 节点名称号::拉姆达抽象) == k; }},
        {"a list literal", 2, [](uint64_t k) { return "「列」【「甲」" + 重复("，「甲」", k) + "】"; },
         [](棠符值 x, uint64_t k) { return 嵌套层数(x, 节点名称号::函数调用) == k + 1; }},
        {"a comma list", 2, [](uint64_t k) { return "「甲」" + 重复("，「甲」", k); },
         [](棠符值 x, uint64_t k) { return 是节点(x, 节点名称号::逗号序列节点) && 列长度(节点参数(x)) == k + 1; }},
        {"nested brackets", 2, [](uint64_t k) { return 重复("（", k) + "「甲」" + 重复("）", k); },
         [](棠符值 x, uint64_t) { return 式文(x) == "甲"; }},
        {"a call chain", 2, [](uint64_t k) { return "「甲」者「乙」" + 重复("于「乙」", k) + "也"; },
         [](棠符值 x, uint64_t k) {
             棠符值 值 = 列头(列尾(列尾(节点参数(x))));
             return 是节点(值, 节点名称号::函数调用) && 列长度(节点参数(值)) == k + 1;
         }},
    };
    for (const auto& e : 表) {
        uint64_t k = n / e.每层元素;
        棠符值& 元素们 = 根(词(e.源(k)));
        uint64_t 个数 = 列长度(元素们);
        棠符值 r = 求值(解析::解表达式默认操作符及语义标记, {文("库/文件。棠"), 元素们});
        EXPECT_EQ(列长度(元组项(r, 1)), 个数) << e.说明;
        EXPECT_TRUE(e.合(元组项(r, 0), k)) << e.说明;
    }
}
