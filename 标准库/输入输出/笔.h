// 标准库/输入输出/笔: the console pen, one definition over each console primitive.
#pragma once
#include "运行时支持库/原生/调用协议.h"

namespace 标准库::输入输出::笔 {
extern 棠符值 打印, 打印行, 标准错误打印行, 尝试读取标准输入行, 标准输入是终端, 标准输出是终端,
    进入终端原始输入模式, 退出终端原始输入模式, 读取终端按键, 写, 调试打印;
跳转 计算函数(棠符值* 帧);
}
