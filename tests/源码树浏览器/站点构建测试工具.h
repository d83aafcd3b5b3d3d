// Shared by the driver's run tests: a fixture tree in a temporary folder, runs of the program
// in it, and readers of the page it writes.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "测试断言.h"
#include "测试支持.h"

namespace 站点构建测试 {

inline const std::string 用法 = "用法：qz源码树浏览器 构建 【输出目录】；构建源码 源码目录 输出目录";

// Standard error of an uncaught exception carrying the text.
std::string 未捕捉(const std::string& 文);
size_t 出现次数(const std::string& 文, const std::string& 片);
// The text with every element tag taken out (the spans of the colouring).
std::string 去标签(const std::string& html);

// One article of a page, found by its breadcrumb (the escaped relative path).
struct 文章内容 {
    std::string 标识, 元, 行号, 代码;
};
文章内容 文章(const std::string& 页, const std::string& 转义路径);
// The article's identifier, or the empty text when the page has none for the path.
std::string 文件编号(const std::string& 页, const std::string& 转义路径);

// A build's run and every file of its output folder.
struct 构建结果 {
    子进程结果 进程;
    std::map<std::string, std::string> 文件;
};

class 站点构建 : public 临时文件夹测试 {
  protected:
    // Paths are relative to the test's folder; parents are made.
    void 写(const std::string& 相对, const std::string& 内容);
    std::string 读(const std::string& 相对);
    bool 有(const std::string& 相对);
    // The names of the folder in the file system's order, "." and ".." left out.
    std::vector<std::string> 列出(const std::string& 相对);
    // The three resource files, each holding a line of its own, under the folder.
    void 写资源(const std::string& 相对);
    // Runs the program in the test's folder, with the extra environment variables; 无权 runs
    // it as the user nobody when the tests run as root, so that file modes hold.
    子进程结果 运行(const std::vector<std::string>& 参数, bool 无权 = false,
                    const std::map<std::string, std::string>& 环境 = {});
    // Builds 树 into a fresh 出 with the given number of processes.
    构建结果 构建(uint64_t 进程数, std::map<std::string, std::string> 环境 = {});
};

}  // namespace 站点构建测试
