/*
 * Runs tables of elaboration cases and checks the outcome of each: a tree, no reading, or an
 * exception. 检查 draws a counter value before every run, passes it with the file name to the case's
 * builders, and fills the same two values into the expected text.
 */
#include "阐述测试工具.h"

#include "拓展库/顺序标识符/顺序标识符.h"
#include "标准库/数据结构/可选值.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.h"
#include "编译器核心/编译数据/操作符/操作符数据结构.h"

namespace 阐述测试 {

namespace 表示 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::抽象语法树表示;

int64_t 抽取() { return 拓展库::顺序标识符::顺序标识符::抽取序数(); }

棠符值 注(std::initializer_list<const char*> 前, std::initializer_list<const char*> 后, 棠符值 x) {
    auto 文本列 = [](std::initializer_list<const char*> 项) {
        棠符值 l = 空列;
        // 列缀 adds at the front, so going from last to first keeps the order given.
        for (auto i = 项.end(); i != 项.begin();) l = 列缀(文(*--i), l);
        return l;
    };
    棠符值 前列 = 文本列(前);
    return 节(种(节点名称号::带注释节点, 前列, 文本列(后)), {x});
}

调用结果 阐述(棠符值 操作符, 棠符值 文件名, 棠符值 参数列) {
    EXPECT_TRUE(是操作符(操作符));
    return 调用(操作符阐述(操作符), {文件名, 参数列});
}

namespace {

std::string 代入(std::string 文字, const 环境& 境) {
    // "{名}" is 5 bytes in UTF-8. For 甲/乙。棠 the text becomes 乙。棠; without a slash, rfind gives
    // npos, npos + 1 wraps to 0 and the whole name is used.
    for (size_t i; (i = 文字.find("{名}")) != std::string::npos;)
        文字.replace(i, 5, 境.文件名.substr(境.文件名.rfind('/') + 1));
    for (size_t i; (i = 文字.find("{+")) != std::string::npos;) {
        size_t 止 = 文字.find('}', i);
        // With 基 = 57, "{+2}" becomes 59.
        文字.replace(i, 止 + 1 - i, std::to_string(境.基 + std::stoll(文字.substr(i + 2, 止 - i - 2))));
    }
    return 文字;
}

}  // namespace

void 检查(const std::vector<例>& 表) {
    for (const 例& e : 表) {
        for (const char* 文件名 : {"甲/乙。棠", "丙。棠"}) {
            SCOPED_TRACE(std::string(e.说明) + " in " + 文件名);
            环境 境{文件名, 抽取()};
            调用结果 r = 阐述(*e.操作符, 文(文件名), e.参数(境));
            // The closing draw is itself subtracted: from 基 = 10, two draws by the elaboration
            // make this one 13, and 13 - 10 - 1 = 2.
            int64_t 抽 = 抽取() - 境.基 - 1;
            EXPECT_EQ(抽, e.抽取);
            if (r.有异常) {
                EXPECT_FALSE(e.期望) << "raised " << 文本(r.值);
                EXPECT_EQ(文本(r.值), 代入(e.文字, 境));
                continue;
            }
            ASSERT_NE(可选构造之(r.值), 0u);
            if (可选构造之(r.值) == 可无号) {
                EXPECT_FALSE(e.期望) << "no reading";
                EXPECT_EQ(e.文字, "");
                continue;
            }
            ASSERT_TRUE(e.期望) << "a reading where none was expected";
            棠符值& 结果 = 根(字段(r.值, 0));
            EXPECT_TRUE(结构相等(结果, e.期望(境)));
            EXPECT_EQ(文本(求值(表示::表达式表示, {结果})), 代入(e.文字, 境));
        }
    }
}

}  // namespace 阐述测试
