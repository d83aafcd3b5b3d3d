// The mode 标记 FILE: the front end on one file. The tag-file text (the path as given) goes
// to standard output; a raise writes its text on standard error and gives status 1.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "前端支持.h"
#include "探针.h"

int 标记模式(const std::vector<std::string>& 参数) {
    if (参数.size() != 1) {
        std::fputs("用法：qz探针 标记 FILE\n", stderr);
        return 2;
    }
    std::ifstream f(参数[0], std::ios::binary);
    if (!f) {
        std::fprintf(stderr, "无法读取：%s\n", 参数[0].c_str());
        return 2;
    }
    std::stringstream 内容;
    内容 << f.rdbuf();
    前端结果 r = 单文件前端(内容.str(), 参数[0]);
    std::string 行 = r.文本 + "\n";
    std::fwrite(行.data(), 1, 行.size(), r.成 ? stdout : stderr);
    return r.成 ? 0 : 1;
}
