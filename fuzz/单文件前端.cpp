// The front end of one file on any bytes: it gives a tag-file text or a raised text, never a
// crash. Oracles: the tag-file text reads back; its tags are ordered and lie inside the source.
#include "标准库/数据结构/多态列.h"
#include "编译器核心/编译数据/语义标记信息.h"
#include "前端支持.h"
#include "模糊测试支持.h"
#include "运行时支持库/原生/文本.h"

namespace {

namespace 标记 = 编译器核心::编译数据::语义标记信息;

// The tags of the pair that the tag file reads back to: ordered, inside [0, n).
void 查标记(棠符值 对, int64_t n) {
    int64_t 前止 = 0;
    for (棠符值 l = 元组项(对, 1); !是空列(l); l = 列尾(l)) {
        int64_t 起 = 整数之(字段(列头(l), 1)), 止 = 整数之(字段(列头(l), 2));
        模糊测试::必须(前止 <= 起 && 起 <= 止 && 止 <= n, "every tag lies inside the source, in order");
        前止 = 止;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* 数据, size_t 长度) {
    模糊测试::启动();
    运行结局 r = 模糊测试::运行(单文件前端函数(), {新文本("模糊。棠"), 模糊测试::文本之(数据, 长度)}, {});
    模糊测试::必须(r.种 == 运行结局::得值, "the front end catches what it raises");
    bool 成 = 爻之(元组项(r.值, 0));
    模糊测试::必须(是文本(元组项(r.值, 1)), "a tag-file text or a raised text");
    if (!成) return 0;
    运行结局 读 = 模糊测试::运行(标记::语义标记信息自JSON, {元组项(r.值, 1)}, {});
    模糊测试::必须(读.种 == 运行结局::得值, "the tag file reads back");
    查标记(读.值, int64_t(字符个数(数据, 长度)));
    return 0;
}
