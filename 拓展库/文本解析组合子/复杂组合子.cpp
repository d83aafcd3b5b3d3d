// 拓展库/文本解析组合子/复杂组合子: parsing a whole text, a failure raised with the unread rest.
#include "拓展库/文本解析组合子/复杂组合子.h"

#include <string>

#include "拓展库/文本解析组合子/基础组合子.h"
#include "拓展库/文本解析组合子/组合子数据结构.h"
#include "拓展库/文本解析组合子/组合组合子.h"
#include "标准库/语言核心/异常.h"
#include "运行时支持库/原生/文本.h"

namespace 拓展库::文本解析组合子::复杂组合子 {

棠符值 完整解析;

namespace {

namespace 异常 = 标准库::语言核心::异常;

// 器, 文本: 器 then the end of the text, from position 0; a failure raises its message,
// "。剩余输入：" and the text from where it failed.
棠符_函数(完整解析, 2, 1)
    棠符_调用(棠符_局部(0), 解析函数之(顺序组合取前值(棠符_参数(0), 基础组合子::文件结束)),
              新元组(棠符_参数(1), 整数值(int64_t(文本长度(棠符_参数(1)))), 整数值(0)));
    if (是成功(棠符_局部(0))) 棠符_返回(结果之(棠符_局部(0)));
    {
        棠符值 原因 = 结果之(棠符_局部(0)), 流 = 剩余之(棠符_局部(0));
        std::string 消息(文本字节(原因), 文本长度(原因));
        消息 += "。剩余输入：";
        uint64_t 位置 = uint64_t(流位置(流)), 长 = 文本长度(元组项(流, 0));
        if (位置 < 长) 消息.append(文本字节(元组项(流, 0)) + 位置, 长 - 位置);
        棠符_局部(0) = 缓冲成文本(帧, 本帧槽数, 消息);
    }
    棠符_尾调用(异常::发生事故, 棠符_局部(0));
棠符_结束

}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记函数(完整解析);
    return 返回(帧, 空值);
}

}  // namespace 拓展库::文本解析组合子::复杂组合子
