// The default operator set: its 57 operators printed against the reviewed listing (labels of
// a fresh start-up), forms against components, the built-in-constant operators, and the
// keyword lists worked out once for the set's very value.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "拓展库/顺序标识符/顺序标识符.h"
#include "编译器核心/编译数据/操作符/内建操作符/内建操作符对象定义.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量数据.h"
#include "编译器核心/编译数据/操作符/内建操作符/总集.h"
#include "编译器核心/编译数据/操作符/内建操作符/文言符集.h"
#include "编译器核心/编译数据/操作符/操作符操作.h"
#include "编译器核心/编译数据/操作符/操作符数据结构.h"
#include "列测试支持.h"
#include "测试支持.h"
#include "阐述测试工具.h"

namespace 总 = 编译器核心::编译数据::操作符::内建操作符::总集;
namespace 操作 = 编译器核心::编译数据::操作符::操作符操作;
namespace 符集 = 编译器核心::编译数据::操作符::内建操作符::文言符集;
using namespace 阐述测试;

namespace {

// Operator i of the set, read again from the definition after every call.
棠符值 第(uint64_t i) {
    棠符值 l = 总::默认操作符;
    for (; i > 0; i--) l = 列尾(l);
    return 列头(l);
}

// A new list of the same operators: the same set, but not the very value of the definition.
棠符值 同样的集() {
    std::vector<棠符值> 各;
    for (棠符值 l = 总::默认操作符; !是空列(l); l = 列尾(l)) 各.push_back(列头(l));
    棠符值 l = 空列;
    for (auto i = 各.rbegin(); i != 各.rend(); ++i) l = 列缀(*i, l);
    return l;
}

// The components of a form, split independently: every "〇" or "□" a slot, the runs between
// them keywords.
std::vector<std::string> 切分(const std::string& 符名) {
    std::vector<std::string> 出;
    std::string 词;
    for (size_t i = 0; i < 符名.size();) {
        size_t 长 = 首字节所示长度(uint8_t(符名[i]));
        std::string 字 = 符名.substr(i, 长);
        i += 长;
        if (字 != "〇" && 字 != "□") {
            词 += 字;
            continue;
        }
        if (!词.empty()) 出.push_back(词);
        词.clear();
        出.push_back(字);
    }
    if (!词.empty()) 出.push_back(词);
    return 出;
}

}  // namespace

// After a fresh start-up every label is the same in every run.
TEST(默认操作符, 表示清单) {
    重启运行时();
    std::string 清单;
    for (uint64_t i = 0; i < 列长度(总::默认操作符); i++) 清单 += 文本(求值(操作::操作符表示, {第(i)})) + "\n";
    std::ifstream f(std::string(QZ_SOURCE_DIR) + "/tests/fixtures/操作符/默认操作符表示.txt", std::ios::binary);
    std::stringstream 期望;
    期望 << f.rdbuf();
    EXPECT_EQ(清单, 期望.str());
    // Parsing draws on from there.
    EXPECT_EQ(拓展库::顺序标识符::顺序标识符::抽取序数(), 58);
}

TEST(默认操作符, 符名与组件) {
    ASSERT_EQ(列长度(总::默认操作符), 57u);
    EXPECT_EQ(文本(操作符符名(第(40))), "〇附〇");
    EXPECT_EQ(文本(操作符符名(第(41))), "《《内建类型：字符串》》");
    EXPECT_EQ(文本(操作符符名(第(56))), "《《内建函数：以当前续延调用》》");
    std::set<int64_t> 标号们;
    for (uint64_t i = 0; i < 57; i++) {
        std::string 符名 = 文本(操作符符名(第(i)));
        EXPECT_EQ(符名, 符集::已知符名(i));
        std::vector<std::string> 印;
        std::string 连;
        for (uint64_t k = 0; k < 列长度(操作符组件们(第(i))); k++) {
            棠符值 l = 操作符组件们(第(i));
            for (uint64_t j = 0; j < k; j++) l = 列尾(l);
            印.push_back(文本(求值(操作::组件表示, {列头(l)})));
            连 += 印.back();
        }
        EXPECT_EQ(连, 符名);
        EXPECT_EQ(印, 切分(符名)) << 符名;
        标号们.insert(整数之(操作符标号(第(i))));
    }
    EXPECT_EQ(标号们.size(), 57u);
}

// Each elaboration of a constant's operator ignores its file name and its arguments.
TEST(默认操作符, 内建符) {
    std::vector<例> 表;
    uint64_t k = 1;
    for (棠符值 l = 总::内建符; !是空列(l); l = 列尾(l), k++) {
        棠符值* 槽 = &根(列头(l));
        auto 期 = [k](const 环境&) { return 节(种(节点名称号::内建节点, 常(内建常量号(k)))); };
        // The meta-type prints as "(Type)".
        bool 元 = k == uint64_t(内建常量号::内建类型元类型);
        std::string 印 = (元 ? std::string("(Type)") : std::string("内建：") + 内建常量表[k].表示) + "[]";
        表.push_back({内建常量表[k].名, 槽, [](const 环境&) { return 空列; }, 期, 印});
        表.push_back({内建常量表[k].名, 槽, [](const 环境&) { return 列({自("甲"), 变(1), 绑(nullptr, 变(1))}); }, 期,
                      印});
    }
    EXPECT_EQ(k, 17u);
    检查(表);
}

// The set's very value gets the lists worked out at start-up; any other set, the same
// operators in a new list included, and any other skip count, are walked.
TEST(默认操作符, 关键词表只算一次) {
    棠符值& 开始 = 根(求值(操作::获取所有开始关键词, {总::默认操作符}));
    棠符值 又 = 求值(操作::获取所有开始关键词, {总::默认操作符});
    EXPECT_EQ(又.载荷, 开始.载荷);
    棠符值& 走出开始 = 根(求值(操作::获取所有开始关键词, {同样的集()}));
    EXPECT_NE(走出开始.载荷, 开始.载荷);
    EXPECT_TRUE(结构相等(走出开始, 开始));
    EXPECT_EQ(列长度(开始), 38u);
    for (int64_t 跳过数 : {0, 1}) {
        棠符值& 继续 = 根(求值(操作::获取所有继续关键词, {整数值(跳过数), 总::默认操作符}));
        棠符值 再 = 求值(操作::获取所有继续关键词, {整数值(跳过数), 总::默认操作符});
        EXPECT_EQ(再.载荷 == 继续.载荷, 跳过数 == 1) << 跳过数;
        棠符值& 走出 = 根(求值(操作::获取所有继续关键词, {整数值(跳过数), 同样的集()}));
        EXPECT_TRUE(结构相等(走出, 继续)) << 跳过数;
    }
    EXPECT_TRUE(结构相等(求值(操作::获取所有继续关键词, {整数值(2), 总::默认操作符}), 空列));
}

// The definitions in list order, then the four roots of the default set's table.
TEST(默认操作符, 启动时按声明顺序登记) {
    using namespace 编译器核心::编译数据::操作符::内建操作符::总集;
    std::vector<棠符值*> 根 = 列测试::模块登记的根("编译器核心/编译数据/操作符/内建操作符/总集");
    std::vector<棠符值*> 定义槽 = {棠符_各定义槽(编译器核心_编译数据_操作符_内建操作符_总集_各定义)};
    ASSERT_EQ(根.size(), 定义槽.size() + 4);
    EXPECT_EQ(std::vector<棠符值*>(根.begin(), 根.begin() + 定义槽.size()), 定义槽);
}
