// The recursive-descent 庚纹 reader on any text. Oracles, on UTF-8 input it reads: the
// printed value reads back to the same printed value, and the shift-reduce reader reads the
// same input to the same value (its dialect contains this one).
#include "拓展库/庚纹工具/庚纹数据结构.h"
#include "拓展库/庚纹工具/庚纹解析.h"
#include "拓展库/庚纹工具/庚纹递归下降解析.h"
#include "模糊测试支持.h"

namespace {

namespace 庚纹 = 拓展库::庚纹工具;

运行结局 递归读(棠符值 文本) { return 模糊测试::运行(庚纹::庚纹递归下降解析::庚纹递归下降解析, {文本}, {}); }

std::string 表示(棠符值 v) { return 文本(求值(庚纹::庚纹数据结构::庚纹表示, {v})); }

bool 是UTF8(const uint8_t* p, size_t n) {
    for (size_t i = 0; i < n;) {
        uint8_t b = p[i];
        size_t k = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (k == 0 || i + k > n) return false;
        for (size_t j = 1; j < k; j++) {
            if ((p[i + j] & 0xC0) != 0x80) return false;
        }
        i += k;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* 数据, size_t 长度) {
    模糊测试::启动();
    运行结局 r = 递归读(模糊测试::文本之(数据, 长度));
    // On other bytes this reader reads a quote with the stray bytes after it as one character,
    // which no printed text can say: only UTF-8 is checked.
    if (r.种 != 运行结局::得值 || !是UTF8(数据, 长度)) return 0;
    std::string 印 = 表示(r.值);
    if (印.find("inf") != std::string::npos) return 0;  // too large for a double: no JSON number
    // Raw control characters come back as escapes that this reader does not read.
    bool 可读回 = true;
    for (const char* 转义 : {"\\u", "\\r", "\\b", "\\f"}) 可读回 &= 印.find(转义) == std::string::npos;
    if (可读回) {
        运行结局 再 = 递归读(新文本(印));
        模糊测试::必须(再.种 == 运行结局::得值 && 表示(再.值) == 印, "a printed value reads back the same");
    }
    运行结局 另 = 模糊测试::运行(庚纹::庚纹解析::庚纹解析, {模糊测试::文本之(数据, 长度)}, {});
    模糊测试::必须(另.种 == 运行结局::得值 && 表示(另.值) == 印, "the shift-reduce reader reads the same value");
    return 0;
}
