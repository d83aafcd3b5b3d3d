// 拓展库/顺序标识符/顺序标识符: fresh numbers and names from the one process-wide counter.
//
// Every label and fresh name of the process comes from 内部存储, so the numbers a caller
// gets depend on every draw before it; nothing resets the counter.
#include "拓展库/顺序标识符/顺序标识符.h"

#include "运行时支持库/原生/代码层.h"
#include "运行时支持库/原生/引用.h"
#include "运行时支持库/原生/数值.h"
#include "运行时支持库/原生/文本.h"

namespace 拓展库::顺序标识符::顺序标识符 {

棠符_定义各定义(拓展库_顺序标识符_顺序标识符_各定义)

// Read before write: the caller gets the number held before the draw. The addition wraps.
int64_t 抽取序数() {
    棠符值 n = 棠符_读取引用(内部存储);
    棠符_写入引用(棠符_整数加(整数值(1), n), 内部存储);
    return 整数之(n);
}

int64_t 下个将抽序数() { return 整数之(棠符_读取引用(内部存储)); }
void 置下个序数(int64_t 序数) { 棠符_写入引用(整数值(序数), 内部存储); }

namespace {

棠符_叶(下个序数, 1) { 棠符_返回(整数值(抽取序数())); }

// The prefix, then the decimal text of the number drawn, with no separator. Room first for
// the number's text (at most 20 bytes) and the joined text.
棠符_叶(下个字符序数, 1) {
    棠符_预留空间(帧, 首局部槽, 文本块槽数(20) + 文本块槽数(文本长度(棠符_参数(0)) + 20));
    棠符值 数字 = 棠符_整数转字符串(整数值(抽取序数()));
    棠符_返回(棠符_字符串拼接(棠符_参数(0), 数字));
}

}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(拓展库_顺序标识符_顺序标识符_各定义)
    return 返回(帧, 空值);
}

}  // namespace 拓展库::顺序标识符::顺序标识符
