// End to end through the library alone: walk a fixture tree, read every file, count its
// characters and lines from its character list, write one report per file and a summary,
// and compare every file written with the expected ones, byte for byte. Listings come in the
// file system's order, so each report stands alone and the summary only adds up.
#include <gtest/gtest.h>

#include <filesystem>

#include "标准库/数据结构/多态列.h"
#include "标准库/数据结构/字符串术.h"
#include "标准库/数据结构/整数操作.h"
#include "标准库/数据结构/特殊字符.h"
#include "标准库/操作系统/文件系统.h"
#include "标准库/操作系统/路径.h"
#include "测试断言.h"

namespace 文件系统 = 标准库::操作系统::文件系统;
namespace 路 = 标准库::操作系统::路径;
namespace 串 = 标准库::数据结构::字符串术;
namespace 整数 = 标准库::数据结构::整数操作;
namespace fs = std::filesystem;

namespace {

// Every result is taken out as C++ data before the next call, which may move it.
std::string 文(棠符值 函数, std::initializer_list<棠符值> 参数) { return 文本(求值(函数, 参数)); }
std::string 合(const std::string& 前, const std::string& 后) { return 文(路::路径合并, {新文本(前), 新文本(后)}); }
bool 是(棠符值 函数, const std::string& 路径) { return 爻之(求值(函数, {新文本(路径)})); }

std::vector<std::string> 列出(const std::string& 文件夹) {
    std::vector<std::string> 名字;
    for (棠符值 l = 求值(文件系统::读文件夹, {新文本(文件夹)}); !是空列(l); l = 列尾(l)) 名字.push_back(文本(列头(l)));
    return 名字;
}

// The character count and the line feeds among the characters.
std::pair<int64_t, int64_t> 计数(const std::string& 路径) {
    std::string 内容 = 文(文件系统::读文件, {新文本(路径)});
    int64_t 字数 = 整数之(求值(串::串长度, {新文本(内容)}));
    int64_t 行数 = 0;
    for (棠符值 l = 求值(串::串转通字符, {新文本(内容)}); !是空列(l); l = 列尾(l))
        行数 += 爻之(棠符_字符串相等(列头(l), 标准库::数据结构::特殊字符::新行));
    return {字数, 行数};
}

std::string 表示(int64_t n) { return 文(整数::表示, {整数值(n)}); }

// The fields joined with tabs, then a line feed.
std::string 一行(const std::vector<std::string>& 字段) {
    棠符值 列 = 空列;
    for (auto i = 字段.rbegin(); i != 字段.rend(); ++i) 列 = 列缀(新文本(*i), 列);
    std::string 行 = 文(串::间合, {棠符_文本("\t"), 列});
    return 文(串::字符串拼接, {新文本(行), 标准库::数据结构::特殊字符::新行});
}

class 文件树端到端 : public 临时文件夹测试 {};

}  // namespace

TEST_F(文件树端到端, 逐文件报告与汇总) {
    const std::string 源根 = std::string(QZ_SOURCE_DIR) + "/tests/fixtures/文件树", 出根 = 合(目录, "报告");
    int64_t 文件数 = 0, 总字数 = 0, 总行数 = 0;
    std::vector<std::pair<std::string, std::string>> 待走 = {{源根, ""}};  // (folder, its relative path)
    while (!待走.empty()) {
        auto [夹, 相对夹] = 待走.back();
        待走.pop_back();
        for (const std::string& 名 : 列出(夹)) {
            if (名 == "." || 名 == "..") continue;
            std::string 路径 = 合(夹, 名), 相对 = 相对夹.empty() ? 名 : 合(相对夹, 名);
            if (是(文件系统::路径是文件夹, 路径)) {
                待走.push_back({路径, 相对});
                continue;
            }
            ASSERT_TRUE(是(文件系统::路径是普通文件, 路径)) << 路径;
            auto [字数, 行数] = 计数(路径);
            std::string 报告 = 一行({文(串::表示串, {新文本(文(路::获取文件名, {新文本(路径)}))}), 表示(字数), 表示(行数)});
            std::string 报告路径 = 合(出根, 文(串::字符串拼接, {新文本(相对), 棠符_文本(".报告")}));
            求值(文件系统::写文件, {新文本(报告路径), 新文本(报告)});
            文件数 = 整数之(求值(整数::加, {整数值(文件数), 整数值(1)}));
            总字数 = 整数之(求值(整数::加, {整数值(总字数), 整数值(字数)}));
            总行数 = 整数之(求值(整数::加, {整数值(总行数), 整数值(行数)}));
        }
    }
    std::string 汇总 = 一行({"文件数", 表示(文件数)}) + 一行({"字符数", 表示(总字数)}) + 一行({"行数", 表示(总行数)});
    求值(文件系统::写文件, {新文本(合(出根, "汇总")), 新文本(汇总)});

    EXPECT_EQ(树中文件(出根), 树中文件(std::string(QZ_SOURCE_DIR) + "/tests/fixtures/文件树报告"));
}
