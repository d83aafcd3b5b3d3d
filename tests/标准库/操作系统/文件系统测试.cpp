// The file-system module through its definitions: whole files, listings, path tests, the
// working folder, executables, an inherited stop and room for large reads.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "标准库/数据结构/多态列.h"
#include "标准库/操作系统/文件系统.h"
#include "测试断言.h"
#include "列测试支持.h"

namespace 文件系统 = 标准库::操作系统::文件系统;
namespace fs = std::filesystem;

namespace {

std::string 磁盘内容(const std::string& 路径) {
    std::ifstream f(路径, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class 文件系统测试 : public 临时文件夹测试 {
  protected:
    std::string 径(const std::string& 名) const { return 目录 + "/" + 名; }
    棠符值 径值(const std::string& 名) const { return 新文本(径(名)); }
    bool 测(棠符值 函数, const std::string& 名) const { return 爻之(求值(函数, {径值(名)})); }
};

}  // namespace

TEST_F(文件系统测试, 整文件读写) {
    const std::string 带零("前\0后", 7);
    // Both writes keep every byte, NUL included, and make the missing folders.
    求值(文件系统::写文件, {径值("新/层/文本"), 新文本(带零)});
    EXPECT_EQ(磁盘内容(径("新/层/文本")), 带零);
    求值(文件系统::写文件字节串, {径值("新/字节"), 新文本(带零)});
    EXPECT_EQ(磁盘内容(径("新/字节")), 带零);
    EXPECT_EQ(文本(求值(文件系统::读文件, {径值("新/字节")})), 带零);
    EXPECT_EQ(文本(求值(文件系统::读文件字节串, {径值("新/字节")})), 带零);
    EXPECT_EQ(文本(求值(文件系统::读, {径值("新/层/文本")})), 带零);
    EXPECT_EQ(文件系统::读.载荷, 文件系统::读文件.载荷);  // one function value under two names
    EXPECT_TRUE(是(求值(文件系统::删文件, {径值("新/字节")}), 种类::空值));
    EXPECT_FALSE(测(文件系统::路径存在, "新/字节"));
}

TEST_F(文件系统测试, 列出文件夹与路径种类) {
    std::ofstream(径("甲")) << "1";
    std::ofstream(径("乙")) << "2";
    棠符值 列 = 求值(文件系统::读文件夹, {新文本(目录)});
    std::vector<std::string> 名字;
    for (; !是空列(列); 列 = 列尾(列)) 名字.push_back(文本(列头(列)));
    std::sort(名字.begin(), 名字.end());
    EXPECT_EQ(名字, (std::vector<std::string>{".", "..", "乙", "甲"}));

    fs::create_directory(径("夹"));
    fs::create_directory_symlink(径("夹"), 径("夹链"));
    fs::create_symlink("无此处", 径("悬空"));
    struct 例 {
        const char* 名;
        bool 存在, 文件夹, 普通;
    };
    for (const 例& e : {例{"甲", true, false, true}, 例{"夹", true, true, false}, 例{"夹链", true, true, false}}) {
        EXPECT_EQ(测(文件系统::路径存在, e.名), e.存在) << e.名;
        EXPECT_EQ(测(文件系统::路径是文件夹, e.名), e.文件夹) << e.名;
        EXPECT_EQ(测(文件系统::其文件夹乎, e.名), e.文件夹) << e.名;
        EXPECT_EQ(测(文件系统::路径是普通文件, e.名), e.普通) << e.名;
    }
    EXPECT_FALSE(测(文件系统::路径存在, "悬空"));  // links are followed
    EXPECT_FALSE(测(文件系统::路径存在, "无"));

    struct stat 状态;
    ASSERT_EQ(stat(径("甲").c_str(), &状态), 0);
    EXPECT_EQ(整数之(求值(文件系统::获得文件修改时间, {径值("甲")})), int64_t(状态.st_mtime));
}

TEST_F(文件系统测试, 工作目录与可执行程序) {
    std::string 原 = 文本(求值(文件系统::获取当前路径, {空值}));
    EXPECT_EQ(原, fs::current_path().string());
    棠符值 成 = 求值(文件系统::切换当前路径, {新文本(目录)});
    EXPECT_EQ(整数之(元组项(成, 0)), 0);
    EXPECT_EQ(文本(元组项(成, 1)), "");
    EXPECT_EQ(文本(求值(文件系统::获取当前路径, {空值})), 目录);
    棠符值 败 = 求值(文件系统::切换当前路径, {新文本("无此目录")});
    EXPECT_EQ(整数之(元组项(败, 0)), ENOENT);
    EXPECT_EQ(文本(元组项(败, 1)), std::strerror(ENOENT));
    求值(文件系统::切换当前路径, {新文本(原)});

    std::ofstream(径("脚本")) << "#!/bin/sh\n";
    EXPECT_FALSE(测(文件系统::路径可执行, "脚本"));
    fs::permissions(径("脚本"), fs::perms::owner_all);
    EXPECT_TRUE(测(文件系统::路径可执行, "脚本"));
    EXPECT_FALSE(测(文件系统::路径可执行, ""));

    棠符值 找 = 求值(文件系统::查找可执行程序, {棠符_文本("sh")});
    EXPECT_TRUE(爻之(元组项(找, 0)));
    EXPECT_TRUE(文本(元组项(找, 1)).ends_with("/sh"));
    找 = 求值(文件系统::查找可执行程序, {棠符_文本("qz无此程序")});
    EXPECT_FALSE(爻之(元组项(找, 0)));
    EXPECT_EQ(文本(元组项(找, 1)), "");
}

// A stop of the primitive is the definition's own: the path line, then the message.
TEST_F(文件系统测试, 继承致命停止) {
    const std::string 无 = 径("无");
    期望致命停止([&] { 调用(文件系统::读文件, {新文本(无)}); }, "无法打开文件：" + 无 + "\n读取文件失败\n");
    期望致命停止([&] { 调用(文件系统::路径是文件夹, {新文本(无)}); }, "无法读取路径状态：" + 无 + "\n判断路径是否为文件夹失败\n");
    期望致命停止([&] { 调用(文件系统::读文件夹, {新文本(无)}); }, "无法打开文件夹：" + 无 + "\n无法读取文件夹\n");
}

// A file larger than the whole small heap is read into room asked for first.
TEST_F(文件系统测试, 大文件先预留空间) {
    std::ofstream(径("大"), std::ios::binary) << std::string(3u << 20, 'x');
    for (棠符值* 读 : {&文件系统::读文件, &文件系统::读文件字节串}) {
        重启运行时(设置_兆(1, 64));
        EXPECT_EQ(文本长度(求值(*读, {径值("大")})), 3u << 20);
    }
    重启运行时();
}

// A listing whose names take more than the whole small heap.
TEST_F(文件系统测试, 大文件夹先预留空间) {
    const std::string 长名(200, 'n');
    const int 个数 = 压力测试中() ? 1000 : 6000;
    for (int i = 0; i < 个数; i++) std::ofstream(径(长名 + std::to_string(i)));
    重启运行时(设置_兆(1, 64));
    EXPECT_EQ(列长度(求值(文件系统::读文件夹, {新文本(目录)})), uint64_t(个数 + 2));
    重启运行时();
}

namespace 标准库::操作系统::文件系统 {
TEST(文件系统模块, 启动时按声明顺序登记) {
    棠符_检查登记顺序("标准库/操作系统/文件系统", 标准库_操作系统_文件系统_各定义);
}
}  // namespace 标准库::操作系统::文件系统
