// What the generated sources of the benchmarks are made of.
#pragma once
#include <cstdint>
#include <random>
#include <string>

// 长 characters drawn from sixteen ideographs of three bytes each.
inline std::string 随机字串(std::mt19937& 随机, uint64_t 长) {
    static const std::string 字 = "甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳";
    std::string s;
    for (uint64_t i = 0; i < 长; i++) s += 字.substr(3 * (随机() % 16), 3);
    return s;
}
