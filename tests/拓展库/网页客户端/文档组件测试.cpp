// The page frame: exact texts of the document parts, and a whole page that the Nu HTML
// checker accepts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "拓展库/网页客户端/文档组件.h"
#include "列测试支持.h"
#include "网页测试工具.h"

namespace 文档 = 拓展库::网页客户端::文档组件;

namespace {

std::string 渲染(棠符值 节点) { return 文本(求值(拓展库::网页客户端::核心::渲染节点, {节点})); }

// The page text, or "!" and the exception text.
std::string 网页文档(const std::string& 语言, 棠符值 头, 棠符值 体) {
    调用结果 r = 调用(文档::网页文档, {新文本(语言), 头, 体});
    return r.有异常 ? "!" + 文本(r.值) : 文本(r.值);
}

}  // namespace

TEST(文档组件, 各部分的文本) {
    EXPECT_EQ(网页文档("", 无字段构造值(空节点号), 无字段构造值(空节点号)), "<!doctype html><html lang=\"\"></html>");
    EXPECT_EQ(网页文档("a\"&", 元("head", {}, {}), 元("body", {}, {})),
              "<!doctype html><html lang=\"a&quot;&amp;\"><head></head><body></body></html>");
    EXPECT_EQ(渲染(求值(文档::网页标题, {新文本("<&")})), "<title>&lt;&amp;</title>");
    EXPECT_EQ(渲染(求值(文档::内联样式表, {新文本("a<b&c</")})), "<style>a<b&c</</style>");
    EXPECT_EQ(渲染(求值(文档::元信息, {列自({文属("charset", "utf-8")})})), "<meta charset=\"utf-8\">");
    EXPECT_EQ(渲染(求值(文档::文档头, {空列})), "<head></head>");
    EXPECT_EQ(渲染(求值(文档::文档体, {列自({文属("class", "c")}), 列自({字("x")})})), "<body class=\"c\">x</body>");
    EXPECT_EQ(渲染(求值(文档::单子节点元素, {新文本("b"), 字("<")})), "<b>&lt;</b>");
    // The head is rendered before the body, and a refused name leaves no text.
    EXPECT_EQ(网页文档("zh", 元("head", {}, {元("meta", {文属("a=b", "")}, {})}), 元("", {}, {})), "!无效的网页名称：a=b");
}

// A page as the site builds one, every piece made with the document parts, checked by the
// validator that tests/../package.json installs (run with the machine's Java).
TEST(文档组件, 整页通过HTML校验) {
    static 棠符值 部分[5];  // roots: each part must outlive the calls that make the next ones
    for (棠符值& p : 部分) 登记定义(p, 空值);
    auto& [元信息, 标题, 样式, 头, 体] = 部分;
    元信息 = 求值(文档::元信息, {列自({文属("charset", "utf-8")})});
    标题 = 求值(文档::网页标题, {新文本("源码 <树> & \"页\"")});
    样式 = 求值(文档::内联样式表, {新文本("body{margin:0}.a>b{color:red}")});
    头 = 求值(文档::文档头, {列自({元信息, 标题, 样式})});
    棠符值 文章 = 元("article", {文属("id", "文件-1")},
                    {元("h1", {}, {字("甲/乙。棠")}),
                     元("pre", {}, {元("span", {文属("class", "注释")}, {字("「：x < y & \"z\"：」")}), 字("\n"), 原文("<b>粗</b>")}),
                     元("ul", {}, {元("li", {}, {元("a", {文属("href", "#文件-1")}, {字("甲")})})}),
                     元("p", {}, {字("一"), 元("br", {}, {}), 元("img", {文属("src", "a.png"), 文属("alt", "图")}, {})}),
                     元("input", {文属("type", "checkbox"), 开关("checked", true), 开关("disabled", false)}, {}),
                     元("button", {文属("type", "button"), 事件("点击", 空值)}, {字("开")})});
    体 = 求值(文档::文档体, {列自({文属("class", "页")}), 列自({文章})});
    std::string 页 = 网页文档("zh", 头, 体);
    ASSERT_EQ(页.rfind("<!doctype html><html lang=\"zh\"><head><meta charset=\"utf-8\"><title>", 0), 0u) << 页;

    std::string 路径 = "/tmp/qz网页校验_" + std::to_string(getpid()) + ".html";
    { std::ofstream(路径, std::ios::binary) << 页; }
    std::string 命令 = "java -jar " QZ_SOURCE_DIR "/node_modules/vnu-jar/build/dist/vnu.jar " + 路径;
    EXPECT_EQ(std::system(命令.c_str()), 0) << 页;
    std::remove(路径.c_str());
}

namespace 拓展库::网页客户端::文档组件 {
TEST(文档组件, 启动时按声明顺序登记) {
    棠符_检查登记顺序("拓展库/网页客户端/文档组件", 拓展库_网页客户端_文档组件_各定义);
}
}  // namespace 拓展库::网页客户端::文档组件
