// The standard streams and the terminal: line writers, the line and key readers, raw mode.
#pragma once
#include "运行时支持库/原生/值.h"

棠符值 棠符_打印行(棠符值 文本);
棠符值 棠符_标准错误打印行(棠符值 文本);
// The line (up to its first NUL) and a line feed on standard error, flushed.
void 标准错误写行(const char* 文本);
棠符值 棠符_打印字符串(棠符值 文本);

// (阳, the next line without its ending) or (阴, empty text) at the end of input.
棠符值 棠符_尝试读取标准输入行();
// Slots that the next 棠符_尝试读取标准输入行 allocates: it reads the line ahead into the
// input buffer, so that room can be made before the reader builds its result.
uint64_t 下一行所需槽数();

棠符值 棠符_标准输入是终端();
棠符值 棠符_标准输出是终端();

棠符值 棠符_进入终端原始输入模式();
棠符值 棠符_退出终端原始输入模式();
// (阳, the bytes of one key) or (阴, empty text).
棠符值 棠符_读取终端按键();

// The exit hook: puts back the saved terminal settings if raw mode is on.
void 恢复终端输入模式();
