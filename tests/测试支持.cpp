/*
 * Runs compiled definitions from C++ by hand-building two frames at the base of the runtime's
 * stack, entering the callee through the trampoline and reading the answer back from the lower
 * frame. A restart must come first, since it rebuilds the heap, root table and stack that these
 * calls use. The other half forks children whose standard streams are files, waits for them and
 * returns their output with the exit status or signal.
 */
#include "测试支持.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "运行时支持库/原生/程序入口.h"

namespace {

bool 有异常标记;

// The harness frame sits at the stack base: slot 7 keeps the handler that was current.
棠符值* 测试帧() { return 棠符栈开始; }

// The null code pointer ends the trampoline, so control comes back to the C++ caller.
跳转 测试结束(棠符值* 帧) { return {nullptr, 帧}; }

跳转 测试异常处理器(棠符值* 帧) {
    有异常标记 = true;
    // The exception value takes the slot a normal result would use, so 调用 reads one place and only
    // the flag tells the two apart.
    测试帧()[结果槽] = 帧[参数槽];
    return {nullptr, 帧};
}

void 布置测试帧() {
    棠符值* h = 测试帧();
    h[调用者槽] = 帧值(h);
    h[返回代码槽] = 代码值(&测试结束);
    h[返回序数槽] = 整数值(1);
    h[结果槽] = 空值;
    h[调用序数槽] = 整数值(1);
    h[闭包槽] = h[参数槽] = h[首局部槽] = 空值;
}

// The callee frame of the harness frame, ready to enter.
棠符值* 布置被调帧() {
    棠符值* n = 测试帧() + 8;
    n[调用者槽] = 帧值(测试帧());
    n[返回代码槽] = 代码值(&测试结束);
    n[返回序数槽] = 整数值(1);
    n[结果槽] = 空值;
    n[调用序数槽] = 整数值(1);
    return n;
}

// Test builds check the whole heap after every collection: every reference into the heap
// lands on a live object, every slot has a real kind, and no forwarding address is left.
void 检查引用(棠符值 v) {
    种类 k = 种类之(v);
    if (k != 种类::元组 && k != 种类::堆字节串 && k != 种类::构造器) return;
    auto* p = reinterpret_cast<棠符值*>(uintptr_t(v.载荷));
    // References that point outside the current heap are skipped; only those into it can be
    // checked against the allocation pointer.
    if (p >= 当前堆 && p < 当前堆结束) {
        if (p >= 棠符_当前分配指针) std::abort();
        if (k == 种类::堆字节串 && (!是(*p, 种类::字节串头) || 计数之(*p) != 计数之(v))) std::abort();
    }
}

void 检查堆() {
    for (棠符值* s = 当前堆; s < 棠符_当前分配指针;) {
        uint64_t k = s->描述 & 0xF;
        if (k == 9 || k == 12 || k == 14 || k == 15) std::abort();
        if (k == 11) {
            // Text bytes are not slots, so the walk jumps the whole block rather than reading them
            // as values.
            s += 文本块槽数(计数之(*s) - 1);
            continue;
        }
        检查引用(*s++);
    }
    for (uint64_t i = 0; i < 垃圾回收根数量; i++) 检查引用(*垃圾回收根[i]);
}

std::string 读完(const char* 路径) {
    std::ifstream f(路径, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

子进程结果 收集子进程(pid_t pid, const std::string& 出, const std::string& 错) {
    int 状态 = 0;
    // The wait comes before the reading: only an ended child has written all its output.
    waitpid(pid, &状态, 0);
    子进程结果 r;
    if (WIFEXITED(状态)) r.退出码 = WEXITSTATUS(状态);
    else r.信号 = WTERMSIG(状态);
    r.标准输出 = 读完(出.c_str());
    r.标准错误 = 读完(错.c_str());
    std::remove(出.c_str());
    std::remove(错.c_str());
    return r;
}

// Forks with stdin from a file holding the given input and stdout/stderr into files.
pid_t 分叉(std::string& 出, std::string& 错, const std::string& 标准输入) {
    static int 序号;
    std::string 前缀 = "/tmp/qz测试_" + std::to_string(getpid()) + "_" + std::to_string(序号++);
    出 = 前缀 + ".out";
    错 = 前缀 + ".err";
    std::string 入 = 前缀 + ".in";
    { std::ofstream(入, std::ios::binary) << 标准输入; }
    // Text still buffered at the fork would be copied into the child and flushed into its captured
    // output.
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t pid = fork();
    if (pid == 0) {
        int i = open(入.c_str(), O_RDONLY);
        int o = open(出.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int e = open(错.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(i, 0);
        dup2(o, 1);
        dup2(e, 2);
        unlink(入.c_str());
    }
    return pid;
}

}  // namespace

std::vector<uint64_t> 初始化后根数;

bool 压力测试中() { return 棠符_回收压力模式; }

// Small heaps keep the stress run's every-call collections cheap. Otherwise a heap large
// enough for the big values that tests build in C++ without asking for room first.
启动设置 测试默认设置() { return 设置_兆(压力测试中() ? 2 : 256); }

启动设置 设置_兆(uint64_t 初始堆兆, uint64_t 最大堆兆, uint64_t 栈单位) {
    启动设置 s;
    // Sizes count 16-byte units, 65536 to the MiB: 2 MiB gives 131072. A maximum of 0 keeps the
    // default of 启动设置.
    s.初始堆大小 = 初始堆兆 * 65536;
    if (最大堆兆) s.最大堆大小 = 最大堆兆 * 65536;
    s.栈大小 = 栈单位 << 20;
    return s;
}

void 重启运行时(const 启动设置& 设置, uint64_t 初始化数) {
    释放主堆();
    垃圾回收根数量 = 0;
    应扩展堆 = false;
    垃圾回收次数 = 0;
    std::free(续延异常表);
    续延异常表 = nullptr;
    续延异常表大小 = 上个续延异常编号 = 0;
    活动续延.clear();
    棠符_回收后检查 = &检查堆;
    初始化运行时(设置);
    初始化后根数.clear();
    for (uint64_t i = 0; i < 初始化数; i++) {
        // Both frames are laid afresh for each initialiser, as the previous one may have
        // overwritten them.
        布置测试帧();
        棠符值* n = 布置被调帧();
        棠符_回收检查(n, 初始化首局部槽);
        运行跳板({棠符_模块表[i].计算函数, n});
        初始化后根数.push_back(垃圾回收根数量);
    }
}

// Calls must not nest: there is one harness frame, and an inner call would overwrite the outer
// one's saved handler and result. The function and its arguments travel as one tuple, so f with a
// and b becomes (f, a, b), which 逐参应用闭包 receives as its argument.
调用结果 调用(棠符值 函数, std::initializer_list<棠符值> 参数) {
    布置测试帧();
    棠符值* h = 测试帧();
    h[首局部槽] = 当前异常处理器;
    棠符值* 项 = 分配槽位(1 + 参数.size());
    项[0] = 函数;
    uint64_t i = 1;
    for (棠符值 a : 参数) 项[i++] = a;
    h[参数槽] = 元组值(项, 1 + 参数.size());
    当前异常处理器 = 新闭包(&测试异常处理器);
    棠符值* n = 布置被调帧();
    n[闭包槽] = 逐参应用闭包();
    n[参数槽] = h[参数槽];
    有异常标记 = false;
    运行跳板(进入闭包(n));
    // Reached after a result and after an exception alike, so the earlier handler is restored in
    // both cases.
    当前异常处理器 = h[首局部槽];
    return {有异常标记, h[结果槽]};
}

棠符值 求值(棠符值 函数, std::initializer_list<棠符值> 参数) {
    调用结果 r = 调用(函数, 参数);
    if (r.有异常) {
        std::fprintf(stderr, "unexpected exception: %s\n", 是文本(r.值) ? 文本字节(r.值) : "(not a text)");
        std::abort();
    }
    return r.值;
}

// Built from the length, so zero bytes inside the text are kept.
std::string 文本(棠符值 v) { return std::string(文本字节(v), 文本长度(v)); }
棠符值 新文本(const std::string& s) { return 新堆字节串(s.data(), s.size()); }

子进程结果 在子进程中运行(const std::function<void()>& 函数, const std::string& 标准输入) {
    std::string 出, 错;
    pid_t pid = 分叉(出, 错, 标准输入);
    if (pid == 0) {
        函数();
        // _exit skips the parent's exit handlers copied by the fork, but also stdio's flushing,
        // which is therefore done by hand.
        std::fflush(stdout);
        std::fflush(stderr);
        _exit(0);
    }
    return 收集子进程(pid, 出, 错);
}

子进程结果 运行可执行文件(const std::string& 程序, const std::vector<std::string>& 参数,
                         const std::map<std::string, std::string>& 环境, const std::string& 标准输入) {
    std::string 出, 错;
    pid_t pid = 分叉(出, 错, 标准输入);
    if (pid == 0) {
        for (const auto& [名, 值] : 环境) setenv(名.c_str(), 值.c_str(), 1);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(程序.c_str()));
        for (const auto& a : 参数) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(程序.c_str(), argv.data());
        // Reached only if execv fails; 127 is the status shells use for a command not found.
        _exit(127);
    }
    return 收集子进程(pid, 出, 错);
}

void 去掉堆提示(子进程结果& r) {
    // Without a newline, find gives npos, and adding 1 wraps to 0, so nothing is erased.
    if (压力测试中() && r.标准错误.rfind("棠符初始堆已设为", 0) == 0) r.标准错误.erase(0, r.标准错误.find('\n') + 1);
}

子进程结果 运行程序(const std::vector<std::string>& 参数, const std::map<std::string, std::string>& 环境,
                   const std::string& 标准输入) {
    return 运行可执行文件(QZ_BROWSER_PATH, 参数, 环境, 标准输入);
}
