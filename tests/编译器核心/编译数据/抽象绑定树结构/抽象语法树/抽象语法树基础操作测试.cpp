// Abstraction over free variables, the built-in term, opening, binder names and the checks of
// bound variables, building binders over fresh names, substitution, and the slots that later
// operations fill. Fresh names are checked as offsets from a counter value drawn first.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "拓展库/顺序标识符/顺序标识符.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树基础操作.h"
#include "编译器核心/编译数据/编译配置/全局配置.h"
#include "测试支持.h"
#include "语法树测试工具.h"
#include "列测试支持.h"

namespace 基础 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树基础操作;
namespace 顺序 = 拓展库::顺序标识符::顺序标识符;
namespace 配置 = 编译器核心::编译数据::编译配置::全局配置;
using namespace 语法树测试;

namespace {

棠符值 元组(std::initializer_list<棠符值> 项) { return 节(节点名称号::元组构造节点, 项); }

struct 抽象例 {
    const char* 说明;
    std::function<棠符值()> 名;
    std::function<棠符值()> 式;
    std::function<棠符值()> 结果;
};

}  // namespace

TEST(抽象语法树基础操作, 进行抽象) {
    const 抽象例 表[] = {
        {"absent", [] { return 文("甲"); }, [] { return 自("乙"); }, [] { return 绑("甲", 自("乙")); }},
        {"at the top and under two binders", [] { return 文("甲"); },
         [] { return 元组({自("甲"), 绑("子", 绑("丑", 自("甲")))}); },
         [] { return 绑("甲", 元组({变(1), 绑("子", 绑("丑", 变(3)))})); }},
        {"an inner binder of the same hint is no barrier", [] { return 文("甲"); },
         [] { return 绑("甲", 元组({自("甲"), 变(1)})); }, [] { return 绑("甲", 绑("甲", 元组({变(2), 变(1)}))); }},
        {"existing indices stay", [] { return 文("甲"); }, [] { return 元组({变(1), 变(7), 自("甲")}); },
         [] { return 绑("甲", 元组({变(1), 变(7), 变(1)})); }},
        {"full-width and half-width differ", [] { return 文("Ａ"); }, [] { return 自("A"); },
         [] { return 绑("Ａ", 自("A")); }},
        {"a trailing blank differs", [] { return 文("甲"); }, [] { return 自("甲 "); },
         [] { return 绑("甲", 自("甲 ")); }},
        {"kinds and their fields stay", [] { return 文("甲"); },
         [] { return 节(种(节点名称号::结构投影, 文("甲")), {自("甲")}); },
         [] { return 绑("甲", 节(种(节点名称号::结构投影, 文("甲")), {变(1)})); }},
        {"the empty name", [] { return 文(""); }, [] { return 自(""); }, [] { return 绑("", 变(1)); }},
    };
    for (const 抽象例& e : 表) EXPECT_TRUE(结果为(基础::进行抽象, {e.名(), e.式()}, e.结果)) << e.说明;
}

TEST(抽象语法树基础操作, 抽象替换自由变量的深度) {
    EXPECT_TRUE(结果为(基础::抽象替换自由变量, {文("甲"), 整数值(5), 元组({自("甲"), 绑(nullptr, 自("甲"))})},
                       [] { return 元组({变(5), 绑(nullptr, 变(6))}); }));
    EXPECT_TRUE(结果为(基础::抽象替换自由变量, {文("甲"), 整数值(1), 变(1)}, [] { return 变(1); }));
}

// What the name does not reach is shared, not copied.
TEST(抽象语法树基础操作, 不变的部分共享) {
    棠符值& 无名 = 根(元组({自("乙"), 绑(nullptr, 变(1))}));
    棠符值& 结果 = 根(求值(基础::进行抽象, {文("甲"), 无名}));
    EXPECT_EQ(绑定体(结果).载荷, 无名.载荷);
    棠符值& 一半 = 根(元组({无名, 自("甲")}));
    结果 = 求值(基础::进行抽象, {文("甲"), 一半});
    EXPECT_EQ(列头(节点参数(绑定体(结果))).载荷, 无名.载荷);
}

// Every binder an abstraction makes is noted with the free names of its body, for later
// abstractions to pass over: one whose name is among them still goes in, also past the
// names kept one by one, where only a mask of their hashes is left.
TEST(抽象语法树基础操作, 经过记下的绑定) {
    棠符值& 内 = 根(求值(基础::进行抽象, {文("甲"), 元组({自("甲"), 自("乙")})}));
    EXPECT_TRUE(结果为(基础::进行抽象, {文("甲"), 元组({内})}, [] { return 绑("甲", 元组({绑("甲", 元组({变(1), 自("乙")}))})); }));
    EXPECT_TRUE(结果为(基础::进行抽象, {文("乙"), 元组({内})}, [] { return 绑("乙", 元组({绑("甲", 元组({变(1), 变(2)}))})); }));
    const char* 名们[] = {"子", "丑", "寅", "卯", "辰"};
    棠符值& 多 = 根(求值(基础::进行抽象, {文("甲"), 元组({自("子"), 自("丑"), 自("寅"), 自("卯"), 自("辰")})}));
    for (int i = 0; i < 5; i++) {
        棠符值 结果 = 求值(基础::进行抽象, {文(名们[i]), 元组({多})});
        棠符值 底 = 节点参数(绑定体(列头(节点参数(绑定体(结果)))));
        for (int j = 0; j < i; j++) 底 = 列尾(底);
        EXPECT_TRUE(结构相等(列头(底), 变(2))) << 名们[i];
    }
}

TEST(抽象语法树基础操作, 进行多抽象) {
    EXPECT_TRUE(结果为(基础::进行多抽象, {列({文("甲"), 文("乙")}), 元组({自("甲"), 自("乙"), 变(1)})},
                       [] { return 绑("甲", 绑("乙", 元组({变(2), 变(1), 变(1)}))); }));
    // The last name is abstracted first, so it takes a repeated name's occurrences.
    EXPECT_TRUE(结果为(基础::进行多抽象, {列({文("甲"), 文("甲")}), 自("甲")}, [] { return 绑("甲", 绑("甲", 变(1))); }));
    棠符值& 式 = 根(元组({自("甲")}));
    棠符值 同 = 求值(基础::进行多抽象, {空列, 式});
    EXPECT_EQ(同.载荷, 式.载荷);
    EXPECT_EQ(同.描述, 式.描述);
}

TEST(抽象语法树基础操作, 进行无名抽象与替换抽象名称) {
    EXPECT_TRUE(结果为(基础::进行无名抽象, {元组({自("甲"), 变(2)})}, [] { return 绑(nullptr, 元组({自("甲"), 变(2)})); }));
    EXPECT_TRUE(结果为(基础::替换抽象名称, {文("乙"), 绑(nullptr, 自("乙"))}, [] { return 绑("乙", 自("乙")); }));
    EXPECT_TRUE(结果为(基础::替换抽象名称, {文("乙"), 绑("甲", 变(1))}, [] { return 绑("乙", 变(1)); }));
    for (棠符值 (*非绑定)() : {+[] { return 元组({}); }, +[] { return 变(1); }, +[] { return 自("甲"); }}) {
        调用结果 r = 调用(基础::替换抽象名称, {文("乙"), 非绑定()});
        ASSERT_TRUE(r.有异常);
        EXPECT_EQ(文本(r.值), "不可替换抽象于非绑定式");
    }
}

TEST(抽象语法树基础操作, 形状不对的值) {
    struct 例 {
        std::function<棠符值()> 名, 式;
        const char* 异常;
    } 表[] = {
        {[] { return 文("甲"); }, [] { return 整数值(3); }, "未有229"},
        {[] { return 文("甲"); }, [] { return 元组({自("甲"), 无字段构造值(5)}); }, "未有229"},
        {[] { return 文("甲"); }, [] { return 绑(nullptr, 文("甲")); }, "未有229"},
        {[] { return 文("甲"); }, [] { return 构造值(1, 空列); }, "模式匹配错误，缺少分支：表达式"},
        {[] { return 文("甲"); }, [] { return 式节点值(节点名称值(节点名称号::空缺), 整数值(1)); },
         "模式匹配错误，缺少分支：列"},
        {[] { return 文("甲"); }, [] { return 自由变量值(整数值(1)); }, "模式匹配错误，缺少分支：字符串"},
        {[] { return 整数值(1); }, [] { return 自("甲"); }, "模式匹配错误，缺少分支：字符串"},
    };
    for (const 例& e : 表) {
        调用结果 r = 调用(基础::进行抽象, {e.名(), e.式()});
        ASSERT_TRUE(r.有异常) << e.异常;
        EXPECT_EQ(文本(r.值), e.异常);
    }
    调用结果 r = 调用(基础::进行多抽象, {列({文("甲"), 整数值(2)}), 自("甲")});
    ASSERT_TRUE(r.有异常);
    EXPECT_EQ(文本(r.值), "模式匹配错误，缺少分支：字符串");
}

TEST(抽象语法树基础操作, 内建与元类型) {
    EXPECT_TRUE(结果为(基础::内建, {常(内建常量号::内建类型整数)}, [] { return 节(种(节点名称号::内建节点, 常(内建常量号::内建类型整数))); }));
    棠符值 元类型 = 节(种(节点名称号::内建节点, 常(内建常量号::内建类型元类型)));
    EXPECT_TRUE(结构相等(基础::内建元类型, 元类型));
    EXPECT_TRUE(结构相等(基础::内建元类型式, 元类型));
    EXPECT_NE(基础::内建元类型.载荷, 基础::内建元类型式.载荷);
}

TEST(抽象语法树基础操作, 四十个槽的次序) {
    棠符值* 各槽[] = {&基础::内建, &基础::内建元类型, &基础::内建元类型式, &基础::抽象替换自由变量, &基础::进行抽象,
                      &基础::进行多抽象, &基础::进行无名抽象, &基础::解构替换绑定变量, &基础::解构替换绑定名非重复,
                      &基础::替换抽象名称, &基础::表达式完整性检查, &基础::获取可能绑定名, &基础::更新可能绑定名,
                      &基础::更新可能绑定名特殊变换, &基础::绑定变量少一, &基础::绑定变量包括, &基础::抽象是有名的,
                      &基础::解构抽象, &基础::解构无名抽象, &基础::构造抽象, &基础::抽象表达式带名操作条件,
                      &基础::抽象表达式操作, &基础::解构抽象名称条件, &基础::解构无绑定抽象, &基础::式替换,
                      &基础::式替换不重复名, &基础::式有名替换, &基础::结构名称转表达式, &基础::同时式替换,
                      &基础::读取模式匹配新变量, &基础::读取式自由变量, &基础::自由变量在式出现,
                      &基础::自由变量不在式出现, &基础::自由变量在式出现次数, &基础::读取文件引用依赖,
                      &基础::读取函数引用依赖, &基础::式递归不解构抽象, &基础::自由变量在式顶层出现,
                      &基础::表达式统一操作, &基础::表达式可选操作};
    uint64_t 首 = 0;
    while (首 < 垃圾回收根数量 && 垃圾回收根[首] != &基础::内建) 首++;
    ASSERT_LE(首 + 40, 垃圾回收根数量);
    for (uint64_t i = 0; i < 40; i++) EXPECT_EQ(垃圾回收根[首 + i], 各槽[i]) << i;
}

namespace {

// The node at the bottom of n 元组 nodes, and n binders over it.
棠符值 深元组(int64_t n, 棠符值 底) {
    for (int64_t i = 0; i < n; i++) 底 = 元组({底});
    return 底;
}

}  // namespace

TEST(抽象语法树基础操作, 深树) {
    int64_t n = 深树规模();
    棠符值& 结果 = 根(求值(基础::进行抽象, {文("甲"), 深元组(n, 自("甲"))}));
    EXPECT_TRUE(结构相等(结果, 绑("甲", 深元组(n, 变(1)))));
    棠符值 绑们 = 元组({自("甲"), 自("乙")});
    for (int64_t i = 0; i < n; i++) 绑们 = 绑(nullptr, 绑们);
    结果 = 求值(基础::进行抽象, {文("甲"), 绑们});
    棠符值 期望 = 元组({变(n + 1), 自("乙")});
    for (int64_t i = 0; i < n; i++) 期望 = 绑(nullptr, 期望);
    EXPECT_TRUE(结构相等(结果, 绑("甲", 期望)));
}

// ---- Opening, binder names, bound-variable checks -----------------------------------------

namespace {

// The value of the counter's next draw, for names as offsets from it.
int64_t 计数起点() { return 顺序::抽取序数() + 1; }
std::string 号(const char* 前缀, int64_t n) { return 前缀 + std::to_string(n); }

// The raised text of a call that must raise.
std::string 异常文本(棠符值 函数, std::initializer_list<棠符值> 参数) {
    调用结果 r = 调用(函数, 参数);
    if (!r.有异常) return "(no exception)";
    return 是文本(r.值) ? 文本(r.值) : "(not a text)";
}

}  // namespace

TEST(抽象语法树基础操作, 解构替换绑定变量) {
    const struct {
        const char* 说明;
        std::function<棠符值()> 式, 结果;
    } 表[] = {
        {"the variable itself", [] { return 变(1); }, [] { return 自("替"); }},
        {"under a binder it is 2", [] { return 绑("子", 变(2)); }, [] { return 绑("子", 自("替")); }},
        {"2 at the top stays", [] { return 变(2); }, [] { return 变(2); }},
        {"every occurrence, others untouched", [] { return 元组({变(1), 绑(nullptr, 元组({变(2), 变(1)})), 自("甲")}); },
         [] { return 元组({自("替"), 绑(nullptr, 元组({自("替"), 变(1)})), 自("甲")}); }},
    };
    for (const auto& e : 表) EXPECT_TRUE(结果为(基础::解构替换绑定变量, {整数值(1), 自("替"), e.式()}, e.结果)) << e.说明;
    // The replacement goes in unchanged at every depth: a loose index is not shifted.
    EXPECT_TRUE(结果为(基础::解构替换绑定变量, {整数值(1), 变(1), 绑(nullptr, 变(2))}, [] { return 绑(nullptr, 变(1)); }));
    EXPECT_TRUE(结果为(基础::解构替换绑定变量, {整数值(3), 自("替"), 元组({变(3), 变(1)})}, [] { return 元组({自("替"), 变(1)}); }));
}

TEST(抽象语法树基础操作, 解构替换绑定名非重复的改名与冲突) {
    int64_t 基 = 计数起点();
    // Inner hints equal to the name are renewed in pre-order; others, and unnamed ones, stay.
    EXPECT_TRUE(结果为(基础::解构替换绑定名非重复,
                       {整数值(1), 文("甲"),
                        元组({绑("甲", 绑("甲", 变(3))), 绑("乙", 变(2)), 绑(nullptr, 变(1)), 绑("甲", 自("乙"))})},
                       [&] {
                           return 元组({绑(号("甲", 基).c_str(), 绑(号("甲", 基 + 1).c_str(), 自("甲"))), 绑("乙", 自("甲")),
                                        绑(nullptr, 变(1)), 绑(号("甲", 基 + 2).c_str(), 自("乙"))});
                       }));
    // A clash is found where the walk reaches the free variable: the names drawn before it
    // stay drawn, even when the bound variable does not occur.
    基 = 计数起点();
    EXPECT_EQ(异常文本(基础::解构替换绑定名非重复, {整数值(1), 文("甲"), 元组({绑("甲", 变(1)), 自("甲"), 绑("甲", 变(1))})}),
              "名称重复");
    EXPECT_EQ(计数起点(), 基 + 2);
    EXPECT_EQ(异常文本(基础::式替换不重复名, {文("甲"), 绑("乙", 自("甲"))}), "名称重复");
    EXPECT_TRUE(结果为(基础::式替换不重复名, {文("丙"), 绑("乙", 元组({变(1), 自("甲")}))},
                       [] { return 元组({自("丙"), 自("甲")}); }));
}

TEST(抽象语法树基础操作, 表达式完整性检查) {
    const struct {
        std::function<棠符值()> 式;
        const char* 异常;  // null: passes
    } 表[] = {
        {[] { return 绑(nullptr, 变(1)); }, nullptr},
        {[] { return 变(1); }, "表达式不完整，出现绑定变量：1"},
        {[] { return 绑(nullptr, 绑(nullptr, 变(3))); }, "表达式不完整，出现绑定变量：3"},
        {[] { return 元组({变(0), 变(-7)}); }, nullptr},  // only the upper bound is tested
        {[] { return 自("甲"); }, "表达式不完整，出现自由变量：甲"},
        {[] { return 自("《内建类型：字符串》"); }, "表达式不完整，出现自由变量：《内建类型：字符串》"},
        {[] { return 元组({自("甲"), 变(5)}); }, "表达式不完整，出现自由变量：甲"},  // the first in walk order
        {[] { return 元组({绑(nullptr, 变(9)), 自("甲")}); }, "表达式不完整，出现绑定变量：9"},
    };
    for (const auto& e : 表) {
        调用结果 r = 调用(基础::表达式完整性检查, {整数值(0), e.式()});
        EXPECT_EQ(r.有异常, e.异常 != nullptr) << (e.异常 ? e.异常 : "passes");
        if (e.异常 && r.有异常) {
            EXPECT_EQ(文本(r.值), e.异常);
        }
    }
    for (uint64_t k = 1; k <= 内建常量数; k++) {
        EXPECT_FALSE(调用(基础::表达式完整性检查, {整数值(0), 自(内建常量表[k].表示)}).有异常) << 内建常量表[k].表示;
    }
    EXPECT_FALSE(调用(基础::表达式完整性检查, {整数值(2), 变(2)}).有异常);
}

namespace {

棠符_叶(加尾巴, 1) { 棠符_返回(新文本(文本(棠符_参数(0)) + "尾")); }

}  // namespace

TEST(抽象语法树基础操作, 绑定名的读取与更新) {
    int64_t 基 = 计数起点();
    EXPECT_EQ(文本(求值(基础::获取可能绑定名, {绑("甲", 变(1))})), "甲");
    EXPECT_EQ(文本(求值(基础::获取可能绑定名, {绑(nullptr, 变(1))})), 号("绑", 基));
    EXPECT_EQ(文本(求值(基础::获取可能绑定名, {绑(nullptr, 变(1))})), 号("绑", 基 + 1));
    EXPECT_TRUE(结果为(基础::更新可能绑定名, {绑("甲", 元组({变(1)}))},
                       [&] { return 绑(号("甲_更新_", 基 + 2).c_str(), 元组({变(1)})); }));
    EXPECT_TRUE(结果为(基础::更新可能绑定名, {绑(nullptr, 变(1))}, [&] { return 绑(号("绑", 基 + 3).c_str(), 变(1)); }));
    EXPECT_TRUE(结果为(基础::更新可能绑定名特殊变换, {新闭包(加尾巴_首段), 绑("甲", 变(1))},
                       [&] { return 绑(号("甲_更新_尾", 基 + 4).c_str(), 变(1)); }));
    // An unnamed binder takes "绑" without the transformation.
    EXPECT_TRUE(结果为(基础::更新可能绑定名特殊变换, {整数值(0), 绑(nullptr, 变(1))},
                       [&] { return 绑(号("绑", 基 + 5).c_str(), 变(1)); }));
    // The printed expression follows the text directly, with no "：".
    for (棠符值* f : {&基础::获取可能绑定名, &基础::更新可能绑定名}) {
        EXPECT_EQ(异常文本(*f, {元组({自("甲")})}), "不可读取非绑定式元组[「 甲 」]");
    }
    EXPECT_EQ(异常文本(基础::更新可能绑定名特殊变换, {新闭包(加尾巴_首段), 变(2)}), "不可读取非绑定式2");
    EXPECT_EQ(计数起点(), 基 + 7);
}

TEST(抽象语法树基础操作, 绑定变量少一的各段) {
    EXPECT_TRUE(结果为(基础::绑定变量少一, {整数值(1), 元组({自("甲"), 绑(nullptr, 变(1))})},
                       [] { return 元组({自("甲"), 绑(nullptr, 变(1))}); }));
    const std::string 段1 = "=》在试图减少序数为1的变量，于表达式：";
    const std::string 段2 = "=》在试图减少序数为2的变量，于表达式：";
    const struct {
        std::function<棠符值()> 式;
        std::string 异常;
    } 表[] = {
        {[] { return 变(1); }, "无法减少绑定变量" + 段1 + "1时\n"},
        {[] { return 元组({自("甲"), 变(1)}); }, "无法减少绑定变量" + 段1 + "1时\n" + 段1 + "元组[「 甲 」；1]时\n"},
        {[] { return 绑("乙", 变(2)); }, "无法减少绑定变量" + 段2 + "2时\n" + 段1 + "乙.2时\n"},
        // An index past the dropped binder fails too; the first in walk order is reported.
        {[] { return 元组({变(5), 变(1)}); }, "无法减少绑定变量" + 段1 + "5时\n" + 段1 + "元组[5；1]时\n"},
    };
    for (const auto& e : 表) EXPECT_EQ(异常文本(基础::绑定变量少一, {整数值(1), e.式()}), e.异常);
}

TEST(抽象语法树基础操作, 绑定变量包括与抽象是有名的) {
    const struct {
        int64_t 序数;
        std::function<棠符值()> 式;
        bool 结果;
    } 表[] = {
        {1, [] { return 元组({变(1), 变(2)}); }, true},
        {1, [] { return 元组({自("甲"), 绑(nullptr, 变(2))}); }, true},
        {1, [] { return 绑(nullptr, 变(1)); }, false},
        {2, [] { return 变(1); }, false},
    };
    for (const auto& e : 表) EXPECT_EQ(爻之(求值(基础::绑定变量包括, {整数值(e.序数), e.式()})), e.结果);
    EXPECT_FALSE(爻之(求值(基础::抽象是有名的, {绑("甲", 自("甲"))})));  // the hint plays no part
    EXPECT_TRUE(爻之(求值(基础::抽象是有名的, {绑(nullptr, 元组({绑(nullptr, 变(2))}))})));
    EXPECT_EQ(异常文本(基础::抽象是有名的, {自("甲")}), "不可解构非抽象式：「 甲 」");
}

// With "binder_is_named" listed every sub-expression writes an entry and an exit line, the
// arguments of a node all tested even after a hit.
TEST(抽象语法树基础操作, 绑定检查的调试行) {
    子进程结果 r = 在子进程中运行([] {
        设置守卫 开(配置::编译调试打印标识符, 列({文("binder_is_named")}));
        bool 有 = 爻之(求值(基础::绑定变量包括, {整数值(1), 元组({变(1), 绑("乙", 变(2)), 自("甲")})}));
        bool 有名 = 爻之(求值(基础::抽象是有名的, {绑("甲", 自("甲"))}));
        std::printf("%d%d", 有, 有名);
    });
    EXPECT_EQ(r.退出码, 0);
    EXPECT_EQ(r.标准输出, "10");
    const std::vector<std::string> 期望 = {
        "检查绑定变量包括元组[1；乙.2；「 甲 」]",
        "检查绑定变量包括1",
        "找到绑定变量1",
        "完成检查绑定变量包括阳1",
        "检查绑定变量包括乙.2",
        "检查绑定变量包括2",
        "找到绑定变量2",
        "完成检查绑定变量包括阳2",
        "完成检查绑定变量包括阳乙.2",
        "检查绑定变量包括「 甲 」",
        "完成检查绑定变量包括阴「 甲 」",
        "完成检查绑定变量包括阳元组[1；乙.2；「 甲 」]",
        "检查抽象是有名的，甲.「 甲 」",
        "检查绑定变量包括「 甲 」",
        "完成检查绑定变量包括阴「 甲 」",
        "抽象是有名的，结果：阴甲.「 甲 」",
    };
    std::vector<std::string> 行们 = 各行(r.标准错误);
    ASSERT_EQ(行们.size(), 期望.size()) << r.标准错误;
    for (size_t i = 0; i < 期望.size(); i++) EXPECT_TRUE(像时间戳行(行们[i], 期望[i])) << 行们[i];
}

// ---- Opening and building binders ---------------------------------------------------------

namespace {

棠符_叶(自由变量之, 1) { 棠符_返回(自由变量值(棠符_参数(0))); }

// A builder that draws a name of its own: 元组[「 name 」；「 内n 」].
棠符_函数(内也取名, 1, 1)
    棠符_调用(棠符_局部(0), 顺序::下个字符序数, 棠符_文本("内"));
    棠符_返回(式节点值(节点名称值(节点名称号::元组构造节点),
                       列缀(自由变量值(棠符_参数(0)), 列缀(自由变量值(棠符_局部(0)), 空列))));
棠符_结束

// Operations of 抽象表达式带名操作条件: the name and the body in a 元组, or a raise on the
// first call only; 操作次数 counts the calls.
int 操作次数;
const char* 首次抛出;
棠符_叶(记名操作, 2) {
    if (++操作次数 == 1 && 首次抛出) 棠符_抛出(新文本(首次抛出));
    棠符_返回(式节点值(节点名称值(节点名称号::元组构造节点),
                       列缀(自由变量值(棠符_参数(0)), 列缀(棠符_参数(1), 空列))));
}
棠符_叶(包一层, 1) { 棠符_返回(式节点值(节点名称值(节点名称号::元组构造节点), 列缀(棠符_参数(0), 空列))); }

std::vector<std::string> 拒绝的名;
棠符_叶(不在拒绝之列, 1) {
    for (const std::string& 名 : 拒绝的名) {
        if (文本(棠符_参数(0)) == 名) 棠符_返回(爻值(false));
    }
    棠符_返回(爻值(true));
}

// (name, body) of an opening against the expected name and the body it builds.
testing::AssertionResult 打开为(调用结果 r, const std::string& 名, const std::function<棠符值()>& 体) {
    if (r.有异常) return testing::AssertionFailure() << "raised " << (是文本(r.值) ? 文本(r.值) : "");
    if (文本(元组项(r.值, 0)) != 名) return testing::AssertionFailure() << "name " << 文本(元组项(r.值, 0));
    return 结构相等(元组项(r.值, 1), 体());
}

}  // namespace

TEST(抽象语法树基础操作, 解构抽象的重试) {
    int64_t 基 = 计数起点();
    EXPECT_TRUE(打开为(调用(基础::解构抽象, {绑(nullptr, 元组({变(1)}))}), 号("绑", 基), [&] { return 元组({自(号("绑", 基))}); }));
    EXPECT_TRUE(打开为(调用(基础::解构抽象, {绑("甲", 变(1))}), "甲", [] { return 自("甲"); }));
    // A clash: once more under the hint and a counter value; the old free variable stays.
    EXPECT_TRUE(打开为(调用(基础::解构抽象, {绑("甲", 元组({变(1), 自("甲")}))}), 号("甲", 基 + 1),
                       [&] { return 元组({自(号("甲", 基 + 1)), 自("甲")}); }));
    // No third attempt.
    int64_t 次 = 计数起点();
    棠符值 两冲突 = 绑("甲", 元组({自("甲"), 自(号("甲", 次))}));
    EXPECT_EQ(异常文本(基础::解构抽象, {两冲突}), "名称重复");
    EXPECT_EQ(计数起点(), 次 + 2);
    // Any raised value leads to the retry: a value of a wrong shape fails twice, drawing one
    // number in between.
    次 = 计数起点();
    EXPECT_EQ(异常文本(基础::解构抽象, {绑("甲", 式节点值(节点名称值(节点名称号::空缺), 整数值(1)))}),
              "模式匹配错误，缺少分支：列");
    EXPECT_EQ(计数起点(), 次 + 2);
    EXPECT_TRUE(结果为(基础::解构无名抽象, {绑("甲", 元组({变(1)}))}, [] { return 元组({变(1)}); }));
}

TEST(抽象语法树基础操作, 不可解构非绑定式的编号) {
    const struct {
        棠符值* 函数;
        std::function<std::vector<棠符值>(棠符值)> 参数;
        const char* 前缀;
    } 表[] = {
        {&基础::解构抽象, [](棠符值 v) { return std::vector<棠符值>{v}; }, "23不可解构非绑定式："},
        {&基础::解构无名抽象, [](棠符值 v) { return std::vector<棠符值>{v}; }, "206不可解构非绑定式："},
        {&基础::抽象表达式带名操作条件, [](棠符值 v) { return std::vector<棠符值>{空列, v, 新闭包(记名操作_首段)}; },
         "43不可解构非绑定式："},
        {&基础::抽象表达式操作, [](棠符值 v) { return std::vector<棠符值>{v, 新闭包(包一层_首段)}; }, "43不可解构非绑定式："},
        {&基础::解构抽象名称条件, [](棠符值 v) { return std::vector<棠符值>{v, 新闭包(不在拒绝之列_首段)}; },
         "262不可解构非绑定式："},
        {&基础::解构无绑定抽象, [](棠符值 v) { return std::vector<棠符值>{文("上下文"), v}; }, "267不可解构非绑定式："},
    };
    for (const auto& e : 表) {
        for (auto [值, 印] : std::vector<std::pair<std::function<棠符值()>, const char*>>{
                 {[] { return 元组({自("甲")}); }, "元组[「 甲 」]"}, {[] { return 变(3); }, "3"}, {[] { return 自("甲"); }, "「 甲 」"}}) {
            std::vector<棠符值> 参数 = e.参数(值());
            调用结果 r{false, 空值};
            if (参数.size() == 1) r = 调用(*e.函数, {参数[0]});
            if (参数.size() == 2) r = 调用(*e.函数, {参数[0], 参数[1]});
            if (参数.size() == 3) r = 调用(*e.函数, {参数[0], 参数[1], 参数[2]});
            ASSERT_TRUE(r.有异常) << e.前缀;
            EXPECT_EQ(文本(r.值), std::string(e.前缀) + 印);
        }
    }
}

TEST(抽象语法树基础操作, 构造抽象先取名) {
    int64_t 基 = 计数起点();
    EXPECT_TRUE(结果为(基础::构造抽象, {文("附左"), 新闭包(自由变量之_首段)}, [&] { return 绑(号("附左", 基).c_str(), 变(1)); }));
    // The name is drawn before the builder runs: a name the builder draws comes later.
    EXPECT_TRUE(结果为(基础::构造抽象, {文("附右"), 新闭包(内也取名_首段)},
                       [&] { return 绑(号("附右", 基 + 1).c_str(), 元组({变(1), 自(号("内", 基 + 2))})); }));
}

TEST(抽象语法树基础操作, 抽象表达式带名操作条件) {
    int64_t 基 = 计数起点();
    操作次数 = 0;
    首次抛出 = nullptr;
    // A hint in the list takes the extended name even without a clash; the extended name is
    // not checked against the list.
    EXPECT_TRUE(结果为(基础::抽象表达式带名操作条件,
                       {列({文("乙"), 文("甲"), 文(号("甲", 基))}), 绑("甲", 变(1)), 新闭包(记名操作_首段)},
                       [&] { return 绑(号("甲", 基).c_str(), 元组({变(1), 变(1)})); }));
    // An unnamed binder comes back named.
    EXPECT_TRUE(结果为(基础::抽象表达式操作, {绑(nullptr, 变(1)), 新闭包(包一层_首段)},
                       [&] { return 绑(号("绑", 基 + 1).c_str(), 元组({变(1)})); }));
    // A clash in the opening: one retry under a fresh name. The operation's first application,
    // to the name, is what ran before the clash.
    操作次数 = 0;
    EXPECT_TRUE(结果为(基础::抽象表达式带名操作条件, {空列, 绑("甲", 元组({变(1), 自("甲")})), 新闭包(记名操作_首段)},
                       [&] { return 绑(号("甲", 基 + 2).c_str(), 元组({变(1), 元组({变(1), 自("甲")})})); }));
    EXPECT_EQ(操作次数, 1);
    // "名称重复" raised by the operation itself also leads to the retry, side effects included.
    操作次数 = 0;
    首次抛出 = "名称重复";
    EXPECT_TRUE(结果为(基础::抽象表达式带名操作条件, {空列, 绑("甲", 变(1)), 新闭包(记名操作_首段)},
                       [&] { return 绑(号("甲", 基 + 3).c_str(), 元组({变(1), 变(1)})); }));
    EXPECT_EQ(操作次数, 2);
    // Any other text passes through unchanged, without a retry.
    操作次数 = 0;
    首次抛出 = "别的";
    EXPECT_EQ(异常文本(基础::抽象表达式带名操作条件, {空列, 绑("甲", 变(1)), 新闭包(记名操作_首段)}), "别的");
    EXPECT_EQ(操作次数, 1);
    首次抛出 = nullptr;
    EXPECT_EQ(计数起点(), 基 + 5);
}

TEST(抽象语法树基础操作, 解构抽象名称条件) {
    int64_t 基 = 计数起点();
    // The test rejects the hint and its first extension: the second extension carries both.
    拒绝的名 = {"甲", 号("甲", 基)};
    EXPECT_TRUE(打开为(调用(基础::解构抽象名称条件, {绑("甲", 变(1)), 新闭包(不在拒绝之列_首段)}),
                       号("甲", 基) + std::to_string(基 + 1), [&] { return 自(号("甲", 基) + std::to_string(基 + 1)); }));
    // A clash after the test: one retry, not tested again.
    拒绝的名 = {};
    EXPECT_TRUE(打开为(调用(基础::解构抽象名称条件, {绑("甲", 元组({变(1), 自("甲")})), 新闭包(不在拒绝之列_首段)}),
                       号("甲", 基 + 2), [&] { return 元组({自(号("甲", 基 + 2)), 自("甲")}); }));
}

TEST(抽象语法树基础操作, 解构无绑定抽象) {
    EXPECT_TRUE(结果为(基础::解构无绑定抽象, {文("上下文"), 绑("甲", 元组({自("乙")}))}, [] { return 元组({自("乙")}); }));
    EXPECT_EQ(异常文本(基础::解构无绑定抽象, {文("上下文"), 绑("甲", 元组({变(1)}))}),
              "无法减少绑定变量=》在试图减少序数为1的变量，于表达式：1时\n"
              "=》在试图减少序数为1的变量，于表达式：元组[1]时\n"
              "，在解构无绑定抽象时，上下文：甲.元组[1]");
}

// ---- Substitution ---------------------------------------------------------------------------

TEST(抽象语法树基础操作, 式替换) {
    EXPECT_TRUE(结果为(基础::式替换, {自("替"), 绑("甲", 元组({变(1), 绑("乙", 变(2))}))},
                       [] { return 元组({自("替"), 绑("乙", 自("替"))}); }));
    EXPECT_EQ(异常文本(基础::式替换, {自("替"), 自("甲")}), "不可替换非绑定式：\n试图用「 替 」对「 甲 」进行替换");
    EXPECT_EQ(异常文本(基础::式替换不重复名, {文("丙"), 元组({})}), "不可替换非绑定式：\n试图用丙对元组[]进行替换");
    EXPECT_TRUE(结果为(基础::式有名替换, {自("替"), 文("甲"), 元组({自("乙")})}, [] { return 元组({自("乙")}); }));
    EXPECT_TRUE(结果为(基础::式有名替换, {自("替"), 文("甲"), 绑(nullptr, 元组({自("甲"), 变(1)}))},
                       [] { return 绑(nullptr, 元组({自("替"), 变(1)})); }));
    // A loose index that the closing binder would take is replaced too.
    EXPECT_TRUE(结果为(基础::式有名替换, {自("替"), 文("甲"), 元组({变(1), 变(2)})}, [] { return 元组({自("替"), 变(2)}); }));
}

TEST(抽象语法树基础操作, 同时式替换) {
    // A swap: no capture between the two replacements.
    EXPECT_TRUE(结果为(基础::同时式替换, {列({自("乙"), 自("甲")}), 列({文("甲"), 文("乙")}), 元组({自("甲"), 绑(nullptr, 自("乙"))})},
                       [] { return 元组({自("乙"), 绑(nullptr, 自("甲"))}); }));
    EXPECT_TRUE(结果为(基础::同时式替换, {空列, 空列, 自("甲")}, [] { return 自("甲"); }));
    EXPECT_EQ(异常文本(基础::同时式替换, {列({自("乙"), 自("甲")}), 列({文("甲")}), 自("甲")}), "同时替换，长度不同");
    // The same name twice: the inner binder, the last replacement, takes every occurrence.
    EXPECT_TRUE(结果为(基础::同时式替换, {列({自("一"), 自("二")}), 列({文("甲"), 文("甲")}), 元组({自("甲")})},
                       [] { return 元组({自("二")}); }));
    // Loose indices of the expression are captured by the new binders, innermost the last name.
    EXPECT_TRUE(结果为(基础::同时式替换, {列({自("一"), 自("二")}), 列({文("甲"), 文("乙")}), 元组({变(1), 变(2), 变(3)})},
                       [] { return 元组({自("二"), 自("一"), 变(3)}); }));
    // A replacement's own loose index is captured by the binders filled after it.
    EXPECT_TRUE(结果为(基础::同时式替换, {列({变(1), 自("二")}), 列({文("甲"), 文("乙")}), 元组({自("甲"), 自("乙")})},
                       [] { return 元组({自("二"), 自("二")}); }));
}

TEST(抽象语法树基础操作, 结构名称转表达式) {
    auto 投影 = [](const char* 名, 棠符值 式) { return 节(种(节点名称号::结构投影, 文(名)), {式}); };
    EXPECT_TRUE(结果为(基础::结构名称转表达式, {列({文("甲")})}, [] { return 自("甲"); }));
    EXPECT_TRUE(结果为(基础::结构名称转表达式, {列({文("甲"), 文("乙"), 文("丙")})},
                       [&] { return 投影("丙", 投影("乙", 自("甲"))); }));
    EXPECT_EQ(异常文本(基础::结构名称转表达式, {空列}), "不可为空");
}

// Every walk over a tree a million deep (fewer under the sanitizers and the stress run). The
// results are read down their n nodes rather than compared with a second deep tree.
namespace {

testing::AssertionResult 底为(调用结果 r, int64_t n, const std::function<棠符值()>& 底) {
    if (r.有异常) return testing::AssertionFailure() << "raised " << (是文本(r.值) ? 文本(r.值) : "");
    棠符值 v = r.值;
    for (int64_t i = 0; i < n; i++, v = 列头(节点参数(v))) {
        if (!是节点(v, 节点名称号::元组构造节点)) return testing::AssertionFailure() << "no node at depth " << i;
    }
    return 结构相等(v, 底());
}

}  // namespace

TEST(抽象语法树基础操作, 各遍历的深树) {
    int64_t n = 深树规模();
    棠符值& 深 = 根(深元组(n, 绑("甲", 元组({变(1), 变(2), 自("乙")}))));
    EXPECT_TRUE(底为(调用(基础::解构替换绑定变量, {整数值(1), 自("替"), 深}), n,
                     [] { return 绑("甲", 元组({变(1), 自("替"), 自("乙")})); }));
    int64_t 基 = 计数起点();
    EXPECT_TRUE(底为(调用(基础::解构替换绑定名非重复, {整数值(1), 文("甲"), 深}), n,
                     [&] { return 绑(号("甲", 基).c_str(), 元组({变(1), 自("甲"), 自("乙")})); }));
    EXPECT_EQ(异常文本(基础::表达式完整性检查, {整数值(0), 深}), "表达式不完整，出现绑定变量：2");
    EXPECT_EQ(异常文本(基础::表达式完整性检查, {整数值(1), 深}), "表达式不完整，出现自由变量：乙");
    调用结果 同 = 调用(基础::绑定变量少一, {整数值(3), 深});
    EXPECT_EQ(同.值.载荷, 深.载荷);
    EXPECT_TRUE(爻之(求值(基础::绑定变量包括, {整数值(1), 深})));
    EXPECT_FALSE(爻之(求值(基础::绑定变量包括, {整数值(2), 深})));
    EXPECT_TRUE(底为(调用(基础::式有名替换, {自("替"), 文("乙"), 深}), n,
                     [] { return 绑("甲", 元组({变(1), 自("替"), 自("替")})); }));
    EXPECT_TRUE(底为(调用(基础::同时式替换, {列({自("一"), 自("二")}), 列({文("乙"), 文("丙")}), 深}), n,
                     [] { return 绑("甲", 元组({变(1), 自("二"), 自("一")})); }));
}

// n hints equal to the opening name, renewed outermost first.
TEST(抽象语法树基础操作, 深树的改名次序) {
    int64_t n = 深树规模();
    棠符值& 链 = 根(变(n + 1));
    for (int64_t i = 0; i < n; i++) 链 = 绑("甲", 链);
    int64_t 基 = 计数起点();
    棠符值& 开 = 根(求值(基础::解构替换绑定名非重复, {整数值(1), 文("甲"), 链}));
    bool 全对 = true;
    for (int64_t i = 0; i < n && 全对; i++, 开 = 绑定体(开)) 全对 = 文本(字段(绑定提示(开), 0)) == 号("甲", 基 + i);
    EXPECT_TRUE(全对);
    EXPECT_TRUE(结构相等(开, 自("甲")));
}

// ---- Free-variable and dependency queries -------------------------------------------------

namespace {

// A list of texts as "[a,b]", or the text raised.
std::string 名列(棠符值 函数, std::initializer_list<棠符值> 参数) {
    调用结果 r = 调用(函数, 参数);
    if (r.有异常) return "!" + 文本(r.值);
    std::string s = "[";
    for (棠符值 l = r.值; !是空列(l); l = 列尾(l)) s += (s.size() > 1 ? "," : "") + 文本(列头(l));
    return s + "]";
}
std::string 爻文(棠符值 函数, std::initializer_list<棠符值> 参数) {
    调用结果 r = 调用(函数, 参数);
    if (r.有异常) return "!" + 文本(r.值);
    return 爻之(r.值) ? "阳" : "阴";
}

棠符值 模变(const char* 名, std::initializer_list<棠符值> 参数 = {}) { return 节(种(节点名称号::模式匹配新变量, 文(名)), 参数); }
棠符值 分支(std::initializer_list<棠符值> 参数) { return 节(节点名称号::模式匹配分支, 参数); }
棠符值 引(节点名称号 k, const char* 路径, std::initializer_list<棠符值> 参数 = {}) {
    if (节点名称表[uint64_t(k)].字段数 == 1) return 节(种(k, 文(路径)), 参数);
    return 节(种(k, 文(路径), 文("定义"), 整数值(0)), 参数);
}

}  // namespace

TEST(抽象语法树基础操作, 读取模式匹配新变量) {
    EXPECT_EQ(名列(基础::读取模式匹配新变量, {元组({模变("a"), 模变("b")})}), "[a,b]");
    // A pattern variable's own arguments are never searched; binders are walked as stored.
    EXPECT_EQ(名列(基础::读取模式匹配新变量, {元组({模变("a", {模变("c")}), 绑(nullptr, 模变("d")), 自("x"), 变(1)})}),
              "[a,d]");
    EXPECT_EQ(名列(基础::读取模式匹配新变量, {自("x")}), "[]");
}

TEST(抽象语法树基础操作, 读取式自由变量) {
    struct 例 {
        const char* 说明;
        std::function<棠符值()> 式;
        const char* 变量;
    } 表[] = {
        {"the branch's pattern variable is not free in it",
         [] { return 分支({模变("x"), 元组({自("x"), 自("y")})}); }, "[y]"},
        {"three arguments make no branch", [] { return 分支({模变("x"), 元组({自("x"), 自("y")}), 自("x")}); }, "[x,y,x]"},
        {"duplicates in tree order", [] { return 元组({自("b"), 绑(nullptr, 元组({自("a"), 变(1)})), 自("b")}); }, "[b,a,b]"},
        {"a pattern's own free variables count",
         [] { return 分支({元组({自("t"), 模变("x")}), 元组({自("x"), 自("t")})}); }, "[t,t]"},
        {"nested branches remove their own names only",
         [] { return 分支({模变("x"), 分支({模变("y"), 元组({自("x"), 自("y"), 自("z")})})}); }, "[z]"},
        {"a name is removed only inside its branch",
         [] { return 元组({分支({模变("x"), 自("x")}), 自("x")}); }, "[x]"},
    };
    for (const 例& e : 表) EXPECT_EQ(名列(基础::读取式自由变量, {e.式()}), e.变量) << e.说明;
}

TEST(抽象语法树基础操作, 自由变量的出现) {
    棠符值& 支 = 根(分支({模变("x"), 元组({自("x"), 自("y"), 自("x")})}));
    EXPECT_EQ(爻文(基础::自由变量在式出现, {文("x"), 支}), "阴");
    EXPECT_EQ(爻文(基础::自由变量不在式出现, {文("x"), 支}), "阳");
    EXPECT_EQ(爻文(基础::自由变量在式出现, {文("y"), 支}), "阳");
    EXPECT_EQ(爻文(基础::自由变量不在式出现, {文("y"), 支}), "阴");
    // The count has no rule for branches.
    EXPECT_EQ(整数之(求值(基础::自由变量在式出现次数, {文("x"), 支})), 2);
    EXPECT_EQ(整数之(求值(基础::自由变量在式出现次数, {文("z"), 支})), 0);
    EXPECT_EQ(整数之(求值(基础::自由变量在式出现次数, {文("x"), 绑("x", 元组({自("x"), 变(1), 自("x")}))})), 2);
}

TEST(抽象语法树基础操作, 读取引用依赖) {
    using 号 = 节点名称号;
    EXPECT_EQ(名列(基础::读取文件引用依赖, {引(号::文件定义引用节点, "甲")}), "[甲]");
    EXPECT_EQ(名列(基础::读取文件引用依赖, {引(号::文件定义引用节点, "甲", {引(号::文件引用节点, "乙")})}), "[乙]");
    EXPECT_EQ(名列(基础::读取文件引用依赖, {引(号::文件定义存储节点, "丙", {引(号::文件定义内存引用节点, "丁")})}), "[丙,丁]");
    EXPECT_EQ(名列(基础::读取文件引用依赖, {元组({引(号::文件引用节点, "甲"), 绑(nullptr, 引(号::文件引用节点, "甲"))})}),
              "[甲,甲]");
    EXPECT_EQ(名列(基础::读取函数引用依赖, {元组({自("f"), 引(号::文件引用节点, "甲")})}), "[]");
    EXPECT_EQ(名列(基础::读取函数引用依赖, {元组({引(号::函数引用节点, "f"), 引(号::函数引用节点, "g", {引(号::函数引用节点, "h")})})}),
              "[f,h]");
}

TEST(抽象语法树基础操作, 自由变量在式顶层出现) {
    棠符值 拉 = 种(节点名称号::拉姆达抽象, 形(参数形式号::显式));
    EXPECT_EQ(爻文(基础::自由变量在式顶层出现, {元组({节(拉, {绑("y", 自("x"))})}), 文("x")}), "阴");
    EXPECT_EQ(爻文(基础::自由变量在式顶层出现, {节(种(节点名称号::拉姆达抽象带类型, 形(参数形式号::显式)), {自("x")}), 文("x")}),
              "阴");
    EXPECT_EQ(爻文(基础::自由变量在式顶层出现, {节(节点名称号::内联虑, {自("v"), 绑("y", 自("x"))}), 文("x")}), "阳");
    EXPECT_EQ(爻文(基础::自由变量在式顶层出现, {绑("x", 变(1)), 文("x")}), "阴");
    // A function node's arguments are not even looked at.
    EXPECT_EQ(爻文(基础::自由变量在式顶层出现, {式节点值(拉, 整数值(0)), 文("x")}), "阴");
}

namespace {

std::vector<std::string> 问过;

// Asked about a free variable: 可有(1); about a 空缺 node: 可有(10); about anything else: 可无.
棠符_叶(十一测, 1) {
    棠符值 式 = 棠符_参数(0);
    if (是表达式(式, 表达式号::自由变量)) {
        问过.push_back(文本(自由变量名(式)));
        棠符_返回(可有值(整数值(1)));
    }
    问过.push_back(std::to_string(构造号之(节点种类(式))));
    if (是节点(式, 节点名称号::空缺)) 棠符_返回(可有值(整数值(10)));
    棠符_返回(可无值);
}
// 100 + the sum of the results.
棠符_叶(加百合, 2) {
    int64_t 和 = 100;
    for (棠符值 l = 棠符_参数(1); !是空列(l); l = 列尾(l)) 和 += 整数之(列头(l));
    问过.push_back("合" + std::to_string(构造号之(棠符_参数(0))));
    棠符_返回(整数值(和));
}
棠符_叶(总无, 1) { 棠符_返回(可无值); }

}  // namespace

TEST(抽象语法树基础操作, 式递归不解构抽象) {
    问过.clear();
    棠符值 式 = 元组({自("a"), 绑(nullptr, 元组({变(1), 节(节点名称号::空缺, {自("b")})})), 变(5)});
    EXPECT_EQ(整数之(求值(基础::式递归不解构抽象, {式, 新闭包(十一测_首段), 整数值(1000), 新闭包(加百合_首段)})), 2211);
    // Binders and bound variables are never asked about; a 可有 ends the walk below it.
    EXPECT_EQ(问过, (std::vector<std::string>{"37", "a", "37", "5", "合37", "合37"}));
    问过.clear();
    EXPECT_EQ(整数之(求值(基础::式递归不解构抽象, {节(节点名称号::空缺, {自("b")}), 新闭包(十一测_首段), 空值, 空值})), 10);
    EXPECT_EQ(问过, (std::vector<std::string>{"5"}));
    EXPECT_EQ(异常文本(基础::式递归不解构抽象, {自("x"), 新闭包(总无_首段), 空值, 空值}), "递归不解构抽象在自由变量获得了可无");
}

namespace {

棠符_叶(同一, 1) { 棠符_返回(棠符_参数(0)); }
// Replaces every 空缺 node and records each question.
棠符_叶(替空缺, 1) {
    棠符值 式 = 棠符_参数(0);
    问过.push_back(是表达式(式, 表达式号::式节点) ? std::to_string(构造号之(节点种类(式)))
                   : 是表达式(式, 表达式号::绑定)   ? "绑"
                                                     : 文本(自由变量名(式)));
    if (是节点(式, 节点名称号::空缺)) 棠符_返回(可有值(自("替")));
    棠符_返回(可无值);
}

}  // namespace

TEST(抽象语法树基础操作, 表达式统一操作) {
    EXPECT_TRUE(结果为(基础::表达式统一操作, {新闭包(包一层_首段), 元组({自("a"), 变(3)})},
                       [] { return 元组({元组({自("a")}), 元组({变(3)})}); }));
    EXPECT_TRUE(结果为(基础::表达式统一操作, {新闭包(包一层_首段), 自("a")}, [] { return 自("a"); }));
    EXPECT_EQ(异常文本(基础::表达式统一操作, {新闭包(同一_首段), 变(1)}), "不应出现绑定变量443");
    // A binder comes back named: opened, the operation applied to its body, closed again.
    int64_t 基 = 计数起点();
    EXPECT_TRUE(结果为(基础::表达式统一操作, {新闭包(包一层_首段), 绑(nullptr, 变(1))},
                       [&] { return 绑(号("绑", 基).c_str(), 元组({变(1)})); }));
}

TEST(抽象语法树基础操作, 表达式可选操作) {
    int64_t 基 = 计数起点();
    EXPECT_TRUE(结果为(基础::表达式可选操作, {新闭包(总无_首段), 元组({绑(nullptr, 绑("甲", 元组({变(1), 变(2)}))), 绑(nullptr, 自("x"))})},
                       [&] {
                           return 元组({绑(号("绑", 基).c_str(), 绑("甲", 元组({变(1), 变(2)}))),
                                        绑(号("绑", 基 + 1).c_str(), 自("x"))});
                       }));
    EXPECT_EQ(计数起点(), 基 + 3);
    // Asked top-down about every node until it answers, binders before and after opening.
    问过.clear();
    EXPECT_TRUE(结果为(基础::表达式可选操作, {新闭包(替空缺_首段), 元组({节(节点名称号::空缺, {自("a")}), 绑("y", 元组({变(1)}))})},
                       [] { return 元组({自("替"), 绑("y", 元组({变(1)}))}); }));
    EXPECT_EQ(问过, (std::vector<std::string>{"37", "5", "绑", "37", "y"}));
    EXPECT_EQ(异常文本(基础::表达式可选操作, {新闭包(总无_首段), 元组({自("a"), 变(1)})}), "不应出现绑定变量443");
}

// A million arguments, and a hundred thousand levels of nodes with a binder now and then:
// each opening walks the body below it, so binders nested deeply cost their depth each.
TEST(抽象语法树基础操作, 查询的大树) {
    重启运行时();  // an empty heap for trees built in C++, where nothing collects
    // Under stress every node of the walks that call collects: smaller trees there.
    int64_t n = 压力测试中() ? 300 : 深树规模(), 深 = std::min<int64_t>(n, 100000);
    棠符值 参数 = 空列;
    for (int64_t i = 0; i < n; i++) 参数 = 列缀(i % 2 ? 自("x") : 引(节点名称号::文件引用节点, "p"), 参数);
    棠符值& 宽 = 根(元组({}));
    宽 = 式节点值(节点名称值(节点名称号::元组构造节点), 参数);
    EXPECT_EQ(列长度(求值(基础::读取式自由变量, {宽})), uint64_t(n / 2));
    EXPECT_EQ(列长度(求值(基础::读取文件引用依赖, {宽})), uint64_t(n - n / 2));
    EXPECT_EQ(整数之(求值(基础::自由变量在式出现次数, {文("x"), 宽})), n / 2);
    // Each reference is a node without arguments: merged to 100.
    EXPECT_EQ(整数之(求值(基础::式递归不解构抽象, {宽, 新闭包(十一测_首段), 空值, 新闭包(加百合_首段)})),
              100 + n / 2 + 100 * (n - n / 2));
    问过.clear();
    EXPECT_TRUE(结构相等(求值(基础::表达式可选操作, {新闭包(总无_首段), 宽}), 宽));
    棠符值 式 = 分支({模变("x"), 自("x")});
    for (int64_t i = 0; i < 深; i++) 式 = i % 1000 ? 元组({式, 自("y")}) : 绑(号("b", i).c_str(), 式);
    棠符值& 深树 = 根(式);
    EXPECT_EQ(列长度(求值(基础::读取式自由变量, {深树})), uint64_t(深 - (深 + 999) / 1000));
    EXPECT_EQ(爻文(基础::自由变量在式顶层出现, {深树, 文("x")}), "阳");
    EXPECT_TRUE(结构相等(求值(基础::表达式可选操作, {新闭包(总无_首段), 深树}), 深树));
    问过.clear();
}

TEST(抽象语法树基础操作, 启动时按声明顺序登记) {
    using namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树基础操作;
    棠符_检查登记顺序("编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树基础操作",
                      编译器核心_编译数据_抽象绑定树结构_抽象语法树_抽象语法树基础操作_各定义);
}
