// 标准库/操作系统/时间: the monotonic clock, elapsed seconds and the local date and time.
#include "标准库/操作系统/时间.h"

#include "运行时支持库/原生/代码层.h"
#include "运行时支持库/原生/数值.h"
#include "运行时支持库/原生/环境.h"

namespace 标准库::操作系统::时间 {

棠符_定义各定义(标准库_操作系统_时间_各定义)

namespace {

// Nanoseconds as a decimal; takes null.
棠符_叶(获取当前纳秒时间, 1) { 棠符_返回(棠符_获取当前纳秒时间()); }

// start, end: (end - start) × 1e-9 in the decimal text form, six digits after the point and
// no unit; reversed readings give a negative text.
棠符_叶(用时秒数表示, 2) {
    棠符值 秒 = 棠符_小数乘(棠符_小数减(棠符_参数(1), 棠符_参数(0)), 小数值(1e-9));
    棠符_返回(棠符_小数转字符串(秒));
}

// A strftime format: room for the longest text the runtime will try first.
棠符_叶(当前日期时间格式表示, 1) {
    棠符_预留空间(帧, 首局部槽, 格式化当前本地日期时间所需槽数(棠符_参数(0)));
    棠符_返回(棠符_格式化当前本地日期时间(棠符_参数(0)));
}

// The C library's ctime form, trailing line feed included; takes null.
棠符_叶(当前日期时间表示, 1) { 棠符_返回(棠符_获取当前本地日期时间字符串()); }

}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(标准库_操作系统_时间_各定义)
    return 返回(帧, 空值);
}

}  // namespace 标准库::操作系统::时间
