// 标准库/网络/超文本传输协议: a blocking HTTP/1.1 client for plain http:// addresses.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 标准库::网络::超文本传输协议 {
extern 棠符值 标头, 网址信息, 响应, 中止为, 含换行吗, 按字符串分隔, 去除开头空白, 解析标头行, 解析标头行们, 解析状态行,
    解析响应, 编制标头, 编制标头们, 主机标头值, 编制请求, 确认有事件, 等待连接完成, 建立连接, 写完整, 读取完整,
    发送请求, 解析明文网址, 请求网址, 获取, 提交;
// The longest response a request reads, the longest text; past it the request raises
// "响应超过运行时长度上限". Test builds lower it, to get there with a few MiB.
extern uint64_t 响应长度上限;
跳转 计算函数(棠符值* 帧);
}
