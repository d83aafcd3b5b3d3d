// The shape of module code: where a body's locals are, the safe points that scan them, and the
// wrong spellings that the build refuses.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "测试断言.h"

namespace {

棠符值 恒等;
棠符_叶(恒等, 1) { 棠符_返回(棠符_参数(0)); }

跳转 停(棠符值* 帧) { return {nullptr, 帧}; }

// Runs a module initialiser on a five-slot frame at 帧 that returns to itself.
void 运行初始化于(代码 计算, 棠符值* 帧) {
    帧[调用者槽] = 帧值(帧);
    帧[返回代码槽] = 代码值(&停);
    帧[返回序数槽] = 整数值(1);
    帧[结果槽] = 空值;
    帧[调用序数槽] = 整数值(1);
    运行跳板({计算, 帧});
}

namespace 跨调用的局部 {
棠符_初始化(2)
    棠符_局部(0) = 整数值(42);
    棠符_初始化局部(1) = 新元组(整数值(7));
    棠符_调用(帧[结果槽], 恒等, 整数值(1));
    棠符_返回(新元组(棠符_局部(0), 元组项(棠符_局部(1), 0)));
棠符_结束
}  // namespace 跨调用的局部

namespace 无调用 {
棠符_初始化(2)
    棠符_局部(0) = 整数值(1);
    棠符_局部(1) = 整数值(2);
    棠符_返回(整数值(整数之(棠符_局部(0)) + 整数之(棠符_局部(1))));
棠符_结束
}  // namespace 无调用

// (n) → a tuple held in local 1 across a room request for n slots and a safe point.
棠符_函数(跨安全点, 1, 2)
    棠符_局部(1) = 新元组(整数值(5), 新文本("留"));
    棠符_本帧预留空间(uint64_t(整数之(棠符_参数(0))));
    棠符_调用(棠符_局部(0), 恒等, 棠符_局部(1));
    棠符_本帧回收检查();
    棠符_返回(新元组(棠符_局部(0), 棠符_局部(1)));
棠符_结束

// A leaf with declared locals: n tuples chained through local 0, a safe point each.
棠符_叶(叶链, 1) {
    棠符_叶局部(1);
    for (int64_t i = 0; i < 整数之(棠符_参数(0)); i++) {
        棠符_局部(0) = 新元组(整数值(i), 棠符_局部(0));
        棠符_本帧回收检查();
    }
    棠符_返回(棠符_局部(0));
}

// An argument whose building collects: room for the whole heap is made first, so every
// closure read before it would point into the freed old heap.
棠符值 收集后的参数(棠符值* 帧, uint64_t 存活槽数) {
    棠符_预留空间(帧, 存活槽数, uint64_t(当前堆结束 - 当前堆));
    return 整数值(9);
}
棠符_函数(参数中收集再调用, 1, 1)
    棠符_调用(棠符_局部(0), 恒等, 收集后的参数(帧, 本帧槽数));
    棠符_尾调用(恒等, 收集后的参数(帧, 本帧槽数));
棠符_结束

bool 在当前堆(棠符值 v) {
    auto* p = 元组槽(v);
    return p >= 当前堆 && p < 棠符_当前分配指针;
}

class 代码层 : public testing::Test {
  protected:
    void SetUp() override { 登记定义(恒等, 新闭包(恒等_首段)); }
};

// The compiler on a translation unit of module code; status and standard error.
子进程结果 编译(const std::string& 源码) {
    std::string 路径 = "/tmp/qz代码层_" + std::to_string(getpid()) + ".cpp";
    std::ofstream(路径) << "#include \"运行时支持库/原生/代码层.h\"\n棠符值 f;\n" << 源码;
    子进程结果 r = 在子进程中运行([&] {
        execl(QZ_CXX_COMPILER, QZ_CXX_COMPILER, "-std=c++20", "-fsyntax-only", "-Werror=implicit-fallthrough",
              "-I" QZ_SOURCE_DIR, 路径.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    });
    std::remove(路径.c_str());
    return r;
}

// A module of the definition list with the given rows, its function 甲 and its initialiser.
std::string 有定义表的模块(const std::string& 各行) {
    return "#define 表(函数, 值, 后算) " + 各行 +
           "\n棠符_定义各定义(表)\n"
           "棠符_叶(甲, 1) { 棠符_返回(空值); }\n"
           "跳转 计算函数(棠符值* 帧) {\n"
           "    棠符_登记各定义(表)\n"
           "    return 返回(帧, 空值);\n"
           "}\n";
}

}  // namespace

TEST_F(代码层, 初始化的局部从五号槽起且跨调用保留) {
    棠符值* 帧 = 棠符栈开始 + 100;
    运行初始化于(&跨调用的局部::计算函数, 帧);
    EXPECT_EQ(整数之(元组项(帧[结果槽], 0)), 42);
    EXPECT_EQ(整数之(元组项(帧[结果槽], 1)), 7);
    EXPECT_EQ(整数之(帧[初始化首局部槽]), 42);
}

// An initialiser frame of 5 + 2 slots fits exactly below the stack end.
TEST_F(代码层, 初始化的帧到栈顶为止) {
    棠符值* 帧 = 棠符栈结束 - (初始化首局部槽 + 2);
    运行初始化于(&无调用::计算函数, 帧);
    EXPECT_EQ(整数之(帧[结果槽]), 3);
}

// The room request and the safe point of a resumable body scan its locals: the tuple in
// local 1 is moved with the collections, not left behind in the old heap.
TEST_F(代码层, 本帧安全点扫描全部局部) {
    uint64_t 次数 = 垃圾回收次数;
    棠符值 r = 求值(新闭包(跨安全点_首段), {整数值(int64_t(当前堆结束 - 当前堆))});
    EXPECT_GT(垃圾回收次数, 次数);
    for (uint64_t i = 0; i < 2; i++) {
        棠符值 对 = 元组项(r, i);
        ASSERT_TRUE(在当前堆(对));
        EXPECT_EQ(整数之(元组项(对, 0)), 5);
        EXPECT_EQ(文本(元组项(对, 1)), "留");
    }
}

// The callee of a call and of a tail call is read after the argument is built (under ASan a
// read before it is a use of the freed heap).
TEST_F(代码层, 参数先于被调闭包求值) {
    uint64_t 次数 = 垃圾回收次数;
    EXPECT_EQ(整数之(求值(新闭包(参数中收集再调用_首段), {空值})), 9);
    EXPECT_GE(垃圾回收次数, 次数 + 2);
}

TEST_F(代码层, 叶的局部与安全点) {
    重启运行时(设置_兆(1), 0);
    登记定义(恒等, 新闭包(恒等_首段));
    int64_t n = 压力测试中() ? 2000 : 200000;
    棠符值 链 = 求值(新闭包(叶链_首段), {整数值(n)});
    EXPECT_GT(垃圾回收次数, 0u);
    for (int64_t i = n - 1; i >= 0; i--) {
        ASSERT_EQ(整数之(元组项(链, 0)), i);
        链 = 元组项(链, 1);
    }
    EXPECT_TRUE(是(链, 种类::空值));
    重启运行时();
}

// Wrong spellings do not build, and the error says what is wrong; the right one builds.
TEST(代码层编译, 错误写法不能编译) {
    struct 例 {
        const char* 名;
        std::string 源码;
        const char* 报错;  // null: it builds
    } 例子[] = {
        // Rows that read rows listed before them, names of other namespaces and text
        // literals pass the check of the definition list.
        {"对照",
         "namespace 外 { 棠符值 丁; }\n"
         "#define 表(函数, 值, 后算) 函数(甲) 值(乙, 甲) 值(丙, 新闭包(甲_首段, 乙)) 后算(丁) "
         "值(戊, 外::丁) 值(己, 棠符_文本(\"丁\"))\n"
         "棠符_定义各定义(表)\n"
         "棠符_函数(甲, 1, 1)\n"
         "    if (整数之(棠符_参数(0)) > 0) {\n"
         "        棠符_调用(棠符_局部(0), f, 棠符_参数(0));\n"
         "    }\n"
         "    棠符_本帧回收检查();\n"
         "    棠符_返回(棠符_局部(0));\n"
         "棠符_结束\n"
         "棠符_叶(庚, 1) {\n"
         "    棠符_叶局部(1);\n"
         "    棠符_局部(0) = 棠符_参数(0);\n"
         "    棠符_返回(棠符_局部(0));\n"
         "}\n"
         "棠符_初始化(1)\n"
         "    棠符_登记各定义(表)\n"
         "    棠符_调用(棠符_局部(0), f, 空值);\n"
         "    棠符_本帧预留空间(10);\n"
         "    棠符_返回(空值);\n"
         "棠符_结束\n",
         nullptr},
        {"别名行在目标之前", 有定义表的模块("值(乙, 甲) 函数(甲)"), "值(乙, 甲) reads a row that is not filled yet"},
        // A 后算 row holds null until the initialiser computes it, wherever it is listed.
        {"捕获后算行", 有定义表的模块("函数(甲) 后算(乙) 值(丙, 新闭包(甲_首段, 乙))"),
         "值(丙, 新闭包(甲_首段, 乙)) reads a row that is not filled yet"},
        {"内层switch中的调用",
         "棠符_函数(甲, 1, 1)\n"
         "    switch (整数之(棠符_参数(0))) {\n"
         "        case 0: {\n"
         "            棠符_调用(棠符_局部(0), f, 空值);\n"
         "            break;\n"
         "        }\n"
         "    }\n"
         "    棠符_返回(棠符_局部(0));\n"
         "棠符_结束\n",
         "续点_棠符调用不可写在内层switch中"},
        {"局部超出声明数",
         "棠符_函数(甲, 1, 2)\n"
         "    棠符_局部(2) = 空值;\n"
         "    棠符_返回(空值);\n"
         "棠符_结束\n",
         "i is not below the local count the body declares"},
        {"初始化的局部超出声明数",
         "棠符_初始化(1)\n"
         "    棠符_初始化局部(1) = 空值;\n"
         "    棠符_返回(空值);\n"
         "棠符_结束\n",
         "i is not below the local count the body declares"},
        {"叶未声明局部数",
         "棠符_叶(甲, 1) {\n"
         "    棠符_局部(0) = 空值;\n"
         "    棠符_返回(空值);\n"
         "}\n",
         "叶内用棠符_局部前须写棠符_叶局部"},
        {"叶的局部超出声明数",
         "棠符_叶(甲, 1) {\n"
         "    棠符_叶局部(1);\n"
         "    棠符_局部(1) = 空值;\n"
         "    棠符_返回(空值);\n"
         "}\n",
         "i is not below the local count the body declares"},
        {"可续函数体内用叶的存活槽数",
         "棠符_函数(甲, 1, 2)\n"
         "    棠符_回收检查(帧, 首局部槽);\n"
         "    棠符_返回(空值);\n"
         "棠符_结束\n",
         "可续函数体内请用棠符_局部与本帧槽数"},
        {"初始化内用首局部槽",
         "棠符_初始化(1)\n"
         "    棠符_预留空间(帧, 初始化首局部槽, 10);\n"
         "    棠符_返回(空值);\n"
         "棠符_结束\n",
         "可续函数体内请用棠符_局部与本帧槽数"},
    };
    for (const auto& e : 例子) {
        子进程结果 r = 编译(e.源码);
        if (!e.报错) {
            EXPECT_EQ(r.退出码, 0) << e.名 << "\n" << r.标准错误;
            continue;
        }
        EXPECT_NE(r.退出码, 0) << e.名;
        EXPECT_NE(r.标准错误.find(e.报错), std::string::npos) << e.名 << "\n" << r.标准错误;
    }
}

const std::string 后 = ": C++ local declared without an initialiser before a call: ";

std::string 检查文件() { return "/tmp/qz可续体_" + std::to_string(getpid()) + ".cpp"; }

// scripts/lint-resumable on the file, which it then removes.
子进程结果 检查(const std::string& 路径) {
    子进程结果 r = 在子进程中运行([&] {
        execl(QZ_SOURCE_DIR "/scripts/lint-resumable", "lint-resumable", 路径.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    });
    std::remove(路径.c_str());
    return r;
}

// scripts/lint-resumable names each C++ local declared without an initialiser ahead of a
// call in its block, and nothing else.
TEST(代码层编译, 未初始化局部的检查) {
    const std::string 路径 = 检查文件();
    std::ofstream(路径) << "棠符_函数(甲, 1, 2)\n"                               // 1
                           "    int64_t n;\n"                                   // 2: reported
                           "    棠符值 v, *w;\n"                                // 3: reported
                           "    n = 3;\n"
                           "    {\n"
                           "        int 块内;\n"                                // 6: no call in its block
                           "        块内 = 1;\n"
                           "    }\n"
                           "    while (n) {\n"
                           "        uint64_t k;\n"                              // 10: reported
                           "        if (n) {\n"
                           "            棠符_调用(棠符_局部(0), f, 棠符_参数(0));\n"
                           "        }\n"
                           "        int 调用之后;\n"                            // 14: no call after it
                           "        static int 静态;\n"                         // 15: keeps its value
                           "    }\n"
                           "    const char* s = \"int 字面; 棠符_调用(\";\n"
                           "    return 返回(帧, 空值);\n"
                           "棠符_结束\n"
                           "棠符_叶(乙, 1) {\n"
                           "    int 叶内;\n"                                    // 21: not resumable
                           "    棠符_返回(空值);\n"
                           "}\n"
                           "棠符_初始化(1)\n"
                           "    // int 注释;\n"
                           "    case_label: 棠符值 初始化内;\n"                 // 26: reported
                           "    棠符_调用(棠符_局部(0), f, 空值);\n"
                           "    棠符_返回(空值);\n"
                           "棠符_结束\n";
    子进程结果 r = 检查(路径);
    const std::string 前 = 路径 + ":";
    EXPECT_EQ(r.退出码, 1);
    EXPECT_EQ(r.标准输出, 前 + "2" + 后 + "int64_t n\n" + 前 + "3" + 后 + "棠符值 v, *w\n" + 前 + "10" + 后 +
                            "uint64_t k\n" + 前 + "26" + 后 + "棠符值 初始化内\n");
}

// The other declaration forms. An init-statement of a for, if or switch lives through the
// statement it controls, an if's else included, and no further. Range-for declarations,
// structured bindings, conditions and braced initialisers are initialised, so the compiler
// refuses them; calls that read like parenthesised declarators stay calls.
TEST(代码层编译, 未初始化局部的各种声明形式) {
    struct 行 {
        const char* 代码;
        const char* 报告 = nullptr;  // the declaration as reported
    };
    const std::vector<行> 行们 = {
        {"棠符_函数(甲, 1, 2)"},
        {"    for (棠符值 旧;;) {", "棠符值 旧"},  // built, and returned garbage after the call
        {"        旧 = 棠符_参数(0);"},
        {"        棠符_调用(棠符_局部(0), f, 旧);"},
        {"        棠符_返回(旧);"},
        {"    }"},
        {"    for (int i, j; i < j;) if (i) { i = 1; } else { 棠符_调用(棠符_局部(0), f, 空值); }", "int i, j"},
        {"    if (int k; 棠符_参数(0).载荷) {", "int k"},
        {"    } else if (int m; k) {", "int m"},
        {"    } else {"},
        {"        棠符_调用(棠符_局部(0), f, 空值);"},
        {"    }"},
        {"    for (uint64_t 已出; ;) { 已出 = 1; break; }"},
        {"    if (int 已出; 1) 已出 = 1; else 已出 = 2;"},
        {"    switch (int 已出; 0) { default: 已出 = 1; }"},
        {"    do { int 已出; 已出 = 1; } while (0);"},
        {"    for (int x : 列) { 棠符_调用(棠符_局部(0), f, 整数值(x)); }"},
        {"    auto [a, b] = 对;"},
        {"    struct 点 { int 成员; };"},
        {"    [[maybe_unused]] int 属性在前;", "[[maybe_unused]] int 属性在前"},
        {"    int 属性在后 [[maybe_unused]];", "int 属性在后 [[maybe_unused]]"},
        {"    case 续点(7): alignas(16) char 对齐[16];", "alignas(16) char 对齐[16]"},
        {"    int 二维[2][3];", "int 二维[2][3]"},
        {"    decltype(棠符_参数(0)) 同型;", "decltype(棠符_参数(0)) 同型"},
        {"    ::uint64_t 全局名;", "::uint64_t 全局名"},
        {"    typename std::array<int, 参数个数>::size_type 依赖名;", "typename std::array<int, 参数个数>::size_type 依赖名"},
        {"    棠符值* const* 常, * volatile 易变;", "棠符值* const* 常, * volatile 易变"},
        {"    int 点::*成员指针;", "int 点::*成员指针"},
        {"    int (*函数指针)(int);", "int (*函数指针)(int)"},
        {"    struct { int a; } 无名;", "struct {} 无名"},
        {"    enum 色 : int { 红, 绿 } 颜色;", "enum 色 : int {} 颜色"},
        {"    f(*p); 释放(&棠符_局部(0)); a = b * c;"},
        {"    棠符_调用(棠符_局部(0), f, 空值);"},
        {"    棠符_返回(空值);"},
        {"棠符_结束"},
    };
    const std::string 路径 = 检查文件();
    std::string 源码, 期望;
    for (size_t i = 0; i < 行们.size(); i++) {
        源码 += 行们[i].代码 + std::string("\n");
        if (行们[i].报告) 期望 += 路径 + ":" + std::to_string(i + 1) + 后 + 行们[i].报告 + "\n";
    }
    std::ofstream(路径) << 源码;
    子进程结果 r = 检查(路径);
    EXPECT_EQ(r.退出码, 1);
    EXPECT_EQ(r.标准输出, 期望);
}
