// Helpers of the list tests: integer lists built in C++, results shown as text, and recording
// functions that note the arguments of every call in order.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "标准库/数据结构/多态列.h"
#include "运行时支持库/原生/程序入口.h"
#include "测试支持.h"

namespace 列测试 {

// Built from the back; nothing collects while C++ code allocates.
inline 棠符值 整数列(const std::vector<int64_t>& 元素) {
    棠符值 列 = 空列;
    for (auto p = std::rbegin(元素); p != std::rend(元素); ++p) 列 = 列缀(整数值(*p), 列);
    return 列;
}

inline 棠符值 列之(std::initializer_list<棠符值> 元素) {
    棠符值 列 = 空列;
    for (auto p = std::rbegin(元素); p != std::rend(元素); ++p) 列 = 列缀(*p, 列);
    return 列;
}

// Integers in decimal; lists [a,b]; tuples (a,b); 可有(x) and 可无; texts 『…』; booleans
// from 且/非 and literals (descriptor 0) as 阳/阴, from 等 and primitives (descriptor 5) as
// 爻阳/爻阴. Constructor values are read as lists and optional values, the types these
// tests meet.
inline std::string 显示(棠符值 v) {
    switch (种类之(v)) {
        case 种类::整数: return std::to_string(整数之(v));
        case 种类::空值: return 爻之(v) ? "阳" : "阴";
        case 种类::爻: return 爻之(v) ? "爻阳" : "爻阴";
        case 种类::静态字节串:
        case 种类::堆字节串: return "『" + 文本(v) + "』";
        case 种类::元组: {
            std::string s = "(";
            for (uint64_t i = 0; i < 计数之(v); i++) s += (i ? "," : "") + 显示(元组项(v, i));
            return s + ")";
        }
        case 种类::构造器:
            if (构造号之(v) == 罄号 && 字段数之(v) == 0) return "[]";
            if (构造号之(v) == 缀号 && 字段数之(v) == 2) {
                std::string s = "[";
                for (棠符值 p = v; !是空列(p); p = 列尾(p)) s += (p.载荷 == v.载荷 ? "" : ",") + 显示(列头(p));
                return s + "]";
            }
            if (构造号之(v) == 1 && 字段数之(v) == 1) return "可有(" + 显示(字段(v, 0)) + ")";
            if (构造号之(v) == 2 && 字段数之(v) == 0) return "可无";
            return "构造器" + std::to_string(构造号之(v));
        default: return "?";
    }
}

// A call's result as text; an exception as "!" and its text.
inline std::string 显示(const 调用结果& r) { return r.有异常 ? "!" + 文本(r.值) : 显示(r.值); }

// One line per call of a recording function: its arguments shown and joined by spaces.
inline std::vector<std::string> 记录;

template <int n>
void 记下(棠符值* 帧) {
    std::string 行;
    for (int i = 0; i < n; i++) 行 += (i ? " " : "") + 显示(参数之<n, 0>(帧, i));
    记录.push_back(行);
}

棠符_叶(记乘十, 1) {
    记下<1>(帧);
    棠符_返回(整数值(整数之(棠符_参数(0)) * 10));
}
// Raises "停" for 3.
棠符_叶(记乘十遇三抛出, 1) {
    记下<1>(帧);
    if (整数之(棠符_参数(0)) == 3) 棠符_抛出(棠符_文本("停"));
    棠符_返回(整数值(整数之(棠符_参数(0)) * 10));
}
// Passes even integers; answers with descriptor 5, as a primitive does.
棠符_叶(记偶, 1) {
    记下<1>(帧);
    棠符_返回(爻值(整数之(棠符_参数(0)) % 2 == 0));
}
棠符_叶(记减, 2) {
    记下<2>(帧);
    棠符_返回(整数值(整数之(棠符_参数(0)) - 整数之(棠符_参数(1))));
}
棠符_叶(记相等, 2) {
    记下<2>(帧);
    棠符_返回(爻值(整数之(棠符_参数(0)) == 整数之(棠符_参数(1))));
}

// A case of a table: the call, the result shown, the recorded calls.
struct 例 {
    const char* 名;
    std::function<调用结果()> 调;
    std::string 结果;
    std::vector<std::string> 调用;
};

inline void 检查(const std::vector<例>& 表) {
    for (const 例& e : 表) {
        记录.clear();
        EXPECT_EQ(显示(e.调()), e.结果) << e.名;
        EXPECT_EQ(记录, e.调用) << e.名;
    }
}

inline 棠符值 函(代码 c) { return 新闭包(c); }

// A slot that a test registers as a root (登记定义) to keep a value across calls.
inline 棠符值 留存;

// A module's place in the start-up order.
inline uint64_t 模块序号(const std::string& 模块) {
    uint64_t i = 0;
    while (i < 模块数 && 棠符_模块表[i].名称 != 模块) i++;
    EXPECT_LT(i, 模块数) << 模块;
    return i;
}

// The root slots that the initialiser of module i registered in the last restart, in order.
inline std::vector<棠符值*> 已登记的根(uint64_t i) {
    if (i >= 初始化后根数.size()) return {};
    return std::vector<棠符值*>(垃圾回收根 + (i ? 初始化后根数[i - 1] : 0), 垃圾回收根 + 初始化后根数[i]);
}

// The root slots that a module's initialiser registers, in order: the runtime restarted with
// the test settings (through the module when it is the last, the driver).
inline std::vector<棠符值*> 模块登记的根(const std::string& 模块) {
    uint64_t i = 模块序号(模块);
    重启运行时(测试默认设置(), std::max(i + 1, 模块数 - 1));
    std::vector<棠符值*> 根 = 已登记的根(i);
    if (i + 1 == 模块数) 重启运行时();
    return 根;
}

// The module's initialiser registers the slots of its definition list, in list order; used
// where the module's namespace is open.
#define 棠符_检查登记顺序(模块, 表) \
    EXPECT_EQ(列测试::模块登记的根(模块), (std::vector<棠符值*>{棠符_各定义槽(表)}))

}  // namespace 列测试
