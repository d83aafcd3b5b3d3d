// The shift-reduce 庚纹 reader on any text. Oracle: what it reads prints to a text that it
// reads back to the same printed value; only a bad string literal may stop the run.
#include "拓展库/庚纹工具/庚纹数据结构.h"
#include "拓展库/庚纹工具/庚纹解析.h"
#include "模糊测试支持.h"

namespace {

namespace 庚纹 = 拓展库::庚纹工具;

运行结局 读(棠符值 文本) {
    return 模糊测试::运行(庚纹::庚纹解析::庚纹解析, {文本}, {"JSON字符串必须以引号结束", "JSON字符串中的转义字符不合法"});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* 数据, size_t 长度) {
    模糊测试::启动();
    运行结局 r = 读(模糊测试::文本之(数据, 长度));
    if (r.种 != 运行结局::得值) return 0;
    std::string 印 = 文本(求值(庚纹::庚纹数据结构::庚纹表示, {r.值}));
    // A decimal too large for a double prints as "inf", which is no JSON number.
    if (印.find("inf") != std::string::npos) return 0;
    运行结局 再 = 读(新文本(印));
    模糊测试::必须(再.种 == 运行结局::得值, "a printed value reads back");
    模糊测试::必须(文本(求值(庚纹::庚纹数据结构::庚纹表示, {再.值})) == 印, "a printed value reads back the same");
    return 0;
}
