// The driver's definitions called one by one: colouring by tags, line counts and the number
// column, the file filters, fragments and the page. Whole runs of the program are in
// 站点构建测试.cpp.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "标准库/数据结构/多态列.h"
#include "编译器核心/编译数据/操作符/操作符数据结构.h"
#include "源码树浏览器/入口.h"
#include "编译器核心/编译数据/语义标记信息.h"
#include "源码树浏览器/站点构建测试工具.h"
#include "测试断言.h"
#include "测试支持.h"

namespace 入口 = 源码树浏览器::入口;

namespace {

class 入口定义 : public testing::Test {
  protected:
    void SetUp() override { 入口::设置定义(); }
};

std::string 结果文本(棠符值 函数, std::initializer_list<棠符值> 参数) {
    调用结果 r = 调用(函数, 参数);
    return (r.有异常 ? "异常：" : "") + 文本(r.值);
}

棠符值 文本列(const std::vector<std::string>& 项) {
    棠符值 列 = 空列;
    for (auto i = 项.rbegin(); i != 项.rend(); ++i) 列 = 列缀(新文本(*i), 列);
    return 列;
}

// A tag of the tag file; lines and columns are not looked at by the colouring.
std::string 标(const std::string& 种类, int64_t 开始, int64_t 结束) {
    return "{\"种类\":\"" + 种类 + "\",\"开始\":" + std::to_string(开始) + ",\"结束\":" + std::to_string(结束) +
           ",\"开始行\":0,\"开始列\":0,\"结束行\":0,\"结束列\":0}";
}
std::string 标记文件(const std::vector<std::string>& 标们) {
    std::string 出 = "{\"版本\":1,\"源文件\":\"a。棠\",\"标记\":[";
    for (size_t i = 0; i < 标们.size(); i++) 出 += (i ? "," : "") + 标们[i];
    return 出 + "]}";
}

}  // namespace

TEST_F(入口定义, 按语义标记着色) {
    struct {
        const char* 名;
        std::string 源;
        std::vector<std::string> 标们;
        std::string 期望;
    } 表[] = {
        {"无标记则整段转义", "a<b&\"c\">", {}, "a&lt;b&amp;&quot;c&quot;&gt;"},
        {"空源码", "", {}, ""},
        {"空范围给空元素", "甲乙", {标("数值", 1, 1)}, "甲<span class=\"tok-number\"></span>乙"},
        {"相邻两段之间无字", "「甲」「乙」", {标("引用标识符", 0, 3), 标("绑定标识符", 3, 6)},
         "<span class=\"tok-identifier\">「甲」</span><span class=\"tok-binder\">「乙」</span>"},
        // Offsets count characters whatever their UTF-8 length.
        {"多字节字符按字计", "甲乙丙丁戊", {标("注释", 3, 4)}, "甲乙丙<span class=\"tok-comment\">丁</span>戊"},
        {"段内各自转义", "『<&>』。", {标("字符串", 0, 5), 标("结构终止符", 5, 6)},
         "<span class=\"tok-string\">『&lt;&amp;&gt;』</span><span class=\"tok-structure-terminator\">。</span>"},
        // The span runs to the end and the rest is cut from the end offset, as the substring
        // operation gives them.
        {"结束在开始之前", "abc", {标("数值", 2, 1)}, "ab<span class=\"tok-number\">c</span>bc"},
        {"乱序", "abc", {标("数值", 1, 2), 标("数值", 0, 1)}, "异常：语义标记范围重叠或未排序"},
        {"重叠", "abc", {标("数值", 0, 2), 标("数值", 1, 3)}, "异常：语义标记范围重叠或未排序"},
        {"负的开始", "abc", {标("数值", -1, 1)}, "异常：语义标记范围重叠或未排序"},
        {"开始超出", "ab", {标("数值", 3, 3)}, "异常：索引异常"},
        {"前一段结束超出后再有标记", "ab", {标("数值", 0, 5), 标("数值", 5, 5)}, "异常：索引异常"},
        // The rest is cut from the last end, which lies past the text.
        {"末段结束超出", "ab", {标("数值", 0, 3)}, "异常：索引异常"},
        // Bytes that are no UTF-8, and NUL, pass through unchanged; a lead byte takes the
        // continuation byte after it as one character.
        {"无效字节与零字节", std::string("\xff\x80z\0y", 5), {标("数值", 1, 3)},
         "\xff\x80<span class=\"tok-number\">z" + std::string(1, '\0') + "</span>y"},
    };
    for (const auto& e : 表) {
        EXPECT_EQ(结果文本(入口::按语义标记着色, {新文本(e.源), 新文本(标记文件(e.标们))}), e.期望) << e.名;
    }
    EXPECT_EQ(结果文本(入口::按语义标记着色, {新文本("a"), 新文本("{}")}), "异常：语义标记信息 JSON 结构不正确");
}

TEST_F(入口定义, 每种标记一个样式) {
    const char* 样式[] = {"tok-structure",        "tok-type",           "tok-control",
                          "tok-operator",         "tok-builtin-type",   "tok-builtin-function",
                          "tok-builtin-constant", "tok-binder",         "tok-identifier",
                          "tok-number",           "tok-string",         "tok-comment",
                          "tok-structure-terminator"};
    for (uint64_t k = 1; k <= 语义标记种类数; k++)
        EXPECT_EQ(结果文本(入口::语义标记样式, {语义标记种类值(语义标记种类号(k))}), 样式[k - 1]) << k;
}

TEST_F(入口定义, 行数与行号列) {
    struct {
        std::string 源;
        int64_t 行数;
    } 表[] = {{"", 1},       {"a", 1},   {"a\n", 1},        {"a\nb", 2},       {"\n", 1},
              {"\n\n", 2},   {"甲\n", 1}, {"a\r\nb\r\n", 2}, {"a\rb", 1},       {"a\nb\n\n", 3}};
    for (const auto& e : 表) {
        EXPECT_EQ(整数之(求值(入口::源码行数, {新文本(e.源)})), e.行数) << e.源;
        std::vector<std::string> 字;
        for (char c : e.源) 字.push_back(std::string(1, c));
        int64_t 新行数 = 0;
        for (char c : e.源) 新行数 += c == '\n';
        EXPECT_EQ(整数之(求值(入口::数新行, {文本列(字)})), 新行数) << e.源;
    }
    EXPECT_EQ(结果文本(入口::构建行号, {整数值(1), 整数值(3), 空列}), "1\n2\n3\n");
    EXPECT_EQ(结果文本(入口::构建行号, {整数值(9), 整数值(10), 空列}), "9\n10\n");
    EXPECT_EQ(结果文本(入口::构建行号, {整数值(2), 整数值(1), 空列}), "");
    // Pieces so far, the latest first, come before the numbers in the order they were added.
    EXPECT_EQ(结果文本(入口::构建行号, {整数值(3), 整数值(3), 文本列({"2\n", "1\n"})}), "1\n2\n3\n");
}

TEST_F(入口定义, 默认文件与语言) {
    struct {
        std::string 相对, 默认;
        int64_t 序号;
        bool 是;
    } 表[] = {
        {"棠符编译器/入口。棠", "棠符编译器/入口。棠", 7, true}, {"a。棠", "棠符编译器/入口。棠", 1, false},
        {"a。棠", "", 1, true}, {"a。棠", "", 2, false}, {"棠符编译器/入口。棠 ", "棠符编译器/入口。棠", 1, false},
    };
    for (const auto& e : 表) {
        EXPECT_EQ(爻之(求值(入口::默认文件吗, {新文本(e.相对), 新文本(e.默认), 整数值(e.序号)})), e.是)
            << e.相对 << "|" << e.默认 << "|" << e.序号;
    }
    EXPECT_EQ(结果文本(入口::语言名称, {新文本("x.py")}), "tangfu");
}

TEST_F(入口定义, 源码文件与忽略的文件夹) {
    struct {
        std::string 名;
        bool 可阅读, 忽略;
    } 表[] = {
        {"a。棠", true, false},   {"。棠", true, false},    {".tangfu", true, false}, {"a.tangfu", true, false},
        {"a.TANGFU", false, false}, {"a。棠.bak", false, false}, {"棠", false, false},  {"a.棠", false, false},
        {".", false, true},         {"..", false, true},        {".git", false, true},   {".codex", false, true},
        {".agents", false, true},   {".qzbuild", false, true},  {"node_modules", false, true},
        {"__pycache__", false, true}, {"dist", false, true},    {"_v0", false, true},    {"x_v0", false, true},
        // Exact bytes: case, extra characters and width all make another name.
        {"Dist", false, false},     {"dist2", false, false},    {"x_v0a", false, false}, {"ｄｉｓｔ", false, false},
        {".Git", false, false},     {"_V0", false, false},
    };
    for (const auto& e : 表) {
        EXPECT_EQ(爻之(求值(入口::可阅读文件, {新文本(e.名)})), e.可阅读) << e.名;
        EXPECT_EQ(爻之(求值(入口::忽略目录, {新文本(e.名)})), e.忽略) << e.名;
    }
    EXPECT_FALSE(爻之(求值(入口::结尾属于, {新文本("a。棠"), 空列})));
    EXPECT_TRUE(爻之(求值(入口::结尾属于, {新文本("a.x"), 文本列({".y", ".x"})})));
}

TEST_F(入口定义, 合并站点片段) {
    棠符值 r = 求值(入口::合并站点片段, {新元组(新文本("<a>"), 文本列({"1", "2"}), 整数值(2)),
                                         新元组(新文本("<b>"), 文本列({"3"}), 整数值(1))});
    EXPECT_EQ(文本(元组项(r, 树片段项)), "<a><b>");
    std::vector<std::string> 文章;
    for (棠符值 l = 元组项(r, 文章们项); !是空列(l); l = 列尾(l)) 文章.push_back(文本(列头(l)));
    EXPECT_EQ(文章, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(整数之(元组项(r, 文件数项)), 3);
    r = 求值(入口::合并站点片段, {新元组(新文本(""), 空列, 整数值(0)), 新元组(新文本(""), 空列, 整数值(0))});
    EXPECT_EQ(文本(元组项(r, 树片段项)), "");
    EXPECT_TRUE(是空列(元组项(r, 文章们项)));
}

TEST_F(入口定义, 列构造) {
    棠符值 r = 求值(入口::节点列四, {整数值(1), 整数值(2), 整数值(3), 整数值(4)});
    std::vector<int64_t> 项;
    for (; !是空列(r); r = 列尾(r)) 项.push_back(整数之(列头(r)));
    EXPECT_EQ(项, (std::vector<int64_t>{1, 2, 3, 4}));
    EXPECT_EQ(列长度(求值(入口::节点列三, {整数值(1), 整数值(2), 整数值(3)})), 3u);
    EXPECT_EQ(列长度(求值(入口::节点列一, {整数值(1)})), 1u);
    EXPECT_EQ(整数之(列头(列尾(求值(入口::属性列二, {整数值(1), 整数值(2)})))), 2);
    EXPECT_EQ(列长度(求值(入口::属性列一, {整数值(1)})), 1u);
}

namespace {

const std::string 页头 =
    "<!doctype html><html lang=\"zh-CN\"><head><meta charset=\"utf-8\"><meta name=\"viewport\" "
    "content=\"width=device-width, initial-scale=1\"><title>棠符源码浏览器</title><link rel=\"stylesheet\" "
    "href=\"界面.css\"></head><body>";

std::string 页(const std::string& 标签, const std::string& 树, const std::vector<std::string>& 文章, int64_t 数) {
    return 文本(求值(入口::编制网页, {新文本(标签), 新元组(新文本(树), 文本列(文章), 整数值(数))}));
}

}  // namespace

TEST_F(入口定义, 编制网页) {
    std::string p = 页("示例", "<li>树</li>", {"<article>1</article>", "<article>2</article>"}, 2);
    ASSERT_EQ(p.rfind(页头, 0), 0u) << p;
    EXPECT_NE(p.find("<ul class=\"tree-list\"><li>树</li></ul></nav><div class=\"sidebar-foot\"><span>示例</span><span>2 "
                     "个文件</span></div>"),
              std::string::npos);
    EXPECT_NE(p.find("<div class=\"source-stack\"><article>1</article><article>2</article></div></section></main></div>"
                     "</body></html>"),
              std::string::npos);
    EXPECT_EQ(p.find('\n'), std::string::npos);
    // The label is escaped; the tree and the articles go in as they are.
    p = 页("a&<b>\"", "<i>&</i>", {"\n<x>\n"}, 1);
    EXPECT_NE(p.find("<span>a&amp;&lt;b&gt;&quot;</span><span>1 个文件</span>"), std::string::npos);
    EXPECT_NE(p.find("<ul class=\"tree-list\"><i>&</i></ul>"), std::string::npos);
    EXPECT_NE(p.find("<div class=\"source-stack\">\n<x>\n</div>"), std::string::npos);
    EXPECT_NE(页("", "", {}, 1234567).find("<span></span><span>1234567 个文件</span>"), std::string::npos);
}

namespace {
class 本进程构建 : public 站点构建测试::站点构建 {
  protected:
    void SetUp() override {
        站点构建::SetUp();
        入口::设置定义();
    }
};
}  // namespace

// The whole build called in this process, where the collector-stress run collects at every
// call, gives the files the program writes.
TEST_F(本进程构建, 与程序写出的相同) {
    写资源("");
    写("树/a。棠", "「未闭");
    写("树/夹/b.tangfu", "「甲」者「乙」也。\n");
    写("树/夹/深/c&<>。棠", "");
    写("树/夹/空/说明.txt", "x");
    写("树/dist/d。棠", "x");
    写("树/棠符编译器/入口。棠", "「乙」者「甲」也。");
    std::filesystem::create_directory_symlink(目录 + "/树/夹", 目录 + "/树/连");
    std::filesystem::create_directory_symlink("..", 目录 + "/树/夹/回");
    const std::string 树 = 目录 + "/树";
    子进程结果 本 = 在子进程中运行([&] {
        调用结果 r = 调用(入口::构建静态站以资源, {新文本(树), 新文本(目录 + "/出1"), 新文本(目录)});
        if (r.有异常) std::printf("异常：%s\n", 文本(r.值).c_str());
    });
    子进程结果 程序 = 运行({"构建源码", 树, 目录 + "/出2"});
    ASSERT_EQ(本.退出码, 0) << 本.标准错误;
    EXPECT_EQ(本.标准输出, "静态站已生成：" + 目录 + "/出1（6 个文件）\n");
    EXPECT_EQ(本.标准错误, 程序.标准错误);
    EXPECT_EQ(程序.标准输出, "静态站已生成：" + 目录 + "/出2（6 个文件）\n");
    auto 一 = 树中文件(目录 + "/出1"), 二 = 树中文件(目录 + "/出2");
    EXPECT_EQ(一.size(), 11u);
    EXPECT_TRUE(一 == 二);
    // The page is coloured from the tags the front end made; reading each tag file back gives
    // them again (the reader and the printer agree on every written file).
    namespace 标记 = 编译器核心::编译数据::语义标记信息;
    for (const auto& [相对, 内容] : 树中文件(目录 + "/出1/语义标记")) {
        棠符值 读回 = 求值(标记::语义标记信息自JSON, {新文本(内容)});
        EXPECT_EQ(文本(求值(标记::语义标记信息转JSON, {元组项(读回, 0), 元组项(读回, 1)})), 内容) << 相对;
    }
}

// 设置定义 registers every slot of the list, in list order, as the initialiser does first.
TEST_F(入口定义, 按声明顺序设置定义) {
    重启运行时();
    const uint64_t 此前 = 垃圾回收根数量;
    入口::设置定义();
    using namespace 源码树浏览器::入口;
    EXPECT_EQ(std::vector<棠符值*>(垃圾回收根 + 此前, 垃圾回收根 + 垃圾回收根数量),
              (std::vector<棠符值*>{棠符_各定义槽(源码树浏览器_入口_各定义)}));
}
