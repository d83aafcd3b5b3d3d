// The harness of the fuzz targets: one runtime for the whole campaign; each input is run to
// its value, its exception, or one of the fatal stops that the code under test may make.
#pragma once
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

#include "测试支持.h"

struct 运行结局 {
    enum { 得值, 异常, 停止 } 种;
    棠符值 值;             // the value or the exception; valid until the next call
    std::string 停止消息;  // the fatal stop's message
};

namespace 模糊测试 {

inline std::jmp_buf 停止点;
inline std::string 停止消息;
inline 棠符值 原处理器;  // a root: the handler that a stop leaves replaced

[[noreturn]] inline void 停回(const char* 消息) {
    停止消息 = 消息;
    std::longjmp(停止点, 1);
}

// QZ_TEST_GC_STRESS=1 makes every collector check collect, on the tests' small heap.
inline void 启动() {
    static bool 已启动 = false;
    if (已启动) return;
    已启动 = true;
    const char* 压力 = std::getenv("QZ_TEST_GC_STRESS");
    棠符_回收压力模式 = 压力 && std::strcmp(压力, "1") == 0;
    重启运行时(压力测试中() ? 测试默认设置() : 设置_兆(64));
    登记定义(原处理器, 当前异常处理器);
    棠符_致命停止钩子 = &停回;
}

// For a target that calls primitives directly, outside the protocol, where nothing collects:
// a collection when the heap is past its threshold (only the roots are live in between).
inline void 整理堆() { 棠符_回收检查(棠符栈开始, 0); }

// The input as a heap text.
inline 棠符值 文本之(const uint8_t* 字节, size_t 长度) { return 新堆字节串(reinterpret_cast<const char*>(字节), 长度); }

// Runs the function on the arguments; a fatal stop other than the allowed ones is a crash.
inline 运行结局 运行(棠符值 函数, std::initializer_list<棠符值> 参数, std::initializer_list<const char*> 允许的停止) {
    if (setjmp(停止点) != 0) {
        当前异常处理器 = 原处理器;
        for (const char* m : 允许的停止) {
            if (停止消息 == m) return {运行结局::停止, 空值, 停止消息};
        }
        std::fprintf(stderr, "unexpected fatal stop: %s\n", 停止消息.c_str());
        std::abort();
    }
    调用结果 r = 调用(函数, 参数);
    return {r.有异常 ? 运行结局::异常 : 运行结局::得值, r.值, ""};
}

// A check that must hold: a failure is a crash that the fuzzer keeps.
inline void 必须(bool 条件, const char* 何事) {
    if (条件) return;
    std::fprintf(stderr, "check failed: %s (last fatal stop: %s)\n", 何事, 停止消息.c_str());
    std::abort();
}

}  // namespace 模糊测试
