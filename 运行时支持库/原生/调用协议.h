// Frames, jumps and the calling protocol: every call, tail call and return is a jump that
// goes back to the one trampoline loop, so the native stack stays flat.
//
// A frame is consecutive slots of the frame stack: 0 the caller's frame, 1 the return code,
// 2 the return ordinal, 3 the result, 4 the call ordinal, 5 the closure, 6 the argument,
// 7 onward the locals. A module initialiser's frame has slots 0-4 and its locals follow.
#pragma once
#include "运行时支持库/原生/堆.h"

struct 跳转;
using 代码 = 跳转 (*)(棠符值* 帧);
struct 跳转 {
    代码 下一段;
    棠符值* 帧;
};

enum 帧槽 : uint64_t {
    调用者槽 = 0,
    返回代码槽 = 1,
    返回序数槽 = 2,
    结果槽 = 3,
    调用序数槽 = 4,
    闭包槽 = 5,
    参数槽 = 6,
    首局部槽 = 7,
    初始化首局部槽 = 5,
};

inline 棠符值 代码值(代码 c) { return {uint64_t(reinterpret_cast<uintptr_t>(c)), uint64_t(种类::函数指针)}; }
inline 代码 代码之(棠符值 v) {
    棠符_断言种类(v, 是(v, 种类::函数指针));
    return reinterpret_cast<代码>(uintptr_t(v.载荷));
}
inline 棠符值 帧值(棠符值* 帧) { return {uint64_t(reinterpret_cast<uintptr_t>(帧)), uint64_t(种类::栈指针)}; }
inline 棠符值* 帧之(棠符值 v) {
    棠符_断言种类(v, 是(v, 种类::栈指针));
    return reinterpret_cast<棠符值*>(uintptr_t(v.载荷));
}
inline 代码 闭包代码(棠符值 闭包) { return 代码之(元组槽(闭包)[0]); }

[[noreturn]] void 栈已溢出();
[[noreturn]] void 不认识的调用序数(棠符值* 帧);

// A frame of n slots must lie inside the frame stack.
inline void 检查帧(棠符值* 帧, uint64_t 槽数) {
    if (槽数 > uint64_t(棠符栈结束 - 帧)) [[unlikely]]
        栈已溢出();
}

// Entry of a function at call ordinal 1: its locals start out null, so the collector never
// sees what a returned frame left there.
inline void 进入帧(棠符值* 帧, uint64_t 首局部, uint64_t 槽数) {
    检查帧(帧, 槽数);
    for (uint64_t i = 首局部; i < 槽数; i++) 帧[i] = 空值;
}

inline 跳转 进入闭包(棠符值* 帧) {
    棠符_回收检查(帧, 首局部槽);
    return {闭包代码(帧[闭包槽]), 帧};
}

// A call: the callee frame starts right after the caller's last local.
inline 跳转 调用闭包(棠符值* 帧, 代码 本函数, uint64_t 本帧槽数, 棠符值 闭包, 棠符值 参数, int64_t 返回序数) {
    棠符值* 新帧 = 帧 + 本帧槽数;
    检查帧(新帧, 首局部槽);
    新帧[调用者槽] = 帧值(帧);
    新帧[返回代码槽] = 代码值(本函数);
    新帧[返回序数槽] = 整数值(返回序数);
    新帧[结果槽] = 空值;
    新帧[调用序数槽] = 整数值(1);
    新帧[闭包槽] = 闭包;
    新帧[参数槽] = 参数;
    return 进入闭包(新帧);
}

// A tail call reuses the running frame; its caller, return code and ordinal stay.
inline 跳转 尾调用闭包(棠符值* 帧, 棠符值 闭包, 棠符值 参数) {
    帧[结果槽] = 空值;
    帧[调用序数槽] = 整数值(1);
    帧[闭包槽] = 闭包;
    帧[参数槽] = 参数;
    return 进入闭包(帧);
}

// A return writes the result and the return ordinal into the caller and resumes it.
inline 跳转 返回(棠符值* 帧, 棠符值 结果) {
    棠符值* 调用者 = 帧之(帧[调用者槽]);
    调用者[结果槽] = 结果;
    调用者[调用序数槽] = 帧[返回序数槽];
    return {代码之(帧[返回代码槽]), 调用者};
}

// A module's header declares its definition slots from its definition list (代码层.h).
#define 棠符_声明定义行(名, ...) extern 棠符值 名;
#define 棠符_声明各定义(表) 表(棠符_声明定义行, 棠符_声明定义行, 棠符_声明定义行)

// The one trampoline loop.
inline void 运行跳板(跳转 j) {
    while (j.下一段) j = j.下一段(j.帧);
}
