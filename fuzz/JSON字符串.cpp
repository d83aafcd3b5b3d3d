// The runtime's JSON string-literal reader on any bytes. Oracle: a literal it reads decodes
// to a text that the printer's escaping writes back as a literal decoding to the same text.
#include "拓展库/庚纹工具/庚纹数据结构.h"
#include "模糊测试支持.h"
#include "运行时支持库/原生/文本.h"

namespace {

// The decoded text and the bytes read, or false after an allowed stop.
bool 读(const std::string& 输入, std::string& 解码, int64_t& 读数) {
    if (setjmp(模糊测试::停止点) != 0) {
        const std::string& m = 模糊测试::停止消息;
        模糊测试::必须(m == "JSON字符串必须以引号开始" || m == "JSON字符串必须以引号结束" ||
                           m == "JSON字符串中的转义字符不合法" || m == "JSON 字符串开始序数越界",
                       "only the reader's own stops");
        return false;
    }
    棠符值 对 = 棠符_字符串获取JSON字符串(新文本(输入), 整数值(0));
    解码 = 文本(元组项(对, 0));
    读数 = 整数之(元组项(对, 1));
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* 数据, size_t 长度) {
    模糊测试::启动();
    模糊测试::整理堆();
    std::string 输入(reinterpret_cast<const char*>(数据), 长度);
    std::string 解码;
    int64_t 读数 = 0;
    if (!读(输入, 解码, 读数)) return 0;
    模糊测试::必须(读数 >= 2 && uint64_t(读数) <= 长度 && 输入[读数 - 1] == '"', "the count ends at a quote");
    模糊测试::必须(解码.size() <= uint64_t(读数) - 2, "decoding never grows a literal");
    std::string 再印 = "\"";
    追加庚纹转义(再印, 解码.data(), 解码.size());
    再印 += '"';
    std::string 再解;
    int64_t 再读数 = 0;
    模糊测试::必须(读(再印, 再解, 再读数), "a printed literal reads back");
    模糊测试::必须(再解 == 解码 && uint64_t(再读数) == 再印.size(), "a printed literal reads back the same");
    return 0;
}
