// Test harness: restarting the runtime, calling definitions from C++, child-process runs.
#pragma once
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "运行时支持库/原生/代码层.h"
#include "运行时支持库/原生/启动.h"
#include "运行时支持库/原生/程序入口.h"

// The settings tests run with: a 256 MiB heap, or a small one in the collector-stress run.
启动设置 测试默认设置();
// A fresh heap, root table and frame stack with the given settings, then the first 初始化数
// module initialisers in start-up order: by default all but the last, the driver, which runs
// the program. A test that restarts with other settings restarts with 测试默认设置() when done.
void 重启运行时(const 启动设置& 设置 = 测试默认设置(), uint64_t 初始化数 = 模块数 - 1);
// The root count after each initialiser that the last restart ran, in start-up order: module
// i registered the roots from entry i - 1 (0 for the first) up to entry i.
extern std::vector<uint64_t> 初始化后根数;
// Settings in whole MiB, as the environment gives them.
启动设置 设置_兆(uint64_t 初始堆兆, uint64_t 最大堆兆 = 0, uint64_t 栈单位 = 32);
// True in the collector-stress run, where tests that loop millions of times use fewer rounds.
bool 压力测试中();

struct 调用结果 {
    bool 有异常;
    棠符值 值;  // the result, or the uncaught exception value
};
// Applies a closure to its arguments one at a time and runs to the result. The result stays
// valid until the next call (a collection may move it).
调用结果 调用(棠符值 函数, std::initializer_list<棠符值> 参数);
// The same, for a result that must not be an exception.
棠符值 求值(棠符值 函数, std::initializer_list<棠符值> 参数);

std::string 文本(棠符值 v);
棠符值 新文本(const std::string& s);

struct 子进程结果 {
    int 退出码 = -1;  // -1 when ended by a signal
    int 信号 = 0;
    std::string 标准输出, 标准错误;
};
// Runs the function in a forked child (whose stdout and stderr are captured); a child that
// returns from it exits with 0.
子进程结果 在子进程中运行(const std::function<void()>& 函数, const std::string& 标准输入 = "");
// Runs the program at the path with the arguments and extra environment variables.
子进程结果 运行可执行文件(const std::string& 程序, const std::vector<std::string>& 参数,
                         const std::map<std::string, std::string>& 环境 = {}, const std::string& 标准输入 = "");
// Under stress a child on the tests' small heap says so first on standard error: drops that
// line, which is no output of the child's work.
void 去掉堆提示(子进程结果& r);
// The same for the program itself.
子进程结果 运行程序(const std::vector<std::string>& 参数, const std::map<std::string, std::string>& 环境 = {},
                   const std::string& 标准输入 = "");
