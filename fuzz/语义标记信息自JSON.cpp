// The tag-file reader on any text: the pair, one of its messages or the JSON reader's. Oracle:
// what it reads writes back to a text that reads back to the same tags.
#include "编译器核心/编译数据/语义标记信息.h"
#include "模糊测试支持.h"

namespace {

namespace 标记 = 编译器核心::编译数据::语义标记信息;

运行结局 读(棠符值 文本) {
    return 模糊测试::运行(标记::语义标记信息自JSON, {文本}, {"JSON字符串必须以引号结束", "JSON字符串中的转义字符不合法"});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* 数据, size_t 长度) {
    模糊测试::启动();
    运行结局 r = 读(模糊测试::文本之(数据, 长度));
    if (r.种 == 运行结局::停止) return 0;
    if (r.种 == 运行结局::异常) {
        模糊测试::必须(是文本(r.值), "a raised text");
        return 0;
    }
    std::string 写 = 文本(求值(标记::语义标记信息转JSON, {元组项(r.值, 0), 元组项(r.值, 1)}));
    运行结局 再 = 读(新文本(写));
    模糊测试::必须(再.种 == 运行结局::得值, "a written tag file reads back");
    std::string 再写 = 文本(求值(标记::语义标记信息转JSON, {元组项(再.值, 0), 元组项(再.值, 1)}));
    模糊测试::必须(再写 == 写, "a written tag file reads back to the same tags");
    return 0;
}
