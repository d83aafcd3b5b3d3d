// The current exception handler, the continuation table and the ways a run ends abnormally.
#pragma once
#include "运行时支持库/原生/调用协议.h"

#include <vector>

extern 棠符值 当前异常处理器;
extern 棠符值* 续延异常表;
extern uint64_t 续延异常表大小;
extern uint64_t 上个续延异常编号;
// Numbers of the live entries, ascending: a later entry is always nested in an earlier one.
extern std::vector<uint64_t> 活动续延;

棠符值 棠符_获取当前异常处理器();
棠符值 棠符_设置当前异常处理器(棠符值 处理器);

// Continuation numbers start at 1 and are never reused. An entry is live from its recording
// until its frame returns or is resumed; entries recorded later (nested in it) end with it.
棠符值 棠符_获取下个续延异常编号();
棠符值 棠符_设置续延异常处理器(棠符值 编号, 棠符值 帧);
棠符值 棠符_获取续延异常处理器(棠符值 编号);
// Ends the entry and every entry recorded after it that is still live.
void 结束续延(棠符值 编号);
// Resumes the frame recorded under the number with a value: that frame returns it.
跳转 恢复续延(棠符值 编号, 棠符值 值);

跳转 全局异常处理器(棠符值* 帧);

// Fatal stops: the message and a line feed on standard error, then exit status 1.
[[noreturn]] void 报错并中止(const char* 消息);
// The stop with a message made as printf makes it from the format and the values.
[[noreturn]] [[gnu::format(printf, 1, 2)]] void 报错并中止格式(const char* 格式, ...);
// Fuzz builds only: a harness that lives on after a fatal stop gets its message here instead;
// the hook never returns.
extern void (*棠符_致命停止钩子)(const char* 消息);
// Internal inconsistency: the message, the dump of the value, then abort.
[[noreturn]] void 棠符_运行时报错并中止(棠符值 消息, 棠符值 值);

// A case missing in a pattern match: dumps the value, then raises the failure text built
// from the case expression as the function's source spells it.
跳转 棠符_模式匹配失败(棠符值* 帧, 棠符值 值, const char* 匹配式);
