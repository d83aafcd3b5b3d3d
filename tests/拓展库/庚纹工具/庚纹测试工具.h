// Shared by the 庚纹 tests: building values in C++ and random values for round trips.
#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "拓展库/庚纹工具/庚纹数据结构.h"
#include "标准库/数据结构/多态列.h"
#include "测试支持.h"

inline 棠符值 纹整数(int64_t n) { return 构造值(庚纹整数号, 整数值(n)); }
inline 棠符值 纹小数(double x) { return 构造值(庚纹小数号, 小数值(x)); }
inline 棠符值 纹爻(bool b) { return 构造值(庚纹爻号, 爻值(b)); }
inline 棠符值 纹串(const std::string& s) { return 构造值(庚纹字符串号, 新文本(s)); }
// A list of the values of a vector (the random values' sizes are known only as they are made).
inline 棠符值 列自(const std::vector<棠符值>& v) {
    棠符值 l = 空列;
    for (auto i = v.rbegin(); i != v.rend(); ++i) l = 列缀(*i, l);
    return l;
}
inline 棠符值 纹数组(const std::vector<棠符值>& 项) { return 构造值(庚纹数组号, 列自(项)); }
inline 棠符值 成员(const std::string& 键, 棠符值 值) { return 新元组(新文本(键), 值); }
inline 棠符值 纹对象(const std::vector<棠符值>& 成员们) { return 构造值(庚纹对象号, 列自(成员们)); }

// A random value of at most the given depth, built with no call in between (nothing moves).
// Decimals are multiples of 1/64, which six decimals write exactly. Texts take any byte
// unless 仅共同方言 keeps to what both readers accept: UTF-8 without control characters
// other than tab and line feed, and no negative numbers.
struct 随机庚纹 {
    std::mt19937_64 随机;
    bool 仅共同方言 = false;

    std::string 文字() {
        static const char* const 字符[] = {"a", "Z", "0", " ", "\"", "\\", "/", "\n", "\t", "中", "é", "😀", "\x7f", "{", ":"};
        std::string s;
        for (int i = 0, n = int(随机() % 12); i < n; i++) {
            if (仅共同方言) s += 字符[随机() % std::size(字符)];
            else s += char(随机() % 256);
        }
        return s;
    }
    棠符值 值(int 深度) {
        switch (随机() % (深度 > 0 ? 8 : 6)) {
            case 0: return 无字段构造值(庚纹空号);
            case 1: return 纹爻(随机() & 1);
            case 2: {
                int64_t n = int64_t(随机() >> (随机() % 64));
                return 纹整数(仅共同方言 && n < 0 ? -n : n);
            }
            case 3: return 纹小数(double(int64_t(随机() % 100000000) - (仅共同方言 ? 0 : 50000000)) / 64);
            case 4:
            case 5: return 纹串(文字());
            case 6: {
                std::vector<棠符值> 项(随机() % 5);
                for (棠符值& v : 项) v = 值(深度 - 1);
                return 纹数组(项);
            }
            default: {
                std::vector<棠符值> 项(随机() % 5);
                for (棠符值& v : 项) v = 成员(文字(), 值(深度 - 1));
                return 纹对象(项);
            }
        }
    }
};

// The 50,000 tag objects of a large source file, each one kind text and six integers.
inline 棠符值 标记文件值(int 标记数) {
    std::vector<棠符值> 标记们;
    for (int i = 0; i < 标记数; i++) {
        标记们.push_back(纹对象({成员("种类", 纹串("引用标识符")), 成员("开始", 纹整数(i * 7)),
                                 成员("结束", 纹整数(i * 7 + 5)), 成员("开始行", 纹整数(i / 9)),
                                 成员("开始列", 纹整数(i % 9 * 8)), 成员("结束行", 纹整数(i / 9)),
                                 成员("结束列", 纹整数(i % 9 * 8 + 5))}));
    }
    return 纹对象({成员("版本", 纹整数(1)), 成员("源文件", 纹串("编译器核心/大文件。棠")), 成员("标记", 纹数组(标记们))});
}
