// 标准库/控制/异步: the cooperative scheduler.
//
// The run queue is a pair (front, back): the front in run order, the back newest first. A unit
// goes in as one cell at the head of the back; the back is reversed into the front only when
// the front is found empty, so units run first in, first out. A unit is a closure called
// with 元; units, operations and steps are all called through the protocol, so tasks nested
// under 等待 deepen the frame stack, never the native one. The one blocking point is the
// runtime's readiness wait over every registered wait.
#include "标准库/控制/异步.h"

#include "标准库/数学运算/数组转换.h"
#include "标准库/数据结构/多态列.h"
#include "标准库/语言核心/异常.h"
#include "运行时支持库/原生/引用.h"
#include "运行时支持库/原生/数值.h"
#include "运行时支持库/原生/文本.h"
#include "运行时支持库/原生/网络.h"

namespace 标准库::控制::异步 {

棠符_定义各定义(标准库_控制_异步_各定义)

namespace {

namespace 异常 = 标准库::语言核心::异常;
namespace 数组转换 = 标准库::数学运算::数组转换;

constexpr 棠符值 元 = 空值;
constexpr 棠符值 任务运行中值 = 无字段构造值(任务运行中号);

constexpr uint8_t 状态形状[] = {0, 0, 1, 1};
constexpr uint8_t 步骤形状[] = {1, 2};

// The fields of one registered wait (构造输入输出等待项).
棠符值 等待项描述符(棠符值 项) { return 字段(项, 0); }
棠符值 等待项关注(棠符值 项) { return 字段(项, 1); }
棠符值 等待项单元(棠符值 项) { return 字段(项, 2); }

void 写队列(棠符值 前, 棠符值 后) { 棠符_写入引用(新元组(前, 后), 调度队列); }

void 入队(棠符值 单元) {
    棠符值 队 = 棠符_读取引用(调度队列);
    棠符值 后 = 列缀(单元, 元组项(队, 1));
    写队列(元组项(队, 0), 后);
}

void 登记等待(棠符值 描述符, 棠符值 关注, 棠符值 单元) {
    棠符值 项 = 构造值(1, 描述符, 关注, 单元);
    棠符_写入引用(列缀(项, 棠符_读取引用(输入输出等待项们)), 输入输出等待项们);
}

// A new task: its state starts as 任务待运行 and its unit, made from the state, is queued.
棠符值 新任务(代码 单元首段, 棠符值 操作) {
    棠符值 引用 = 棠符_新建引用(无字段构造值(任务待运行号));
    入队(新闭包(单元首段, 引用, 操作));
    return 构造值(1, 引用);
}

// The handler of a task's try-run: what the operation raised becomes 任务失败. Captures the
// state reference.
棠符_叶_带捕获(记下失败, 1, 1) { 棠符_返回(棠符_写入引用(构造值(任务失败号, 棠符_参数(0)), 棠符_捕获(0))); }

// Runs 体 under a try-run that records a raise in the state reference.
跳转 尝试运行于(棠符值* 帧, 棠符值 体, 棠符值 引用) {
    return 尾调用闭包(帧, 异常::内建尝试运行, 新元组(体, 新闭包(记下失败_首段, 引用)));
}

// The body of a 派生 task. Captures the state reference and the operation.
棠符_函数_带捕获(派生体, 1, 1, 2)
    棠符_写入引用(任务运行中值, 棠符_捕获(0));
    棠符_调用(棠符_局部(0), 棠符_捕获(1), 元);
    棠符_返回(棠符_写入引用(构造值(任务成功号, 棠符_局部(0)), 棠符_捕获(0)));
棠符_结束

棠符_叶_带捕获(派生单元, 1, 2) {
    return 尝试运行于(帧, 新闭包(派生体_首段, 棠符_捕获(0), 棠符_捕获(1)), 棠符_捕获(0));
}

// The body of a 派生可等待 task: one run of its step. Captures the state reference, the step
// and the task's unit, which a wait registers so that the next run starts the step again.
棠符_函数_带捕获(可等待体, 1, 1, 3)
    棠符_写入引用(任务运行中值, 棠符_捕获(0));
    棠符_调用(棠符_局部(0), 棠符_捕获(1), 元);
    if (按形状构造号之(棠符_局部(0), 步骤形状) == 异步步骤完成号)
        棠符_返回(棠符_写入引用(构造值(任务成功号, 字段(棠符_局部(0), 0)), 棠符_捕获(0)));
    if (按形状构造号之(棠符_局部(0), 步骤形状) != 异步步骤等待输入输出号)
        return 棠符_模式匹配失败(帧, 棠符_局部(0), "异步步骤");
    登记等待(字段(棠符_局部(0), 0), 字段(棠符_局部(0), 1), 棠符_捕获(2));
    棠符_返回(元);
棠符_结束

// 尝试运行任务, the unit of a 派生可等待 task: it is the closure being run.
棠符_叶_带捕获(尝试运行任务, 1, 2) {
    return 尝试运行于(帧, 新闭包(可等待体_首段, 棠符_捕获(0), 棠符_捕获(1), 帧[闭包槽]), 棠符_捕获(0));
}

棠符_叶(派生, 1) { 棠符_返回(新任务(派生单元_首段, 棠符_参数(0))); }
棠符_叶(派生可等待, 1) { 棠符_返回(新任务(尝试运行任务_首段, 棠符_参数(0))); }
棠符_叶(立即完成, 1) { 棠符_返回(构造值(1, 棠符_新建引用(构造值(任务成功号, 棠符_参数(0))))); }

棠符_叶(完成了吗, 1) {
    棠符值 状态 = 棠符_读取引用(任务状态引用(棠符_参数(0)));
    uint64_t 号 = 按形状构造号之(状态, 状态形状);
    if (号 == 0) return 棠符_模式匹配失败(帧, 状态, "异步任务状态");
    棠符_返回(零描述爻值(号 == 任务成功号 || 号 == 任务失败号));
}

// Runs units until the task has finished. Locals: the state read before a run, whether a
// unit ran.
棠符_函数(等待, 1, 2)
    while (true) {
        棠符_局部(0) = 棠符_读取引用(任务状态引用(棠符_参数(0)));
        {
            uint64_t 号 = 按形状构造号之(棠符_局部(0), 状态形状);
            if (号 == 任务成功号) 棠符_返回(字段(棠符_局部(0), 0));
            if (号 == 任务失败号) 棠符_尾调用(异常::发生事故, 字段(棠符_局部(0), 0));
            if (号 == 0) return 棠符_模式匹配失败(帧, 棠符_局部(0), "异步任务状态");
        }
        棠符_调用(棠符_局部(1), 执行下一个任务, 元);
        if (!爻之(棠符_局部(1))) {
            // Nothing ran, so the state is still the one read above.
            if (构造号之(棠符_局部(0)) == 任务待运行号)
                棠符_尾调用(异常::发生事故, 棠符_文本("异步调度停止：任务尚未完成，但已无可运行任务"));
            棠符_尾调用(异常::发生事故, 棠符_文本("异步任务死锁：正在运行的任务等待自身或形成等待环"));
        }
    }
棠符_结束

棠符_函数(让出, 1, 0)
    棠符_调用(帧[结果槽], 执行下一个任务, 元);
    棠符_返回(元);
棠符_结束

// One readiness wait over every registered wait, limited to the milliseconds given; on
// success the woken units are queued and the rest stay registered. Gives the wait's status.
// Locals: the registered waits, the wait's answer.
棠符_函数(就绪等待一次, 1, 2)
    棠符_局部(0) = 棠符_读取引用(输入输出等待项们);
    棠符_调用(棠符_局部(1), 输入输出关注项们, 棠符_局部(0));
    棠符_调用(棠符_局部(1), 逐参应用闭包(), 新元组(输入输出多路等待, 棠符_局部(1), 棠符_参数(0)));
    if (整数之(元组项(棠符_局部(1), 0)) != 0) 棠符_返回(元组项(棠符_局部(1), 0));
    棠符_调用(棠符_局部(1), 逐参应用闭包(), 新元组(处理输入输出事件, 棠符_局部(0), 元组项(棠符_局部(1), 1)));
    棠符_写入引用(棠符_局部(1), 输入输出等待项们);
    棠符_返回(整数值(0));
棠符_结束

// With nothing queued and nothing registered, a wait without limit could never end: (−1)
// then returns at once. Locals: the wait's status.
棠符_函数(限时让出, 1, 1)
    {
        棠符值 队 = 棠符_读取引用(调度队列);
        if (!是空列(元组项(队, 0)) || !是空列(元组项(队, 1))) 棠符_尾调用(让出, 元);
    }
    if (整数之(棠符_参数(0)) == -1 && 是空列(棠符_读取引用(输入输出等待项们))) 棠符_返回(元);
    棠符_调用(棠符_局部(0), 新闭包(就绪等待一次_首段), 棠符_参数(0));
    if (整数之(棠符_局部(0)) != 0) 棠符_尾调用(异常::发生事故, 棠符_文本("限时输入输出等待失败"));
    棠符_返回(元);
棠符_结束

// Locals: the new task.
棠符_函数(运行, 1, 1)
    棠符_调用(棠符_局部(0), 派生, 棠符_参数(0));
    棠符_尾调用(等待, 棠符_局部(0));
棠符_结束

棠符_叶(加入调度队列, 1) {
    入队(棠符_参数(0));
    棠符_返回(元);
}

棠符_叶(注册输入输出等待, 3) {
    登记等待(棠符_参数(0), 棠符_参数(1), 棠符_参数(2));
    棠符_返回(元);
}

// Locals: the rest of the waits, the builder (2).
棠符_叶(输入输出关注项们, 1) {
    棠符_叶局部(3);
    棠符_局部(0) = 棠符_参数(0);
    建列开始(棠符_局部(1), 棠符_局部(2));
    for (; !是空列(棠符_局部(0)); 棠符_局部(0) = 列尾(棠符_局部(0))) {
        棠符值 项 = 列头(棠符_局部(0));
        建列追加(棠符_局部(1), 棠符_局部(2), 新元组(等待项描述符(项), 等待项关注(项)));
        棠符_本帧回收检查();
    }
    棠符_返回(棠符_局部(1));
}

// Locals: the runtime array, then the split answer; the readiness list.
棠符_函数(输入输出多路等待, 2, 2)
    棠符_调用(棠符_局部(0), 数组转换::多态列转数组, 棠符_参数(0));
    // The primitive cannot collect: room for one readiness slot per pair and three pairs.
    棠符_本帧预留空间(uint64_t(整数之(元组项(棠符_局部(0), 1))) + 6);
    棠符_局部(0) = 棠符_异步_输入输出多路等待(棠符_局部(0), 棠符_参数(1));
    棠符_调用(棠符_局部(0), 数组转换::数组转对子, 棠符_局部(0));
    棠符_调用(棠符_局部(1), 数组转换::数组转多态列, 元组项(棠符_局部(0), 1));
    棠符_返回(新元组(元组项(棠符_局部(0), 0), 棠符_局部(1)));
棠符_结束

// Walks the waits and their readiness together: a ready wait's unit is queued there and then
// (newest registration first), the others are kept in order, in a builder.
enum 事件槽 : uint64_t { 余等待, 余就绪, 留首, 留末, 事件槽数 };
棠符_叶(处理输入输出事件, 2) {
    棠符_叶局部(事件槽数);
    棠符_局部(余等待) = 棠符_参数(0);
    棠符_局部(余就绪) = 棠符_参数(1);
    建列开始(棠符_局部(留首), 棠符_局部(留末));
    for (; !是空列(棠符_局部(余等待)) && !是空列(棠符_局部(余就绪));
         棠符_局部(余等待) = 列尾(棠符_局部(余等待)), 棠符_局部(余就绪) = 列尾(棠符_局部(余就绪))) {
        if (整数之(列头(棠符_局部(余就绪))) == 0) 建列追加(棠符_局部(留首), 棠符_局部(留末), 列头(棠符_局部(余等待)));
        else 入队(等待项单元(列头(棠符_局部(余等待))));
        棠符_本帧回收检查();
    }
    if (是空列(棠符_局部(余等待)) != 是空列(棠符_局部(余就绪)))
        棠符_尾调用(异常::发生事故, 棠符_文本("输入输出多路等待返回了错误数量的事件"));
    棠符_返回(棠符_局部(留首));
}

// Locals: the wait's status.
棠符_函数(推进输入输出, 1, 1)
    if (是空列(棠符_读取引用(输入输出等待项们))) 棠符_返回(阴);
    棠符_调用(棠符_局部(0), 新闭包(就绪等待一次_首段), 整数值(-1));
    if (整数之(棠符_局部(0)) != 0) {
        棠符值 消息 = 棠符_字符串拼接(棠符_文本("输入输出多路等待失败，状态码："), 棠符_整数转字符串(棠符_局部(0)));
        棠符_尾调用(异常::发生事故, 消息);
    }
    棠符_返回(阳);
棠符_结束

// Locals: the queue, then the unit to run; the reversed back list, then whether I/O woke any.
棠符_函数(执行下一个任务, 1, 2)
    while (true) {
        棠符_局部(0) = 棠符_读取引用(调度队列);
        if (!是空列(元组项(棠符_局部(0), 0))) {
            {
                棠符值 前 = 元组项(棠符_局部(0), 0);
                写队列(列尾(前), 元组项(棠符_局部(0), 1));
                棠符_局部(0) = 列头(前);
            }
            棠符_调用(帧[结果槽], 棠符_局部(0), 元);
            棠符_返回(阳);
        }
        if (!是空列(元组项(棠符_局部(0), 1))) {
            棠符_局部(0) = 元组项(棠符_局部(0), 1);
            反转列入槽(帧, 本帧槽数, 棠符_局部(0), 棠符_局部(1));
            写队列(棠符_局部(1), 空列);
            continue;
        }
        棠符_调用(棠符_局部(1), 推进输入输出, 元);
        if (!爻之(棠符_局部(1))) 棠符_返回(阴);
    }
棠符_结束

}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(标准库_控制_异步_各定义)
    return 返回(帧, 空值);
}

}  // namespace 标准库::控制::异步
