// The golden corpus of tests/fixtures/前端: every source X。棠 goes through the one-file front
// end, and its tag-file text (X。棠.json, the path being the file's name) or its raised text
// (X。棠.失败) must come out byte for byte. In a raised text, {{+k}} stands for the k-th value
// the counter gives during the call. Every expected tag file is read by Python's json module
// too, and the probe's 标记 mode is checked from outside on two of the sources.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "拓展库/顺序标识符/顺序标识符.h"
#include "标准库/数据结构/多态列.h"
#include "编译器核心/编译数据/语义标记信息.h"
#include "运行时支持库/原生/文本.h"
#include "前端支持.h"
#include "测试支持.h"

namespace {

const std::string 语料目录 = QZ_SOURCE_DIR "/tests/fixtures/前端";

std::string 读出(const std::string& 路径) {
    std::ifstream f(路径, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

bool 存在(const std::string& 路径) { return std::filesystem::exists(路径); }

// The sources of the corpus, by name.
std::vector<std::string> 语料源码() {
    std::vector<std::string> 名们;
    for (const auto& e : std::filesystem::directory_iterator(语料目录)) {
        std::string 名 = e.path().filename().string();
        if (名.size() > 6 && 名.compare(名.size() - 6, 6, "。棠") == 0) 名们.push_back(名);
    }
    std::sort(名们.begin(), 名们.end());
    return 名们;
}

// {{+k}} replaced by the counter's value 起 + k.
std::string 代入序数(const std::string& 文, int64_t 起) {
    static const std::regex 占位(R"(\{\{\+(\d+)\}\})");
    std::string 出;
    auto 末 = 文.cbegin();
    for (std::sregex_iterator i(文.begin(), 文.end(), 占位), 尽; i != 尽; ++i) {
        出.append(末, (*i)[0].first);
        出 += std::to_string(起 + std::stoll((*i)[1].str()));
        末 = (*i)[0].second;
    }
    出.append(末, 文.cend());
    return 出;
}

std::string 命令输出(const std::string& 命令, int& 状态) {
    FILE* p = popen(命令.c_str(), "r");
    std::string 输出;
    char 缓冲[4096];
    for (size_t n; (n = fread(缓冲, 1, sizeof 缓冲, p)) > 0;) 输出.append(缓冲, n);
    状态 = pclose(p);
    return 输出;
}

}  // namespace

TEST(前端语料, 逐个对照) {
    std::vector<std::string> 名们 = 语料源码();
    ASSERT_GE(名们.size(), 30u);
    std::string 标记文件们;
    int 标记文件数 = 0;
    for (const std::string& 名 : 名们) {
        std::string 源 = 语料目录 + "/" + 名;
        bool 应成 = 存在(源 + ".json");
        ASSERT_NE(应成, 存在(源 + ".失败")) << 名 << ": exactly one expected file";
        int64_t 起 = 拓展库::顺序标识符::顺序标识符::抽取序数();
        前端结果 r = 单文件前端(读出(源), 名);
        EXPECT_EQ(r.成, 应成) << 名 << "\n" << r.文本;
        EXPECT_EQ(r.文本, 代入序数(读出(源 + (应成 ? ".json" : ".失败")), 起)) << 名;
        if (应成) 标记文件们 += " '" + 源 + ".json'", 标记文件数++;
    }
    int 状态;
    std::string 输出 =
        命令输出("python3 " QZ_SOURCE_DIR "/tests/编译器核心/编译数据/语义标记对照.py" + 标记文件们, 状态);
    EXPECT_EQ(状态, 0);
    EXPECT_EQ(输出.find("bad"), std::string::npos) << 输出;
    EXPECT_EQ(std::count(输出.begin(), 输出.end(), '\n'), 标记文件数);
}

子进程结果 标记探针(const std::vector<std::string>& 参数) {
    子进程结果 r = 运行可执行文件(QZ_PROBE_PATH, 参数);
    去掉堆提示(r);
    return r;
}

TEST(前端语料, 探针的标记模式) {
    const std::string 定义 = "tests/fixtures/前端/定义。棠";
    子进程结果 r = 标记探针({"标记", QZ_SOURCE_DIR "/" + 定义});
    EXPECT_EQ(r.退出码, 0) << r.标准错误;
    EXPECT_EQ(r.标准错误, "");
    // The tag file of the path as given, on one line.
    std::string 期望 = 读出(语料目录 + "/定义。棠.json");
    期望.replace(期望.find("\"定义。棠\""), std::string("\"定义。棠\"").size(), "\"" QZ_SOURCE_DIR "/" + 定义 + "\"");
    EXPECT_EQ(r.标准输出, 期望 + "\n");
    r = 标记探针({"标记", 语料目录 + "/导入。棠"});
    EXPECT_EQ(r.退出码, 1);
    EXPECT_EQ(r.标准输出, "");
    EXPECT_EQ(r.标准错误, "缺少包上下文，请使用 qz棠构 构建 包名\n");
    r = 运行可执行文件(QZ_PROBE_PATH, {"标记"});
    EXPECT_EQ(r.退出码, 2);
    r = 运行可执行文件(QZ_PROBE_PATH, {"标记", 语料目录 + "/没有这个文件。棠"});
    EXPECT_EQ(r.退出码, 2);
}

namespace {

// What the front end gives on a text: the raised text, or the tags checked against the source
// (ordered, inside it) and counted.
std::string 查前端(const std::string& 源) {
    前端结果 r = 单文件前端(源, "甲。棠");
    if (!r.成) return "!" + r.文本;
    棠符值 对 = 求值(编译器核心::编译数据::语义标记信息::语义标记信息自JSON, {新文本(r.文本)});
    int64_t 前止 = 0, 个数 = 0;
    int64_t 字数 = int64_t(字符个数(reinterpret_cast<const unsigned char*>(源.data()), 源.size()));
    for (棠符值 l = 元组项(对, 1); !是空列(l); l = 列尾(l), 个数++) {
        int64_t 起 = 整数之(字段(列头(l), 1)), 止 = 整数之(字段(列头(l), 2));
        if (起 < 前止 || 止 < 起 || 止 > 字数) return "tag out of place";
        前止 = 止;
    }
    return std::to_string(个数);
}

}  // namespace

TEST(单文件前端, 长语句与坏输入) {
    // A statement of 5,000 elements (fewer under forced collection): a definition of a tuple.
    const int 项数 = 压力测试中() ? 50 : 2500;
    std::string 长 = "「甲」者「a」";
    for (int i = 1; i < 项数; i++) 长 += "与「a」";
    EXPECT_EQ(查前端(长 + "也。"), std::to_string(2 + 2 * 项数 + 1));
    // As many unmatched brackets: no reading ends, and none failed on the way. The message
    // quotes the first 1,000 characters of the input (six to a bracket, and a separator).
    std::string 括号们, 印出 = "[";
    for (int i = 0; i < 2 * 项数; i++) 括号们 += "（", 印出 += i ? "；『（』ᶜ[]" : "『（』ᶜ[]";
    印出 += "]";
    const uint64_t 字数 = 字符个数(reinterpret_cast<const unsigned char*>(印出.data()), 印出.size());
    if (字数 > 1000) {
        印出 = 印出.substr(0, 字符起点(reinterpret_cast<const unsigned char*>(印出.data()), 印出.size(), 1000)) +
               "……（余下 " + std::to_string(字数 - 1000) + " 个字符从略）";
    }
    EXPECT_EQ(查前端(括号们), "!无法解析，可能的理解：\n\n输入是：" + 印出);
    // Generated texts of marks, keywords, blanks and stray bytes: each gives its tags or a
    // message, never a crash.
    const std::string 片段[] = {"「", "」", "『", "』", "：", "「：", "：」", "。", "（", "）", "者", "即", "也",
                                "乃", "立", "会", "而", "于", "与", "之", "书", "寻", "授", "以", "【", "】",
                                "，", "「甲」", "『乙』", " ", "\n", "\r", "　", "\xff", "\x80", std::string("\0", 1)};
    std::mt19937 随机(16);
    const int 轮数 = 压力测试中() ? 20 : 300;
    for (int 轮 = 0; 轮 < 轮数; 轮++) {
        std::string s;
        for (int i = 0, n = int(随机() % 24); i < n; i++) s += 片段[随机() % std::size(片段)];
        std::string 结果 = 查前端(s);
        EXPECT_NE(结果, "tag out of place") << s;
    }
}
