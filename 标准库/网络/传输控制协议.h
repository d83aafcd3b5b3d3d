// 标准库/网络/传输控制协议: TCP operations whose answers are 操作结果 values, never raises.
#pragma once
#include "运行时支持库/原生/代码层.h"

namespace 标准库::网络::传输控制协议 {
extern 棠符值 传输连接, 操作结果, 操作成功, 暂需等待, 连接已关闭, 操作失败, 关注可读, 关注可写, 关注可读写, 事件可读,
    事件可写, 事件错误, 事件挂断, 事件包含, 事件可读吗, 事件可写吗, 事件错误吗, 事件挂断吗, 转换操作结果, 监听,
    开始连接, 完成连接, 接受, 读取, 读取字节串, 从字节序数写入, 写入, 从字节序数写入字节串, 写入字节串, 等待,
    等待可读, 等待可写, 获取本地端口, 设置无延迟, 关闭写入, 关闭, 错误消息;
跳转 计算函数(棠符值* 帧);
}

// 操作结果 as module code reads it: 操作成功 (the value), 暂需等待 (the value), 连接已关闭,
// 操作失败 (the status), numbered in that order.
enum 操作结果构造号 : uint64_t { 操作成功号 = 1, 暂需等待号 = 2, 连接已关闭号 = 3, 操作失败号 = 4 };
// The one field of 操作成功, 暂需等待 or 操作失败.
inline 棠符值 操作结果值(棠符值 结果) { return 字段(结果, 0); }
