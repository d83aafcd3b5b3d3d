// 拓展库/庚纹工具/庚纹移位规约解析: the shift-reduce JSON reader over a character stream.
#pragma once
#include "运行时支持库/原生/调用协议.h"

// The type 栈素 holds a constructor value; its five constructors are functions.
#define 拓展库_庚纹工具_庚纹移位规约解析_各定义(函数, 值, 后算) \
    值(栈素, 无字段构造值(1))                                   \
    函数(关键字)                                                \
    函数(未完成数字)                                            \
    函数(未完成数组)                                            \
    函数(未完成对象)                                            \
    函数(象)                                                    \
    函数(栈素表示)                                              \
    函数(移位规约)                                              \
    函数(庚纹移位规约解析)

namespace 拓展库::庚纹工具::庚纹移位规约解析 {
棠符_声明各定义(拓展库_庚纹工具_庚纹移位规约解析_各定义)
跳转 计算函数(棠符值* 帧);
}
