// Helpers of the build-base tests: identities, records and indexes built in C++ from plain
// data, results read back into it, and small trees made on disk.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "构建基础/包定位.h"
#include "标准库/数据结构/多态列.h"
#include "测试支持.h"

namespace 包测试 {

struct 标 {
    std::string 主, 名;
    bool operator==(const 标&) const = default;
};
struct 记 {
    std::string 主, 名, 文件;
    std::vector<标> 依赖;
    bool operator==(const 记&) const = default;
};

inline void PrintTo(const 标& b, std::ostream* os) { *os << "(" << b.主 << "," << b.名 << ")"; }
inline void PrintTo(const 记& r, std::ostream* os) {
    *os << "(" << r.主 << "," << r.名 << "," << r.文件 << ",[";
    for (const 标& b : r.依赖) PrintTo(b, os);
    *os << "])";
}

// Built from the back; nothing collects while C++ code allocates, so a value is good until
// the next call.
inline 棠符值 标识值(const 标& b) { return 新元组(新文本(b.主), 新文本(b.名)); }
inline 棠符值 列值(const std::vector<棠符值>& 项) {
    棠符值 列 = 空列;
    for (auto p = 项.rbegin(); p != 项.rend(); ++p) 列 = 列缀(*p, 列);
    return 列;
}
inline 棠符值 记录值(const 记& r) {
    std::vector<棠符值> 依赖;
    for (const 标& b : r.依赖) 依赖.push_back(标识值(b));
    return 新元组(新文本(r.主), 新文本(r.名), 新文本(r.文件), 列值(依赖));
}
inline 棠符值 索引值(const std::vector<记>& 记录们) {
    std::vector<棠符值> 项;
    for (const 记& r : 记录们) 项.push_back(记录值(r));
    return 列值(项);
}
inline 棠符值 文本列值(const std::vector<std::string>& 文本们) {
    std::vector<棠符值> 项;
    for (const std::string& s : 文本们) 项.push_back(新文本(s));
    return 列值(项);
}

inline 标 标识之(棠符值 v) { return {文本(所有者之(v)), 文本(包名之(v))}; }
inline 记 记录之(棠符值 v) {
    记 r{文本(所有者之(v)), 文本(包名之(v)), 文本(包文件之(v)), {}};
    for (棠符值 d = 直接依赖之(v); !是空列(d); d = 列尾(d)) r.依赖.push_back(标识之(列头(d)));
    return r;
}
inline std::vector<记> 记录们之(棠符值 列) {
    std::vector<记> 结果;
    for (; !是空列(列); 列 = 列尾(列)) 结果.push_back(记录之(列头(列)));
    return 结果;
}
inline std::vector<std::string> 文本们之(棠符值 列) {
    std::vector<std::string> 结果;
    for (; !是空列(列); 列 = 列尾(列)) 结果.push_back(文本(列头(列)));
    return 结果;
}

// The text result, or "!" and the text of the exception.
inline std::string 文本或异常(const 调用结果& r) { return r.有异常 ? "!" + 文本(r.值) : 文本(r.值); }

template <typename T>
std::vector<T> 排序(std::vector<T> v) {
    std::sort(v.begin(), v.end(), [](const T& a, const T& b) {
        if constexpr (std::is_same_v<T, 记>) return std::tie(a.主, a.名, a.文件) < std::tie(b.主, b.名, b.文件);
        else return a < b;
    });
    return v;
}

// Files and folders under a root: a path ending "/" is a folder, any other a file holding
// its own name; parents are made as needed.
inline void 造树(const std::string& 根, const std::vector<std::string>& 路径们) {
    namespace fs = std::filesystem;
    for (const std::string& p : 路径们) {
        fs::path 全 = 根 + "/" + p;
        if (p.ends_with("/")) {
            fs::create_directories(全);
        } else {
            fs::create_directories(全.parent_path());
            std::ofstream(全) << p;
        }
    }
}

}  // namespace 包测试
