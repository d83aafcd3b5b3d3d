// The path module: the folder and file parts, joining and the absolute-path test, by table.
#include <gtest/gtest.h>

#include "标准库/操作系统/路径.h"
#include "测试断言.h"
#include "列测试支持.h"

namespace 路 = 标准库::操作系统::路径;

namespace {
// Makes the texts first, then calls with one or two of them, the only counts handled, and returns
// the result as a C++ string.
std::string 文(棠符值 函数, std::initializer_list<std::string> 参数) {
    std::vector<棠符值> 值;
    for (const std::string& s : 参数) 值.push_back(新文本(s));
    return 文本(值.size() == 1 ? 求值(函数, {值[0]}) : 求值(函数, {值[0], 值[1]}));
}
}  // namespace

TEST(路径模块, 分隔符) { EXPECT_EQ(文本(路::路径分隔符), "/"); }

TEST(路径模块, 文件夹名与文件名) {
    struct 例 {
        const char *路径, *文件夹, *文件;
    };
    // The split is at the last "/", which goes to neither part: "a/b/c" gives "a/b" and "c", and
    // "a/" gives "a" and an empty file name.
    const 例 例表[] = {
        {"a/b/c", "a/b", "c"},
        {"abc", "", "abc"},
        {"a/", "a", ""},
        {"/abc", "", "/abc"},  // the folder part is empty, so the file part is the whole path
        {"/a/b", "/a", "b"},
        {"", "", ""},
        {"/", "", "/"},
        {"源码/工具/重复。棠", "源码/工具", "重复。棠"},
        {"a/b/\x80", "a", "b/\x80"},  // "/" with a stray byte after it is another character
    };
    for (const 例& e : 例表) {
        EXPECT_EQ(文(路::获取文件夹名, {e.路径}), e.文件夹) << e.路径;
        EXPECT_EQ(文(路::获取文件名, {e.路径}), e.文件) << e.路径;
    }
}

// At the joint one "/" is dropped from each side and one put between, so "a//" with "//b" keeps
// three. Leading "./" steps and a lone "." vanish, while "../b" and ".b" stay whole.
TEST(路径模块, 合并) {
    const std::tuple<const char*, const char*, const char*> 例表[] = {
        {"a", "b", "a/b"},       {"a/", "b", "a/b"},     {"a", "/b", "a/b"},     {"a/", "/b", "a/b"},
        {"a", ".", "a"},         {"a", "./b", "a/b"},    {"a", "././b", "a/b"},  {"a", "./", "a/"},
        {"a", "", "a/"},         {"", "b", "/b"},        {"a//", "//b", "a///b"}, {"a", "../b", "a/../b"},
        {"a", "./././.", "a"},   {"/x", "/abs", "/x/abs"}, {"目录", "文件。棠", "目录/文件。棠"},
        {"a", ".b", "a/.b"},     {"a", "./\x80", "a/./\x80"},
    };
    for (auto [前, 后, 合] : 例表) EXPECT_EQ(文(路::路径合并, {前, 后}), 合) << 前 << " + " << 后;
}

// A leading "/" makes a path absolute, and so does a single character before ":/", even a
// multibyte one as in "中:/x". Backslashes do not count as separators.
TEST(路径模块, 绝对路径) {
    const std::pair<const char*, bool> 例表[] = {
        {"/", true},         {"/a/b", true},       {"C:/x", true},        {"中:/x", true},
        {"file:///a", true}, {"a/b", false},       {"", false},           {"C:\\x", false},
        {"C:", false},       {"file:/a", false},   {"\\\\srv", false},    {"/\x80", false},
    };
    for (auto [路径, 是] : 例表) EXPECT_EQ(爻之(求值(路::路径名是绝对路径, {新文本(路径)})), 是) << 路径;
}

namespace 标准库::操作系统::路径 {
TEST(路径模块, 启动时按声明顺序登记) { 棠符_检查登记顺序("标准库/操作系统/路径", 标准库_操作系统_路径_各定义); }
}  // namespace 标准库::操作系统::路径
