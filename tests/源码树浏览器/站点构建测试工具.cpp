/*
 * Builds fixture trees, runs the browser program on them in a child process and picks its HTML
 * page apart for assertions. The page readers work by plain text search on fixed markup, so they
 * depend on the exact tags and attribute order the program writes. An article is reached through
 * its breadcrumb, which yields the identifier that the other lookups start from. File helpers and
 * program runs share the test's folder as their base.
 */
#include "源码树浏览器/站点构建测试工具.h"

#include <dirent.h>
#include <grp.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace 站点构建测试 {

std::string 未捕捉(const std::string& 文) {
    return "未捕捉的棠符异常：\n尝试打印异常值（打印过程也可能失败）：\n" + 文 + "\n";
}

size_t 出现次数(const std::string& 文, const std::string& 片) {
    size_t n = 0;
    // Matches do not overlap, since the search resumes after the whole match: "aa" occurs once in
    // "aaa".
    for (size_t i = 文.find(片); i != std::string::npos; i = 文.find(片, i + 片.size())) n++;
    return n;
}

std::string 去标签(const std::string& html) {
    std::string 出;
    bool 在标签中 = false;
    for (char c : html) {
        if (c == '<') 在标签中 = true;
        else if (c == '>' && 在标签中) 在标签中 = false;
        else if (!在标签中) 出 += c;
    }
    return 出;
}

namespace {
// The text between 前 and the next 后 after 起, or empty.
std::string 之间(const std::string& 文, size_t 起, const std::string& 前, const std::string& 后) {
    size_t a = 文.find(前, 起);
    if (a == std::string::npos) return "";
    a += 前.size();
    size_t b = 文.find(后, a);
    return b == std::string::npos ? "" : 文.substr(a, b - a);
}
}  // namespace

std::string 文件编号(const std::string& 页, const std::string& 转义路径) {
    size_t 处 = 页.find("<div class=\"breadcrumb\">" + 转义路径 + "</div>");
    if (处 == std::string::npos) return "";
    // Searching backwards from the breadcrumb finds the nearest article opened before it, not the
    // first on the page.
    size_t 起 = 页.rfind("<article id=\"", 处);
    return 之间(页, 起, "<article id=\"", "\"");
}

文章内容 文章(const std::string& 页, const std::string& 转义路径) {
    文章内容 a;
    a.标识 = 文件编号(页, 转义路径);
    if (a.标识.empty()) {
        ADD_FAILURE() << "no article for " << 转义路径;
        return a;
    }
    size_t 起 = 页.find("<article id=\"" + a.标识 + "\"");
    a.元 = 之间(页, 起, "<div class=\"file-meta\">", "</div>");
    a.行号 = 之间(页, 起, "<pre class=\"line-numbers\" aria-hidden=\"true\">", "</pre>");
    // The long closing run ends the match at the article's end, so a shorter "</code>" inside
    // cannot cut it.
    a.代码 = 之间(页, 起, "<code data-language=\"tangfu\">", "</code></pre></div></div></article>");
    return a;
}

void 站点构建::写(const std::string& 相对, const std::string& 内容) {
    fs::path p = 目录 + "/" + 相对;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << 内容;
}

std::string 站点构建::读(const std::string& 相对) {
    std::ifstream f(目录 + "/" + 相对, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The link itself is examined, so a dangling symbolic link still counts as present.
bool 站点构建::有(const std::string& 相对) { return fs::exists(fs::symlink_status(目录 + "/" + 相对)); }

std::vector<std::string> 站点构建::列出(const std::string& 相对) {
    std::vector<std::string> 名字;
    DIR* d = opendir((目录 + "/" + 相对).c_str());
    for (dirent* e; d && (e = readdir(d));) {
        std::string n = e->d_name;
        if (n != "." && n != "..") 名字.push_back(n);
    }
    if (d) closedir(d);
    return 名字;
}

void 站点构建::写资源(const std::string& 相对) {
    std::string 根 = 相对.empty() ? "" : 相对 + "/";
    写(根 + "网站/共用/主题.css", "主题\n");
    写(根 + "网站/共用/界面.js", "界面脚本\n");
    写(根 + "工具/源码树浏览器/资源/界面.css", "界面样式\n");
}

子进程结果 站点构建::运行(const std::vector<std::string>& 参数, bool 无权, const std::map<std::string, std::string>& 环境) {
    return 在子进程中运行([&] {
        if (chdir(目录.c_str()) != 0) _exit(126);
        for (const auto& [名, 值] : 环境) setenv(名.c_str(), 值.c_str(), 1);
        if (无权 && geteuid() == 0) {
            const gid_t 组 = 65534;
            // The user is changed last, because giving up root first would take away the right to
            // change groups.
            if (setgroups(1, &组) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(125);
        }
        std::vector<char*> argv{const_cast<char*>(QZ_BROWSER_PATH)};
        for (const auto& a : 参数) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(QZ_BROWSER_PATH, argv.data());
        _exit(127);
    });
}

构建结果 站点构建::构建(uint64_t 进程数, std::map<std::string, std::string> 环境) {
    // Clearing the old output keeps files of an earlier build out of the result.
    fs::remove_all(目录 + "/出");
    环境["QZ_WORKERS"] = std::to_string(进程数);
    构建结果 r{运行({"构建源码", "树", "出"}, false, 环境), {}};
    // A run that leaves no output folder gives an empty map.
    if (fs::exists(目录 + "/出")) r.文件 = 树中文件(目录 + "/出");
    return r;
}

}  // namespace 站点构建测试
