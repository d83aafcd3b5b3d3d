// Text and byte-string primitives: measuring, comparing, cutting, joining and splitting texts.
#include "运行时支持库/原生/文本.h"

#include <algorithm>
#include <cstdlib>
#include <cassert>
#include <cstring>

#include "运行时支持库/原生/代码层.h"

namespace {

// A join whose total exceeds this stops with the join's own message; a total equal to it
// is one past the text limit, which the text builder stops with its message.
constexpr uint64_t 拼接长度上限 = 4294967295u;

// Offset tests without mixing signed and unsigned: 0 <= i < n, and 0 <= i <= n.
bool 序数在前(int64_t i, uint64_t n) { return i >= 0 && uint64_t(i) < n; }
bool 序数不过(int64_t i, uint64_t n) { return i >= 0 && uint64_t(i) <= n; }

棠符值 单字节文本(int64_t 字节) {
    char c = char(uint8_t(字节));
    return 新堆字节串(&c, 1);
}

棠符值 拼接两段(棠符值 甲, 棠符值 乙, const char* 超限消息) {
    uint64_t 甲长 = 文本长度(甲), 乙长 = 文本长度(乙);
    if (甲长 + 乙长 > 拼接长度上限) 报错并中止(超限消息);
    棠符值 结果 = 预留堆字节串(甲长 + 乙长);
    std::memcpy(文本字节(结果), 文本字节(甲), 甲长);
    std::memcpy(文本字节(结果) + 甲长, 文本字节(乙), 乙长);
    return 结果;
}

// Counts the bytes outside 0x80..0xBF in one block of 64: the fixed trip count lets the
// compiler turn it into vector compares.
unsigned 块内字符起点(const unsigned char* p) {
    unsigned 个数 = 0;
    for (int j = 0; j < 64; j++) 个数 += !是续字节(p[j]);
    return 个数;
}

uint64_t 计数字符起点(const unsigned char* p, uint64_t n) {
    uint64_t 个数 = 0, i = 0;
    for (; n - i >= 64; i += 64) 个数 += 块内字符起点(p + i);
    for (; i < n; i++) 个数 += !是续字节(p[i]);
    return 个数;
}

// An array value's element count: the element tuple's own slot count bounds every walk; the
// count beside it says the same.
uint64_t 元素个数(棠符值 数组) {
    uint64_t 个数 = 计数之(元组项(数组, 0));
    assert(整数之(元组项(数组, 1)) == int64_t(个数) && "array count differs from its slots");
    return 个数;
}

// The sum of the element lengths, or the first running total past the join limit: the walk
// stops there, before the elements after it are looked at.
uint64_t 元素总长(棠符值 数组) {
    const 棠符值* 槽 = 元组槽(元组项(数组, 0));
    uint64_t 总长 = 0;
    for (uint64_t i = 0, 个数 = 元素个数(数组); i < 个数 && 总长 <= 拼接长度上限; i++) 总长 += 文本长度(槽[i]);
    return 总长;
}

// ---- JSON string literals ------------------------------------------------------------------

// The offset of the closing quote, searched from just after the opening one; a backslash
// skips the byte after it, so a quote closes the literal when an even run of backslashes
// (counted back to 起) stands before it. n when the text ends first.
uint64_t 找闭合引号(const char* s, uint64_t n, uint64_t 起) {
    for (uint64_t i = 起; i < n; i++) {
        const char* q = static_cast<const char*>(std::memchr(s + i, '"', n - i));
        if (!q) return n;
        i = uint64_t(q - s);
        uint64_t 反斜杠 = 0;
        while (i - 反斜杠 > 起 && s[i - 反斜杠 - 1] == '\\') 反斜杠++;
        if (反斜杠 % 2 == 0) return i;
    }
    return n;
}

// The byte that a backslash and the byte after it stand for; -1 for an escape not allowed.
int 转义字节(char c) {
    switch (c) {
        case '"': return '"';
        case '\\': return '\\';
        case '/': return '/';
        case 'b': return 0x08;
        case 'f': return 0x0C;
        case 'n': return 0x0A;
        case 'r': return 0x0D;
        case 't': return 0x09;
        default: return -1;
    }
}

constexpr int 十六进制位(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The value of the four hex digits at p, or -1.
int32_t 四位十六进制(const char* p) {
    int32_t 值 = 0;
    for (int i = 0; i < 4; i++) {
        int 位 = 十六进制位(p[i]);
        if (位 < 0) return -1;
        值 = 值 << 4 | 位;
    }
    return 值;
}

constexpr bool 是高代理(int32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
constexpr bool 是低代理(int32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// The code point of the \u escape whose "u" is at 正文[i] (of n bytes), moving i to the
// escape's last byte; a high surrogate takes the low one escaped right after it. -1 for a
// malformed escape or a surrogate without its partner.
int32_t 读统一码转义(const char* 正文, uint64_t n, uint64_t& i) {
    if (n - i < 5) return -1;
    int32_t u = 四位十六进制(正文 + i + 1);
    i += 4;
    if (u < 0 || 是低代理(u)) return -1;
    if (!是高代理(u)) return u;
    if (n - i < 7 || 正文[i + 1] != '\\' || 正文[i + 2] != 'u') return -1;
    int32_t 低 = 四位十六进制(正文 + i + 3);
    if (!是低代理(低)) return -1;
    i += 6;
    return 0x10000 + ((u - 0xD800) << 10) + (低 - 0xDC00);
}

// UTF-8 of a code point below 0x110000: at most four bytes, never more than its escape took.
uint64_t 写UTF8(int32_t u, char* 出) {
    if (u < 0x80) {
        出[0] = char(u);
        return 1;
    }
    if (u < 0x800) {
        出[0] = char(0xC0 | u >> 6);
        出[1] = char(0x80 | (u & 0x3F));
        return 2;
    }
    if (u < 0x10000) {
        出[0] = char(0xE0 | u >> 12);
        出[1] = char(0x80 | (u >> 6 & 0x3F));
        出[2] = char(0x80 | (u & 0x3F));
        return 3;
    }
    出[0] = char(0xF0 | u >> 18);
    出[1] = char(0x80 | (u >> 12 & 0x3F));
    出[2] = char(0x80 | (u >> 6 & 0x3F));
    出[3] = char(0x80 | (u & 0x3F));
    return 4;
}

// Decodes the n bytes between the quotes into 出, which has room for n; the decoded length,
// or -1 at an escape not allowed. Every backslash here has a byte after it: the closing
// quote was found by skipping escaped bytes.
int64_t 解码JSON正文(const char* 正文, uint64_t n, char* 出) {
    uint64_t 长 = 0;
    for (uint64_t i = 0; i < n; i++) {
        if (正文[i] != '\\') {
            出[长++] = 正文[i];
            continue;
        }
        if (正文[++i] == 'u') {
            int32_t u = 读统一码转义(正文, n, i);
            if (u < 0) return -1;
            长 += 写UTF8(u, 出 + 长);
            continue;
        }
        int b = 转义字节(正文[i]);
        if (b < 0) return -1;
        出[长++] = char(b);
    }
    return int64_t(长);
}

// ---- Transliteration -----------------------------------------------------------------------

enum class 拼写模式 { 全部字母 = 0, 首字母 = 1 };

constexpr bool 是阿斯基字母数字(unsigned char b) {
    return (b >= '0' && b <= '9') || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z');
}

constexpr char 小写(unsigned char b) { return b >= 'A' && b <= 'Z' ? char(b - 'A' + 'a') : char(b); }

// Without a transliteration service: non-ASCII characters are dropped whole (a character cut
// short by the end of the input too) and end a run, as every other dropped byte does.
uint64_t 过滤拉丁字母数字(const unsigned char* 入, uint64_t n, 拼写模式 模式, char* 出) {
    uint64_t 长 = 0;
    bool 在字母数字中 = false;
    for (uint64_t i = 0; i < n;) {
        unsigned char b = 入[i];
        if (b >= 0x80) {
            i += 首字节所示长度(b);  // past the end only when the text ends inside it
            在字母数字中 = false;
            continue;
        }
        bool 保留 = 是阿斯基字母数字(b);
        if (保留 && (模式 == 拼写模式::全部字母 || !在字母数字中)) 出[长++] = 小写(b);
        在字母数字中 = 保留;
        i++;
    }
    return 长;
}

// The input is the text's bytes up to its first NUL.
棠符值 拼写转棠符值(const char* 输入, 拼写模式 模式) {
    uint64_t n = std::strlen(输入);
    char* 出 = static_cast<char*>(std::malloc(n + 1));
    if (!出) 报错并中止("无法为拉丁拼写分配内存");
    uint64_t 长 = 过滤拉丁字母数字(reinterpret_cast<const unsigned char*>(输入), n, 模式, 出);
    棠符值 结果 = 新堆字节串(出, 长);
    std::free(出);
    return 结果;
}

}  // namespace

// ---- Character cuts ------------------------------------------------------------------------

// Offset 0 always starts a character, whatever its byte.
uint64_t 字符个数(const unsigned char* p, uint64_t n) { return n ? 1 + 计数字符起点(p + 1, n - 1) : 0; }

// Character k > 0 starts at the k-th byte outside 0x80..0xBF after offset 0; whole blocks
// that hold fewer starts than are still to pass are skipped by their count.
uint64_t 字符起点(const unsigned char* p, uint64_t n, uint64_t k) {
    if (k == 0) return 0;
    if (n == 0) return 无此字符;
    uint64_t i = 1;
    for (; n - i >= 64; i += 64) {
        unsigned 块内 = 块内字符起点(p + i);
        if (块内 >= k) break;
        k -= 块内;
    }
    for (; i < n; i++)
        if (!是续字节(p[i]) && --k == 0) return i;
    return k == 1 ? n : 无此字符;
}

// ---- Joins filled in place -------------------------------------------------------------------

uint64_t 拼接文本所需槽数(uint64_t 总长) { return 总长 <= 最大字节串长度 ? 文本块槽数(总长) : 0; }

棠符值 预留拼接文本(uint64_t 总长) {
    if (总长 > 拼接长度上限) 报错并中止("通字符拼接结果超过运行时长度上限");
    return 预留堆字节串(总长);
}

// ---- Byte strings --------------------------------------------------------------------------

棠符值 棠符_字节串_空() { return 预留堆字节串(0); }

棠符值 棠符_字节串_长度(棠符值 字节串) { return 整数值(int64_t(文本长度(字节串))); }

棠符值 棠符_字节串_取字节(棠符值 字节串, 棠符值 序数) {
    int64_t i = 整数之(序数);
    uint64_t n = 文本长度(字节串);
    if (!序数在前(i, n)) 报错并中止("字节串取字节：序数越界");
    return 整数值(无符号字节(字节串)[i]);
}

棠符值 棠符_字节串_从字符串(棠符值 文本) {
    棠符_断言种类(文本, 是文本(文本));
    return 文本;
}

棠符值 棠符_字节串_单字节(棠符值 字节) {
    int64_t b = 整数之(字节);
    if (b < 0 || b > 255) 报错并中止("构造单字节串：字节必须在零至二百五十五之间");
    return 单字节文本(b);
}

棠符值 棠符_字节串_拼接(棠符值 甲, 棠符值 乙) { return 拼接两段(甲, 乙, "拼接字节串：结果长度超过运行时上限"); }

// ---- Texts ---------------------------------------------------------------------------------

// C-string order: a NUL byte ends either text.
棠符值 棠符_字符串按字节在前(棠符值 甲, 棠符值 乙) { return 爻值(std::strcmp(文本字节(甲), 文本字节(乙)) < 0); }

// A linear-time search: the answer is the same as trying every start offset in turn.
棠符值 棠符_是子字符串(棠符值 针, 棠符值 草堆) {
    uint64_t 针长 = 文本长度(针);
    return 爻值(针长 == 0 || memmem(文本字节(草堆), 文本长度(草堆), 文本字节(针), 针长) != nullptr);
}

棠符值 棠符_字符串相等(棠符值 甲, 棠符值 乙) {
    uint64_t n = 文本长度(甲);
    return 爻值(n == 文本长度(乙) && std::memcmp(文本字节(甲), 文本字节(乙), n) == 0);
}

棠符值 棠符_字符串字节长度(棠符值 文本) { return 棠符_字节串_长度(文本); }
棠符值 棠符_字符串字节数组长度(棠符值 文本) { return 棠符_字节串_长度(文本); }
棠符值 棠符_字符串获取字节数组(棠符值 文本) { return 棠符_字节串_从字符串(文本); }

// The index equal to the length reads the terminating NUL.
棠符值 棠符_字符转整数(棠符值 文本, 棠符值 序数) {
    int64_t i = 整数之(序数);
    if (!序数不过(i, 文本长度(文本))) 报错并中止("字符串取字节：序数越界");
    return 整数值(无符号字节(文本)[i]);
}

棠符值 棠符_字节转字符串(棠符值 字节) {
    int64_t b = 整数之(字节);
    if (b < 1 || b > 255) 报错并中止("字节转字符串只接受一至二百五十五之间的整数");
    return 单字节文本(b);
}

棠符值 棠符_子字符串从字节序数开始(棠符值 文本, 棠符值 序数) {
    int64_t i = 整数之(序数);
    uint64_t n = 文本长度(文本);
    if (!序数不过(i, n)) 报错并中止("取子字符串：序数越界");
    return 新堆字节串(文本字节(文本) + i, n - uint64_t(i));
}

棠符值 棠符_字符串匹配(棠符值 文本, 棠符值 序数, 棠符值 模式) {
    int64_t i = 整数之(序数);
    uint64_t n = 文本长度(文本), m = 文本长度(模式);
    return 爻值(序数不过(i, n) && m <= n - uint64_t(i) &&
               std::memcmp(文本字节(文本) + i, 文本字节(模式), m) == 0);
}

棠符值 棠符_字符串获取字节序数当前字符(棠符值 文本, 棠符值 序数) {
    int64_t i = 整数之(序数);
    uint64_t n = 文本长度(文本);
    if (!序数在前(i, n)) 报错并中止("取 UTF-8 字符：序数越界");
    uint64_t 止 = 字符结尾(无符号字节(文本), n, uint64_t(i));
    return 新堆字节串(文本字节(文本) + i, 止 - uint64_t(i));
}

棠符值 棠符_字符串获取JSON字符串(棠符值 文本, 棠符值 序数) {
    int64_t k = 整数之(序数);
    uint64_t n = 文本长度(文本);
    const char* s = 文本字节(文本);
    if (!序数在前(k, n)) 报错并中止("JSON 字符串开始序数越界");
    if (s[k] != '"') 报错并中止("JSON字符串必须以引号开始");
    uint64_t 闭 = 找闭合引号(s, n, uint64_t(k) + 1);
    if (闭 == n) 报错并中止("JSON字符串必须以引号结束");
    uint64_t 读数 = 闭 - uint64_t(k) + 1;
    // Without a backslash the bytes between the quotes are the text.
    if (!std::memchr(s + k + 1, '\\', 读数 - 2)) return 新元组(新堆字节串(s + k + 1, 读数 - 2), 整数值(int64_t(读数)));
    char* 暂存 = static_cast<char*>(std::malloc(读数));
    if (!暂存) 报错并中止("复制字节串时收到空指针");
    int64_t 长 = 解码JSON正文(s + k + 1, 读数 - 2, 暂存);
    if (长 < 0) {
        std::free(暂存);
        报错并中止("JSON字符串中的转义字符不合法");
    }
    棠符值 解码 = 新堆字节串(暂存, uint64_t(长));
    std::free(暂存);
    return 新元组(解码, 整数值(int64_t(读数)));
}

// One counting pass first, so that the tuple of element slots is allocated in one step.
棠符值 棠符_获取通字符(棠符值 文本) {
    uint64_t n = 文本长度(文本);
    if (n == 0) return 新数组(0);
    const unsigned char* p = 无符号字节(文本);
    棠符值* 槽;
    棠符值 数组 = 新数组(字符个数(p, n), &槽);
    for (uint64_t i = 0, 起 = 0; 起 < n; i++) {
        uint64_t 止 = 字符结尾(p, n, 起);
        槽[i] = 新堆字节串(reinterpret_cast<const char*>(p + 起), 止 - 起);
        起 = 止;
    }
    return 数组;
}

棠符值 棠符_字符串拼接(棠符值 甲, 棠符值 乙) { return 拼接两段(甲, 乙, "字符串拼接结果超过运行时长度上限"); }

棠符值 棠符_通字符拼接(棠符值 数组) {
    uint64_t 个数 = 元素个数(数组);
    const 棠符值* 槽 = 元组槽(元组项(数组, 0));
    棠符值 结果 = 预留拼接文本(元素总长(数组));
    char* 写处 = 文本字节(结果);
    for (uint64_t i = 0; i < 个数; i++) {
        uint64_t 长 = 文本长度(槽[i]);
        std::memcpy(写处, 文本字节(槽[i]), 长);
        写处 += 长;
    }
    return 结果;
}

棠符值 棠符_字符串转无调拼音(棠符值 文本) { return 拼写转棠符值(文本字节(文本), 拼写模式::全部字母); }
棠符值 棠符_字符串转拼音首字母(棠符值 文本) { return 拼写转棠符值(文本字节(文本), 拼写模式::首字母); }

// Every character takes its slot in the tuple and a text block of 1 + (k + 16) / 16 slots
// for k bytes, so c characters of n bytes in all take at most 3c + n / 16 slots; the pair
// takes 2 more.
uint64_t 获取通字符所需槽数(棠符值 文本) {
    uint64_t n = 文本长度(文本);
    return 3 * 字符个数(无符号字节(文本), n) + n / 16 + 2;
}

uint64_t 通字符拼接所需槽数(棠符值 数组) { return 拼接文本所需槽数(元素总长(数组)); }

// The decoded text is never longer than the literal; a literal that the reader refuses needs
// no room, since the reader stops.
uint64_t 获取JSON字符串所需槽数(棠符值 文本, int64_t 序数) {
    uint64_t n = 文本长度(文本);
    if (!序数在前(序数, n)) return 0;
    uint64_t 闭 = 找闭合引号(文本字节(文本), n, uint64_t(序数) + 1);
    return 闭 == n ? 0 : 文本块槽数(闭 - uint64_t(序数) + 1) + 2;
}

namespace {

bool 暂存在用;

std::string& 文本暂存() {
    static std::string 暂存;
    constexpr uint64_t 保留上限 = 64u << 20;  // a buffer grown past this by one large text is given back
    if (暂存.capacity() > 保留上限) std::string().swap(暂存);
    暂存.clear();
    return 暂存;
}

}  // namespace

文本暂存租约::文本暂存租约() : 出(文本暂存()) {
    assert(!暂存在用 && "two uses of the scratch buffer overlap");
    暂存在用 = true;
}
文本暂存租约::~文本暂存租约() { 暂存在用 = false; }

棠符值 缓冲成文本(棠符值* 帧, uint64_t 存活槽数, std::string_view 缓冲) {
    if (缓冲.size() > 拼接长度上限) 报错并中止("字符串拼接结果超过运行时长度上限");
    if (缓冲.size() <= 最大字节串长度) 棠符_预留空间(帧, 存活槽数, 文本块槽数(缓冲.size()));
    return 新堆字节串(缓冲.data(), 缓冲.size());
}

void 追加可见文字(std::string& 出, std::string_view 文) {
    static constexpr char 十六[] = "0123456789abcdef";
    const auto* p = reinterpret_cast<const unsigned char*>(文.data());
    uint64_t 段起 = 0;
    for (uint64_t i = 0; i < 文.size(); i++) {
        const bool c0 = (p[i] < 0x20 && p[i] != '\t') || p[i] == 0x7F;
        const bool c1 = p[i] == 0xC2 && i + 1 < 文.size() && p[i + 1] >= 0x80 && p[i + 1] < 0xA0;
        if (!c0 && !c1) continue;
        出.append(文.data() + 段起, i - 段起);
        const unsigned char c = c1 ? p[++i] : p[i];
        if (c == '\n') 出 += "\\n";
        else if (c == '\r') 出 += "\\r";
        else 出 += {'\\', 'x', 十六[c >> 4], 十六[c & 15]};
        段起 = i + 1;
    }
    出.append(文.data() + 段起, 文.size() - 段起);
}

namespace {
// Where a quote of the text ends: after 字符上限 characters, or at its end.
uint64_t 引文止(std::string_view 文, uint64_t 字符上限) {
    if (字符上限 == 不限字符) return 文.size();
    return std::min<uint64_t>(字符起点(reinterpret_cast<const unsigned char*>(文.data()), 文.size(), 字符上限), 文.size());
}
void 追加余下(std::string& 出, std::string_view 余) {
    if (余.empty()) return;
    const uint64_t 个数 = 字符个数(reinterpret_cast<const unsigned char*>(余.data()), 余.size());
    出 += "……（余下 " + std::to_string(个数) + " 个字符从略）";
}
}  // namespace

void 截断引文(std::string& 文, uint64_t 字符上限) {
    const uint64_t 止 = 引文止(文, 字符上限);
    const std::string 余 = 文.substr(止);
    文.resize(止);
    追加余下(文, 余);
}

std::string 可见文字(std::string_view 文, uint64_t 字符上限) {
    const uint64_t 止 = 引文止(文, 字符上限);
    std::string 出;
    追加可见文字(出, 文.substr(0, 止));
    追加余下(出, 文.substr(止));
    return 出;
}
