// The package model without the disk: names, identities and records, the index and the
// identity choice.
#include "构建基础/包定位.h"

#include <gtest/gtest.h>

#include "列测试支持.h"
#include "构建基础/包测试支持.h"

namespace 定位 = 构建基础::包定位;
using namespace 包测试;

namespace {

const std::string 空点 = "!包或模块名称不可为空、点或双点";
const std::string 非法 = "!名称含非法路径或控制字符：";
const std::string 非阿斯基 = "!系统库名只接受 ASCII 字母、数字及 _ + - .";

// What a name check gives: "" when it passes, else "!" and the message.
std::string 检查名(棠符值 定义, const std::string& 名) {
    调用结果 r = 调用(定义, {新文本(名)});
    return r.有异常 ? "!" + 文本(r.值) : "";
}

std::string 显示(const 调用结果& r) { return 列测试::显示(r); }

}  // namespace

namespace 构建基础::包定位 {
TEST(包定位, 启动时按声明顺序登记) {
    棠符_检查登记顺序("构建基础/包定位", 构建基础_包定位_各定义);
}
}  // namespace 构建基础::包定位

// Everything that is not one of the three reserved names and holds none of the four
// characters is a name, CR, a leading "-" and any other script included.
TEST(包定位, 名称检查) {
    struct 例 {
        std::string 名, 名称段, 系统库名;
    };
    const std::vector<例> 表 = {
        {"a.b", "", ""},
        {".git", "", ""},
        {"...", "", ""},
        {"libc++-1.0_x", "", ""},
        {"-x", "", ""},
        {" ", "", 非阿斯基},
        {"名字", "", 非阿斯基},
        {"a\rb", "", 非阿斯基},
        {std::string("a\0b", 3), "", 非阿斯基},
        {"", 空点, 空点},
        {".", 空点, 空点},
        {"..", 空点, 空点},
        {"a/b", 非法 + "a/b", 非法 + "a/b"},
        {"a\\b", 非法 + "a\\b", 非法 + "a\\b"},
        {"a\nb", 非法 + "a\nb", 非法 + "a\nb"},
        {"a\tb", 非法 + "a\tb", 非法 + "a\tb"},
        // A stray continuation byte after "/" does not hide the separator from the disk.
        {"a/\x80", 非法 + "a/\x80", 非法 + "a/\x80"},
    };
    for (const 例& e : 表) {
        EXPECT_EQ(检查名(定位::确认名称段, e.名), e.名称段) << e.名;
        EXPECT_EQ(检查名(定位::确认短包名, e.名), e.名称段) << e.名;
        EXPECT_EQ(检查名(定位::确认系统库名, e.名), e.系统库名) << e.名;
    }
    EXPECT_EQ(显示(调用(定位::确认名称段, {新文本("名字")})), "[阴,阴]");  // one meaningless null per character
    EXPECT_TRUE(是(求值(定位::确认系统库名, {新文本("a")}), 种类::空值));
}

TEST(包定位, 包文件短名) {
    const std::vector<std::pair<std::string, std::string>> 表 = {
        {"/p/x/工具。包。棠", "工具"},
        {"工具。包。棠", "工具"},
        {"/p/工具。棠", "!不是包描述文件：/p/工具。棠"},
        {"/p/工具。包。棠/", "!不是包描述文件：/p/工具。包。棠/"},
        {"/p/a\\b。包。棠", 非法 + "a\\b"},
        {"/p/。包。棠", 空点},
        {"/p/..。包。棠", 空点},
        // At the root the file name is the whole path, "/" and all.
        {"/工具。包。棠", 非法 + "/工具"},
    };
    for (const auto& [路径, 期望] : 表) EXPECT_EQ(文本或异常(调用(定位::包文件短名, {新文本(路径)})), 期望) << 路径;
}

TEST(包定位, 标识与记录) {
    EXPECT_EQ(文本(求值(定位::包标识表示, {标识值({"", "核心"})})), "核心");
    EXPECT_EQ(文本(求值(定位::包标识表示, {标识值({"甲", "核心"})})), "所有者「甲」的包「核心」");
    EXPECT_EQ(文本(求值(定位::包全名, {记录值({"甲", "核心", "/c/甲/核心/核心。包。棠", {{"", "x"}}})})),
              "所有者「甲」的包「核心」");
    EXPECT_EQ(标识之(求值(定位::包身份, {记录值({"甲", "核心", "/f", {{"", "x"}}})})), (标{"甲", "核心"}));
    EXPECT_EQ(计数之(求值(定位::包身份, {记录值({"甲", "核心", "/f", {}})})), 2u);

    for (const auto& [文件, 目录] : std::vector<std::pair<std::string, std::string>>{
             {"/p/工具/工具。包。棠", "/p/工具"}, {"工具。包。棠", ""}, {"/工具。包。棠", ""}}) {
        EXPECT_EQ(文本(求值(定位::包目录, {记录值({"", "工具", 文件, {}})})), 目录) << 文件;
    }

    struct 例 {
        标 甲, 乙;
        bool 相等;
    };
    for (const 例& e : std::vector<例>{{{"", "a"}, {"", "a"}, true},
                                        {{"", "a"}, {"甲", "a"}, false},
                                        {{"甲", "a"}, {"甲", "b"}, false},
                                        {{"甲", "a"}, {"甲", "a"}, true}}) {
        EXPECT_EQ(爻之(求值(定位::包标识相等, {标识值(e.甲), 标识值(e.乙)})), e.相等) << e.甲.主 << e.甲.名;
    }
    auto 含 = [](std::vector<标> 列, 标 b) {
        std::vector<棠符值> 项;
        for (const 标& x : 列) 项.push_back(标识值(x));
        return 爻之(求值(定位::含包标识, {列值(项), 标识值(b)}));
    };
    EXPECT_TRUE(含({{"", "a"}, {"甲", "b"}}, {"甲", "b"}));
    EXPECT_FALSE(含({{"", "a"}, {"甲", "b"}}, {"", "b"}));
    EXPECT_FALSE(含({}, {"", "a"}));
}

TEST(包定位, 文本小工具) {
    auto 含名 = [](std::vector<std::string> 列, std::string 名) {
        return 爻之(求值(定位::包内含名, {文本列值(列), 新文本(名)}));
    };
    EXPECT_TRUE(含名({"a", "b"}, "b"));
    EXPECT_FALSE(含名({"a", "b"}, "c"));
    EXPECT_FALSE(含名({}, ""));

    auto 分段 = [](std::string 分隔, std::string 文本) { return 文本们之(求值(定位::按字符分段, {新文本(分隔), 新文本(文本)})); };
    using 段们 = std::vector<std::string>;
    EXPECT_EQ(分段("\n", ""), 段们{});
    EXPECT_EQ(分段("\n", "x"), 段们{"x"});
    EXPECT_EQ(分段("\n", "x\n"), (段们{"x", ""}));
    EXPECT_EQ(分段("\t", "a\t\tb"), (段们{"a", "", "b"}));
    EXPECT_EQ(分段("\t", "\t"), (段们{"", ""}));
    EXPECT_EQ(分段("、", "甲、乙、"), (段们{"甲", "乙", ""}));
    EXPECT_EQ(分段("ab", "xabx"), 段们{"xabx"});  // a separator of two characters never matches
    EXPECT_EQ(分段("", "xy"), 段们{"xy"});
    // A continuation byte belongs to the character before it, which is then no separator.
    EXPECT_EQ(分段("\n", "a\n\x80" "b"), 段们{"a\n\x80" "b"});

    for (const auto& [名, 忽略] : std::vector<std::pair<std::string, bool>>{
             {".", true}, {"..", true}, {".git", true}, {".qzbuild", true}, {".qzbuild.nosync", true},
             {"x_v0", true}, {"_v0", true}, {"node_modules", false}, {"dist", false}, {".codex", false},
             {"x_v01", false}, {".qzbuild.x", false}}) {
        EXPECT_EQ(爻之(求值(定位::忽略发现目录, {新文本(名)})), 忽略) << 名;
    }

    struct 例 {
        std::string 路径, 目录;
        bool 在内;
    };
    for (const 例& e : std::vector<例>{{"/a/b/c", "/a/b", true},
                                        {"/a/b", "/a/b", false},
                                        {"/a/bc", "/a/b", false},
                                        {"/a/b/c", "/a/b/", true},
                                        {"/x", "", true},
                                        {"x", "", false},
                                        {"/a/b/", "/a/b", true}}) {
        EXPECT_EQ(爻之(求值(定位::路径位于目录, {新文本(e.路径), 新文本(e.目录)})), e.在内) << e.路径 << " " << e.目录;
    }
}

// Byte order, owners first: the project's packages (empty owner) lead.
TEST(包定位, 索引顺序与插入) {
    struct 序 {
        标 甲, 乙;
        bool 在前;
    };
    for (const 序& e : std::vector<序>{{{"", "B"}, {"", "a"}, true},
                                        {{"", "a"}, {"", "ab"}, true},
                                        {{"", "ab"}, {"", "a"}, false},
                                        {{"", "a"}, {"", "a"}, false},
                                        {{"", "z"}, {"甲", "a"}, true},
                                        {{"乙", "z"}, {"甲", "a"}, true},  // E4 B9 99 before E7 94 B2
                                        {{"甲", "a"}, {"乙", "z"}, false},
                                        {{"Z", "z"}, {"a", "a"}, true}}) {
        EXPECT_EQ(爻之(求值(定位::包名在前, {标识值(e.甲), 标识值(e.乙)})), e.在前) << e.甲.主 << e.甲.名 << e.乙.主 << e.乙.名;
    }

    // The identities of the index in order, or "!" and the message.
    auto 插入 = [](记 r, std::vector<记> 索引) {
        调用结果 结果 = 调用(定位::插入包索引, {记录值(r), 索引值(索引)});
        if (结果.有异常) return "!" + 文本(结果.值);
        std::string s;
        for (const 记& x : 记录们之(结果.值)) s += (s.empty() ? "" : " ") + x.主 + ":" + x.名;
        return s;
    };
    记 a{"", "a", "/p/a/a。包。棠", {}}, b{"", "b", "/p/b/b。包。棠", {}}, 甲a{"甲", "a", "/c/甲/a/a。包。棠", {}},
        z{"", "z", "/p/z/z。包。棠", {}};
    EXPECT_EQ(插入(a, {}), ":a");
    EXPECT_EQ(插入(b, {a, 甲a}), ":a :b 甲:a");
    EXPECT_EQ(插入(甲a, {z}), ":z 甲:a");
    EXPECT_EQ(插入(a, {b}), ":a :b");
    // Same identity, whatever the file or the dependencies: the new file first.
    EXPECT_EQ(插入({"甲", "a", "/新", {{"", "x"}}}, {a, 甲a}), "!包名冲突：所有者「甲」的包「a」\n/新\n/c/甲/a/a。包。棠");
    EXPECT_EQ(插入(a, {a}), "!包名冲突：a\n/p/a/a。包。棠\n/p/a/a。包。棠");
    EXPECT_EQ(记录们之(求值(定位::插入包索引, {记录值(b), 索引值({a})}))[1], b);

    // The records after the insertion point are shared, not copied (the index kept in a root,
    // which the collector moves along with the result).
    登记定义(列测试::留存, 索引值({a, z}));
    棠符值 新 = 求值(定位::插入包索引, {记录值(b), 列测试::留存});
    EXPECT_EQ(列尾(列尾(新)).载荷, 列尾(列测试::留存).载荷);
}

TEST(包定位, 查包与选择包身份) {
    记 核心{"", "核心", "/p/核心/核心。包。棠", {}}, 甲核心{"甲", "核心", "/c/甲/核心/核心。包。棠", {}};
    auto 查 = [](std::vector<记> 索引, 标 b) {
        调用结果 r = 调用(定位::查包, {索引值(索引), 标识值(b)});
        return r.有异常 ? "!" + 文本(r.值) : 记录之(r.值).文件;
    };
    EXPECT_EQ(查({核心, 甲核心}, {"甲", "核心"}), 甲核心.文件);
    EXPECT_EQ(查({核心}, {"甲", "核心"}), "!发现范围内没有包：所有者「甲」的包「核心」");
    EXPECT_EQ(查({甲核心}, {"", "核心"}), "!发现范围内没有包：核心");

    auto 选 = [](std::vector<记> 索引, 标 b) {
        调用结果 r = 调用(定位::选择包身份, {索引值(索引), 标识值(b)});
        if (r.有异常) return "!" + 文本(r.值);
        标 s = 标识之(r.值);
        return s.主 + ":" + s.名;
    };
    EXPECT_EQ(选({甲核心}, {"", "核心"}), "甲:核心");
    EXPECT_EQ(选({核心}, {"", "核心"}), ":核心");
    EXPECT_EQ(选({核心, 甲核心}, {"", "核心"}), "!目标包名不唯一，请用 --所有者 指定所有者");
    EXPECT_EQ(选({核心, 甲核心}, {"甲", "核心"}), "甲:核心");
    EXPECT_EQ(选({核心, 甲核心}, {"乙", "核心"}), "!发现范围内没有包：所有者「乙」的包「核心」");
    EXPECT_EQ(选({核心}, {"", "其他"}), "!没有包：其他");
}

TEST(包定位, 确认可见包名) {
    auto 确认 = [](记 r) {
        调用结果 结果 = 调用(定位::确认可见包名, {记录值(r)});
        return 结果.有异常 ? "!" + 文本(结果.值) : std::string(是(结果.值, 种类::空值) ? "空" : "?");
    };
    EXPECT_EQ(确认({"", "a", "/p/a/a。包。棠", {{"甲", "b"}, {"乙", "a"}}}),
              "!可见包名冲突：a 中的「a」；自身与直接依赖为：a，所有者「甲」的包「b」，所有者「乙」的包「a」");
    EXPECT_EQ(确认({"丙", "c", "/c/丙/c/c。包。棠", {{"甲", "x"}, {"", "y"}, {"乙", "x"}, {"", "c"}}}),
              "!可见包名冲突：所有者「丙」的包「c」 中的「x」；自身与直接依赖为：所有者「丙」的包「c」，所有者「甲」的包「x」，"
              "y，所有者「乙」的包「x」，c");
    EXPECT_EQ(确认({"", "a", "/p/a/a。包。棠", {}}), "空");
    EXPECT_EQ(确认({"", "a", "/p/a/a。包。棠", {{"甲", "b"}, {"", "c"}}}), "空");
}
