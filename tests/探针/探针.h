// qz探针: a test-only program that runs library services from the command line. The first
// argument names the mode; each group of modes lives in a file of its own beside this one.
#pragma once
#include <string>
#include <vector>

// A mode gets the arguments after its name and gives the exit status; bad arguments give 2
// after its usage line on standard error.
using 探针模式 = int (*)(const std::vector<std::string>& 参数);

// 超文本传输协议.cpp: 获取 URL; 提交 URL BODY [timeout].
int 获取模式(const std::vector<std::string>& 参数);
int 提交模式(const std::vector<std::string>& 参数);
// 回显服务.cpp: 回显服务 HOST PORT.
int 回显服务模式(const std::vector<std::string>& 参数);
// 表达式解析.cpp: 解析, the statement on standard input.
int 解析模式(const std::vector<std::string>& 参数);
// 前端.cpp: 标记 FILE.
int 标记模式(const std::vector<std::string>& 参数);
