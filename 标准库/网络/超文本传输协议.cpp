// 标准库/网络/超文本传输协议: a blocking HTTP/1.1 client for plain http:// addresses, one
// request per connection, read until the server closes it.
//
// The text half (URLs, request texts, responses) is leaves. Positions are the characters'
// (a character begins at every byte outside 0x80..0xBF); the string module's searches find
// them on the bytes and pass over matches that cut a character, so texts that are not valid
// UTF-8 split as their character lists would. The transport half calls the TCP operations
// through the protocol; the timeout limits each wait on its own.
#include "标准库/网络/超文本传输协议.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "标准库/数据结构/多态列.h"
#include "标准库/数据结构/字符串术.h"
#include "标准库/语言核心/异常.h"
#include "标准库/网络/传输控制协议.h"
#include "运行时支持库/原生/代码层.h"
#include "运行时支持库/原生/数值.h"
#include "运行时支持库/原生/文本.h"

namespace 标准库::网络::超文本传输协议 {

棠符_定义各定义(标准库_网络_超文本传输协议_各定义)

uint64_t 响应长度上限 = 最大字节串长度;

namespace {

namespace 协议 = 标准库::网络::传输控制协议;
using 标准库::语言核心::异常::发生事故;
using 标准库::语言核心::异常::尝试运行;

constexpr std::string_view 回车换行 = "\r\n";
constexpr std::string_view 标头结束 = "\r\n\r\n";
constexpr int64_t 读取块大小 = 4096;
constexpr int64_t 默认超时毫秒 = 30000;

// ---- Raising -------------------------------------------------------------------------------

跳转 中止(棠符值* 帧, const char* 消息) { return 尾调用闭包(帧, 中止为, 静态文本值(消息, std::strlen(消息))); }

// Raises the prefix followed by the text in the slot.
跳转 中止带文本(棠符值* 帧, uint64_t 存活槽数, std::string_view 前缀, const 棠符值& 文本) {
    棠符值 消息 = 合并各段于帧(帧, 存活槽数, [&](auto 做) { return 做({前缀, 视图(文本)}); });
    return 尾调用闭包(帧, 中止为, 消息);
}

// ---- Texts ---------------------------------------------------------------------------------

bool 含换行(棠符值 文本) { return 视图(文本).find_first_of(回车换行) != std::string_view::npos; }

// A new text of the bytes [起, 止) of the text in the slot, after room for it.
棠符值 切片(棠符值* 帧, uint64_t 存活槽数, const 棠符值& 文本, uint64_t 起, uint64_t 止) {
    return 切出(帧, 存活槽数, [&] { return 文本; }, 起, 止);
}

// The pieces of the text in slot 内容 between the occurrences of the separator (not empty),
// in order, into the list builder (首, 末). Each search starts where the last match ended,
// which is a character start, so the pieces are those of splitting what is left each time.
void 分隔入列(棠符值* 帧, uint64_t 存活槽数, const 棠符值& 分隔符, const 棠符值& 内容, 棠符值& 首, 棠符值& 末) {
    建列开始(首, 末);
    for (uint64_t 起 = 0;;) {
        uint64_t 处 = 搜索串(视图(分隔符), 视图(内容).substr(起), true);
        uint64_t 止 = 处 == 无此字符 ? 文本长度(内容) : 起 + 处;
        棠符值 片 = 切片(帧, 存活槽数, 内容, 起, 止);
        建列追加(首, 末, 片);
        if (处 == 无此字符) return;
        起 = 止 + 文本长度(分隔符);
    }
}

// The bytes of the leading spaces and tabs, each a character of its own.
uint64_t 开头空白长度(std::string_view 文本) {
    uint64_t i = 0;
    while (以串开头(" ", 文本.substr(i)) || 以串开头("\t", 文本.substr(i))) i++;
    return i;
}

// The header line in slot 行 as the pair (name, value) in slot 出; false when it has no colon.
bool 读标头行(棠符值* 帧, uint64_t 存活槽数, const 棠符值& 行, 棠符值& 出) {
    uint64_t 冒号 = 搜索串(":", 视图(行), true);
    if (冒号 == 无此字符) return false;
    uint64_t 值起 = 冒号 + 1 + 开头空白长度(视图(行).substr(冒号 + 1));
    出 = 切片(帧, 存活槽数, 行, 0, 冒号);
    棠符值 值 = 切片(帧, 存活槽数, 行, 值起, 文本长度(行));
    出 = 新元组(出, 值);
    return true;
}

// The header lines of the list in slot 行们 into the builder (首, 末) of header pairs, front to
// back. At a line without a colon it stops with that line in slot 行 and gives false.
bool 读标头行们(棠符值* 帧, uint64_t 存活槽数, 棠符值& 行们, 棠符值& 行, 棠符值& 对, 棠符值& 首, 棠符值& 末) {
    建列开始(首, 末);
    for (; !是空列(行们); 行们 = 列尾(行们)) {
        行 = 列头(行们);
        if (!读标头行(帧, 存活槽数, 行, 对)) return false;
        建列追加(首, 末, 对);
    }
    return true;
}

// The status line in slot 行: its code into 码 and its reason into 原因, or the message of
// what is wrong with it.
const char* 读状态行(棠符值* 帧, uint64_t 存活槽数, const 棠符值& 行, 棠符值& 码, 棠符值& 原因) {
    if (!以串开头("HTTP/", 视图(行))) return "响应状态行缺少协议版本";
    uint64_t 空格 = 搜索串(" ", 视图(行), true);
    if (空格 == 无此字符) return "响应状态行缺少状态码";
    uint64_t 码起 = 空格 + 1, 码止 = 搜索串(" ", 视图(行).substr(码起), true);
    if (码止 == 无此字符) return "响应状态行缺少原因短语";
    码止 += 码起;
    码 = 棠符_字符串转整数(切片(帧, 存活槽数, 行, 码起, 码止));
    if (整数之(码) <= 99 || 整数之(码) >= 600) return "响应状态码超出范围";
    原因 = 切片(帧, 存活槽数, 行, 码止 + 1, 文本长度(行));
    return nullptr;
}

// Checks the headers of the list in list order and measures their lines; the message of the
// first bad one, if any.
const char* 量标头们(棠符值 列, uint64_t& 总长) {
    总长 = 0;
    for (; !是空列(列); 列 = 列尾(列)) {
        棠符值 名 = 元组项(列头(列), 0), 值 = 元组项(列头(列), 1);
        if (含换行(名) || 含换行(值)) return "标头中不可含有换行符";
        if (视图(名).find(':') != std::string_view::npos) return "标头名称中不可含有冒号";
        总长 += 文本长度(名) + 文本长度(值) + 4;
    }
    return nullptr;
}

char* 写入(char* 写处, std::string_view 段) {
    std::memcpy(写处, 段.data(), 段.size());
    return 写处 + 段.size();
}

// The lines 名称 ": " 值 CR LF of the headers in the list slot into slot 出, or the message of
// the first bad header.
const char* 编制标头们入槽(棠符值* 帧, uint64_t 存活槽数, const 棠符值& 列, 棠符值& 出) {
    uint64_t 总长;
    if (const char* 错 = 量标头们(列, 总长)) return 错;
    棠符_预留空间(帧, 存活槽数, 拼接文本所需槽数(总长));
    出 = 预留拼接文本(总长);
    char* 写处 = 文本字节(出);
    for (棠符值 p = 列; !是空列(p); p = 列尾(p)) {
        写处 = 写入(写处, 视图(元组项(列头(p), 0)));
        写处 = 写入(写处, ": ");
        写处 = 写入(写处, 视图(元组项(列头(p), 1)));
        写处 = 写入(写处, 回车换行);
    }
    return nullptr;
}

// The host alone for port 80, else host, ":" and the port.
棠符值 主机标头值之(棠符值* 帧, uint64_t 存活槽数, const 棠符值& 主机, int64_t 端口) {
    std::string 端口文本;
    if (端口 != 80) 端口文本.append(":").append(std::to_string(端口));
    return 合并各段于帧(帧, 存活槽数, [&](auto 做) { return 做({视图(主机), 端口文本}); });
}

// ---- Text definitions ----------------------------------------------------------------------

棠符_叶(中止为, 1) { 棠符_尾调用(发生事故, 棠符_参数(0)); }

棠符_叶(含换行吗, 1) { 棠符_返回(零描述爻值(含换行(棠符_参数(0)))); }

enum 分隔槽 : uint64_t { 分隔符, 分隔文本, 片首, 片末, 分隔槽数 };
棠符_叶(按字符串分隔, 2) {
    棠符_叶局部(分隔槽数);
    if (文本长度(棠符_参数(0)) == 0) return 中止(帧, "分隔符不可为空");
    棠符_局部(分隔符) = 棠符_参数(0);
    棠符_局部(分隔文本) = 棠符_参数(1);
    分隔入列(帧, 本帧槽数, 棠符_局部(分隔符), 棠符_局部(分隔文本), 棠符_局部(片首), 棠符_局部(片末));
    棠符_返回(建列收尾(棠符_局部(片首), 棠符_局部(片末), 空列));
}

棠符_叶(去除开头空白, 1) {
    uint64_t 起 = 开头空白长度(视图(棠符_参数(0)));
    棠符_返回(切片(帧, 首局部槽, 帧[参数槽], 起, 文本长度(棠符_参数(0))));
}

// Locals: the pair.
棠符_叶(解析标头行, 1) {
    棠符_叶局部(1);
    if (!读标头行(帧, 本帧槽数, 帧[参数槽], 棠符_局部(0))) return 中止带文本(帧, 本帧槽数, "无效响应标头：", 帧[参数槽]);
    棠符_返回(棠符_局部(0));
}

enum 标头行们槽 : uint64_t { 余行, 行槽, 对槽, 对首, 对末, 标头行们槽数 };
棠符_叶(解析标头行们, 1) {
    棠符_叶局部(标头行们槽数);
    棠符_局部(余行) = 棠符_参数(0);
    if (!读标头行们(帧, 本帧槽数, 棠符_局部(余行), 棠符_局部(行槽), 棠符_局部(对槽), 棠符_局部(对首), 棠符_局部(对末)))
        return 中止带文本(帧, 本帧槽数, "无效响应标头：", 棠符_局部(行槽));
    棠符_返回(建列收尾(棠符_局部(对首), 棠符_局部(对末), 空列));
}

// Locals: the code, the reason.
棠符_叶(解析状态行, 1) {
    棠符_叶局部(2);
    if (const char* 错 = 读状态行(帧, 本帧槽数, 帧[参数槽], 棠符_局部(0), 棠符_局部(1))) return 中止(帧, 错);
    棠符_返回(新元组(棠符_局部(0), 棠符_局部(1)));
}

// The head ends at the first CR LF CR LF; its first line is the status line, the others are
// header lines, and everything after the four characters is the body. The head's lines go
// into a builder (行首 then holds the lines left), the header pairs into another.
enum 响应槽 : uint64_t { 头部, 正文, 行首, 行末, 状态码, 原因, 当前行, 当前对, 标头首, 标头末, 响应槽数 };
棠符_叶(解析响应, 1) {
    棠符_叶局部(响应槽数);
    uint64_t 分处 = 搜索串(标头结束, 视图(棠符_参数(0)), true);
    if (分处 == 无此字符) return 中止(帧, "响应中没有标头结束标记");
    棠符_局部(头部) = 切片(帧, 本帧槽数, 帧[参数槽], 0, 分处);
    棠符_局部(正文) = 切片(帧, 本帧槽数, 帧[参数槽], 分处 + 标头结束.size(), 文本长度(棠符_参数(0)));
    棠符值 分隔 = 静态文本值(回车换行.data(), 回车换行.size());
    分隔入列(帧, 本帧槽数, 分隔, 棠符_局部(头部), 棠符_局部(行首), 棠符_局部(行末));
    棠符_局部(当前行) = 列头(棠符_局部(行首));
    if (const char* 错 = 读状态行(帧, 本帧槽数, 棠符_局部(当前行), 棠符_局部(状态码), 棠符_局部(原因))) {
        return 中止(帧, 错);
    }
    棠符_局部(行首) = 列尾(棠符_局部(行首));
    if (!读标头行们(帧, 本帧槽数, 棠符_局部(行首), 棠符_局部(当前行), 棠符_局部(当前对), 棠符_局部(标头首),
                    棠符_局部(标头末)))
        return 中止带文本(帧, 本帧槽数, "无效响应标头：", 棠符_局部(当前行));
    棠符_返回(新元组(棠符_局部(状态码), 棠符_局部(原因), 建列收尾(棠符_局部(标头首), 棠符_局部(标头末), 空列),
                     棠符_局部(正文)));
}

// Locals: the list of the one header, the line.
棠符_叶(编制标头, 1) {
    棠符_叶局部(2);
    棠符_局部(0) = 列之(棠符_参数(0));
    if (const char* 错 = 编制标头们入槽(帧, 本帧槽数, 棠符_局部(0), 棠符_局部(1))) return 中止(帧, 错);
    棠符_返回(棠符_局部(1));
}

// Locals: the lines.
棠符_叶(编制标头们, 1) {
    棠符_叶局部(1);
    if (const char* 错 = 编制标头们入槽(帧, 本帧槽数, 帧[参数槽], 棠符_局部(0))) return 中止(帧, 错);
    棠符_返回(棠符_局部(0));
}

// Locals: the host.
棠符_叶(主机标头值, 2) {
    棠符_叶局部(1);
    棠符_局部(0) = 棠符_参数(0);
    棠符_返回(主机标头值之(帧, 本帧槽数, 棠符_局部(0), 整数之(棠符_参数(1))));
}

// method, host, port, target, headers, body. The request line, Host, Connection: close, the
// body's length in bytes, the caller's headers as given, the empty line, the body. The six
// arguments are copied to the first six locals, in order.
enum 请求槽 : uint64_t { 方法, 主机, 端口, 目标, 标头们, 请求正文, 标头行, 主机值, 请求槽数 };
棠符_叶(编制请求, 6) {
    棠符_叶局部(请求槽数);
    for (int i = 0; i < 6; i++) (&棠符_局部(方法))[i] = 棠符_参数(i);
    if (含换行(棠符_局部(方法)) || 含换行(棠符_局部(主机))) return 中止(帧, "请求方法和主机中不可含有换行符");
    if (含换行(棠符_局部(目标))) return 中止(帧, "请求目标中不可含有换行符");
    if (const char* 错 = 编制标头们入槽(帧, 本帧槽数, 棠符_局部(标头们), 棠符_局部(标头行))) return 中止(帧, 错);
    棠符_局部(主机值) = 主机标头值之(帧, 本帧槽数, 棠符_局部(主机), 整数之(棠符_局部(端口)));
    std::string 长度 = std::to_string(文本长度(棠符_局部(请求正文)));
    棠符_返回(合并各段于帧(帧, 本帧槽数, [&](auto 做) {
        return 做({视图(棠符_局部(方法)), " ", 视图(棠符_局部(目标)), " HTTP/1.1\r\n", "Host: ",
                   视图(棠符_局部(主机值)), "\r\nConnection: close\r\nContent-Length: ", 长度, "\r\n",
                   视图(棠符_局部(标头行)), 回车换行, 视图(棠符_局部(请求正文))});
    }));
}

// "http://", then host and port up to the first "/" (the port after the last ":", 80 when
// there is none), then the target from that "/" ("/" when there is none). Locals: the host,
// the target.
棠符_叶(解析明文网址, 1) {
    棠符_叶局部(2);
    constexpr std::string_view 前缀 = "http://";
    if (!以串开头(前缀, 视图(棠符_参数(0)))) return 中止(帧, "目前只支持以 http:// 开头的明文网址");
    uint64_t 长 = 文本长度(棠符_参数(0)), 起 = 前缀.size();
    uint64_t 斜线 = 搜索串("/", 视图(棠符_参数(0)).substr(起), true);
    uint64_t 止 = 斜线 == 无此字符 ? 长 : 起 + 斜线;
    if (止 == 起) return 中止(帧, "网址缺少主机");
    uint64_t 冒号 = 搜索串(":", 视图(棠符_参数(0)).substr(起, 止 - 起), false);
    棠符_局部(1) = 斜线 == 无此字符 ? 棠符_文本("/") : 切片(帧, 本帧槽数, 帧[参数槽], 止, 长);
    int64_t 端口 = 80;
    if (冒号 == 无此字符) {
        棠符_局部(0) = 切片(帧, 本帧槽数, 帧[参数槽], 起, 止);
    } else {
        棠符_局部(0) = 切片(帧, 本帧槽数, 帧[参数槽], 起, 起 + 冒号);
        端口 = 整数之(棠符_字符串转整数(切片(帧, 本帧槽数, 帧[参数槽], 起 + 冒号 + 1, 止)));
    }
    if (端口 <= 0 || 端口 >= 65536) return 中止(帧, "网址端口超出范围");
    棠符_返回(新元组(棠符_局部(0), 整数值(端口), 棠符_局部(1)));
}

// ---- Transport -----------------------------------------------------------------------------

uint64_t 构造之(棠符值 结果) { return 是(结果, 种类::构造器) ? 构造号之(结果) : 0; }

// Raises the prefix followed by 错误消息 of the status it is given. Captures the prefix.
棠符_函数_带捕获(以状态中止, 1, 1, 1)
    棠符_调用(棠符_局部(0), 协议::错误消息, 棠符_参数(0));
    return 中止带文本(帧, 本帧槽数, 视图(棠符_捕获(0)), 棠符_局部(0));
棠符_结束

// The raise of a failure status: the prefix (a literal), then the status's message.
跳转 中止于状态(棠符值* 帧, const char* 前缀, 棠符值 状态) {
    return 尾调用闭包(帧, 新闭包(以状态中止_首段, 静态文本值(前缀, std::strlen(前缀))), 状态);
}

// A wait's 操作结果: nothing when it reported an event, else the raise of what went wrong.
棠符_叶(确认有事件, 1) {
    if (构造之(棠符_参数(0)) == 操作成功号) {
        if (整数之(操作结果值(棠符_参数(0))) != 0) 棠符_返回(空值);
        return 中止(帧, "网络操作超时");
    }
    if (构造之(棠符_参数(0)) == 暂需等待号) return 中止(帧, "等待事件时意外要求再次等待");
    if (构造之(棠符_参数(0)) == 连接已关闭号) return 中止(帧, "等待事件时连接已经关闭");
    if (构造之(棠符_参数(0)) != 操作失败号) return 棠符_模式匹配失败(帧, 棠符_参数(0), "等待结果");
    return 中止于状态(帧, "等待网络事件失败：", 操作结果值(棠符_参数(0)));
}

// Writability, then 完成连接, as often as it answers 暂需等待; each wait has the whole
// timeout. Locals: the connection, the answer.
棠符_函数(等待连接完成, 2, 2)
    棠符_局部(0) = 棠符_参数(0);
    for (;;) {
        棠符_调用(棠符_局部(1), 逐参应用闭包(), 新元组(协议::等待可写, 棠符_局部(0), 棠符_参数(1)));
        棠符_调用(帧[结果槽], 确认有事件, 棠符_局部(1));
        棠符_调用(棠符_局部(1), 协议::完成连接, 棠符_局部(0));
        if (构造之(棠符_局部(1)) == 操作成功号) 棠符_返回(操作结果值(棠符_局部(1)));
        if (构造之(棠符_局部(1)) == 连接已关闭号) return 中止(帧, "连接建立期间被关闭");
        if (构造之(棠符_局部(1)) == 操作失败号) return 中止于状态(帧, "完成连接失败：", 操作结果值(棠符_局部(1)));
        if (构造之(棠符_局部(1)) != 暂需等待号) return 棠符_模式匹配失败(帧, 棠符_局部(1), "完成连接结果");
        棠符_局部(0) = 操作结果值(棠符_局部(1));
    }
棠符_结束

// The handler of a try around work on a connection: closes it, ignoring how, and raises the
// same value again. Captures the connection.
棠符_函数_带捕获(关闭后重抛, 1, 0, 1)
    棠符_调用(帧[结果槽], 协议::关闭, 棠符_捕获(0));
    棠符_尾调用(发生事故, 棠符_参数(0));
棠符_结束

// The body of the try around 等待连接完成. Captures the connection and the timeout.
棠符_函数_带捕获(完成连接体, 1, 0, 2)
    棠符_尾调用(逐参应用闭包(), 新元组(等待连接完成, 棠符_捕获(0), 棠符_捕获(1)));
棠符_结束

// host, port, timeout: a connected descriptor. One still being made is closed when finishing
// it fails. Locals: the answer of 开始连接.
棠符_函数(建立连接, 3, 1)
    棠符_调用(棠符_局部(0), 逐参应用闭包(), 新元组(协议::开始连接, 棠符_参数(0), 棠符_参数(1)));
    if (构造之(棠符_局部(0)) == 操作成功号) 棠符_返回(操作结果值(棠符_局部(0)));
    if (构造之(棠符_局部(0)) == 连接已关闭号) return 中止(帧, "连接建立期间被关闭");
    if (构造之(棠符_局部(0)) == 操作失败号) return 中止于状态(帧, "开始连接失败：", 操作结果值(棠符_局部(0)));
    if (构造之(棠符_局部(0)) != 暂需等待号) return 棠符_模式匹配失败(帧, 棠符_局部(0), "开始连接结果");
    棠符_尾调用(逐参应用闭包(), 新元组(尝试运行, 新闭包(完成连接体_首段, 操作结果值(棠符_局部(0)), 棠符_参数(2)),
                             新闭包(关闭后重抛_首段, 操作结果值(棠符_局部(0)))));
棠符_结束

// connection, text, timeout: one send after another from the byte position reached, waiting
// for writability whenever the buffers are full. Locals: the position, the answer.
棠符_函数(写完整, 3, 2)
    棠符_局部(0) = 整数值(0);
    while (uint64_t(整数之(棠符_局部(0))) < 文本长度(棠符_参数(1))) {
        棠符_调用(棠符_局部(1), 逐参应用闭包(), 新元组(协议::从字节序数写入, 棠符_参数(0), 棠符_参数(1), 棠符_局部(0)));
        if (构造之(棠符_局部(1)) == 操作成功号) {
            if (整数之(操作结果值(棠符_局部(1))) <= 0) return 中止(帧, "写入没有取得进展");
            棠符_局部(0) = 整数值(整数之(棠符_局部(0)) + 整数之(操作结果值(棠符_局部(1))));
        } else if (构造之(棠符_局部(1)) == 暂需等待号) {
            棠符_调用(棠符_局部(1), 逐参应用闭包(), 新元组(协议::等待可写, 棠符_参数(0), 棠符_参数(2)));
            棠符_调用(帧[结果槽], 确认有事件, 棠符_局部(1));
        } else if (构造之(棠符_局部(1)) == 连接已关闭号) {
            return 中止(帧, "写入期间连接被关闭");
        } else if (构造之(棠符_局部(1)) == 操作失败号) {
            return 中止于状态(帧, "写入失败：", 操作结果值(棠符_局部(1)));
        } else {
            return 棠符_模式匹配失败(帧, 棠符_局部(1), "写入结果");
        }
    }
    棠符_返回(空值);
棠符_结束

// ---- The response buffer -------------------------------------------------------------------
//
// What is read gathers in a buffer outside the heap that doubles as it fills, and becomes one
// text at the end: linear, where appending every piece to the text so far would copy it again
// each time. Three frame slots hold its address, length and capacity as integers; every way
// out of the reading loop, a raise included, releases it first.

char* 缓冲字节(const 棠符值* 缓冲) { return reinterpret_cast<char*>(uintptr_t(整数之(缓冲[0]))); }
uint64_t 缓冲长度(const 棠符值* 缓冲) { return uint64_t(整数之(缓冲[1])); }

void 释放(棠符值* 缓冲) {
    std::free(缓冲字节(缓冲));
    缓冲[0] = 缓冲[1] = 缓冲[2] = 整数值(0);
}

// Appends the piece; false, the buffer unchanged, when the response would pass 响应长度上限,
// which the buffer never outgrows. Memory that cannot be had stops the run as a heap that
// cannot grow does.
bool 追加(棠符值* 缓冲, std::string_view 片) {
    uint64_t 长度 = 缓冲长度(缓冲), 容量 = uint64_t(整数之(缓冲[2]));
    if (片.size() > 响应长度上限 - 长度) return false;
    uint64_t 总长 = 长度 + 片.size();
    if (总长 > 容量) {
        while (容量 < 总长) 容量 = std::min(std::max(容量 * 2, uint64_t(读取块大小)), 响应长度上限);
        char* 新 = static_cast<char*>(std::realloc(缓冲字节(缓冲), 容量));
        if (!新) 堆空间已用尽();
        缓冲[0] = 整数值(int64_t(reinterpret_cast<uintptr_t>(新)));
        缓冲[2] = 整数值(int64_t(容量));
    }
    std::memcpy(缓冲字节(缓冲) + 长度, 片.data(), 片.size());
    缓冲[1] = 整数值(int64_t(总长));
    return true;
}

// connection, timeout: every byte until the peer closes, as one text. The buffer's three slots
// come first, in the order the buffer functions read them.
enum 读取槽 : uint64_t { 缓冲址, 缓冲长, 缓冲容量, 答复, 响应文, 读取槽数 };
棠符_函数(读取完整, 2, 读取槽数)
    棠符_局部(缓冲址) = 棠符_局部(缓冲长) = 棠符_局部(缓冲容量) = 整数值(0);
    for (;;) {
        棠符_调用(棠符_局部(答复), 逐参应用闭包(), 新元组(协议::读取, 棠符_参数(0), 整数值(读取块大小)));
        if (构造之(棠符_局部(答复)) == 操作成功号) {
            // A response longer than any text could be raises before it gets there.
            if (!追加(&棠符_局部(缓冲址), 视图(操作结果值(棠符_局部(答复))))) {
                释放(&棠符_局部(缓冲址));
                return 中止(帧, "响应超过运行时长度上限");
            }
        } else if (构造之(棠符_局部(答复)) == 暂需等待号) {
            棠符_调用(棠符_局部(答复), 逐参应用闭包(), 新元组(协议::等待可读, 棠符_参数(0), 棠符_参数(1)));
            // 确认有事件 passes over a wait that saw an event and raises for any other answer,
            // so it is called only then, with the buffer released first.
            if (构造之(棠符_局部(答复)) != 操作成功号 || 整数之(操作结果值(棠符_局部(答复))) == 0) {
                释放(&棠符_局部(缓冲址));
                棠符_尾调用(确认有事件, 棠符_局部(答复));
            }
        } else if (构造之(棠符_局部(答复)) == 连接已关闭号) {
            break;
        } else {
            释放(&棠符_局部(缓冲址));
            if (构造之(棠符_局部(答复)) != 操作失败号) return 棠符_模式匹配失败(帧, 棠符_局部(答复), "读取结果");
            return 中止于状态(帧, "读取失败：", 操作结果值(棠符_局部(答复)));
        }
    }
    棠符_局部(响应文) = 缓冲成文本(帧, 本帧槽数, {缓冲字节(&棠符_局部(缓冲址)), 缓冲长度(&棠符_局部(缓冲址))});
    释放(&棠符_局部(缓冲址));
    棠符_返回(棠符_局部(响应文));
棠符_结束

// The body of the try around writing and reading. Captures the connection, the request text
// and the timeout.
棠符_函数_带捕获(写后读体, 1, 0, 3)
    棠符_调用(帧[结果槽], 逐参应用闭包(), 新元组(写完整, 棠符_捕获(0), 棠符_捕获(1), 棠符_捕获(2)));
    棠符_尾调用(逐参应用闭包(), 新元组(读取完整, 棠符_捕获(0), 棠符_捕获(2)));
棠符_结束

// method, host, port, target, headers, body, timeout. The request text is made before any
// connection exists; the connection is closed before the response is parsed, and on a raise
// while writing or reading before the same value is raised again. Locals: the request text,
// the connection, the raw response.
棠符_函数(发送请求, 7, 3)
    棠符_调用(棠符_局部(0), 逐参应用闭包(),
              新元组(编制请求, 棠符_参数(0), 棠符_参数(1), 棠符_参数(2), 棠符_参数(3), 棠符_参数(4), 棠符_参数(5)));
    棠符_调用(棠符_局部(1), 逐参应用闭包(), 新元组(建立连接, 棠符_参数(1), 棠符_参数(2), 棠符_参数(6)));
    棠符_调用(棠符_局部(2), 逐参应用闭包(),
              新元组(尝试运行, 新闭包(写后读体_首段, 棠符_局部(1), 棠符_局部(0), 棠符_参数(6)),
                   新闭包(关闭后重抛_首段, 棠符_局部(1))));
    棠符_调用(帧[结果槽], 协议::关闭, 棠符_局部(1));
    棠符_尾调用(解析响应, 棠符_局部(2));
棠符_结束

// ---- Entry points --------------------------------------------------------------------------

// method, URL, headers, body, timeout. Locals: the parsed URL.
棠符_函数(请求网址, 5, 1)
    棠符_调用(棠符_局部(0), 解析明文网址, 棠符_参数(1));
    棠符_尾调用(逐参应用闭包(), 新元组(发送请求, 棠符_参数(0), 元组项(棠符_局部(0), 0), 元组项(棠符_局部(0), 1),
                             元组项(棠符_局部(0), 2), 棠符_参数(2), 棠符_参数(3), 棠符_参数(4)));
棠符_结束

棠符_叶(获取, 1) {
    棠符_尾调用(逐参应用闭包(), 新元组(请求网址, 棠符_文本("GET"), 棠符_参数(0), 空列, 棠符_文本(""), 整数值(默认超时毫秒)));
}

棠符_叶(提交, 2) {
    棠符_尾调用(逐参应用闭包(), 新元组(请求网址, 棠符_文本("POST"), 棠符_参数(0), 空列, 棠符_参数(1), 整数值(默认超时毫秒)));
}

}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(标准库_网络_超文本传输协议_各定义)
    return 返回(帧, 空值);
}

}  // namespace 标准库::网络::超文本传输协议
