// Components and event dispatch: views over state, setters and dispatchers, and which
// element's handler an event reaches.
#include <gtest/gtest.h>

#include "拓展库/网页客户端/核心.h"
#include "标准库/数据结构/可选值.h"
#include "运行时支持库/原生/引用.h"
#include "网页测试工具.h"

namespace 网页 = 拓展库::网页客户端::核心;

namespace {

棠符值 记录;  // a root: the reference the handlers write what they saw into

// Writes the event it gets (or its capture's text, when it has one) into 记录, after what
// was there: handlers that run leave a trail.
棠符_叶_带捕获(记下, 1, 1) {
    std::string 旧 = 是文本(棠符_读取引用(记录)) ? 文本(棠符_读取引用(记录)) : "";
    棠符值 e = 棠符_参数(0);
    std::string 新 = 是文本(棠符_捕获(0)) ? 文本(棠符_捕获(0))
                                           : 文本(元组项(e, 0)) + "|" + 文本(元组项(e, 1)) + "|" + 文本(元组项(e, 2));
    std::string 全 = 旧 + (旧.empty() ? "" : ";") + 新;
    棠符_写入引用(新堆字节串(全.data(), 全.size()), 记录);
    棠符_返回(整数值(99));
}
棠符值 记下(const char* 名) { return 新闭包(记下_首段, 名 ? 新堆字节串(名) : 整数值(0)); }

// A counter: a button whose click sets the state to one more.
棠符_叶_带捕获(加一, 1, 2) { 棠符_尾调用(棠符_捕获(0), 整数值(整数之(棠符_捕获(1)) + 1)); }
棠符_叶(计数视图, 2) {
    棠符值 点击 = 事件("点击", 新闭包(加一_首段, 棠符_参数(1), 棠符_参数(0)));
    棠符_返回(元("button", {文属("id", "b"), 点击}, {字(std::to_string(整数之(棠符_参数(0))))}));
}

// A reducer component: state * 10 + action; its click dispatches 1, then 2.
棠符_叶(十进, 2) { 棠符_返回(整数值(整数之(棠符_参数(0)) * 10 + 整数之(棠符_参数(1)))); }
棠符_函数_带捕获(两次分派, 1, 1, 1)
    棠符_调用(帧[结果槽], 棠符_捕获(0), 整数值(1));
    棠符_尾调用(棠符_捕获(0), 整数值(2));
棠符_结束
棠符_叶(归约视图, 2) {
    棠符值 点击 = 事件("点击", 新闭包(两次分派_首段, 棠符_参数(1)));
    棠符_返回(元("p", {文属("id", "r"), 点击}, {字(std::to_string(整数之(棠符_参数(0))))}));
}

棠符_叶(抛出, 2) { 棠符_抛出(棠符_文本("归约出错")); }

std::string 记录文字() { return 是文本(棠符_读取引用(记录)) ? 文本(棠符_读取引用(记录)) : ""; }

// Dispatches into the tree made by 造 and gives the result and the trail: "阳 a;b".
std::string 派(棠符值 (*造)(), const char* 标识, const char* 事件名, const char* 输入 = "入") {
    登记定义(记录, 棠符_新建引用(空值));
    棠符值 树 = 造();
    棠符值 r = 求值(网页::触发节点事件, {树, 新堆字节串(标识), 新堆字节串(事件名), 新堆字节串(输入)});
    return std::string(爻之(r) ? "阳" : "阴") + " " + 记录文字();
}

}  // namespace

TEST(组件, 按元素标识分派) {
    struct 例 {
        棠符值 (*造)();
        const char *标识, *事件名;
        std::string 结果;
    } 表[] = {
        // The handler gets the event name, the target id and the input value, in that order.
        {[] { return 元("p", {文属("id", "甲"), 事件("点击", 记下(nullptr))}, {}); }, "甲", "点击", "阳 点击|甲|入"},
        {[] { return 元("p", {文属("id", "甲"), 事件("点击", 记下("x"))}, {}); }, "乙", "点击", "阴 "},
        {[] { return 元("p", {文属("id", "甲"), 事件("点击", 记下("x"))}, {}); }, "甲", "输入", "阴 "},
        // The first element with the id decides, even without a handler for the event.
        {[] { return 组({元("a", {文属("id", "甲")}, {元("b", {文属("id", "甲"), 事件("点击", 记下("子"))}, {})}),
                         元("c", {文属("id", "甲"), 事件("点击", 记下("后"))}, {})}); },
         "甲", "点击", "阴 "},
        {[] { return 组({元("a", {文属("id", "甲"), 事件("点击", 记下("前"))}, {}), 元("c", {文属("id", "甲"), 事件("点击", 记下("后"))}, {})}); },
         "甲", "点击", "阳 前"},
        // Depth first, parent before children, left to right.
        {[] { return 元("div", {}, {元("a", {}, {元("b", {文属("id", "甲"), 事件("点击", 记下("深"))}, {})}),
                                    元("c", {文属("id", "甲"), 事件("点击", 记下("浅"))}, {})}); },
         "甲", "点击", "阳 深"},
        // A switch named id is no id; of two text attributes named id the first counts.
        {[] { return 元("p", {开关("id", true), 事件("点击", 记下("x"))}, {}); }, "id", "点击", "阴 "},
        {[] { return 元("p", {文属("id", "一"), 文属("id", "二"), 事件("点击", 记下("x"))}, {}); }, "二", "点击", "阴 "},
        {[] { return 元("p", {文属("id", "一"), 文属("id", "二"), 事件("点击", 记下("x"))}, {}); }, "一", "点击", "阳 x"},
        // Only the first handler for the event runs; handlers of other events are skipped.
        {[] { return 元("p", {事件("输入", 记下("入")), 文属("id", "甲"), 事件("点击", 记下("一")), 事件("点击", 记下("二"))}, {}); },
         "甲", "点击", "阳 一"},
        // Groups and the children of void elements are searched; names are never checked.
        {[] { return 组({组({元("input", {}, {元("<坏 名>", {文属("id", "甲"), 事件("点击", 记下("找到"))}, {})})})}); },
         "甲", "点击", "阳 找到"},
        {[] { return 元("p", {文属("id", "点击"), 事件("點擊", 记下("x"))}, {}); }, "点击", "点击", "阴 "},
    };
    for (const 例& e : 表) EXPECT_EQ(派(e.造, e.标识, e.事件名), e.结果) << e.结果;
}

TEST(组件, 元素标识与触发属性事件) {
    棠符值 有 = 求值(网页::元素标识, {列自({开关("id", true), 文属("class", "c"), 文属("id", "甲"), 文属("id", "乙")})});
    ASSERT_EQ(可选构造之(有), 可有号);
    EXPECT_EQ(文本(字段(有, 0)), "甲");
    EXPECT_EQ(可选构造之(求值(网页::元素标识, {列自({事件("id", 空值)})})), 可无号);

    登记定义(记录, 棠符_新建引用(空值));
    棠符值 r = 求值(网页::触发属性事件, {列自({文属("点击", "x"), 事件("点击", 记下("一")), 事件("点击", 记下("二"))}),
                                          新堆字节串("点击"), 新元组(新堆字节串("点击"), 新堆字节串("i"), 新堆字节串("v"))});
    EXPECT_EQ(std::string(爻之(r) ? "阳 " : "阴 ") + 记录文字(), "阳 一");
    r = 求值(网页::触发属性事件, {空列, 新堆字节串("点击"), 空值});
    EXPECT_FALSE(爻之(r));
}

TEST(组件, 静态组件) {
    static 棠符值 节点, 组件值;
    登记定义(节点, 元("p", {文属("id", "甲"), 事件("点击", 记下("x"))}, {字("静")}));
    登记定义(组件值, 求值(网页::静态组件, {节点}));
    for (int i = 0; i < 2; i++) EXPECT_EQ(求值(网页::组件节点, {组件值}).载荷, 节点.载荷);
    EXPECT_EQ(文本(求值(网页::呈现组件, {组件值})), "<p id=\"甲\">静</p>");
    登记定义(记录, 棠符_新建引用(空值));
    EXPECT_TRUE(爻之(求值(网页::触发组件事件, {组件值, 新堆字节串("甲"), 新堆字节串("点击"), 新堆字节串("")})));
    EXPECT_FALSE(爻之(求值(网页::触发组件事件, {组件值, 新堆字节串("乙"), 新堆字节串("点击"), 新堆字节串("")})));
    EXPECT_EQ(记录文字(), "x");
    EXPECT_EQ(求值(网页::构造组件, {整数值(1)}).描述, 0x1010Du);
    EXPECT_EQ(求值(网页::建立组件, {整数值(1)}).描述, 0x1010Du);
}

TEST(组件, 状态组件的设置函数) {
    static 棠符值 计数, 另一个;
    登记定义(计数, 求值(网页::建立状态组件, {整数值(0), 新闭包(计数视图_首段)}));
    登记定义(另一个, 求值(网页::建立状态组件, {整数值(0), 新闭包(计数视图_首段)}));
    EXPECT_EQ(文本(求值(网页::呈现组件, {计数})), "<button id=\"b\">0</button>");
    for (int i = 0; i < 2; i++) {
        EXPECT_TRUE(爻之(求值(网页::触发组件事件, {计数, 新堆字节串("b"), 新堆字节串("点击"), 新堆字节串("")})));
    }
    EXPECT_FALSE(爻之(求值(网页::触发组件事件, {计数, 新堆字节串("x"), 新堆字节串("点击"), 新堆字节串("")})));
    EXPECT_EQ(文本(求值(网页::呈现组件, {计数})), "<button id=\"b\">2</button>");
    // Two components built from the same initial state keep separate states.
    EXPECT_EQ(文本(求值(网页::呈现组件, {另一个})), "<button id=\"b\">0</button>");
}

TEST(组件, 归约组件的分派函数) {
    static 棠符值 归约, 出错;
    登记定义(归约, 求值(网页::建立归约组件, {整数值(0), 新闭包(十进_首段), 新闭包(归约视图_首段)}));
    EXPECT_TRUE(爻之(求值(网页::触发组件事件, {归约, 新堆字节串("r"), 新堆字节串("点击"), 新堆字节串("")})));
    // The second dispatch applies the reducer to the state the first one wrote.
    EXPECT_EQ(文本(求值(网页::呈现组件, {归约})), "<p id=\"r\">12</p>");
    // A reducer that raises leaves the state as it was, and the exception passes through.
    登记定义(出错, 求值(网页::建立归约组件, {整数值(7), 新闭包(抛出_首段), 新闭包(归约视图_首段)}));
    调用结果 r = 调用(网页::触发组件事件, {出错, 新堆字节串("r"), 新堆字节串("点击"), 新堆字节串("")});
    ASSERT_TRUE(r.有异常);
    EXPECT_EQ(文本(r.值), "归约出错");
    EXPECT_EQ(文本(求值(网页::呈现组件, {出错})), "<p id=\"r\">7</p>");
}
