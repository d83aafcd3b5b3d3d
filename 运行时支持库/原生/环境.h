// Clock, random numbers, exit, environment variables, arguments and platform primitives.
#pragma once
#include "运行时支持库/原生/值.h"

棠符值 棠符_获取随机整数(棠符值 n);
棠符值 棠符_获取随机小数();
[[noreturn]] void 棠符_退出进程(棠符值 状态);
棠符值 棠符_获取当前本地日期时间字符串();
棠符值 棠符_格式化当前本地日期时间(棠符值 格式);
棠符值 棠符_获取当前纳秒时间();
棠符值 棠符_获取环境变量(棠符值 名称);
棠符值 棠符_获取命令行程序名();
棠符值 棠符_获取命令行参数();
棠符值 棠符_运行于Windows();
棠符值 棠符_运行于MacOS();
棠符值 棠符_运行于Linux();

// The heap slots that a result will take, for the room module code asks before the call.
uint64_t 获取环境变量所需槽数(棠符值 名称);
uint64_t 获取命令行参数所需槽数();
uint64_t 格式化当前本地日期时间所需槽数(棠符值 格式);
