// Modes of the HTTP client: 获取 URL and 提交 URL BODY [timeout]. A response prints as its
// status line (code, space, reason), one "name: value" line per header in order, an empty
// line and the body's bytes; a raise prints its text on standard error and gives status 1.
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "标准库/数据结构/多态列.h"
#include "标准库/网络/超文本传输协议.h"
#include "探针.h"
#include "测试支持.h"

namespace 超文本 = 标准库::网络::超文本传输协议;

namespace {

void 写出(FILE* 流, const std::string& s) { std::fwrite(s.data(), 1, s.size(), 流); }

int 报告(const 调用结果& r) {
    if (r.有异常) {
        写出(stderr, 文本(r.值) + "\n");
        return 1;
    }
    写出(stdout, std::to_string(整数之(元组项(r.值, 0))) + " " + 文本(元组项(r.值, 1)) + "\n");
    for (棠符值 p = 元组项(r.值, 2); !是空列(p); p = 列尾(p))
        写出(stdout, 文本(元组项(列头(p), 0)) + ": " + 文本(元组项(列头(p), 1)) + "\n");
    写出(stdout, "\n" + 文本(元组项(r.值, 3)));
    return 0;
}

int 用法(const char* 行) {
    std::fprintf(stderr, "用法：qz探针 %s\n", 行);
    return 2;
}

}  // namespace

int 获取模式(const std::vector<std::string>& 参数) {
    if (参数.size() != 1) return 用法("获取 URL");
    return 报告(调用(超文本::获取, {新文本(参数[0])}));
}

int 提交模式(const std::vector<std::string>& 参数) {
    if (参数.size() != 2 && 参数.size() != 3) return 用法("提交 URL BODY [timeout]");
    if (参数.size() == 2) return 报告(调用(超文本::提交, {新文本(参数[0]), 新文本(参数[1])}));
    char* 尾 = nullptr;
    errno = 0;
    long long 超时 = std::strtoll(参数[2].c_str(), &尾, 10);
    if (errno || 尾 == 参数[2].c_str() || *尾) return 用法("提交 URL BODY [timeout]");
    return 报告(调用(超文本::请求网址, {新文本("POST"), 新文本(参数[0]), 空列, 新文本(参数[1]), 整数值(超时)}));
}
