// Trees and tree groups written as 庚纹 values and read back: the format's examples, the order
// of failures, Python's reading of the printed text, round trips, every reader failure, and
// trees of a million nodes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <random>

#include "拓展库/庚纹工具/庚纹数据结构.h"
#include "拓展库/庚纹工具/庚纹解析.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/序列化总集.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/语法树测试工具.h"
#include "测试支持.h"
#include "列测试支持.h"

namespace 总集 = 编译器核心::编译数据::抽象绑定树结构::抽象语法树::序列化::序列化总集;
namespace 庚纹 = 拓展库::庚纹工具::庚纹数据结构;
using namespace 语法树测试;

namespace {

棠符值 印庚纹(棠符值 v) { return 求值(庚纹::庚纹表示, {v}); }
棠符值 解析(const std::string& 文) { return 求值(拓展库::庚纹工具::庚纹解析::庚纹解析, {新文本(文)}); }

// The result printed by 庚纹表示, or "!" and the text raised. Definitions are passed as their
// slots, which the collector keeps up to date.
std::string 纹(const 棠符值& 函数, std::initializer_list<棠符值> 参数) {
    调用结果 r = 调用(函数, 参数);
    if (r.有异常) return "!" + 文本(r.值);
    return 文本(印庚纹(r.值));
}

// What the reader makes of the JSON text: its result equal to 期望, or the text raised.
std::string 读(const 棠符值& 读者, const std::string& json) {
    调用结果 r = 调用(读者, {解析(json)});
    return r.有异常 ? "!" + 文本(r.值) : "ok";
}

棠符值 组(std::initializer_list<std::tuple<const char*, bool, std::function<棠符值()>>> 项们) {
    std::vector<棠符值> v;
    for (auto& [名, 公开, 内容] : 项们) v.push_back(新元组(文(名), 爻值(公开), 内容()));
    棠符值 l = 空列;
    for (auto i = v.rbegin(); i != v.rend(); ++i) l = 列缀(*i, l);
    return l;
}

bool 可写(uint64_t k) { return k != 45 && !(k >= 48 && k <= 51) && k != 89 && k != 90; }

// Random trees of every writable kind, built without a call in between. Texts take quotes,
// backslashes, control characters and CJK.
struct 随机树 {
    std::mt19937_64 随机;
    std::string 文字() {
        static const char* const 片[] = {"a", "\"", "\\", "\n", "\x01", "\x1f", "中", "甲乙", "😀", " ", "/", "\t"};
        std::string s;
        for (int i = 0, n = int(随机() % 5); i < n; i++) s += 片[随机() % std::size(片)];
        return s;
    }
    棠符值 树(int 深度) {
        uint64_t 选 = 随机() % (深度 > 0 ? 6 : 3);
        if (选 == 0) return 自(文字());
        if (选 == 1) return 变(int64_t(随机() % 7) - 2);
        if (选 == 2) return 节(样例种类(写得出的种类()));
        if (选 == 3) return 绑(随机() % 2 ? nullptr : 文字().c_str(), 树(深度 - 1));
        uint64_t k = 写得出的种类();
        std::vector<棠符值> 参数;
        for (int i = 0, n = int(随机() % 4); i < n; i++) 参数.push_back(树(深度 - 1));
        棠符值 l = 空列;
        for (auto i = 参数.rbegin(); i != 参数.rend(); ++i) l = 列缀(*i, l);
        return 式节点值(样例种类(k), l);
    }
    uint64_t 写得出的种类() {
        for (;;) {
            uint64_t k = 1 + 随机() % 节点名称数;
            if (可写(k)) return k;
        }
    }
    棠符值 树组(int 项数) {
        static const char* const 名[] = {"甲", "乙", "a\"b", "\\"};
        棠符值 l = 空列;
        for (int i = 0; i < 项数; i++) l = 列缀(新元组(文(名[随机() % 4]), 爻值(随机() % 2), 树(3)), l);
        return l;
    }
};

}  // namespace

TEST(序列化总集, 格式的四个例子) {
    EXPECT_EQ(纹(总集::抽象语法序列化, {节(节点名称号::函数调用, {自("f"), 变(1)})}),
              R"({"类型":"式节点","节点名称":"函数调用","参数":["f",1]})");
    EXPECT_EQ(纹(总集::抽象语法序列化, {绑(nullptr, 变(1))}), R"({"类型":"绑定","可能名":null,"绑定体":1})");
    EXPECT_EQ(纹(总集::抽象语法序列化, {节(种(节点名称号::参数节点, 形(参数形式号::多参数形, 2)))}),
              R"({"类型":"式节点","节点名称":{"名称":"参数节点","参式":{"名称":"多参数形","个数":2}},"参数":[]})");
    EXPECT_EQ(纹(总集::抽象语法序列化, {节(样例种类(uint64_t(节点名称号::小数节点)))}),
              R"({"类型":"式节点","节点名称":{"名称":"小数节点","数":1.500000,"整部":"1","小部":"5"},"参数":[]})");
}

TEST(序列化总集, 写出的边界) {
    EXPECT_EQ(纹(总集::抽象语法序列化, {自("x")}), R"("x")");
    EXPECT_EQ(纹(总集::抽象语法序列化, {变(3)}), "3");
    EXPECT_EQ(纹(总集::抽象语法序列化, {绑("甲", 自("甲"))}), R"({"类型":"绑定","可能名":"甲","绑定体":"甲"})");
    EXPECT_EQ(纹(总集::抽象语法序列化, {节(种(节点名称号::表达式树组节点, 空列))}),
              R"({"类型":"式节点","节点名称":{"名称":"表达式树组节点","串":[]},"参数":[]})");
    EXPECT_EQ(纹(总集::抽象语法序列化, {节(种(节点名称号::唯一构造器节点, 整数值(2), 文("p"), 文("T")), {自("t")})}),
              R"({"类型":"式节点","节点名称":{"名称":"唯一构造器节点","数":2,"文件路径":"p","串":"T"},"参数":["t"]})");
    EXPECT_EQ(纹(总集::表达式树组序列化, {空列}), "{}");
    EXPECT_EQ(纹(总集::表达式树组序列化, {组({{"甲", true, [] { return 自("x"); }}, {"甲", false, [] { return 变(1); }}})}),
              R"({"甲":{"公开性":true,"内容":"x"},"甲":{"公开性":false,"内容":1}})");
    // The unwritable kinds raise wherever they stand, their arguments written or not.
    EXPECT_EQ(纹(总集::抽象语法序列化, {节(样例种类(50), {自("x")})}), "!未有384");
    EXPECT_EQ(纹(总集::抽象语法序列化, {节(节点名称号::函数调用, {节(样例种类(90))})}), "!未有384");
    EXPECT_EQ(纹(总集::表达式树组序列化, {组({{"甲", true, [] { return 绑(nullptr, 节(样例种类(45))); }}})}), "!未有384");
}

// The first value met in pre-order decides the failure: the kind before the arguments, the
// arguments left to right, the hint before the body.
TEST(序列化总集, 失败的先后) {
    struct 例 {
        std::function<棠符值()> 式;
        const char* 结果;
    } 表[] = {
        {[] { return 节(节点名称号::函数调用, {节(样例种类(48)), 自由变量值(整数值(1))}); }, "1 未有384"},
        {[] { return 节(节点名称号::函数调用, {自由变量值(整数值(1)), 节(样例种类(48))}); }, "1 模式匹配错误，缺少分支：字符串"},
        {[] { return 节(样例种类(48), {自由变量值(整数值(1))}); }, "1 未有384"},
        {[] { return 绑定值(可有值(整数值(1)), 节(样例种类(48))); }, "1 模式匹配错误，缺少分支：字符串"},
        {[] { return 式节点值(节点名称值(节点名称号::函数调用), 整数值(0)); }, "1 模式匹配错误，缺少分支：列"},
    };
    for (const 例& e : 表) {
        子进程结果 r = 在子进程中运行([&] {
            调用结果 c = 调用(总集::抽象语法序列化, {e.式()});
            std::printf("%d %s", c.有异常, 文本(c.值).c_str());
        });
        EXPECT_EQ(r.标准输出, e.结果);
    }
}

namespace {

// The structure Python should read, written independently of the writer: a text is
// ("s", hex of its bytes), an object ("o", [(key, value), …]), an array a list.
struct 期望结构 {
    std::string 出;
    void 串(const std::string& s) {
        static const char 十六进制[] = "0123456789abcdef";
        出 += "('s','";
        for (unsigned char c : s) 出 += {十六进制[c >> 4], 十六进制[c & 15]};
        出 += "')";
    }
    void 串(棠符值 t) { 串(std::string(文本字节(t), 文本长度(t))); }
    void 对象(std::initializer_list<std::pair<std::string, std::function<void()>>> 成员们) {
        出 += "('o',[";
        for (auto& [键, 写] : 成员们) {
            出 += "(";
            串(键);
            出 += ",";
            写();
            出 += "),";
        }
        出 += "])";
    }
    void 树(棠符值 式) {
        switch (表达式号之(式)) {
            case uint64_t(表达式号::自由变量): 串(自由变量名(式)); return;
            case uint64_t(表达式号::绑定变量): 出 += std::to_string(整数之(绑定变量序数(式))); return;
            case uint64_t(表达式号::绑定):
                对象({{"类型", [&] { 串("绑定"); }},
                      {"可能名",
                       [&] {
                           if (可选构造之(绑定提示(式)) == 可有号) 串(字段(绑定提示(式), 0));
                           else 出 += "None";
                       }},
                      {"绑定体", [&] { 树(绑定体(式)); }}});
                return;
        }
        对象({{"类型", [&] { 串("式节点"); }},
              {"节点名称", [&] { 种类(节点种类(式)); }},
              {"参数", [&] {
                   出 += "[";
                   for (棠符值 l = 节点参数(式); !是空列(l); l = 列尾(l)) {
                       树(列头(l));
                       出 += ",";
                   }
                   出 += "]";
               }}});
    }
    // Only the kinds the check builds.
    void 种类(棠符值 k) {
        switch (节点名称号(构造号之(k))) {
            case 节点名称号::函数调用: 串("函数调用"); return;
            case 节点名称号::字符串节点: 对象({{"名称", [&] { 串("字符串节点"); }}, {"串", [&] { 串(字段(k, 0)); }}}); return;
            default:  // 文件定义引用节点
                对象({{"名称", [&] { 串("文件定义引用节点"); }},
                      {"文件名", [&] { 串(字段(k, 0)); }},
                      {"定义名", [&] { 串(字段(k, 1)); }},
                      {"序数", [&] { 出 += std::to_string(整数之(字段(k, 2))); }}});
        }
    }
    void 树组(棠符值 组) {
        出 += "('o',[";
        for (; !是空列(组); 组 = 列尾(组)) {
            棠符值 项 = 列头(组);
            出 += "(";
            串(元组项(项, 0));
            出 += ",";
            对象({{"公开性", [&] { 出 += 爻之(元组项(项, 1)) ? "True" : "False"; }}, {"内容", [&] { 树(元组项(项, 2)); }}});
            出 += "),";
        }
        出 += "])";
    }
};

}  // namespace

// Python's json module reads every printed form as the structure the format describes.
TEST(序列化总集, Python读出的结构) {
    std::mt19937_64 随机(5);
    随机树 文字源{std::mt19937_64(6)};
    std::string 路径 = "/tmp/qz树序列化对照_" + std::to_string(getpid());
    std::ofstream f(路径, std::ios::binary);
    auto 写一行 = [&](const 棠符值& 写者, 棠符值 值, const std::string& 期望) {
        f << 文本(印庚纹(求值(写者, {值}))) << '\t' << 期望 << '\n';
    };
    for (int i = 0; i < 300; i++) {
        // A node of each checked kind, around binders and variables with awkward texts.
        std::string a = 文字源.文字(), b = 文字源.文字(), c = 文字源.文字();
        棠符值& 式 = 根(节(节点名称号::函数调用,
                      {绑(i % 2 ? a.c_str() : nullptr, 节(种(节点名称号::字符串节点, 文(b)), {自(c), 变(i - 150)})),
                       节(种(节点名称号::文件定义引用节点, 文(a), 文(c), 整数值(int64_t(随机()))))}));
        期望结构 期望;
        期望.树(式);
        写一行(总集::抽象语法序列化, 式, 期望.出);
        棠符值 组值 = 列缀(新元组(文(a), 爻值(i % 3 == 0), 自(b)), 列缀(新元组(文(a), 爻值(true), 式), 空列));
        期望结构 组期望;
        组期望.树组(组值);
        写一行(总集::表达式树组序列化, 组值, 组期望.出);
    }
    f.close();
    std::string 命令 = "python3 " QZ_SOURCE_DIR "/tests/编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/序列化对照.py " + 路径;
    EXPECT_EQ(std::system(命令.c_str()), 0);
    std::remove(路径.c_str());
}

TEST(序列化总集, 往返) {
    随机树 生成{std::mt19937_64(17)};
    const int 轮数 = 压力测试中() ? 40 : 1500;
    for (int i = 0; i < 轮数; i++) {
        bool 是组 = i % 3 == 0;
        棠符值& 原 = 根(是组 ? 生成.树组(int(生成.随机() % 4)) : 生成.树(5));
        const 棠符值& 写者 = 是组 ? 总集::表达式树组序列化 : 总集::抽象语法序列化;
        const 棠符值& 读者 = 是组 ? 总集::表达式树组反序列化 : 总集::抽象语法反序列化;
        棠符值& 纹值 = 根(求值(写者, {原}));
        EXPECT_TRUE(结构相等(求值(读者, {纹值}), 原)) << i;
        // Through the printed text and the JSON reader: the sample decimals print exactly.
        棠符值 读回 = 求值(读者, {解析(文本(印庚纹(纹值)))});
        EXPECT_TRUE(结构相等(读回, 原)) << i << " " << 文本(印庚纹(纹值));
    }
}

TEST(序列化总集, 读入的形状) {
    EXPECT_TRUE(结果为(总集::抽象语法反序列化, {解析(R"({"类型":"式节点","节点名称":"隐式派类型节点","参数":[]})")},
                       [] { return 节(种(节点名称号::隐式派类型节点, 整数值(1))); }));
    EXPECT_TRUE(结果为(总集::抽象语法反序列化,
                       {解析(R"({"类型":"式节点","节点名称":{"名称":"隐式派类型节点","参数个数":3},"参数":[]})")},
                       [] { return 节(种(节点名称号::隐式派类型节点, 整数值(3))); }));
    EXPECT_TRUE(结果为(总集::抽象语法反序列化, {解析(R"({"类型":"绑定","可能名":null,"绑定体":1})")},
                       [] { return 绑(nullptr, 变(1)); }));
    EXPECT_TRUE(结果为(总集::抽象语法反序列化, {解析("0")}, [] { return 变(0); }));
    EXPECT_TRUE(结果为(总集::抽象语法反序列化, {解析("-1")}, [] { return 变(-1); }));
    EXPECT_TRUE(结果为(总集::表达式树组反序列化, {解析(R"({"甲":{"公开性":true,"内容":"x"},"甲":{"公开性":false,"内容":2}})")},
                       [] { return 组({{"甲", true, [] { return 自("x"); }}, {"甲", false, [] { return 变(2); }}}); }));
    EXPECT_TRUE(结果为(总集::表达式树组反序列化, {解析("{}")}, [] { return 空列; }));
}

// Every failure of the reader, with the value it prints.
TEST(序列化总集, 读入失败的文本) {
    const std::pair<std::string, std::string> 式例[] = {
        {R"({"类型":"式节点","参数":[],"节点名称":"函数调用"})",
         R"(!无法解析庚纹(718)：{"类型":"式节点","参数":[],"节点名称":"函数调用"})"},
        {R"({"类型":"式节点","节点名称":"函数调用","参数":[],"多":1})",
         R"(!无法解析庚纹(718)：{"类型":"式节点","节点名称":"函数调用","参数":[],"多":1})"},
        {R"({"类型":"绑定","可能名":null})", R"(!无法解析庚纹(718)：{"类型":"绑定","可能名":null})"},
        {R"({"类型":"式节点","节点名称":"函数调用","参数":{}})",
         R"(!无法解析庚纹(718)：{"类型":"式节点","节点名称":"函数调用","参数":{}})"},
        {R"({"类型":"变量"})", R"(!无法解析庚纹(718)：{"类型":"变量"})"},
        {R"({})", R"(!无法解析庚纹(718)：{})"},
        {"1.5", "!无法解析庚纹(718)：1.500000"},
        {"null", "!无法解析庚纹(718)：null"},
        {R"({"类型":"式节点","节点名称":"函数调用","参数":["f",true]})", "!无法解析庚纹(718)：true"},
        {R"({"类型":"绑定","可能名":"甲","绑定体":[1]})", "!无法解析庚纹(718)：[1]"},
        {R"({"类型":"绑定","可能名":5,"绑定体":1})", "!期待可能字符串"},
        // The kind is read after the shape of its node, before the arguments.
        {R"({"类型":"式节点","节点名称":"拉姆达抽象","参数":[true]})", R"(!不识别的庚纹表达式："拉姆达抽象")"},
        {R"({"类型":"式节点","节点名称":{"名称":"空缺"},"参数":[]})", R"(!不识别的庚纹表达式：{"名称":"空缺"})"},
        {R"({"类型":"式节点","节点名称":{"名称":"整数节点","数":"5"},"参数":[]})",
         R"(!不识别的庚纹表达式：{"名称":"整数节点","数":"5"})"},
        {R"({"类型":"式节点","节点名称":{"数":5,"名称":"整数节点"},"参数":[]})",
         R"(!不识别的庚纹表达式：{"数":5,"名称":"整数节点"})"},
        {R"({"类型":"式节点","节点名称":{"名称":"带注释节点"},"参数":[]})",
         R"(!不识别的庚纹表达式：{"名称":"带注释节点"})"},
        {R"({"类型":"式节点","节点名称":"未知","参数":[]})", R"(!不识别的庚纹表达式："未知")"},
        {R"({"类型":"式节点","节点名称":{"名称":"参数节点","参式":"合并式"},"参数":[]})", "!未有97"},
        {R"({"类型":"式节点","节点名称":{"名称":"参数节点","参式":{"个数":2,"名称":"多参数形"}},"参数":[]})", "!未有97"},
        {R"({"类型":"式节点","节点名称":{"名称":"内建节点","常量":"内建类型"},"参数":[]})", "!未有80"},
        {R"({"类型":"式节点","节点名称":{"名称":"定义声明近似类型节点","透明性":"半"},"参数":[]})", "!未有110"},
        {R"({"类型":"式节点","节点名称":{"名称":"文件操作近似类型节点","作":"寻寻"},"参数":[]})",
         "!未有111：结构名称操作反序列化失败"},
        {R"({"类型":"式节点","节点名称":{"名称":"表达式树组节点","串":["a",1]},"参数":[]})", "!对象格式不正确232"},
        {R"({"类型":"式节点","节点名称":{"名称":"表达式树组节点","串":"a"},"参数":[]})",
         R"(!不识别的庚纹表达式：{"名称":"表达式树组节点","串":"a"})"},
    };
    for (auto& [入, 出] : 式例) EXPECT_EQ(读(总集::抽象语法反序列化, 入), 出) << 入;

    const std::pair<std::string, std::string> 组例[] = {
        {R"({"甲":{"内容":"x","公开性":true}})", R"(!无法解析庚纹(742)：{"甲":{"内容":"x","公开性":true}})"},
        {R"({"乙":{"公开性":true,"内容":"y"},"甲":{"公开性":1,"内容":"x"}})",
         R"(!无法解析庚纹(742)：{"乙":{"公开性":true,"内容":"y"},"甲":{"公开性":1,"内容":"x"}})"},
        {R"({"甲":"x"})", R"(!无法解析庚纹(742)：{"甲":"x"})"},
        {R"({"甲":{"公开性":true,"内容":true}})", "!无法解析庚纹(718)：true"},
        // The first member is read whole before the second is tested.
        {R"({"甲":{"公开性":true,"内容":null},"乙":1})", "!无法解析庚纹(718)：null"},
        {R"(["甲"])", R"(!无法解析庚纹树组：["甲"])"},
        {R"("甲")", R"(!无法解析庚纹树组："甲")"},
    };
    for (auto& [入, 出] : 组例) EXPECT_EQ(读(总集::表达式树组反序列化, 入), 出) << 入;
}

namespace {

// A chain of 深 nested nodes and binders around a free variable.
棠符值 深树(int64_t 深) {
    棠符值 式 = 自("底");
    for (int64_t i = 0; i < 深; i++) {
        式 = i % 3 == 0 ? 绑(i % 2 ? "甲" : nullptr, 式) : 节(节点名称号::元组构造节点, {式, 变(i)});
    }
    return 式;
}
// One node over 宽 leaves of several kinds.
棠符值 宽树(int64_t 宽) {
    棠符值 参数 = 空列;
    for (int64_t i = 0; i < 宽; i++) {
        参数 = 列缀(i % 2 ? 自("叶" + std::to_string(i % 10)) : 节(种(节点名称号::整数节点, 整数值(i))), 参数);
    }
    return 式节点值(节点名称值(节点名称号::函数调用), 参数);
}

// Under stress every step of the JSON reader collects: smaller trees there.
int64_t 宽树规模() { return 压力测试中() ? 200 : 深树规模(); }
int64_t 深树深度() { return 压力测试中() ? 200 : std::min<int64_t>(深树规模(), 100000); }

}  // namespace

// Written, printed, parsed and read back, with no native recursion anywhere on the way.
TEST(序列化总集, 大树往返) {
    重启运行时();  // an empty heap for trees built in C++, where nothing collects
    for (bool 宽 : {true, false}) {
        棠符值& 原 = 根(宽 ? 宽树(宽树规模()) : 深树(深树深度()));
        棠符值& 纹值 = 根(求值(总集::抽象语法序列化, {原}));
        EXPECT_TRUE(结构相等(求值(总集::抽象语法反序列化, {纹值}), 原));
        棠符值& 印 = 根(印庚纹(纹值));
        纹值 = 求值(拓展库::庚纹工具::庚纹解析::庚纹解析, {印});
        EXPECT_TRUE(结构相等(求值(总集::抽象语法反序列化, {纹值}), 原)) << (宽 ? "wide" : "deep");
    }
}

TEST(序列化总集, 启动时按声明顺序登记) {
    using namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::序列化::序列化总集;
    棠符_检查登记顺序("编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/序列化总集",
                      编译器核心_编译数据_抽象绑定树结构_抽象语法树_序列化_序列化总集_各定义);
}
