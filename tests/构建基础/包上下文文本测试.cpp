// The package-context text: encoding, decoding with every check in its order, the canonical
// form, and decoding arbitrary texts.
#include <gtest/gtest.h>

#include <random>

#include "构建基础/包上下文.h"
#include "构建基础/包测试支持.h"
#include "测试断言.h"

namespace 包上下文 = 构建基础::包上下文;
namespace fs = std::filesystem;
using namespace 包测试;

namespace {

const std::string 标签 = "棠构包上下文二";

std::string 编码(const std::vector<记>& 索引) { return 文本或异常(调用(包上下文::编码包上下文, {索引值(索引)})); }

// The package files the records name exist: decoding resolves them.
class 包上下文文本测试 : public 临时文件夹测试 {
  protected:
    void SetUp() override {
        临时文件夹测试::SetUp();
        造树(目录, {"应用/应用。包。棠", "集/甲/核心/核心。包。棠", "集/乙/核心/核心。包。棠", "集/甲/工具/工具。包。棠",
                  "集/甲/工具/说明"});
        fs::create_directory_symlink(目录 + "/集", 目录 + "/集链");
    }
    std::string 应用() const { return 目录 + "/应用/应用。包。棠"; }
    std::string 核心(const std::string& 主 = "甲") const { return 目录 + "/集/" + 主 + "/核心/核心。包。棠"; }
    std::string 工具() const { return 目录 + "/集/甲/工具/工具。包。棠"; }

    // The index decoded, as records, or one record holding "!" and the message.
    std::vector<记> 解码(const std::string& 上下文) const {
        调用结果 r = 调用(包上下文::解码包上下文, {新文本(上下文)});
        if (r.有异常) return {{"!", 文本(r.值), "", {}}};
        return 记录们之(r.值);
    }
    static std::vector<记> 错(const std::string& 消息) { return {{"!", 消息, "", {}}}; }
};

}  // namespace

TEST(包上下文文本, 编码) {
    EXPECT_EQ(编码({}), 标签 + "\n");
    EXPECT_EQ(编码({{"", "核心", "/p/核心/核心。包。棠", {}}}), 标签 + "\n\t核心\t/p/核心/核心。包。棠");
    EXPECT_EQ(编码({{"", "应用", "/p/应用。包。棠", {{"甲", "核心"}, {"", "工具"}}}, {"甲", "核心", "/c/核心。包。棠", {}}}),
              标签 + "\n\t应用\t/p/应用。包。棠\t甲\t核心\t\t工具\n甲\t核心\t/c/核心。包。棠");
    // Records are written in the order given, sorted or not.
    EXPECT_EQ(编码({{"乙", "b", "/b", {}}, {"", "a", "/a", {}}}), 标签 + "\n乙\tb\t/b\n\ta\t/a");

    const std::string 不能 = "!包上下文字段不能包含换行或制表符";
    for (const 记& r : std::vector<记>{{"", "a", "/p/a\tb/a。包。棠", {}},
                                       {"甲\n", "a", "/a", {}},
                                       {"", "a\t", "/a", {}},
                                       {"", "a", "/a", {{"甲", "b\n"}}},
                                       {"", "a", "/a", {{"\t", "b"}}},
                                       // A tab byte is a tab even where a stray continuation byte follows it.
                                       {"", "a", "/a\t\x80", {}}}) {
        EXPECT_EQ(编码({{"", "好", "/好", {}}, r}), 不能) << r.主 << r.名 << r.文件;
    }
}

TEST(包上下文文本, 解码上下文依赖) {
    auto 依赖 = [](const std::vector<std::string>& 字段) {
        调用结果 r = 调用(包上下文::解码上下文依赖, {文本列值(字段)});
        if (r.有异常) return "!" + 文本(r.值);
        std::string s;
        for (棠符值 列 = r.值; !是空列(列); 列 = 列尾(列)) s += "(" + 标识之(列头(列)).主 + "," + 标识之(列头(列)).名 + ")";
        return s;
    };
    EXPECT_EQ(依赖({}), "");
    EXPECT_EQ(依赖({"甲", "核心", "", "工具"}), "(甲,核心)(,工具)");
    EXPECT_EQ(依赖({"甲"}), "!包上下文依赖字段必须成对出现");
    EXPECT_EQ(依赖({"甲", "核心", "乙"}), "!包上下文依赖字段必须成对出现");
    // Pairs are checked from the left: a bad name comes before an odd count.
    EXPECT_EQ(依赖({"甲", ".", "乙"}), "!包或模块名称不可为空、点或双点");
    EXPECT_EQ(依赖({"a/b", "核心"}), "!名称含非法路径或控制字符：a/b");
    EXPECT_EQ(依赖({"", ""}), "!包或模块名称不可为空、点或双点");
}

TEST_F(包上下文文本测试, 标签行) {
    for (const std::string& t : {标签, 标签 + "\n", 标签 + "\n\n\n"}) EXPECT_EQ(解码(t), std::vector<记>{}) << t;
    for (const std::string& t : {std::string(), 标签 + "\r\n", "x" + 标签 + "\n", "\n" + 标签, std::string("棠构包上下文一\n")})
        EXPECT_EQ(解码(t), 错("不支持的包上下文格式")) << t;
}

// One case per check, in the order in which they run.
TEST_F(包上下文文本测试, 记录行的检查) {
    const std::string 前 = 标签 + "\n";
    struct 例 {
        std::string 行;
        std::vector<记> 期望;
    };
    for (const 例& e : std::vector<例>{
             {"\t应用\t" + 应用(), {{"", "应用", 应用(), {}}}},
             {"甲\t核心\t" + 核心() + "\t\t应用\t甲\t工具", {{"甲", "核心", 核心(), {{"", "应用"}, {"甲", "工具"}}}}},
             {"\t应用", 错("包上下文记录不完整")},
             {"应用", 错("包上下文记录不完整")},
             {"a/b\t应用\t" + 应用(), 错("名称含非法路径或控制字符：a/b")},
             {"\t\t" + 应用(), 错("包或模块名称不可为空、点或双点")},
             {"\t说明\t" + 目录 + "/集/甲/工具/说明", 错("不是包描述文件：" + 目录 + "/集/甲/工具/说明")},
             {"\t核心\t" + 应用(), 错("上下文包名与包文件名不一致")},
             {"\t核心\t" + 目录 + "/集链/甲/核心/核心。包。棠", 错("包上下文要求规范的绝对包文件路径")},
             {"\t核心\t" + 目录 + "/集/甲/../甲/核心/核心。包。棠", 错("包上下文要求规范的绝对包文件路径")},
             {"\t应用\t" + 应用() + "\t甲", 错("包上下文依赖字段必须成对出现")},
             {"\t应用\t" + 应用() + "\t甲\t..\t乙", 错("包或模块名称不可为空、点或双点")},
             {"\t应用\t" + 应用() + "\t甲\t应用", 错("可见包名冲突：应用 中的「应用」；自身与直接依赖为：应用，所有者「甲」的包「应用」")},
         }) {
        EXPECT_EQ(解码(前 + e.行), e.期望) << e.行;
    }
    // A relative path that resolves is not canonical either.
    fs::path 原处 = fs::current_path();
    fs::current_path(目录);
    EXPECT_EQ(解码(前 + "\t应用\t应用/应用。包。棠"), 错("包上下文要求规范的绝对包文件路径"));
    fs::current_path(原处);
    // A package file that does not exist cannot be resolved at all.
    期望一行致命停止([&] { 调用(包上下文::解码包上下文, {新文本(前 + "\t无\t" + 目录 + "/无。包。棠")}); }, "无法取得真实路径");
}

// Records go into the index only once every line is good; the index is sorted whatever the
// order of the lines, and re-encoding it gives the canonical text.
TEST_F(包上下文文本测试, 排序与规范文本) {
    const std::string 应用行 = "\t应用\t" + 应用() + "\t甲\t核心", 甲核心行 = "甲\t核心\t" + 核心(), 乙核心行 = "乙\t核心\t" + 核心("乙"),
                      工具行 = "甲\t工具\t" + 工具();
    EXPECT_EQ(解码(标签 + "\n" + 甲核心行 + "\n" + 甲核心行 + "\n\t坏"), 错("包上下文记录不完整"));
    EXPECT_EQ(解码(标签 + "\n" + 甲核心行 + "\n" + 乙核心行 + "\n" + 甲核心行),
              错("包名冲突：所有者「甲」的包「核心」\n" + 核心() + "\n" + 核心()));

    const std::string 乱序 = 标签 + "\n\n" + 乙核心行 + "\n" + 工具行 + "\n\n" + 应用行 + "\n" + 甲核心行 + "\n";
    // 乙 (E4 B9 99) sorts before 甲 (E7 94 B2).
    std::vector<记> 期望{{"", "应用", 应用(), {{"甲", "核心"}}},
                         {"乙", "核心", 核心("乙"), {}},
                         {"甲", "工具", 工具(), {}},
                         {"甲", "核心", 核心(), {}}};
    EXPECT_EQ(解码(乱序), 期望);
    const std::string 规范 = 标签 + "\n" + 应用行 + "\n" + 乙核心行 + "\n" + 工具行 + "\n" + 甲核心行;
    EXPECT_EQ(编码(期望), 规范);
    EXPECT_EQ(文本(求值(包上下文::编码包上下文, {求值(包上下文::解码包上下文, {新文本(乱序)})})), 规范);
    EXPECT_EQ(解码(规范), 期望);
}

// Texts made of lines of fields drawn from the format's pieces (each field one piece, so that
// no path is made up): each gives an index, which re-encodes to a text that decodes to the
// same index, or one of the format's messages. Nothing crashes.
TEST_F(包上下文文本测试, 任意文本) {
    const std::vector<std::string> 字段 = {"", "", "甲", "乙", "核心", "应用", "工具", ".", "a/b", "\r", "\x80", 应用(), 核心(),
                                         核心("乙"), 工具(), 目录 + "/集链/甲/工具/工具。包。棠", "x。棠"};
    const std::vector<std::string> 消息前缀 = {"不支持的包上下文格式", "包上下文记录不完整", "包或模块名称不可为空、点或双点",
                                             "名称含非法路径或控制字符：", "不是包描述文件：", "上下文包名与包文件名不一致",
                                             "包上下文要求规范的绝对包文件路径", "包上下文依赖字段必须成对出现",
                                             "可见包名冲突：", "包名冲突："};
    std::mt19937 随机(14);
    int 成功 = 0;
    const int 次数 = 压力测试中() ? 300 : 3000;
    for (int i = 0; i < 次数; i++) {
        std::string t = 随机() % 8 ? 标签 : 字段[随机() % 字段.size()];
        for (int 行 = 随机() % 4; 行 > 0; 行--) {
            t += 随机() % 4 ? "\n" : "\n\n";
            // Mostly (owner, name, the name's own file), sometimes anything.
            if (随机() % 2) {
                int k = 2 + 随机() % 3;
                static const std::vector<std::pair<std::string, int>> 包 = {{"应用", 0}, {"核心", 1}, {"工具", 2}};
                auto [名, 号] = 包[随机() % 包.size()];
                std::string 文件 = 号 == 0 ? 应用() : 号 == 1 ? 核心(随机() % 2 ? "甲" : "乙") : 工具();
                t += std::string(号 == 0 ? "" : 随机() % 2 ? "甲" : "乙") + "\t" + 名 + "\t" + 文件;
                for (int d = 0; d < k - 2; d++) t += "\t" + 字段[随机() % 7];
            } else {
                for (int n = 0, 个数 = 随机() % 6; n < 个数; n++) t += (n ? "\t" : "") + 字段[随机() % 字段.size()];
            }
        }
        调用结果 r = 调用(包上下文::解码包上下文, {新文本(t)});
        if (r.有异常) {
            std::string 消息 = 文本(r.值);
            EXPECT_TRUE(std::any_of(消息前缀.begin(), 消息前缀.end(), [&](const std::string& p) { return 消息.starts_with(p); }))
                << 消息;
            continue;
        }
        成功++;
        std::vector<记> 索引 = 记录们之(r.值);
        EXPECT_EQ(解码(编码(索引)), 索引) << t;
    }
    EXPECT_GT(成功, 次数 / 10);
}
