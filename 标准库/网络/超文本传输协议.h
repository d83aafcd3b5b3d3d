// 标准库/网络/超文本传输协议: a blocking HTTP/1.1 client for plain http:// addresses.
#pragma once
#include "运行时支持库/原生/调用协议.h"

#define 标准库_网络_超文本传输协议_各定义(函数, 值, 后算) \
    值(标头, 空值)                                        \
    值(网址信息, 空值)                                    \
    值(响应, 空值)                                        \
    函数(中止为)                                          \
    函数(含换行吗)                                        \
    函数(按字符串分隔)                                    \
    函数(去除开头空白)                                    \
    函数(解析标头行)                                      \
    函数(解析标头行们)                                    \
    函数(解析状态行)                                      \
    函数(解析响应)                                        \
    函数(编制标头)                                        \
    函数(编制标头们)                                      \
    函数(主机标头值)                                      \
    函数(编制请求)                                        \
    函数(确认有事件)                                      \
    函数(等待连接完成)                                    \
    函数(建立连接)                                        \
    函数(写完整)                                          \
    函数(读取完整)                                        \
    函数(发送请求)                                        \
    函数(解析明文网址)                                    \
    函数(请求网址)                                        \
    函数(获取)                                            \
    函数(提交)

namespace 标准库::网络::超文本传输协议 {
棠符_声明各定义(标准库_网络_超文本传输协议_各定义)
// The longest response a request reads, the longest text; past it the request raises
// "响应超过运行时长度上限". Test builds lower it, to get there with a few MiB.
extern uint64_t 响应长度上限;
跳转 计算函数(棠符值* 帧);
}
