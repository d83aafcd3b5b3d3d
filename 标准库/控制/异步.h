// 标准库/控制/异步: the cooperative scheduler: tasks queued first in, first out, run nested on
// the caller's frames inside 等待, 让出, 限时让出 and 运行, woken by readiness waits.
#pragma once
#include "运行时支持库/原生/代码层.h"

namespace 标准库::控制::异步 {
extern 棠符值 异步任务状态, 任务待运行, 任务运行中, 任务成功, 任务失败, 异步任务, 构造异步任务, 异步步骤, 异步步骤完成,
    异步步骤等待输入输出, 待调度任务, 输入输出等待项, 构造输入输出等待项, 调度队列, 输入输出等待项们, 派生, 派生可等待,
    立即完成, 完成了吗, 等待, 让出, 限时让出, 运行, 加入调度队列, 注册输入输出等待, 输入输出关注项们, 输入输出多路等待,
    处理输入输出事件, 推进输入输出, 执行下一个任务;
跳转 计算函数(棠符值* 帧);
}

// The types as module code builds and reads them, numbered in declaration order.
enum 异步任务状态构造号 : uint64_t { 任务待运行号 = 1, 任务运行中号 = 2, 任务成功号 = 3, 任务失败号 = 4 };
enum 异步步骤构造号 : uint64_t { 异步步骤完成号 = 1, 异步步骤等待输入输出号 = 2 };

inline 棠符值 步骤完成值(棠符值 结果) { return 构造值(异步步骤完成号, 结果); }
inline 棠符值 步骤等待值(棠符值 描述符, 棠符值 关注) { return 构造值(异步步骤等待输入输出号, 描述符, 关注); }
// The state reference that an 异步任务 handle holds.
inline 棠符值 任务状态引用(棠符值 任务) { return 字段(任务, 0); }
