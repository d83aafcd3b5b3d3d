// String dictionaries.
#include "标准库/数据结构/字典术.h"

#include <gtest/gtest.h>

#include "标准库/数据结构/多态列工具.h"
#include "标准库/数据结构/多态列.h"
#include "列测试支持.h"

namespace 典 = 标准库::数据结构::字典术;
using namespace 列测试;

namespace {

// key, value: records both, gives value × 10.
棠符_叶(记键值, 2) {
    记下<2>(帧);
    棠符_返回(整数值(整数之(棠符_参数(1)) * 10));
}
棠符_叶(键值对, 1) { 棠符_返回(新元组(新文本(std::to_string(整数之(棠符_参数(0)))), 棠符_参数(0))); }
棠符_叶(乘十, 1) { 棠符_返回(整数值(整数之(棠符_参数(0)) * 10)); }
棠符_叶(取值, 2) { 棠符_返回(棠符_参数(1)); }

调用结果 调(const 棠符值& 定义, std::initializer_list<棠符值> 参数) { return 调用(定义, 参数); }
棠符值 键(const char* 文) { return 新文本(文); }

// A dictionary by inserts into 空串典, oldest first; shown as its entry list.
棠符值 插入(std::vector<std::pair<const char*, int64_t>> 项) {
    棠符值 d = 典::空串典;
    for (auto [k, v] : 项) d = 求值(典::串典插入, {d, 键(k), 整数值(v)});
    return d;
}
std::string 项列(const 调用结果& r) { return r.有异常 ? 显示(r) : 显示(字段(r.值, 0)); }

}  // namespace

TEST(字典术, 构造与插入) {
    for (const 棠符值* f : {&典::串典, &典::构造串典}) {
        棠符值 d = 求值(*f, {空列});
        EXPECT_EQ(d.描述, 0x1010Du);
    }
    EXPECT_EQ(典::空串典.描述, 0x1010Du);
    EXPECT_EQ(显示(字段(典::空串典, 0)), "[]");
    EXPECT_EQ(显示(字段(插入({{"a", 1}, {"b", 2}}), 0)), "[(『b』,2),(『a』,1)]");
}

// Reads and deletes of a missing key list the keys twice: the list's, then the dictionary's.
TEST(字典术, 读取删除与其消息) {
    检查({
        {"空串典读取", [] { return 调(典::串典读取, {典::空串典, 键("k")}); },
         "!列表读取未找到：k，列表：\n串典读取失败，串典键：", {}},
        {"读取缺键", [] { return 调(典::串典读取, {插入({{"a", 1}, {"b", 2}}), 键("c")}); },
         "!列表读取未找到：c，列表：b，a\n串典读取失败，串典键：b，a", {}},
        {"读取", [] { return 调(典::串典读取, {插入({{"a", 1}, {"b", 2}}), 键("a")}); }, "1", {}},
        {"删除缺键", [] { return 调(典::串典删除, {插入({{"a", 1}}), 键("z")}); },
         "!列表删除未找到：z，列表：a\n串典删除失败，串典键：a", {}},
    });
}

// The newest entry with a key is the one found, read and deleted; updates reach every one.
TEST(字典术, 同键多项) {
    登记定义(留存, 插入({{"k", 1}, {"k", 2}}));
    EXPECT_EQ(显示(求值(典::串典查找, {留存, 键("k")})), "可有(2)");
    EXPECT_EQ(显示(求值(典::串典查找, {留存, 键("K")})), "可无");
    EXPECT_EQ(显示(求值(典::串典所有键, {留存})), "[『k』,『k』]");
    EXPECT_EQ(显示(求值(典::串典查找, {求值(典::串典删除, {留存, 键("k")}), 键("k")})), "可有(1)");
    EXPECT_EQ(项列(调(典::串典更新, {留存, 键("k"), 整数值(3)})), "[(『k』,3),(『k』,3)]");
    EXPECT_EQ(项列(调(典::串典更新, {留存, 键("m"), 整数值(4)})), "[(『m』,4),(『k』,2),(『k』,1)]");
    EXPECT_EQ(显示(求值(典::存在键, {留存, 键("k")})), "阳");
    EXPECT_EQ(显示(求值(典::存在键, {留存, 键("m")})), "阴");
    EXPECT_EQ(项列(调(典::串典删除如果存在, {留存, 键("k")})), "[(『k』,1)]");
    // A missing key gives back the dictionary itself.
    EXPECT_EQ(求值(典::串典删除如果存在, {留存, 键("z")}).载荷, 留存.载荷);
}

// 操作 runs on every entry with the key, in entry order; 射 gets key then value.
TEST(字典术, 操作与态射) {
    检查({
        {"操作两项", [] { return 调(典::串典操作, {插入({{"k", 1}, {"j", 5}, {"k", 2}}), 键("k"), 函(记乘十_首段)}); },
         "可有([(『k』,20),(『j』,5),(『k』,10)])", {"2", "1"}},
        {"操作缺键", [] { return 调(典::串典操作, {插入({{"k", 1}}), 键("z"), 函(记乘十_首段)}); }, "可有([(『k』,1)])",
         {}},
        // The dictionary is made first: making it runs the collector.
        {"态射",
         [] {
             棠符值 d = 插入({{"a", 1}, {"b", 2}});
             return 调(典::串典态射, {函(记键值_首段), d});
         },
         "[20,10]",
         {"『b』 2", "『a』 1"}},
    });
}

TEST(字典术, 引用变体) {
    登记定义(留存, 新元组(典::空串典));
    EXPECT_EQ(求值(典::串典引用更新, {留存, 键("x"), 整数值(1)}).描述, 0u);
    EXPECT_EQ(显示(字段(元组项(留存, 0), 0)), "[(『x』,1)]");
    记录.clear();
    EXPECT_EQ(求值(典::串典引用操作, {留存, 键("x"), 函(记乘十_首段)}).描述, 0u);
    EXPECT_EQ(显示(字段(元组项(留存, 0), 0)), "[(『x』,10)]");
    EXPECT_EQ(记录, std::vector<std::string>{"1"});
}

namespace 标准库::数据结构::字典术 {
TEST(字典术, 启动时按声明顺序登记) { 棠符_检查登记顺序("标准库/数据结构/字典术", 标准库_数据结构_字典术_各定义); }
}  // namespace 标准库::数据结构::字典术

// A million entries, oldest last, through every walk, in the default heap and in 1 MiB.
TEST(字典术, 百万项) {
    const int64_t n = 压力测试中() ? 300 : 1000000;
    const std::string 最老 = "0";
    for (启动设置 设置 : {测试默认设置(), 设置_兆(1)}) {
        重启运行时(设置);
        登记定义(留存, 求值(标准库::数据结构::多态列工具::整数范围, {整数值(0), 整数值(n)}));
        留存 = 求值(标准库::数据结构::多态列::态射, {留存, 函(键值对_首段)});
        留存 = 求值(标准库::数据结构::多态列::反转, {留存});
        留存 = 求值(典::构造串典, {留存});
        留存 = 求值(典::串典插入, {留存, 键("新"), 整数值(-1)});
        EXPECT_EQ(显示(求值(典::串典查找, {留存, 键(最老.c_str())})), "可有(0)");
        EXPECT_EQ(整数之(求值(典::串典读取, {留存, 键(最老.c_str())})), 0);
        调用结果 r = 调(典::串典读取, {留存, 键("无")});
        ASSERT_TRUE(r.有异常);
        std::string 消息 = 文本(r.值);
        EXPECT_EQ(消息.substr(0, 消息.find("，列表：")), "列表读取未找到：无");
        EXPECT_EQ(消息.substr(消息.size() - 4), "，" + 最老);
        r = 调(典::串典删除, {留存, 键(最老.c_str())});
        ASSERT_FALSE(r.有异常);
        EXPECT_EQ(列长度(字段(r.值, 0)), uint64_t(n));
        r = 调(典::串典操作, {留存, 键(最老.c_str()), 函(乘十_首段)});
        EXPECT_EQ(列长度(字段(r.值, 0)), uint64_t(n + 1));
        r = 调(典::串典更新, {留存, 键(最老.c_str()), 整数值(7)});
        EXPECT_EQ(列长度(字段(r.值, 0)), uint64_t(n + 1));
        EXPECT_EQ(列长度(求值(典::串典所有键, {留存})), uint64_t(n + 1));
        EXPECT_EQ(列长度(求值(典::串典态射, {函(取值_首段), 留存})), uint64_t(n + 1));
    }
    重启运行时();
}
