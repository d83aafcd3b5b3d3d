// The value dump, heap-text layout and the C-text bridge.
#include <gtest/gtest.h>

#include "测试断言.h"

namespace {

// The dump of one value as 棠符_打印通用值 writes it, label "甲".
std::string 转储(const std::function<棠符值()>& 做值) {
    子进程结果 r = 在子进程中运行([&] { 棠符_打印通用值(棠符_文本("甲"), 做值()); });
    return r.标准错误;
}

棠符值 嵌套元组(int 层) {
    棠符值 v = 整数值(1);
    for (int i = 0; i < 层; i++) v = 新元组(v);
    return v;
}

}  // namespace

TEST(值转储, 各种类) {
    struct 例 {
        std::function<棠符值()> 值;
        std::string 转储;
    } 例子[] = {
        {[] { return 空值; }, "（空值）"},
        {[] { return 整数值(-7); }, "整数：-7"},
        {[] { return 小数值(1.5); }, "小数：1.500000"},
        {[] { return 爻值(true); }, "爻：阳"},
        {[] { return 爻值(false); }, "爻：阴"},
        // A boolean made by the library's operators carries descriptor 0: it dumps as null.
        {[] { return 零描述爻值(true); }, "（空值）"},
        {[] { return 棠符_文本("abc"); }, "静态字节串（长度：3）"},
        {[] { return 新文本("中文"); }, "堆字节串（长度：6）"},
        {[] { return 新元组(); }, "元组(0): []"},
        {[] { return 新元组(整数值(1), 整数值(-2)); }, "元组(2): [整数：1, 整数：-2]"},
        {[] { return 无字段构造值(2); }, "<构造器(2)：元组(0): []>"},
        {[] { return 构造值(1, 整数值(3)); }, "<构造器(1)：元组(1): [整数：3]>"},
        {[] { return 棠符值{0, 12}; }, "未知类型：12"},
        {[] { return 棠符值{0, 描述符(种类::字节串头, 5)}; }, "字节串头（长度：4）"},
        // The innermost of eleven nested tuples is at depth 11.
        {[] { return 嵌套元组(11); },
         "元组(1): [元组(1): [元组(1): [元组(1): [元组(1): [元组(1): [元组(1): [元组(1): [元组(1): "
         "[元组(1): [元组(1): [...]]]]]]]]]]]"},
    };
    for (const auto& e : 例子) EXPECT_EQ(转储(e.值), "[棠符通用值打印] 甲: " + e.转储 + "\n");
}

TEST(值转储, 地址种类) {
    std::string s = 转储([] { return 代码值(nullptr); });
    EXPECT_EQ(s.rfind("[棠符通用值打印] 甲: 函数指针：", 0), 0u) << s;
    s = 转储([] { return 帧值(棠符栈开始); });
    EXPECT_EQ(s.rfind("[棠符通用值打印] 甲: 栈指针：0x", 0), 0u) << s;
}

// A tuple read past the tuple stops the run in every build instead of reading beside it.
TEST(元组项, 越界是致命停止) {
    期望一行致命停止([] { 元组项(新元组(整数值(1), 整数值(2)), 2); }, "元组序数越界：序数 2，元组长度 2");
    期望一行致命停止([] { 元组项(新元组(), 0); }, "元组序数越界：序数 0，元组长度 0");
    EXPECT_EQ(整数之(元组项(新元组(整数值(1), 整数值(2)), 1)), 2);
}

TEST(堆字节串, 布局) {
    棠符值* 前 = 棠符_当前分配指针;
    棠符值 空 = 新堆字节串("", 0);
    EXPECT_EQ(空.描述, 0x1000Au);
    EXPECT_EQ(前[0].载荷, 0u);
    EXPECT_EQ(前[0].描述, 0x1000Bu);
    EXPECT_EQ(棠符_当前分配指针 - 前, 2);
    EXPECT_EQ(文本字节(空)[0], '\0');
    struct { uint64_t 长度, 槽数; } 例子[] = {{0, 2}, {14, 2}, {15, 2}, {16, 3}, {31, 3}, {32, 4}};
    for (auto e : 例子) {
        std::string s(e.长度, 'x');
        棠符值* p = 棠符_当前分配指针;
        棠符值 v = 新文本(s);
        EXPECT_EQ(棠符_当前分配指针 - p, int64_t(e.槽数)) << e.长度;
        EXPECT_EQ(文本(v), s);
        EXPECT_EQ(文本字节(v)[e.长度], '\0');
    }
}

TEST(堆字节串, 与静态文本互换) {
    棠符值 静 = 棠符_文本("中a");
    棠符值 堆 = 新文本("中a");
    EXPECT_EQ(文本(静), 文本(堆));
    EXPECT_STREQ(棠符值转字符串(静), 棠符值转字符串(堆));
    EXPECT_EQ(文本长度(静), 4u);
}

TEST(复制字符串, 含结尾零字节) {
    EXPECT_EQ(文本(复制字符串为棠符值(4, "abc")), "abc");
    EXPECT_EQ(文本(复制字符串为棠符值(1, "")), "");
    const char* 没有零[] = {"abc"};
    for (auto [大小, 字符串] : {std::pair<uint64_t, const char*>{0, "a"}, {1, nullptr}, {2, 没有零[0]}}) {
        期望一行致命停止([&] { 复制字符串为棠符值(大小, 字符串); }, "复制 C 字符串时长度必须包含结尾零字节");
    }
}
