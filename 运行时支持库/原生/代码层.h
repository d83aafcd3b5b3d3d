// The shape of module code: resumable functions, curried definitions, closures, constructor
// values and module initialisers. docs/代码层.md walks through an example.
//
// Rule of the frame: a value needed after a call or a safe point lives in a frame slot or a
// definition slot, never in a C++ local, because the collector moves objects.
#pragma once
#include <string_view>

#include "运行时支持库/原生/异常.h"
#include "运行时支持库/原生/调用协议.h"

// ---- Heap values -------------------------------------------------------------------------

// The value of a slot, the slot emptied: a value handed on that the caller needs no more
// (a whole file's elements, say) becomes garbage as soon as the callee lets go of it.
inline 棠符值 取走(棠符值& 槽) {
    棠符值 v = 槽;
    槽 = 空值;
    return v;
}

// A closure: its code, then the captured values.
template <typename... 值们>
棠符值 新闭包(代码 c, 值们... 捕获) {
    棠符值* p = 分配槽位(1 + sizeof...(捕获));
    p[0] = 代码值(c);
    uint64_t i = 1;
    ((p[i++] = 捕获), ...);
    return 元组值(p, 1 + sizeof...(捕获));
}

template <typename... 值们>
棠符值 新元组(值们... 项) {
    constexpr uint64_t n = sizeof...(项);
    if constexpr (n == 0) {
        return 元组值(nullptr, 0);
    } else {
        棠符值* p = 分配槽位(n);
        uint64_t i = 0;
        ((p[i++] = 项), ...);
        return 元组值(p, n);
    }
}

// A runtime array value: (the tuple of its n element slots, n). The slots start out null
// and *槽 says where they are, for the caller to fill; an empty array has no slot block.
inline 棠符值 新数组(uint64_t n, 棠符值** 槽 = nullptr) {
    棠符值* p = n ? 分配槽位(n) : nullptr;
    if (槽) *槽 = p;
    return 新元组(元组值(p, n), 整数值(int64_t(n)));
}

// The result of a primitive that found nothing: (阴, a new empty heap text).
inline 棠符值 未找到() { return 新元组(爻值(false), 新堆字节串("", 0)); }

// A constructor value of constructor k (from 1) with its fields; without fields it is static.
template <typename... 值们>
棠符值 构造值(uint64_t k, 值们... 字段们) {
    constexpr uint64_t m = sizeof...(字段们);
    static_assert(m <= 15, "a constructor has at most 15 fields");
    if constexpr (m == 0) {
        return 无字段构造值(k);
    } else {
        棠符值* p = 分配槽位(m);
        uint64_t i = 0;
        ((p[i++] = 字段们), ...);
        return {uint64_t(reinterpret_cast<uintptr_t>(p)), 描述符(种类::构造器, k, m)};
    }
}

// ---- Values of a wrong shape --------------------------------------------------------------
//
// Module code that reads a value and finds it of a wrong shape meets a missing case of a
// match: each check gives the value and the type expected (the case text), and 形状失败 raises
// it through the one helper.
// A body that meets the value no case matches calls 棠符_模式匹配失败(帧, 值, 匹配式) itself;
// a check made apart from it (须是, a helper, a walk) hands back a 形状不对 for 形状失败.
struct 形状不对 {
    棠符值 值 = 空值;
    const char* 期望 = nullptr;
    explicit operator bool() const { return 期望 != nullptr; }
};
// The check of one expected shape: nothing when it holds, else what was met.
inline 形状不对 须是(bool 成立, 棠符值 值, const char* 期望) { return 成立 ? 形状不对{} : 形状不对{值, 期望}; }
inline 跳转 形状失败(棠符值* 帧, const 形状不对& 不对) { return 棠符_模式匹配失败(帧, 不对.值, 不对.期望); }

// ---- Curried definitions -----------------------------------------------------------------
//
// A closure of a definition with n parameters and m captures holds its code, the m captured
// values, then the arguments received so far. Each stage but the last returns a closure one
// slot longer; the last stage is the body, which finds argument n - 1 in its argument slot.

template <int n, int m, int 已有, 代码 体>
跳转 柯里阶段(棠符值* 帧) {
    constexpr int 旧槽数 = 1 + m + 已有;
    棠符值* 新 = 分配槽位(旧槽数 + 1);
    if constexpr (已有 + 2 == n) 新[0] = 代码值(体);
    else 新[0] = 代码值(&柯里阶段<n, m, 已有 + 1, 体>);
    棠符值* 旧 = 元组槽(帧[闭包槽]);
    for (int i = 1; i < 旧槽数; i++) 新[i] = 旧[i];
    新[旧槽数] = 帧[参数槽];
    return 返回(帧, 元组值(新, 旧槽数 + 1));
}

template <int n, int m, 代码 体>
constexpr 代码 柯里首段() {
    static_assert(n >= 1);
    if constexpr (n == 1) return 体;
    else return &柯里阶段<n, m, 0, 体>;
}

template <int n, int m>
inline 棠符值 参数之(棠符值* 帧, int i) {
    return i == n - 1 ? 帧[参数槽] : 元组槽(帧[闭包槽])[1 + m + i];
}

// Inside a definition or lambda body: argument i (from 0) and captured value i (from 0).
#define 棠符_参数(i) 参数之<参数个数, 捕获数>(帧, (i))

// The closure that the stages of a body of n parameters (declared in this file, without
// captures) leave before the last argument: its body's code and the first n - 1 arguments.
// Called with the last argument it runs the body: a call with every argument in one
// allocation, without a stage per argument or 逐参应用.
#define 棠符_末段闭包(名字, 参数数, ...) 新闭包(&名字##_体<(参数数), 0> __VA_OPT__(, ) __VA_ARGS__)
#define 棠符_捕获(i) (元组槽(帧[闭包槽])[1 + (i)])

// A leaf: a body that calls nothing through the protocol. It ends with 棠符_返回, 棠符_尾调用
// or 棠符_抛出. Declares 名字_首段, the code of the definition's first stage.
#define 棠符_叶(名字, 参数数) 棠符_叶_带捕获(名字, 参数数, 0)
#define 棠符_叶_带捕获(名字, 参数数, 捕获数目)                                                 \
    template <int 参数个数, int 捕获数>                                                       \
    跳转 名字##_体(棠符值* 帧);                                                               \
    [[maybe_unused]] constexpr 代码 名字##_首段 =                                             \
        柯里首段<参数数, 捕获数目, &名字##_体<参数数, 捕获数目>>();                            \
    template <int 参数个数, int 捕获数>                                                       \
    跳转 名字##_体([[maybe_unused]] 棠符值* 帧)

// ---- Data types ---------------------------------------------------------------------------
//
// A module that declares data types lists its definitions in a table of 数据定义 rows: type
// names, constants (fieldless constructors) and constructors with fields, each held as its
// curried constructor function.

// The curried constructor function of constructor k with m fields: each stage but the last
// keeps the fields so far, so a partial application can be stored and completed later.
template <uint64_t 号, int 个数>
跳转 构造函数体(棠符值* 帧) {
    棠符值* 槽 = 分配槽位(个数);
    for (int i = 0; i < 个数; i++) 槽[i] = 参数之<个数, 0>(帧, i);
    return 返回(帧, {uint64_t(reinterpret_cast<uintptr_t>(槽)), 描述符(种类::构造器, 号, 个数)});
}
template <uint64_t 号, int 个数>
constexpr 代码 构造函数首段() {
    if constexpr (个数 == 0) return nullptr;
    else return 柯里首段<个数, 0, &构造函数体<号, 个数>>();
}

struct 数据定义 {
    const char* 名;
    uint64_t 构造号;  // 0 for a type name
    uint64_t 字段数;
    代码 首段;  // the constructor function's first stage, for a constructor with fields
};

// What a definition slot holds: a type name holds null, which nothing reads.
inline 棠符值 定义初值(const 数据定义& d) {
    if (d.构造号 == 0) return 空值;
    if (d.字段数 == 0) return 无字段构造值(d.构造号);
    return 新闭包(d.首段);
}

// ---- Locals, safe points and room ---------------------------------------------------------
//
// 棠符_局部(i) is local slot i (from 0) of the running body: slot 7 + i in a function, 5 + i in
// a module initialiser. i is a constant below the local count that the body declares, else
// the build stops. A leaf declares its count with 棠符_叶局部(n) first; in one that does not,
// the names below stand for the count, so 棠符_局部 does not build there and says why.
struct 叶内用棠符_局部前须写棠符_叶局部 {};
constexpr 叶内用棠符_局部前须写棠符_叶局部 本首局部槽{}, 本局部数{};

template <uint64_t 序, uint64_t 局部数>
consteval uint64_t 局部序() {
    static_assert(序 < 局部数, "棠符_局部(i): i is not below the local count the body declares");
    return 序;
}
#define 棠符_局部(i) (帧[本首局部槽 + 局部序<(i), 本局部数>()])

// First in a leaf body: n local slots, made ready (nulled, checked against the stack end).
#define 棠符_叶局部(局部数目)                                               \
    constexpr uint64_t 本首局部槽 = 首局部槽;                               \
    constexpr uint64_t 本局部数 = (局部数目);                               \
    [[maybe_unused]] constexpr uint64_t 本帧槽数 = 本首局部槽 + 本局部数;   \
    进入帧(帧, 本首局部槽, 本帧槽数)

// The safe point and the room request of a body that declares its locals, with every local
// in the scanned range. In a resumable body they are the only spellings: the names of the
// first-local slots are hidden there, so a live count copied from a leaf
// (棠符_回收检查(帧, 首局部槽)), which would leave the locals out of the scan, does not build.
#define 棠符_本帧回收检查() 棠符_回收检查(帧, 本帧槽数)
#define 棠符_本帧预留空间(槽数) 棠符_预留空间(帧, 本帧槽数, (槽数))
struct 可续函数体内请用棠符_局部与本帧槽数 {};

// ---- Resumable bodies ----------------------------------------------------------------------
//
// A resumable body: a switch on the call ordinal with one resume point per call. Each resume
// is a fresh C++ call that jumps to its resume point, so between 棠符_函数 and 棠符_结束:
// - C++ locals live only inside braces that no call crosses. An initialised one that a call
//   follows in its block does not compile; one declared without an initialiser would hold
//   garbage after the call, and scripts/lint-resumable (run by scripts/test) refuses it;
// - a call never sits inside a switch of the body's own: its resume point would belong to
//   that switch. The dispatch switches on a type of its own, so such a call does not compile
//   (the error names 续点_棠符调用不可写在内层switch中). Branch with braced ifs instead.
enum class 续点_棠符调用不可写在内层switch中 : int64_t {};
using 续点 = 续点_棠符调用不可写在内层switch中;

#define 棠符_可续体开头(首局部, 局部数目, 本体)                                              \
    constexpr uint64_t 本首局部槽 = (首局部);                                                 \
    constexpr uint64_t 本局部数 = (局部数目);                                                 \
    constexpr uint64_t 本帧槽数 = 本首局部槽 + 本局部数;                                       \
    [[maybe_unused]] constexpr 代码 本函数 = (本体);                                          \
    [[maybe_unused]] 可续函数体内请用棠符_局部与本帧槽数 首局部槽, 初始化首局部槽;               \
    switch (续点(整数之(帧[调用序数槽]))) {                                                   \
        case 续点(1):                                                                         \
            进入帧(帧, 本首局部槽, 本帧槽数);

#define 棠符_函数(名字, 参数数, 局部数) 棠符_函数_带捕获(名字, 参数数, 局部数, 0)
#define 棠符_函数_带捕获(名字, 参数数, 局部数, 捕获数目)                                       \
    template <int 参数个数, int 捕获数>                                                       \
    跳转 名字##_体(棠符值* 帧);                                                               \
    [[maybe_unused]] constexpr 代码 名字##_首段 =                                             \
        柯里首段<参数数, 捕获数目, &名字##_体<参数数, 捕获数目>>();                            \
    template <int 参数个数, int 捕获数>                                                       \
    跳转 名字##_体(棠符值* 帧) {                                                              \
        棠符_可续体开头(首局部槽, 局部数, (&名字##_体<参数个数, 捕获数>))

#define 棠符_结束                      \
    default: 不认识的调用序数(帧); \
        }                              \
        }

// Calls 闭包 with 参数; the result lands in frame slot 目标 (a 棠符_局部, or 帧[结果槽] to drop
// it). One resume point, so: never inside a switch of the body (does not build); under an if
// or a loop only in braces (the unbraced form does not build: implicit fall-through); and no
// C++ local declared before it in its block, since it holds garbage after the call (refused
// with an initialiser by the compiler, without one by scripts/lint-resumable).
#define 棠符_调用(目标, 闭包, 参数) 棠符_调用_于(目标, (闭包), (参数), __COUNTER__ + 2)
//
// The argument is evaluated before the closure is read: building it may make room (and so
// collect), which would leave an earlier read of the closure pointing into the old heap.
// The result is taken out of the result slot, which would keep it alive after the target
// lets go of it.
#define 棠符_调用_于(目标, 闭包, 参数, 序)                                   \
    {                                                                         \
        棠符值 棠符_参数值_ = (参数);                                         \
        return 调用闭包(帧, 本函数, 本帧槽数, (闭包), 棠符_参数值_, (序));  \
    }                                                                         \
    case 续点(序):                                                            \
        目标 = 取走(帧[结果槽]);

#define 棠符_尾调用(闭包, 参数)                      \
    do {                                            \
        棠符值 棠符_参数值_ = (参数);               \
        return 尾调用闭包(帧, (闭包), 棠符_参数值_); \
    } while (0)

// A call of a curried function with all its arguments in one resume point: the closure that,
// given the tuple (f, a1, …, an), applies f to each argument in turn and gives the last result.
//
//     棠符_调用(棠符_局部(1), 逐参应用闭包(), 新元组(写入, 棠符_参数(0), 棠符_局部(0)));
棠符值 逐参应用闭包();
#define 棠符_返回(值) return 返回(帧, (值))
#define 棠符_抛出(值) return 抛出(帧, (值))

// Raising: the current handler is called with the value, reusing the running frame.
inline 跳转 抛出(棠符值* 帧, 棠符值 异常值) { return 尾调用闭包(帧, 棠符_获取当前异常处理器(), 异常值); }

// ---- Module initialisers -----------------------------------------------------------------

// A module initialiser: 棠符_初始化(局部数) … 棠符_返回(空值); 棠符_结束. Its frame has no
// closure or argument slot, so 棠符_局部 counts from slot 5 here; 棠符_初始化局部 is the same.
#define 棠符_初始化(局部数)                                   \
    跳转 计算函数(棠符值* 帧) {                               \
        棠符_可续体开头(初始化首局部槽, 局部数, &计算函数)
#define 棠符_初始化局部(i) 棠符_局部(i)

// Registers a definition slot as a root just before its first write.
inline void 登记定义(棠符值& 槽, 棠符值 值) {
    棠符_登记垃圾回收根(&槽);
    槽 = 值;
}

// ---- Definition lists --------------------------------------------------------------------
//
// A module lists its definitions once, in its header, in definition order, as an X-macro
// named after its path that takes one macro per kind of row:
//
//     #define 标准库_数学运算_具体列_各定义(函数, 值, 后算)   (one row per line, each ending
//         函数(求和)                                        in a backslash)
//         值(零, 整数值(0))
//         后算(表)
//
//   函数(名)       a function: its slot holds the closure of 名_首段
//   值(名, 初值)   a value made as the module starts (初值 is evaluated then, in list order);
//                  a type name holds 空值, which nothing reads
//   后算(名)       a value the initialiser computes through the protocol: null until then
//
// The header declares the slots with 棠符_声明各定义(表) (调用协议.h, which every module's
// header includes), the source file defines them with
// 棠符_定义各定义(表), and the initialiser registers every slot in list order with
// 棠符_登记各定义(表) before it computes anything; the module's test compares the roots its
// initialiser registers with 棠符_各定义槽(表), the slots' addresses in list order.
//
// A 值 row's 初值 that names another row of the list (an alias 值(别名, 目标), or a capture
// such as 新闭包(f_首段, 目标)) reads that slot as the row registers: a target listed after
// it, or a 后算 row, would still hold null. 棠符_登记各定义 refuses such a row at build time,
// with a message that quotes it.
#define 棠符_定义定义行(名, ...) 棠符值 名;
#define 棠符_登记函数行(名) 登记定义(名, 新闭包(名##_首段));
#define 棠符_登记值行(名, 初值) 登记定义(名, (初值));
#define 棠符_登记后算行(名) 登记定义(名, 空值);
#define 棠符_定义槽行(名, ...) &名,
#define 棠符_定义各定义(表) 表(棠符_定义定义行, 棠符_定义定义行, 棠符_定义定义行)
#define 棠符_登记各定义(表)                                                             \
    {                                                                                   \
        [[maybe_unused]] constexpr ::定义表检查::行 棠符_本表行们[] = {               \
            表(棠符_函数行名, 棠符_值行名, 棠符_后算行名)};                              \
        表(棠符_不查行, 棠符_查值行, 棠符_不查行)                                        \
    }                                                                                   \
    表(棠符_登记函数行, 棠符_登记值行, 棠符_登记后算行)
#define 棠符_各定义槽(表) 表(棠符_定义槽行, 棠符_定义槽行, 棠符_定义槽行)

// The build-time check of the 值 rows.
#define 棠符_函数行名(名) ::定义表检查::行{#名, false},
#define 棠符_值行名(名, 初值) ::定义表检查::行{#名, false},
#define 棠符_后算行名(名) ::定义表检查::行{#名, true},
#define 棠符_不查行(...)
#define 棠符_查值行(名, 初值)                                                     \
    static_assert(::定义表检查::初值只读先前的行(棠符_本表行们, #名, #初值),     \
                  "值(" #名 ", " #初值 ") reads a row that is not filled yet: "   \
                  "its target must be a 函数 or 值 row listed before it");

namespace 定义表检查 {

struct 行 {
    std::string_view 名;
    bool 后算;
};

consteval bool 是名字字节(char c) {
    const unsigned char b = static_cast<unsigned char>(c);
    return b >= 0x80 || b == '_' || (b >= '0' && b <= '9') || ((b | 0x20) >= 'a' && (b | 0x20) <= 'z');
}

// Past the text or character literal that starts at p.
consteval size_t 字面之后(std::string_view 文, size_t p) {
    const char 引号 = 文[p];
    for (p++; p < 文.size() && 文[p] != 引号; p++)
        if (文[p] == '\\') p++;
    return p + 1;
}

// Whether row 本行 may read the row named 词: one listed before it that is not a 后算 row,
// or no row at all.
template <size_t n>
consteval bool 可读(const 行 (&行们)[n], size_t 本行, std::string_view 词) {
    for (size_t j = 0; j < n; j++)
        if (行们[j].名 == 词) return j < 本行 && !行们[j].后算;
    return true;
}

// Whether row 名 may read every name that its 初值 gives unqualified, outside literals.
template <size_t n>
consteval bool 初值只读先前的行(const 行 (&行们)[n], std::string_view 名, std::string_view 初值) {
    size_t 本行 = 0;
    while (行们[本行].名 != 名) 本行++;
    for (size_t p = 0; p < 初值.size();) {
        if (初值[p] == '"' || 初值[p] == '\'') {
            p = 字面之后(初值, p);
        } else if (!是名字字节(初值[p])) {
            p++;
        } else {
            size_t q = p;
            while (q < 初值.size() && 是名字字节(初值[q])) q++;
            const bool 有限定 = 初值.substr(0, p).ends_with("::") || 初值.substr(q).starts_with("::");
            if (!有限定 && !可读(行们, 本行, 初值.substr(p, q - p))) return false;
            p = q;
        }
    }
    return true;
}

}  // namespace 定义表检查
