// 拓展库/庚纹工具/庚纹解析: the system's JSON reader, 庚纹解析, which is the shift-reduce one.
#pragma once
#include "运行时支持库/原生/调用协议.h"

#define 拓展库_庚纹工具_庚纹解析_各定义(函数, 值, 后算) 值(庚纹解析, 庚纹移位规约解析::庚纹移位规约解析)

namespace 拓展库::庚纹工具::庚纹解析 {
棠符_声明各定义(拓展库_庚纹工具_庚纹解析_各定义)
跳转 计算函数(棠符值* 帧);
}
