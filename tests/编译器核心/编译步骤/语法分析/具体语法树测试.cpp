// Whether lexical elements begin with the characters of a keyword.
#include <gtest/gtest.h>

#include <string>

#include "标准库/数据结构/可选值.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/语法树测试工具.h"
#include "编译器核心/编译步骤/语法分析/具体语法树.h"
#include "编译器核心/编译步骤/语法分析/词法解析.h"
#include "列测试支持.h"
#include "测试支持.h"

namespace 具体 = 编译器核心::编译步骤::语法分析::具体语法树;
namespace 词法 = 编译器核心::编译步骤::语法分析::词法解析;
using namespace 语法树测试;

namespace {

// Gives the elements the lexer makes of a text, so blanks, line breaks and comments reach the
// match in the form the lexer leaves them.
棠符值 词(const std::string& 源) { return 求值(词法::词法解析顶层, {文(源)}); }
// Builds a character element by hand, without arguments. It also takes a text the lexer cases do
// not show, such as 授以 held in one element.
棠符值 字(const std::string& c) { return 节(种(节点名称号::具体字符节点, 文(c))); }

}  // namespace

TEST(具体语法树, 顶层匹配) {
    struct 例 {
        const char* 说明;
        // Functions, not values, so each case builds its lists just before its own call and not
        // while the table is set up.
        std::function<棠符值()> 输入, 字符;
        std::function<棠符值()> 余;  // null: 可无; built without a call, after the call
    };
    // 字符 holds bare texts and 输入 holds elements. The kind of element counts as well as its text:
    // 「于」, 『于』 and a character element 于 with an argument all fail against the text 于.
    const 例 表[] = {
        {"no characters", [] { return 词("于甲"); }, [] { return 空列; }, [] { return 列({字("于"), 字("甲")}); }},
        {"no characters, no input", [] { return 空列; }, [] { return 空列; }, [] { return 空列; }},
        {"characters, no input", [] { return 空列; }, [] { return 列({文("于")}); }, nullptr},
        {"授以 leaves what follows", [] { return 词("授以「甲」"); }, [] { return 列({文("授"), 文("以")}); },
         [] { return 列({自("甲")}); }},
        {"授以 across a blank", [] { return 词("授 以「甲」"); }, [] { return 列({文("授"), 文("以")}); },
         [] { return 列({自("甲")}); }},
        {"授以 across a line break", [] { return 词("授\n以"); }, [] { return 列({文("授"), 文("以")}); },
         [] { return 空列; }},
        {"授以 not across a comment", [] { return 词("授「：x：」以"); }, [] { return 列({文("授"), 文("以")}); }, nullptr},
        {"an identifier is no keyword", [] { return 词("「于」"); }, [] { return 列({文("于")}); }, nullptr},
        {"a prefix of the input", [] { return 词("于，甲"); }, [] { return 列({文("于")}); },
         [] { return 列({字("，"), 字("甲")}); }},
        {"input shorter than the keyword", [] { return 词("授"); }, [] { return 列({文("授"), 文("以")}); }, nullptr},
        {"another character", [] { return 词("受以"); }, [] { return 列({文("授"), 文("以")}); }, nullptr},
        {"a character element with an argument",
         [] { return 列({节(种(节点名称号::具体字符节点, 文("于")), {自("甲")})}); }, [] { return 列({文("于")}); }, nullptr},
        {"one element of two characters", [] { return 列({字("授以")}); }, [] { return 列({文("授"), 文("以")}); }, nullptr},
        {"a string element", [] { return 词("『于』"); }, [] { return 列({文("于")}); }, nullptr},
    };
    for (const 例& e : 表) {
        // A null 余 expects 可无, a failed match. A function giving an empty list expects 可有 of that
        // list, a match that used up the input, as with 授 and 以 on two lines.
        EXPECT_TRUE(结果为(具体::顶层匹配, {e.输入(), e.字符()}, [&] { return e.余 ? 可有值(e.余()) : 可无值; }))
            << e.说明;
    }
}

TEST(具体语法树, 启动时按声明顺序登记) {
    using namespace 编译器核心::编译步骤::语法分析::具体语法树;
    棠符_检查登记顺序("编译器核心/编译步骤/语法分析/具体语法树", 编译器核心_编译步骤_语法分析_具体语法树_各定义);
}
