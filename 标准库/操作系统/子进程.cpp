// 标准库/操作系统/子进程: running other programs synchronously, and the run-or-raise forms.
//
// Each run takes the program, then its argument list (the program itself not in it), which
// goes to the runtime as an array. Success is a normal exit with code 0. A program that cannot
// be started stops the run where the runtime says so; one that runs and fails makes the
// run-or-raise forms raise the failure text with the command line and both outputs.
#include "标准库/操作系统/子进程.h"

#include "标准库/数学运算/数组转换.h"
#include "标准库/数据结构/多态列.h"
#include "标准库/数据结构/字符串术.h"
#include "标准库/语言核心/异常.h"
#include "运行时支持库/原生/代码层.h"
#include "运行时支持库/原生/子进程.h"
#include "运行时支持库/原生/控制台.h"

namespace 标准库::操作系统::子进程 {

棠符_定义各定义(标准库_操作系统_子进程_各定义)

namespace {

using 标准库::数学运算::数组转换::多态列转数组;

// The child has ended, its outputs gathered outside the heap, before room is made for the
// triple (success, output, error output).
棠符值 运行并捕获(棠符值* 帧, uint64_t 存活槽数, 棠符值 程序, 棠符值 参数数组) {
    捕获输出 输出 = 运行子进程并捕获输出(程序, 参数数组);
    棠符_预留空间(帧, 存活槽数, 捕获结果槽数(输出));
    return 捕获结果转棠符值(输出);
}

// prefix, program, " ", arguments, "\n标准输出：", output, "\n错误输出：", error output.
template <typename 做法>
auto 命令错误各段(做法 做, 棠符值 前缀, 棠符值 程序, 棠符值 参数, 棠符值 输出, 棠符值 错误) {
    return 做({视图(前缀), 视图(程序), " ", 视图(参数), "\n标准输出：", 视图(输出), "\n错误输出：", 视图(错误)});
}

棠符_函数(获取输出, 2, 1)
    棠符_调用(棠符_局部(0), 多态列转数组, 棠符_参数(1));
    棠符_返回(运行并捕获(帧, 本帧槽数, 棠符_参数(0), 棠符_局部(0)));
棠符_结束

// All three streams on the null device.
棠符_函数(运行, 2, 1)
    棠符_调用(棠符_局部(0), 多态列转数组, 棠符_参数(1));
    棠符_返回(棠符_同步运行子进程(棠符_参数(0), 棠符_局部(0)));
棠符_结束

// Input from the null device, outputs passed through; the exit status (128 + the signal).
棠符_函数(运行并传递输出, 2, 1)
    棠符_调用(棠符_局部(0), 多态列转数组, 棠符_参数(1));
    棠符_返回(棠符_同步运行子进程并传递输出(棠符_参数(0), 棠符_局部(0)));
棠符_结束

// All streams inherited; the exit status.
棠符_函数(运行并继承标准流, 2, 1)
    棠符_调用(棠符_局部(0), 多态列转数组, 棠符_参数(1));
    棠符_返回(棠符_同步运行子进程并继承标准流(棠符_参数(0), 棠符_局部(0)));
棠符_结束

棠符_叶(命令输出错误文字, 5) {
    棠符_返回(合并各段于帧(帧, 首局部槽, [&](auto 做) {
        return 命令错误各段(做, 棠符_参数(0), 棠符_参数(1), 棠符_参数(2), 棠符_参数(3), 棠符_参数(4));
    }));
}

// 阳, or the failure text raised. Locals: the argument list (then its array), the joined
// arguments, the result triple.
棠符_函数(成功运行, 2, 3)
    棠符_局部(0) = 棠符_参数(1);
    棠符_局部(1) = 间合于帧(帧, 本帧槽数, 棠符_文本(" "), 棠符_局部(0));
    棠符_调用(棠符_局部(0), 多态列转数组, 棠符_参数(1));
    棠符_局部(2) = 运行并捕获(帧, 本帧槽数, 棠符_参数(0), 棠符_局部(0));
    if (爻之(元组项(棠符_局部(2), 0))) 棠符_返回(阳);
    棠符_尾调用(标准库::语言核心::异常::发生事故, 合并各段于帧(帧, 本帧槽数, [&](auto 做) {
        return 命令错误各段(做, 棠符_文本("命令执行失败：\n"), 棠符_参数(0), 棠符_局部(1), 元组项(棠符_局部(2), 1),
                            元组项(棠符_局部(2), 2));
    }));
棠符_结束

// The same, with the command line on standard error before the run and both outputs after
// it; the failure text's prefix here has no colon and no line feed.
棠符_函数(成功运行并打印结果, 2, 3)
    棠符_局部(0) = 棠符_参数(1);
    棠符_局部(1) = 间合于帧(帧, 本帧槽数, 棠符_文本(" "), 棠符_局部(0));
    棠符_标准错误打印行(合并各段于帧(帧, 本帧槽数, [&](auto 做) {
        return 做({视图(棠符_参数(0)), " ", 视图(棠符_局部(1)), "  "});
    }));
    棠符_调用(棠符_局部(0), 多态列转数组, 棠符_参数(1));
    棠符_局部(2) = 运行并捕获(帧, 本帧槽数, 棠符_参数(0), 棠符_局部(0));
    棠符_标准错误打印行(合并各段于帧(帧, 本帧槽数, [&](auto 做) { return 做({"标准输出：", 视图(元组项(棠符_局部(2), 1))}); }));
    棠符_标准错误打印行(合并各段于帧(帧, 本帧槽数, [&](auto 做) { return 做({"错误输出：", 视图(元组项(棠符_局部(2), 2))}); }));
    if (爻之(元组项(棠符_局部(2), 0))) 棠符_返回(阳);
    棠符_尾调用(标准库::语言核心::异常::发生事故, 合并各段于帧(帧, 本帧槽数, [&](auto 做) {
        return 命令错误各段(做, 棠符_文本("命令执行失败"), 棠符_参数(0), 棠符_局部(1), 元组项(棠符_局部(2), 1),
                            元组项(棠符_局部(2), 2));
    }));
棠符_结束

}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(标准库_操作系统_子进程_各定义)
    return 返回(帧, 空值);
}

}  // namespace 标准库::操作系统::子进程
