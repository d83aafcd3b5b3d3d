// Keyword matching at one position and its grouping into parse-stack operator elements, and
// the first-character index of the default set's two keyword lists against the plain walk.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "标准库/数据结构/多态列.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/语法树测试工具.h"
#include "编译器核心/编译数据/操作符/内建操作符/内建操作符对象定义.h"
#include "编译器核心/编译数据/操作符/内建操作符/总集.h"
#include "编译器核心/编译数据/操作符/操作符操作.h"
#include "编译器核心/编译数据/操作符/操作符数据结构.h"
#include "编译器核心/编译步骤/语法分析/表达式解析输入分析.h"
#include "编译器核心/编译步骤/语法分析/词法解析.h"
#include "列测试支持.h"
#include "测试支持.h"

namespace 分析 = 编译器核心::编译步骤::语法分析::表达式解析输入分析;
namespace 词法 = 编译器核心::编译步骤::语法分析::词法解析;
namespace 操作 = 编译器核心::编译数据::操作符::操作符操作;
namespace 对象 = 编译器核心::编译数据::操作符::内建操作符::内建操作符对象定义;
namespace 总 = 编译器核心::编译数据::操作符::内建操作符::总集;
using namespace 语法树测试;

namespace {

// Lexing is a call, so values obtained earlier may move; callers root what they still need before
// coming here.
棠符值 词(const std::string& 源) { return 求值(词法::词法解析顶层, {文(源)}); }

棠符值 开始关键词() { return 求值(操作::获取所有开始关键词, {总::默认操作符}); }
// The 1 fits infix forms, where the keyword follows a leading operand slot: 于 appears in the
// expected readings as 〇于〇.1.
棠符值 继续关键词() { return 求值(操作::获取所有继续关键词, {整数值(1), 总::默认操作符}); }

// A new list of the same cells' contents: equal, but not the very value.
棠符值 复制(棠符值 l) {
    // The vector's entries are not roots, so no call may run until the new list is complete; 列缀
    // only allocates. Consing from the last item backwards keeps the original order.
    std::vector<棠符值> 项;
    for (; !是空列(l); l = 列尾(l)) 项.push_back(列头(l));
    棠符值 新 = 空列;
    for (auto i = 项.rbegin(); i != 项.rend(); ++i) 新 = 列缀(*i, 新);
    return 新;
}

// Readings as "keyword:form.index,…/rest length", joined by " "; the stack they continue
// from must be the one given.
std::string 读法(棠符值 读法们, 棠符值 已有) {
    std::string 出;
    for (; !是空列(读法们); 读法们 = 列尾(读法们)) {
        棠符值 r = 列头(读法们);
        // Payloads are compared, not structure: the reading must carry the very stack it was
        // given, not an equal copy.
        EXPECT_EQ(元组项(r, 0).载荷, 已有.载荷);
        棠符值 素 = 列头(元组项(r, 1));
        EXPECT_TRUE(是空列(列尾(元组项(r, 1))));
        EXPECT_EQ(栈素号之(素), uint64_t(栈素号::栈操作符));
        if (!出.empty()) 出 += " ";
        出 += 文本(字段(素, 1)) + ":";
        for (棠符值 c = 字段(素, 0); !是空列(c); c = 列尾(c)) {
            // A cell that is not the first of the candidate list gets a comma in front, told by
            // cell identity, so equal candidates would still be separated.
            if (c.载荷 != 字段(素, 0).载荷) 出 += ",";
            出 += 文本(操作符符名(元组项(列头(c), 0))) + "." + std::to_string(整数之(元组项(列头(c), 1)));
        }
        // The rest is counted in lexical elements: 寻观诵「甲」之书 has six, so 寻 leaves 5, 寻观 leaves 4
        // and 寻观诵 leaves 3.
        出 += "/" + std::to_string(列长度(元组项(r, 2)));
    }
    return 出;
}

// The candidates arrive as a function because the lexing here could move a list built beforehand.
// The stack is rooted first for the same reason.
std::string 合并读法(棠符值 已有, const std::string& 源, std::function<棠符值()> 候选) {
    棠符值& 栈 = 根(已有);
    棠符值& 输入 = 根(词(源));
    棠符值& 候选们 = 根(候选());
    棠符值& 结果 = 根(求值(分析::匹配操作符字符随后合并栈素, {栈, 输入, 候选们}));
    return 读法(结果, 栈);
}

}  // namespace

TEST(表达式解析输入分析, 合并读法) {
    struct 例 {
        const char* 说明;
        const char* 源;
        std::function<棠符值()> 候选;
        const char* 读法;
    };
    auto 对 = [](棠符值 op, int64_t i) { return 新元组(op, 整数值(i)); };
    const 例 表[] = {
        {"化 starts two forms: one element of both", "化「甲」而「乙」", 开始关键词, "化:化〇而〇.0,化〇者□而〇.0/3"},
        {"寻, 寻观 and 寻观诵: one reading each", "寻观诵「甲」之书", 开始关键词,
         "寻:寻〇之书.0/5 寻观:寻观〇之书.0/4 寻观诵:寻观诵〇之书.0/3"},
        {"a built-in constant's name", "《《内建爻：阳》》", 开始关键词, "《《内建爻：阳》》:《《内建爻：阳》》.0/0"},
        {"an infix keyword after an operand", "于「甲」", 继续关键词, "于:〇于〇.1/1"},
        {"之书 before 之, as their first candidates come", "之书", [=] { return 列({对(对象::顶层寻操作符, 2), 对(对象::结构投影符, 1)}); },
         "之书:寻〇之书.2/0 之:〇之〇.1/1"},
        {"之 before 之书", "之书", [=] { return 列({对(对象::结构投影符, 1), 对(对象::顶层寻操作符, 2), 对(对象::顶层观操作符, 2)}); },
         "之:〇之〇.1/1 之书:寻〇之书.2,观〇之书.2/0"},
        {"a character that starts no keyword", "甲", 开始关键词, ""},
        {"an identifier", "「化」", 开始关键词, ""},
        {"no candidates", "化", [] { return 空列; }, ""},
        {"the empty input", "", 开始关键词, ""},
    };
    for (const 例& e : 表) {
        EXPECT_EQ(合并读法(空列, e.源, e.候选), e.读法) << e.说明;
        // The second run puts a plain integer node, which is no stack element, on the stack. The
        // same readings must come out, so the merge passes the stack through without interpreting
        // it.
        EXPECT_EQ(合并读法(列({节(种(节点名称号::整数节点, 整数值(1)))}), e.源, e.候选), e.读法) << e.说明;
    }
}

TEST(表达式解析输入分析, 匹配与合并) {
    棠符值& 输入 = 根(词("化「甲」"));
    棠符值& 候选 = 根(列({新元组(对象::对子构造操作符, 整数值(1)), 新元组(对象::顶层构造声明操作符, 整数值(1))}));
    // No candidates at all and candidates whose keywords differ from the input both give the empty
    // list, not an exception.
    EXPECT_TRUE(结构相等(求值(分析::匹配操作符字符, {输入, 空列}), 空列));
    EXPECT_TRUE(结构相等(求值(分析::匹配操作符字符, {输入, 候选}), 空列));
    // Each match: the keyword, the candidate itself, the rest of the input (shared).
    棠符值& 候选二 = 根(列({新元组(对象::结构投影符, 整数值(1))}));
    棠符值& 之输入 = 根(词("之「甲」"));
    棠符值 匹配们 = 求值(分析::匹配操作符字符, {之输入, 候选二});
    ASSERT_EQ(列长度(匹配们), 1u);
    棠符值 m = 列头(匹配们);
    EXPECT_EQ(文本(元组项(m, 0)), "之");
    EXPECT_EQ(元组项(m, 1).载荷, 列头(候选二).载荷);
    EXPECT_EQ(元组项(m, 2).载荷, 列尾(之输入).载荷);
    EXPECT_TRUE(结构相等(求值(分析::合并操作符栈素, {空列, 空列}), 空列));
    // A candidate that names no keyword fails as the component's text does.
    for (auto [i, 消息] : {std::pair{0, "不是字符串"}, std::pair{3, "获取组件序数超出范围！"}}) {
        调用结果 r = 调用(分析::匹配操作符字符, {输入, 列({新元组(对象::结构投影符, 整数值(i))})});
        ASSERT_TRUE(r.有异常);
        EXPECT_EQ(文本(r.值), 消息);
    }
}

// At every position of generated statements, each cached list gives what a walk of an equal
// list gives.
TEST(表达式解析输入分析, 首字索引与逐个匹配一致) {
    // The last two fragments are incomplete UTF-8: two bytes of a three-byte character and a lone
    // continuation byte. Side by side in that order they form one whole character.
    std::vector<std::string> 片段 = {"「甲」", "『乙』", "「：注：」", " ", "\n", "甲", "。", "，", "之书", "授", "以",
                                    "《", "《《", "》", "否", "\xE4\xB9", "\x80"};
    // Adding the string components of every default operator lets the generated text contain each
    // keyword, not just the few written above.
    for (棠符值 op = 总::默认操作符; !是空列(op); op = 列尾(op)) {
        for (棠符值 c = 操作符组件们(列头(op)); !是空列(c); c = 列尾(c)) {
            if (组件号之(列头(c)) == uint64_t(组件号::字符串组件)) 片段.push_back(文本(组件串(列头(c))));
        }
    }
    // The fixed seed makes a failing statement come up again on the next run.
    std::mt19937 随机(102);
    const int 语句数 = 压力测试中() ? 20 : 400;
    uint64_t 位置数 = 0;
    for (int k = 0; k < 语句数; k++) {
        std::string 源;
        // Between 0 and 11 fragments are joined; 0 gives the empty source, which tests the empty
        // input.
        for (int n = int(随机() % 12); n > 0; n--) 源 += 片段[随机() % 片段.size()];
        调用结果 lex = 调用(词法::词法解析顶层, {文(源)});
        // Random joins may be text the lexer rejects; those statements are dropped, as only
        // matching is compared here.
        if (lex.有异常) continue;
        棠符值& 输入 = 根(lex.值);
        for (棠符值* 取 : {&根(开始关键词()), &根(继续关键词())}) {
            棠符值& 缓存 = *取;
            棠符值& 副本 = 根(复制(缓存));
            // The end test comes after the comparison, so the empty rest is checked too: an input
            // of 2 elements gives 3 positions per list, 6 over both. 余 is a root slot and is
            // overwritten at each step, so it stays valid across the calls.
            for (棠符值& 余 = 根(输入);; 余 = 列尾(余)) {
                棠符值& 走 = 根(求值(分析::匹配操作符字符, {余, 副本}));
                棠符值& 查 = 根(求值(分析::匹配操作符字符, {余, 缓存}));
                EXPECT_TRUE(结构相等(查, 走)) << 源;
                位置数++;
                if (是空列(余)) break;
            }
        }
    }
    // Guards against a run that compares almost nothing because the lexer turned most statements
    // away. Each accepted statement adds at least 2 positions, one per list.
    EXPECT_GT(位置数, uint64_t(语句数));
}

// The using-directive stays inside the body so that the component's names do not become visible
// unqualified to the other tests.
TEST(表达式解析输入分析, 启动时按声明顺序登记) {
    using namespace 编译器核心::编译步骤::语法分析::表达式解析输入分析;
    棠符_检查登记顺序("编译器核心/编译步骤/语法分析/表达式解析输入分析",
                      编译器核心_编译步骤_语法分析_表达式解析输入分析_各定义);
}
