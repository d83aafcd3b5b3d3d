// HTML nodes: exact renderings, escaping, void elements and the name check.
#include <gtest/gtest.h>

#include "拓展库/网页客户端/核心.h"
#include "列测试支持.h"
#include "网页测试工具.h"

namespace 网页 = 拓展库::网页客户端::核心;

namespace {

// The rendering, or "!" and the exception text.
std::string 渲染(棠符值 节点) {
    调用结果 r = 调用(网页::渲染节点, {节点});
    return r.有异常 ? "!" + 文本(r.值) : 文本(r.值);
}

struct 例 {
    棠符值 (*造)();
    std::string 结果;
};

}  // namespace

TEST(网页核心, 渲染节点) {
    // Text has &, <, > and the double quote escaped, while the apostrophe and the stray byte \xff
    // pass unchanged. Void elements are matched by exact spelling: br loses its child and closing
    // tag, BR gets both tags. Repeated attributes are all kept, in order.
    const 例 表[] = {
        {[] { return 网页::空节点; }, ""},
        {[] { return 组({}); }, ""},
        {[] { return 字(""); }, ""},
        {[] { return 字("a&b<c>d\"e'f"); }, "a&amp;b&lt;c&gt;d&quot;e'f"},
        {[] { return 字("&lt;\xff"); }, "&amp;lt;\xff"},
        {[] { return 原文("<b>&amp;</b>"); }, "<b>&amp;</b>"},
        {[] { return 元("p", {}, {}); }, "<p></p>"},
        {[] { return 元("br", {}, {字("x")}); }, "<br>"},
        {[] { return 元("BR", {}, {}); }, "<BR></BR>"},
        {[] { return 元("wbr", {}, {}); }, "<wbr>"},
        {[] { return 元("div", {文属("id", "a\"b'c"), 开关("hidden", true), 文属("id", "")}, {字("中")}); },
         "<div id=\"a&quot;b'c\" hidden id=\"\">中</div>"},
        // Switches that are off and handlers leave nothing, not even a space.
        {[] { return 元("p", {开关("x", false), 事件("点击", 空值)}, {}); }, "<p></p>"},
        {[] { return 元("ul", {}, {组({元("li", {}, {字("1")}), 组({字("2")})}), 字("3")}); }, "<ul><li>1</li>23</ul>"},
        {[] { return 元("a/b", {文属("x\ty", "1")}, {}); }, "<a/b x\ty=\"1\"></a/b>"},
        // Names that are never rendered are never checked.
        {[] { return 元("input", {}, {元("", {}, {})}); }, "<input>"},
        {[] { return 元("p", {事件("", 空值), 开关("a b", false)}, {}); }, "<p></p>"},
    };
    for (const 例& e : 表) EXPECT_EQ(渲染(e.造()), e.结果);
}

TEST(网页核心, 拒绝的名称) {
    // Rows with several bad names fix which one is reported: an element's own name comes before
    // its attributes and children, and siblings go from left to right. So the fourth row reports
    // <x> although its attribute and child are bad too, and the last reports q r, not =.
    const 例 表[] = {
        {[] { return 元("", {}, {}); }, "!无效的网页名称："},
        {[] { return 元("p", {文属("a b", "1")}, {}); }, "!无效的网页名称：a b"},
        {[] { return 元("p", {开关("a=b", true)}, {}); }, "!无效的网页名称：a=b"},
        {[] { return 元("<x>", {文属("", "")}, {元("\"", {}, {})}); }, "!无效的网页名称：<x>"},
        {[] { return 元("p", {文属("a>", "1"), 文属("b<", "2")}, {}); }, "!无效的网页名称：a>"},
        {[] { return 元("p", {文属("ok", "1")}, {字("x"), 元("q r", {}, {}), 元("=", {}, {})}); }, "!无效的网页名称：q r"},
    };
    for (const 例& e : 表) EXPECT_EQ(渲染(e.造()), e.结果);
    // An accepted name gives a value whose 描述 is 0; slash, apostrophe and ampersand are accepted,
    // the double quote is not.
    EXPECT_EQ(求值(网页::验证网页名称, {新文本("ok/'&")}).描述, 0u);
    调用结果 r = 调用(网页::验证网页名称, {新文本("a\"")});
    ASSERT_TRUE(r.有异常);
    EXPECT_EQ(文本(r.值), "无效的网页名称：a\"");
}

// Every argument is built right before its one call (a call may move what was made before).
TEST(网页核心, 构造与简写) {
    // A rendered attribute carries its own leading space, so one that renders to nothing leaves no
    // gap in the tag.
    auto 属性文 = [](棠符值 属性值) { return 文本(求值(网页::渲染属性, {属性值})); };
    EXPECT_EQ(属性文(求值(网页::类名, {新文本("c")})), " class=\"c\"");
    EXPECT_EQ(属性文(求值(网页::样式, {新文本("a:b")})), " style=\"a:b\"");
    EXPECT_EQ(属性文(求值(网页::标识, {新文本("i")})), " id=\"i\"");
    // Handlers leave no text when rendered, so these are checked by their fields: the event name,
    // then the handler as given. A plain integer will do as the handler because nothing calls it
    // here.
    for (棠符值* 函数 : {&网页::点击时, &网页::输入时}) {
        棠符值 a = 求值(*函数, {整数值(5)});
        EXPECT_EQ(a.描述, 0x3020Du);
        EXPECT_EQ(文本(字段(a, 0)), 函数 == &网页::点击时 ? "点击" : "输入");
        EXPECT_EQ(整数之(字段(a, 1)), 5);
    }
    EXPECT_EQ(属性文(求值(网页::属性, {新文本("k"), 新文本("&")})), " k=\"&amp;\"");
    EXPECT_EQ(属性文(求值(网页::布尔属性, {新文本("k"), 爻值(true)})), " k");
    EXPECT_EQ(求值(网页::事件处理, {新文本("k"), 空值}).描述, 0x3020Du);

    struct 标签例 {
        棠符值* 函数;
        std::string 结果;
    } 表[] = {{&网页::分区, "<div id=\"a\">x</div>"},     {&网页::段落, "<p id=\"a\">x</p>"},
              {&网页::一级标题, "<h1 id=\"a\">x</h1>"},     {&网页::按钮, "<button id=\"a\">x</button>"},
              {&网页::无序列表, "<ul id=\"a\">x</ul>"},     {&网页::列表项, "<li id=\"a\">x</li>"}};
    for (const 标签例& e : 表) EXPECT_EQ(渲染(求值(*e.函数, {列自({文属("id", "a")}), 列自({字("x")})})), e.结果);
    EXPECT_EQ(渲染(求值(网页::输入框, {列自({文属("id", "a")})})), "<input id=\"a\">");
    EXPECT_EQ(渲染(求值(网页::元素, {新文本("b"), 空列, 列自({字("<")})})), "<b>&lt;</b>");
    EXPECT_EQ(渲染(求值(网页::元素节点, {新文本("b"), 空列, 空列})), "<b></b>");
    EXPECT_EQ(渲染(求值(网页::文字, {新文本("<")})), "&lt;");
    EXPECT_EQ(渲染(求值(网页::可信原文, {新文本("<i>")})), "<i>");
    EXPECT_EQ(渲染(求值(网页::片段, {列自({字("a"), 原文("<i>")})})), "a<i>");
    EXPECT_EQ(渲染(求值(网页::空白, {整数值(1)})), "");
    EXPECT_EQ(文本(求值(网页::渲染属性们, {列自({文属("a", "1"), 开关("b", false), 开关("c", true)})})), " a=\"1\" c");
    EXPECT_EQ(文本(求值(网页::渲染节点们, {列自({字("a"), 元("i", {}, {}), 字(">")})})), "a<i></i>&gt;");
    // Escaping does not recognise entities already present: the ampersand of &amp; is escaped
    // again, giving &amp;amp;.
    EXPECT_EQ(文本(求值(网页::转义网页文字, {新文本("&amp;\"")})), "&amp;amp;&quot;");
}

TEST(网页核心, 空元素与事件元组) {
    for (const char* 标签 : {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source", "track", "wbr"}) {
        EXPECT_EQ(求值(网页::空元素吗, {新文本(标签)}).载荷, 1u) << 标签;
    }
    // Only the exact lower-case tag counts: a capital letter, the empty name and a longer name
    // beginning with br are all refused.
    for (const char* 标签 : {"Input", "p", "", "brr", "param"}) EXPECT_EQ(求值(网页::空元素吗, {新文本(标签)}).载荷, 0u) << 标签;
    棠符值 事件元组 = 新元组(新文本("点击"), 新文本("甲"), 新文本("值"));
    EXPECT_EQ(文本(求值(网页::事件名, {事件元组})), "点击");
    事件元组 = 新元组(新文本("点击"), 新文本("甲"), 新文本("值"));
    EXPECT_EQ(文本(求值(网页::事件目标标识, {事件元组})), "甲");
    事件元组 = 新元组(新文本("点击"), 新文本("甲"), 新文本("值"));
    EXPECT_EQ(文本(求值(网页::事件输入值, {事件元组})), "值");
}

TEST(网页核心, 深层树不耗原生栈) {
    // Recursion with a native frame per level would risk exhausting the stack at 200000 levels, so
    // rendering has to keep its pending work elsewhere.
    const int 层数 = 压力测试中() ? 2000 : 200000;
    棠符值 n = 字("x");
    // Builds from the inside out, each round making the previous tree the only child of a new b,
    // so construction needs no recursion either.
    for (int i = 0; i < 层数; i++) n = 元素值(棠符_文本("b"), 空列, 列缀(n, 空列));
    std::string 期望;
    for (int i = 0; i < 层数; i++) 期望 += "<b>";
    期望 += "x";
    for (int i = 0; i < 层数; i++) 期望 += "</b>";
    EXPECT_EQ(渲染(n), 期望);
}

TEST(网页核心, 不是节点的值是模式匹配失败) {
    // The failed match prints the offending value to standard error as well as raising, so a child
    // process is used to capture both streams. The integer 3 sits where a child node belongs, and
    // the leading 1 in the expected output is the exception flag.
    子进程结果 r = 在子进程中运行([] {
        调用结果 c = 调用(网页::渲染节点, {元("p", {}, {整数值(3)})});
        std::printf("%d %s", c.有异常, 文本(c.值).c_str());
    });
    EXPECT_EQ(r.标准输出, "1 模式匹配错误，缺少分支：网页节点");
    EXPECT_EQ(r.标准错误, "[棠符通用值打印] 模式匹配失败式: 整数：3\n");
}

namespace 拓展库::网页客户端::核心 {
TEST(网页核心, 启动时按声明顺序登记) {
    棠符_检查登记顺序("拓展库/网页客户端/核心", 拓展库_网页客户端_核心_各定义);
}
}  // namespace 拓展库::网页客户端::核心
