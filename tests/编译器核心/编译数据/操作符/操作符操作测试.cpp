// Operator operations: component access and its failures, the keyword lists and the
// look-ahead for a bound name, bound-name texts, and the printers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "标准库/数据结构/可选值.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/语法树测试工具.h"
#include "编译器核心/编译数据/操作符/内建操作符/总集.h"
#include "编译器核心/编译数据/操作符/操作符操作.h"
#include "编译器核心/编译数据/操作符/操作符数据结构.h"
#include "列测试支持.h"
#include "测试支持.h"

namespace 操作 = 编译器核心::编译数据::操作符::操作符操作;
namespace 数据 = 编译器核心::编译数据::操作符::操作符数据结构;
namespace 总 = 编译器核心::编译数据::操作符::内建操作符::总集;
using namespace 语法树测试;

namespace {

// An operator of the form: "〇" an operand slot, "□" a bound-name slot, every maximal run of
// other characters one keyword.
棠符值 算子(const std::string& 符名, int64_t 标号) {
    std::vector<棠符值> 组件们;
    std::string 词;
    auto 收词 = [&] {
        if (!词.empty()) 组件们.push_back(字符串组件值(文(词)));
        词.clear();
    };
    for (size_t i = 0; i < 符名.size();) {
        size_t 长 = 首字节所示长度(uint8_t(符名[i]));
        std::string 字 = 符名.substr(i, 长);
        i += 长;
        if (字 == "〇" || 字 == "□") {
            收词();
            组件们.push_back(组件值(字 == "〇" ? 组件号::元素组件 : 组件号::绑定组件));
        } else {
            词 += 字;
        }
    }
    收词();
    棠符值 l = 空列;
    for (auto i = 组件们.rbegin(); i != 组件们.rend(); ++i) l = 列缀(*i, l);
    return 操作符值(l, 整数值(标号), 空值, 文(符名));
}

std::string 印(棠符值 函数, std::initializer_list<棠符值> 参数) { return 文本(求值(函数, 参数)); }

// The pairs as "form.index".
std::string 符序们(棠符值 列) {
    std::string 出;
    for (; !是空列(列); 列 = 列尾(列)) {
        if (!出.empty()) 出 += ",";
        出 += 文本(操作符符名(元组项(列头(列), 0))) + "." + std::to_string(整数之(元组项(列头(列), 1)));
    }
    return 出;
}

std::string 异常文本(棠符值 函数, std::initializer_list<棠符值> 参数) {
    调用结果 r = 调用(函数, 参数);
    return r.有异常 ? 文本(r.值) : "（未抛出）";
}

}  // namespace

TEST(操作符操作, 访问器) {
    棠符值& op = 根(算子("若〇则〇否则〇", 7));
    EXPECT_EQ(整数之(求值(操作::获取标号, {op})), 7);
    EXPECT_EQ(印(操作::获取符名, {op}), "若〇则〇否则〇");
    EXPECT_EQ(列长度(求值(操作::获取所有组件, {op})), 6u);
    EXPECT_TRUE(是(求值(操作::获取阐述, {op}), 种类::空值));
    EXPECT_EQ(印(操作::获取操作符组件字符串, {op, 整数值(2)}), "则");
    EXPECT_EQ(组件号之(求值(操作::获取组件, {op, 整数值(1)})), uint64_t(组件号::元素组件));
    EXPECT_EQ(印(操作::读取组件字符串, {求值(操作::获取符序组件, {新元组(op, 整数值(4))})}), "否则");
    EXPECT_TRUE(爻之(求值(操作::组件是字符串组件, {字符串组件值(文("若"))})));
    EXPECT_FALSE(爻之(求值(操作::组件是字符串组件, {数据::绑定组件})));
    EXPECT_EQ(符序们(求值(操作::获取操作符的所有关键字, {op})), "若〇则〇否则〇.0,若〇则〇否则〇.2,若〇则〇否则〇.4");
    EXPECT_EQ(异常文本(操作::获取标号, {整数值(1)}), "模式匹配错误，缺少分支：操作符");
}

// An index equal to the count is out of range; a negative one passes that test and fails as
// list indexing does; an index error comes before the keyword test.
TEST(操作符操作, 组件序数的失败) {
    棠符值& op = 根(算子("会□而〇", 1));
    struct {
        棠符值* 函数;
        int64_t 序数;
        const char* 消息;
    } 表[] = {
        {&操作::获取组件, 4, "获取组件序数超出范围！"},
        {&操作::获取组件, 100, "获取组件序数超出范围！"},
        {&操作::获取组件, -1, "索引异常"},
        {&操作::获取操作符组件字符串, 1, "不是字符串"},
        {&操作::获取操作符组件字符串, 3, "不是字符串"},
        {&操作::获取操作符组件字符串, 4, "获取组件序数超出范围！"},
        {&操作::获取操作符组件字符串, -2, "索引异常"},
    };
    for (const auto& e : 表) EXPECT_EQ(异常文本(*e.函数, {op, 整数值(e.序数)}), e.消息) << e.序数;
    EXPECT_EQ(异常文本(操作::获取符序组件, {新元组(op, 整数值(4))}), "获取组件序数超出范围！");
    EXPECT_EQ(异常文本(操作::读取组件字符串, {数据::元素组件}), "不是字符串组件");
    EXPECT_EQ(异常文本(操作::获取组件, {根(算子("", 1)), 整数值(0)}), "获取组件序数超出范围！");
}

TEST(操作符操作, 开放的操作符) {
    struct {
        const char* 符名;
        const char* 结果;
    } 表[] = {
        {"〇于〇", "阳"},
        {"会□而〇", "阳"},
        {"〇也", "阳"},
        {"若〇则", "阴"},
        {"《《内建爻：阳》》", "阴"},
        {"□", "不应该出现绑定组件"},
        {"□而□", "不应该出现绑定组件"},
        {"受□", "不应该出现绑定组件"},
        {"", "操作符没有组件，不可检查其是否是开放的"},
    };
    for (const auto& e : 表) {
        调用结果 r = 调用(操作::操作符是开放的, {算子(e.符名, 1)});
        EXPECT_EQ(r.有异常 ? 文本(r.值) : 爻之(r.值) ? "阳" : "阴", e.结果) << e.符名;
    }
}

TEST(操作符操作, 开始与继续关键字) {
    struct {
        const char* 符名;
        const char* 开始, *继续一;
    } 表[] = {
        {"", "", ""},
        {"〇于〇", "", "〇于〇.1"},
        {"若〇则〇否则〇", "若〇则〇否则〇.0", ""},
        {"化〇而〇", "化〇而〇.0", ""},
        {"〇【〇】", "", "〇【〇】.1"},
        {"□而〇", "", "□而〇.1"},
        {"〇〇", "", ""},
        {"〇", "", ""},
    };
    for (const auto& e : 表) {
        棠符值& op = 根(算子(e.符名, 1));
        EXPECT_EQ(符序们(求值(操作::获取操作符的开始关键字, {op})), e.开始) << e.符名;
        EXPECT_EQ(符序们(求值(操作::获取操作符的继续关键字, {整数值(1), op})), e.继续一) << e.符名;
        // With no components skipped the continuation keyword is the start keyword.
        EXPECT_EQ(符序们(求值(操作::获取操作符的继续关键字, {整数值(0), op})), e.开始) << e.符名;
    }
    棠符值& op = 根(算子("〇于〇", 2));
    EXPECT_EQ(符序们(求值(操作::获取操作符的继续关键字, {整数值(3), op})), "");
    EXPECT_EQ(符序们(求值(操作::获取操作符的继续关键字, {整数值(2), op})), "");
    EXPECT_EQ(异常文本(操作::获取操作符的继续关键字, {整数值(-1), op}), "索引异常");
    // A keyword among the skipped components stops the search.
    棠符值& 中 = 根(算子("甲〇乙", 3));
    EXPECT_EQ(符序们(求值(操作::获取操作符的继续关键字, {整数值(2), 中})), "");
}

TEST(操作符操作, 一组操作符的关键字) {
    EXPECT_EQ(符序们(求值(操作::获取所有开始关键词, {空列})), "");
    棠符值& 集 = 根(列({算子("化〇而〇", 1), 算子("〇于〇", 2), 算子("化〇者□而〇", 3), 算子("〇【〇】", 4)}));
    EXPECT_EQ(符序们(求值(操作::获取所有开始关键词, {集})), "化〇而〇.0,化〇者□而〇.0");
    EXPECT_EQ(符序们(求值(操作::获取所有继续关键词, {整数值(1), 集})), "〇于〇.1,〇【〇】.1");
    EXPECT_EQ(符序们(求值(操作::获取所有继续关键词, {整数值(5), 集})), "");
    EXPECT_EQ(异常文本(操作::获取所有开始关键词, {列({整数值(1)})}), "模式匹配错误，缺少分支：操作符");
}

TEST(操作符操作, 随后的绑定信息) {
    棠符值& op = 根(算子("会□而〇", 1));
    棠符值 r = 求值(操作::获取随后的绑定信息, {op, 整数值(0)});
    ASSERT_EQ(可选构造之(r), 可有号);
    EXPECT_EQ(文本(组件串(字段(r, 0))), "而");
    EXPECT_EQ(可选构造之(求值(操作::获取随后的绑定信息, {op, 整数值(2)})), 可无号);
    EXPECT_EQ(可选构造之(求值(操作::获取随后的绑定信息, {op, 整数值(1)})), 可无号);
    // 组序数 + 2 equal to the count.
    棠符值& 短 = 根(算子("会□", 1));
    EXPECT_EQ(可选构造之(求值(操作::获取随后的绑定信息, {短, 整数值(0)})), 可无号);
    棠符值& 递归 = 根(算子("递归虑□其〇者〇而〇", 1));
    r = 求值(操作::获取随后的绑定信息, {递归, 整数值(0)});
    ASSERT_EQ(可选构造之(r), 可有号);
    EXPECT_EQ(文本(组件串(字段(r, 0))), "其");
    EXPECT_EQ(异常文本(操作::获取随后的绑定信息, {op, 整数值(-3)}), "索引异常");
}

// The default set's table says for every operator and component what the operations say, and
// holds its keywords by first character in the order of the two lists; it knows the set's own
// operator values only.
TEST(操作符操作, 默认集的表) {
    namespace 表 = 操作::默认集;
    ASSERT_TRUE(表::已造());
    ASSERT_EQ(表::行数(), 列长度(总::默认操作符));
    // The operator and its component read again after every call, which may move them.
    auto 第 = [](uint32_t t) {
        棠符值 l = 总::默认操作符;
        for (uint32_t k = 0; k < t; k++) l = 列尾(l);
        return 列头(l);
    };
    auto 组件 = [&](uint32_t t, uint32_t i) {
        棠符值 c = 操作符组件们(第(t));
        for (uint32_t k = 0; k < i; k++) c = 列尾(c);
        return 列头(c);
    };
    for (uint32_t t = 0; t < 表::行数(); t++) {
        ASSERT_EQ(表::行(第(t)), t);
        ASSERT_EQ(表::组件数(t), 列长度(操作符组件们(第(t))));
        for (uint32_t i = 0; i < 表::组件数(t); i++) {
            const 操作::组件事实& 实 = 表::组件之(表::组序(t, i));
            std::string 处 = 文本(操作符符名(第(t))) + "." + std::to_string(i);
            EXPECT_EQ(uint64_t(实.号), 组件号之(组件(t, i))) << 处;
            if (实.号 != 组件号::字符串组件) continue;
            EXPECT_EQ(实.文, 文本(组件串(组件(t, i)))) << 处;
            EXPECT_EQ(实.后随绑定, 可选构造之(求值(操作::获取随后的绑定信息, {第(t), 整数值(i)})) == 可有号) << 处;
            EXPECT_EQ(符序们(表::单符序列(表::组序(t, i))), 处);
            EXPECT_EQ(表::单符栈素(表::组序(t, i)).载荷, 列头(表::单符栈素列(表::组序(t, i))).载荷);
        }
    }
    // Every keyword of the start list is one group of its pairs, in list order.
    for (棠符值 l = *操作::默认集开始关键词(); !是空列(l); l = 列尾(l)) {
        std::string 词 = 文本(组件串(列头(操作符组件们(元组项(列头(l), 0)))));
        std::string 首字 = 词.substr(0, 首字节所示长度(uint8_t(词[0])));
        std::string 期望;
        for (棠符值 m = *操作::默认集开始关键词(); !是空列(m); m = 列尾(m)) {
            if (文本(组件串(列头(操作符组件们(元组项(列头(m), 0))))) != 词) continue;
            期望 += (期望.empty() ? "" : ",") + 文本(操作符符名(元组项(列头(m), 0))) + ".0";
        }
        const std::vector<表::关键词组>* 组们 = 表::首字关键词(0, 首字);
        ASSERT_NE(组们, nullptr) << 词;
        std::string 实际;
        for (const 表::关键词组& g : *组们) {
            if (g.文 == 词) 实际 = 符序们(字段(列头(表::值(g.值序)), 0));
        }
        EXPECT_EQ(实际, 期望) << 词;
    }
    // A value of the same components and label is not the set's operator.
    棠符值 于 = 列头(列尾(总::默认操作符));
    棠符值& 仿 = 根(操作符值(操作符组件们(于), 操作符标号(于), 操作符阐述(于), 操作符符名(于)));
    EXPECT_EQ(表::行(仿), 表::不在);
    EXPECT_EQ(表::行(算子("〇于〇", 99999)), 表::不在);
}

TEST(操作符操作, 绑定字符串) {
    auto 注 = [](棠符值 x) { return 节(种(节点名称号::带注释节点, 列({文("前")}), 空列), {x}); };
    EXPECT_EQ(印(操作::获取绑定字符串, {自("甲")}), "甲");
    EXPECT_EQ(印(操作::获取绑定字符串, {注(注(自("乙")))}), "乙");
    棠符值 两参 = 节(种(节点名称号::带注释节点, 空列, 空列), {自("甲"), 自("乙")});
    EXPECT_EQ(异常文本(操作::获取绑定字符串, {两参}), "绑定的主体不是一个变量");
    EXPECT_EQ(异常文本(操作::获取绑定字符串, {注(节(种(节点名称号::字符串节点, 文("甲"))))}), "绑定的主体不是一个变量");
    EXPECT_EQ(异常文本(操作::获取绑定字符串, {变(1)}), "绑定的主体不是一个变量");
}

TEST(操作符操作, 表示) {
    EXPECT_EQ(印(操作::组件表示, {字符串组件值(文("于"))}), "于");
    EXPECT_EQ(印(操作::组件表示, {数据::元素组件}), "〇");
    EXPECT_EQ(印(操作::组件表示, {数据::绑定组件}), "□");
    EXPECT_EQ(印(操作::操作符表示, {算子("〇于〇", 2)}), "〇于〇(〇于〇)(2)");
    EXPECT_EQ(印(操作::操作符表示, {算子("", -5)}), "()(-5)");

    struct {
        std::function<棠符值()> 素;
        std::string 文字;
    } 表[] = {
        {[] { return 构造值(1, 空列, 文("化")); }, "操作符()：|"},
        {[] {
             return 构造值(1, 列({新元组(算子("化〇而〇", 7), 整数值(0)), 新元组(算子("化〇者□而〇", 8), 整数值(2))}),
                           文("化"));
         },
         "操作符(化〇而〇(化〇而〇)(7).0,化〇者□而〇(化〇者□而〇)(8).2)：化|"},
        {[] { return 构造值(1, 列({新元组(算子("〇于〇", 2), 整数值(1))}), 文("于")); }, "操作符(〇于〇(〇于〇)(2).1)：于|"},
        {[] { return 构造值(2, 文("甲"), 列({文("注")}), 空列); }, "绑定：甲|"},
        {[] { return 构造值(3, 自("甲"), 空列); }, "式：「 甲 」|"},
        {[] { return 数据::栈文件结尾; }, "EOF"},
    };
    for (const auto& e : 表) EXPECT_EQ(印(操作::栈素表示, {e.素()}), e.文字);
    EXPECT_EQ(异常文本(操作::栈素表示, {构造值(1, 列({新元组(算子("〇于〇", 2), 整数值(3))}), 文("于"))}),
              "获取组件序数超出范围！");

    EXPECT_EQ(印(操作::栈表示, {空列}), "（已反转）");
    // The list holds the top first; the print starts at the bottom.
    EXPECT_EQ(印(操作::栈表示, {列({构造值(2, 文("甲"), 空列, 空列), 构造值(3, 自("乙"), 空列), 数据::栈文件结尾})}),
              "（已反转）EOF··式：「 乙 」|··绑定：甲|");
}

TEST(操作符操作, 启动时按声明顺序登记) {
    using namespace 编译器核心::编译数据::操作符::操作符操作;
    棠符_检查登记顺序("编译器核心/编译数据/操作符/操作符操作", 编译器核心_编译数据_操作符_操作符操作_各定义);
}
