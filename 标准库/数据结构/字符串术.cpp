// 标准库/数据结构/字符串术: texts with positions in characters, joins, searches, display forms.
//
// Every position operation gives what the character list of its text gives, but works on the
// bytes in one pass. A character starts at offset 0 and at every byte outside 0x80..0xBF, so
// the needle's characters stand among the text's exactly where its bytes occur starting and
// ending on such cuts; texts that are not valid UTF-8 get the same answers as valid ones.
#include "标准库/数据结构/字符串术.h"

#include <cstring>
#include <string_view>
#include <vector>

#include "标准库/数据结构/可选值.h"
#include "标准库/数据结构/多态列.h"
#include "标准库/语言核心/异常.h"
#include "运行时支持库/原生/代码层.h"
#include "运行时支持库/原生/文本.h"

namespace {

char* 写入(char* 写处, std::string_view 段) {
    // An empty view may have no data pointer, which memcpy must not be given.
    if (!段.empty()) std::memcpy(写处, 段.data(), 段.size());
    return 写处 + 段.size();
}

char* 写入间合(char* 写处, 棠符值 分隔符, 棠符值 列) {
    for (bool 首 = true; !是空列(列); 列 = 列尾(列), 首 = false) {
        if (!首) 写处 = 写入(写处, 视图(分隔符));
        写处 = 写入(写处, 视图(列头(列)));
    }
    return 写处;
}

const unsigned char* 无符号字节(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

bool 是字符边界(std::string_view s, uint64_t i) { return i == 0 || i == s.size() || !是续字节(uint8_t(s[i])); }
bool 是整字符段(std::string_view s, uint64_t 起, uint64_t 止) { return 是字符边界(s, 起) && 是字符边界(s, 止); }

// Knuth-Morris-Pratt over the needle's bytes (read from its end when the text is fed from
// its end): each byte of the text is fed once, so skipping occurrences that cut a character
// keeps a search linear. It holds a pointer into the needle: no allocation while it is used.
class 字节匹配器 {
  public:
    字节匹配器(std::string_view 针, bool 倒着) : 针(无符号字节(针)), 长(针.size()), 倒着(倒着), 边界(长) {
        for (uint64_t j = 1, k = 0; j < 长; j++) {
            while (k > 0 && 字节(j) != 字节(k)) k = 边界[k - 1];
            if (字节(j) == 字节(k)) k++;
            边界[j] = k;
        }
    }
    uint64_t 长度() const { return 长; }
    // True when an occurrence ends with this byte of the text.
    bool 送入(unsigned char b) {
        while (已配 > 0 && 字节(已配) != b) 已配 = 边界[已配 - 1];
        if (字节(已配) == b) 已配++;
        if (已配 < 长) return false;
        已配 = 边界[长 - 1];
        return true;
    }
    void 重新开始() { 已配 = 0; }

  private:
    unsigned char 字节(uint64_t j) const { return 倒着 ? 针[长 - 1 - j] : 针[j]; }
    const unsigned char* 针;
    uint64_t 长;
    bool 倒着;
    std::vector<uint64_t> 边界;  // 边界[j]: the longest proper border of the first j + 1 bytes
    uint64_t 已配 = 0;
};

// Where the last k characters begin, walking back from the end; 无此字符 when there are fewer.
uint64_t 末尾字符起点(const unsigned char* p, uint64_t n, uint64_t k) {
    uint64_t i = n;
    for (; k > 0 && i > 0; k--) {
        do i--;
        while (i > 0 && 是续字节(p[i]));
    }
    return k == 0 ? i : 无此字符;
}

// The starts of the occurrences that a scan from the left replaces: the first that cuts no
// character, then the first such one after its end, and so on.
std::vector<uint64_t> 替换处(std::string_view 文本, std::string_view 查找) {
    字节匹配器 配(查找, false);
    std::vector<uint64_t> 处;
    for (uint64_t i = 0; i < 文本.size(); i++) {
        if (!配.送入(uint8_t(文本[i])) || !是整字符段(文本, i + 1 - 配.长度(), i + 1)) continue;
        处.push_back(i + 1 - 配.长度());
        配.重新开始();
    }
    return 处;
}

// The named escapes of a text literal, character by character: "「" is escaped only before
// "：", and both are consumed.
template <typename 输出>
void 转义各字符(棠符值 文本, 输出 出) {
    const unsigned char* p = 无符号字节(文本);
    uint64_t n = 文本长度(文本);
    auto 字符 = [&](uint64_t 起, uint64_t 止) {
        return std::string_view(reinterpret_cast<const char*>(p + 起), 止 - 起);
    };
    for (uint64_t i = 0; i < n;) {
        uint64_t 止 = 字符结尾(p, n, i);
        std::string_view c = 字符(i, 止);
        if (c == "\n") {
            出("「：换行：」");
        } else if (c == "\t") {
            出("「：制表：」");
        } else if (c == "』") {
            出("「：』：」");
        } else if (c == "「" && 止 < n && 字符(止, 字符结尾(p, n, 止)) == "：") {
            出("「：「：：」");
            止 = 字符结尾(p, n, 止);
        } else {
            出(c);
        }
        i = 止;
    }
}

// "【", the texts of the list in the frame slot 列 joined with "，", then "】".
棠符值 括成列表示(棠符值* 帧, uint64_t 存活槽数, const 棠符值& 列) {
    uint64_t 总长 = 间合总长(棠符_文本("，"), 列) + 6;
    棠符_预留空间(帧, 存活槽数, 拼接文本所需槽数(总长));
    棠符值 结果 = 预留拼接文本(总长);
    char* 写处 = 写入(文本字节(结果), "【");
    写处 = 写入间合(写处, 棠符_文本("，"), 列);
    写入(写处, "】");
    return 结果;
}

}  // namespace

uint64_t 各段总长(std::initializer_list<std::string_view> 段) {
    uint64_t 总长 = 0;
    for (std::string_view s : 段) 总长 += s.size();
    return 总长;
}

棠符值 合并各段(std::initializer_list<std::string_view> 段) {
    棠符值 结果 = 预留拼接文本(各段总长(段));
    char* 写处 = 文本字节(结果);
    for (std::string_view s : 段) 写处 = 写入(写处, s);
    return 结果;
}

uint64_t 间合总长(棠符值 分隔符, 棠符值 列) {
    uint64_t 总长 = 0, 个数 = 0;
    for (; !是空列(列); 列 = 列尾(列), 个数++) 总长 += 文本长度(列头(列));
    return 个数 ? 总长 + (个数 - 1) * 文本长度(分隔符) : 0;
}

棠符值 间合之(棠符值 分隔符, 棠符值 列, uint64_t 总长) {
    棠符值 结果 = 预留拼接文本(总长);
    写入间合(文本字节(结果), 分隔符, 列);
    return 结果;
}

bool 以串开头(std::string_view 前缀, std::string_view 文本) {
    return 文本.starts_with(前缀) && 是字符边界(文本, 前缀.size());
}

bool 以串结尾(std::string_view 后缀, std::string_view 文本) {
    return 文本.ends_with(后缀) && 是字符边界(文本, 文本.size() - 后缀.size());
}

uint64_t 搜索串(std::string_view 针, std::string_view 文本, bool 从左) {
    const unsigned char* p = 无符号字节(文本);
    uint64_t n = 文本.size(), m = 针.size();
    字节匹配器 配(针, !从左);
    if (从左) {
        for (uint64_t i = 0; i < n; i++)
            if (配.送入(p[i]) && 是整字符段(文本, i + 1 - m, i + 1)) return i + 1 - m;
    } else {
        for (uint64_t i = n; i-- > 0;)
            if (配.送入(p[i]) && 是整字符段(文本, i, i + m)) return i;
    }
    return 无此字符;
}

namespace 标准库::数据结构::字符串术 {

棠符_定义各定义(标准库_数据结构_字符串术_各定义)

namespace {

namespace 异常 = 标准库::语言核心::异常;

// 可有 the character position of the needle, or 可无. The empty needle stands at the first
// position tried; the empty text has no position at all.
棠符值 搜索结果(棠符值 针, 棠符值 文本, bool 从左) {
    const unsigned char* p = 无符号字节(文本);
    uint64_t n = 文本长度(文本);
    if (n == 0) return 可无值;
    if (文本长度(针) == 0) return 可有值(整数值(从左 ? 0 : int64_t(字符个数(p, n)) - 1));
    uint64_t 处 = 搜索串(视图(针), 视图(文本), 从左);
    return 处 == 无此字符 ? 可无值 : 可有值(整数值(int64_t(字符个数(p, 处))));
}

// Built from the last character back, each cell once. The room is the runtime split's bound
// and one slot more per character, since a list cell takes two slots where an array takes one.
棠符_叶(串转通字符, 1) {
    棠符_预留空间(帧, 首局部槽, 获取通字符所需槽数(棠符_参数(0)) + 字符个数(无符号字节(棠符_参数(0)), 文本长度(棠符_参数(0))));
    const unsigned char* p = 无符号字节(棠符_参数(0));
    棠符值 列 = 空列;
    for (uint64_t 止 = 文本长度(棠符_参数(0)); 止 > 0;) {
        uint64_t 起 = 止 - 1;
        while (起 > 0 && 是续字节(p[起])) 起--;
        列 = 列缀(新堆字节串(reinterpret_cast<const char*>(p) + 起, 止 - 起), 列);
        止 = 起;
    }
    棠符_返回(列);
}

棠符_叶(通字符转串, 1) { 棠符_返回(间合于帧(帧, 首局部槽, 棠符_文本(""), 帧[参数槽])); }

棠符_叶(字符串拼接, 2) {
    棠符_预留空间(帧, 首局部槽, 拼接文本所需槽数(各段总长({视图(棠符_参数(0)), 视图(棠符_参数(1))})));
    棠符_返回(棠符_字符串拼接(棠符_参数(0), 棠符_参数(1)));
}

// Locals: the separator, which the closure holds.
棠符_叶(间合, 2) {
    棠符_叶局部(1);
    棠符_局部(0) = 棠符_参数(0);
    棠符_返回(间合于帧(帧, 本帧槽数, 棠符_局部(0), 帧[参数槽]));
}

棠符_叶(字符串相等吗, 2) { 棠符_返回(棠符_字符串相等(棠符_参数(0), 棠符_参数(1))); }

// The first unequal pair ends the walk.
棠符_叶(串组相等, 2) {
    棠符值 甲 = 棠符_参数(0), 乙 = 棠符_参数(1);
    for (; !是空列(甲) && !是空列(乙); 甲 = 列尾(甲), 乙 = 列尾(乙))
        if (!爻之(棠符_字符串相等(列头(甲), 列头(乙)))) 棠符_返回(阴);
    棠符_返回(零描述爻值(是空列(甲) && 是空列(乙)));
}

棠符_叶(是子字符串吗, 2) { 棠符_返回(棠符_是子字符串(棠符_参数(0), 棠符_参数(1))); }
棠符_叶(串结尾是它吗, 2) { 棠符_返回(零描述爻值(以串结尾(视图(棠符_参数(0)), 视图(棠符_参数(1))))); }
棠符_叶(串开头是它吗, 2) { 棠符_返回(零描述爻值(以串开头(视图(棠符_参数(0)), 视图(棠符_参数(1))))); }

// Only the affix's length in characters counts; its characters are not compared.
棠符_叶(去除串结尾, 2) {
    uint64_t 止 = 末尾字符起点(无符号字节(棠符_参数(1)), 文本长度(棠符_参数(1)),
                               字符个数(无符号字节(棠符_参数(0)), 文本长度(棠符_参数(0))));
    if (止 == 无此字符) return 抛出索引异常(帧);
    棠符_返回(切出(帧, [&] { return 棠符_参数(1); }, 0, 止));
}

棠符_叶(去除串开头, 2) {
    uint64_t 起 = 字符起点(无符号字节(棠符_参数(1)), 文本长度(棠符_参数(1)),
                           字符个数(无符号字节(棠符_参数(0)), 文本长度(棠符_参数(0))));
    if (起 == 无此字符) return 抛出索引异常(帧);
    棠符_返回(切出(帧, [&] { return 棠符_参数(1); }, 起, 文本长度(棠符_参数(1))));
}

棠符_叶(表示串, 1) {
    uint64_t 总长 = 6;  // the two quotes
    转义各字符(棠符_参数(0), [&](std::string_view 段) { 总长 += 段.size(); });
    棠符_预留空间(帧, 首局部槽, 拼接文本所需槽数(总长));
    棠符值 结果 = 预留拼接文本(总长);
    char* 写处 = 写入(文本字节(结果), "『");
    转义各字符(棠符_参数(0), [&](std::string_view 段) { 写处 = 写入(写处, 段); });
    写入(写处, "』");
    棠符_返回(结果);
}

// Characters start up to, not including, end. A start outside the text raises; an end past
// the text, or before start, takes everything from start (the count end - start wraps as
// integers do).
棠符_叶(获取子字符串, 3) {
    int64_t 始 = 整数之(棠符_参数(0));
    const unsigned char* p = 无符号字节(棠符_参数(2));
    uint64_t n = 文本长度(棠符_参数(2));
    uint64_t 起 = 始 < 0 ? 无此字符 : 字符起点(p, n, uint64_t(始));
    if (起 == 无此字符) return 抛出索引异常(帧);
    int64_t 个数 = int64_t(uint64_t(整数之(棠符_参数(1))) - uint64_t(始));
    uint64_t 相对止 = 个数 < 0 ? 无此字符 : 字符起点(p + 起, n - 起, uint64_t(个数));
    uint64_t 止 = 相对止 == 无此字符 ? n : 起 + 相对止;
    棠符_返回(切出(帧, [&] { return 棠符_参数(2); }, 起, 止));
}

棠符_叶(串长度, 1) { 棠符_返回(整数值(int64_t(字符个数(无符号字节(棠符_参数(0)), 文本长度(棠符_参数(0)))))); }

棠符_叶(搜索单个, 3) { 棠符_返回(搜索结果(棠符_参数(1), 棠符_参数(2), 爻之(棠符_参数(0)))); }
棠符_叶(串从左搜索单个, 2) { 棠符_返回(搜索结果(棠符_参数(0), 棠符_参数(1), true)); }
棠符_叶(串从右搜索单个, 2) { 棠符_返回(搜索结果(棠符_参数(0), 棠符_参数(1), false)); }

棠符_叶(字节长度, 1) { 棠符_返回(棠符_字符串字节长度(棠符_参数(0))); }

// The index equal to the length reads the terminating NUL; a negative one is the runtime's stop.
棠符_叶(字符转整数, 2) {
    if (整数之(棠符_参数(1)) > int64_t(文本长度(棠符_参数(0)))) 棠符_尾调用(异常::发生事故, 棠符_文本("序数超出范围"));
    棠符_返回(棠符_字符转整数(棠符_参数(0), 棠符_参数(1)));
}

棠符_叶(字节转字符串, 1) { 棠符_返回(棠符_字节转字符串(棠符_参数(0))); }

// A transliteration is never longer than its text.
棠符_叶(字符串转无调拼音, 1) {
    棠符_预留空间(帧, 首局部槽, 文本块槽数(文本长度(棠符_参数(0))));
    棠符_返回(棠符_字符串转无调拼音(棠符_参数(0)));
}
棠符_叶(字符串转拼音首字母, 1) {
    棠符_预留空间(帧, 首局部槽, 文本块槽数(文本长度(棠符_参数(0))));
    棠符_返回(棠符_字符串转拼音首字母(棠符_参数(0)));
}

// Greedy, left to right: each character of the query takes the first equal one left in the target.
棠符_叶(串是模糊子序列吗, 2) {
    const unsigned char *问 = 无符号字节(棠符_参数(0)), *标 = 无符号字节(棠符_参数(1));
    uint64_t 问长 = 文本长度(棠符_参数(0)), 标长 = 文本长度(棠符_参数(1));
    for (uint64_t i = 0, j = 0; i < 问长; ) {
        if (j == 标长) 棠符_返回(阴);
        uint64_t 问止 = 字符结尾(问, 问长, i), 标止 = 字符结尾(标, 标长, j);
        if (问止 - i == 标止 - j && std::memcmp(问 + i, 标 + j, 问止 - i) == 0) i = 问止;
        j = 标止;
    }
    棠符_返回(阳);
}

// Only the first byte of each character counts: offset 0, and every byte that starts a
// character after it, of which those above 127 are 0xC0 and up.
棠符_叶(串含非阿斯基字符吗, 1) {
    const unsigned char* p = 无符号字节(棠符_参数(0));
    uint64_t n = 文本长度(棠符_参数(0));
    bool 有 = n > 0 && p[0] > 127;
    for (uint64_t i = 1; i < n && !有; i++) 有 = p[i] >= 0xC0;
    棠符_返回(零描述爻值(有));
}

// An empty search text would be found again and again at the same place: the text comes
// back unchanged.
棠符_叶(串查找替换, 3) {
    uint64_t 查长 = 文本长度(棠符_参数(1)), 替长 = 文本长度(棠符_参数(2)), n = 文本长度(棠符_参数(0));
    if (查长 == 0) 棠符_返回(棠符_参数(0));
    std::vector<uint64_t> 处 = 替换处(视图(棠符_参数(0)), 视图(棠符_参数(1)));
    if (处.empty()) 棠符_返回(棠符_参数(0));
    uint64_t 总长 = n - 处.size() * 查长 + 处.size() * 替长;
    棠符_预留空间(帧, 首局部槽, 拼接文本所需槽数(总长));
    棠符值 结果 = 预留拼接文本(总长);
    const char* 原 = 文本字节(棠符_参数(0));
    char* 写处 = 文本字节(结果);
    uint64_t 读处 = 0;
    for (uint64_t 起 : 处) {
        写处 = 写入(写处, {原 + 读处, 起 - 读处});
        写处 = 写入(写处, 视图(棠符_参数(2)));
        读处 = 起 + 查长;
    }
    写入(写处, {原 + 读处, n - 读处});
    棠符_返回(结果);
}

// The display function is applied front to back, once per element, by 态射. Locals: the
// displays.
棠符_函数(多态列表示, 2, 1)
    棠符_调用(棠符_局部(0), 逐参应用闭包(), 新元组(多态列::态射, 棠符_参数(1), 棠符_参数(0)));
    棠符_返回(括成列表示(帧, 本帧槽数, 棠符_局部(0)));
棠符_结束

// The texts as they are: the identity display needs no calls.
棠符_叶(串列表示, 1) { 棠符_返回(括成列表示(帧, 首局部槽, 帧[参数槽])); }

棠符_函数(可选值表示, 2, 1)
    if (可选构造之(棠符_参数(1)) == 可无号) 棠符_返回(棠符_文本("可无"));
    if (可选构造之(棠符_参数(1)) != 可有号) return 棠符_模式匹配失败(帧, 棠符_参数(1), "可选");
    棠符_调用(棠符_局部(0), 棠符_参数(0), 字段(棠符_参数(1), 0));
    棠符_返回(合并各段于帧(帧, 本帧槽数, [&](auto 做) { return 做({"可有（", 视图(棠符_局部(0)), "）"}); }));
棠符_结束

enum 印出间合槽 : uint64_t { 余项, 文首, 文末, 文, 分隔, 印出间合槽数 };

// (function)(separator)(list): each item as the function gives it, joined with the separator.
棠符_函数(印出间合, 3, 印出间合槽数)
    建列开始(棠符_局部(文首), 棠符_局部(文末));
    for (棠符_局部(余项) = 棠符_参数(2); !是空列(棠符_局部(余项)); 棠符_局部(余项) = 列尾(棠符_局部(余项))) {
        棠符_调用(棠符_局部(文), 棠符_参数(0), 列头(棠符_局部(余项)));
        if (!是文本(棠符_局部(文))) return 棠符_模式匹配失败(帧, 棠符_局部(文), "字符串");
        建列追加(棠符_局部(文首), 棠符_局部(文末), 棠符_局部(文));
    }
    棠符_局部(文首) = 建列收尾(棠符_局部(文首), 棠符_局部(文末), 空列);
    棠符_局部(分隔) = 棠符_参数(1);  // the slots are read again after the room is made
    棠符_返回(间合于帧(帧, 本帧槽数, 棠符_局部(分隔), 棠符_局部(文首)));
棠符_结束

}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(标准库_数据结构_字符串术_各定义)
    return 返回(帧, 空值);
}

}  // namespace 标准库::数据结构::字符串术

// Declared beside the other helpers for module code, outside the module's namespace.
棠符值 印出间合闭包() { return 新闭包(标准库::数据结构::字符串术::印出间合_首段); }
