// Text and byte-string primitives: every offset and length counts bytes.
//
// Texts and byte strings share one representation; every text argument may be a static or a
// heap text, and nothing here validates UTF-8. A new text result is always a new heap text
// built at the allocation pointer. Bad offsets and lengths past the limit are fatal stops.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "运行时支持库/原生/值.h"

棠符值 棠符_字节串_空();
棠符值 棠符_字节串_长度(棠符值 字节串);
棠符值 棠符_字节串_取字节(棠符值 字节串, 棠符值 序数);
棠符值 棠符_字节串_从字符串(棠符值 文本);
棠符值 棠符_字节串_单字节(棠符值 字节);
棠符值 棠符_字节串_拼接(棠符值 甲, 棠符值 乙);

棠符值 棠符_字符串按字节在前(棠符值 甲, 棠符值 乙);
棠符值 棠符_是子字符串(棠符值 针, 棠符值 草堆);
棠符值 棠符_字符串相等(棠符值 甲, 棠符值 乙);
棠符值 棠符_字符串字节长度(棠符值 文本);
棠符值 棠符_字符串字节数组长度(棠符值 文本);
棠符值 棠符_字符串获取字节数组(棠符值 文本);
棠符值 棠符_字符转整数(棠符值 文本, 棠符值 序数);
棠符值 棠符_字节转字符串(棠符值 字节);
棠符值 棠符_子字符串从字节序数开始(棠符值 文本, 棠符值 序数);
棠符值 棠符_字符串匹配(棠符值 文本, 棠符值 序数, 棠符值 模式);
棠符值 棠符_字符串获取字节序数当前字符(棠符值 文本, 棠符值 序数);
// The pair (decoded text, bytes read including both quotes) of the literal at the offset.
棠符值 棠符_字符串获取JSON字符串(棠符值 文本, 棠符值 序数);
// The array value of the text's characters: each is a byte outside 0x80..0xBF with the
// continuation bytes after it; a leading run of continuation bytes is a character of its own.
棠符值 棠符_获取通字符(棠符值 文本);
棠符值 棠符_字符串拼接(棠符值 甲, 棠符值 乙);
棠符值 棠符_通字符拼接(棠符值 数组);

// Latin transliteration: ASCII letters and digits only, in lower case; every other character
// is dropped and ends a run. The second keeps only the first letter or digit of each run.
棠符值 棠符_字符串转无调拼音(棠符值 文本);
棠符值 棠符_字符串转拼音首字母(棠符值 文本);

// The most heap slots a split or an array join can take, for the room module code makes
// before calling it; a join that will stop at the length limit needs none.
uint64_t 获取通字符所需槽数(棠符值 文本);
uint64_t 通字符拼接所需槽数(棠符值 数组);
// The same for the JSON literal at the offset: its decoded text and the pair.
uint64_t 获取JSON字符串所需槽数(棠符值 文本, int64_t 序数);

// The scratch buffer of the leaves that build a text outside the heap (printers, renderers),
// empty at each use and kept between uses, so that its memory stays mapped, lent to one user
// at a time for as long as the lease lives: a second lease while one is held fails an
// assertion, so that two uses can never write over each other.
class 文本暂存租约 {
  public:
    文本暂存租约();
    ~文本暂存租约();
    文本暂存租约(const 文本暂存租约&) = delete;
    文本暂存租约& operator=(const 文本暂存租约&) = delete;
    std::string& 出;
};
// A writer that builds a long text in a buffer may hand the buffer on in pieces instead of
// holding the whole: 排出器 takes what the buffer holds (and empties it), whenever about
// 排出量 bytes have gathered and at the end.
using 排出器 = std::function<void(std::string&)>;
constexpr uint64_t 排出量 = uint64_t(1) << 20;
// A new heap text of bytes built outside the heap (a printer's or a renderer's buffer), with
// room made first since the result grows with the input: everything live must be in frame
// slots below 帧 + 存活槽数 or in roots. Past the text limit it stops as a join does.
棠符值 缓冲成文本(棠符值* 帧, uint64_t 存活槽数, std::string_view 缓冲);

// Character cuts for code that counts positions in characters, the way 棠符_获取通字符 cuts:
// a byte outside 0x80..0xBF and the continuation bytes after it, a leading run of
// continuation bytes being a character of its own. Offsets count bytes.
inline const unsigned char* 无符号字节(棠符值 文本) { return reinterpret_cast<const unsigned char*>(文本字节(文本)); }
uint64_t 字符个数(const unsigned char* p, uint64_t n);
// The end of the character that starts at the offset.
inline uint64_t 字符结尾(const unsigned char* p, uint64_t n, uint64_t 起) {
    uint64_t 止 = 起 + 1;
    while (止 < n && 是续字节(p[止])) 止++;
    return 止;
}
// Where character k starts: n when k is the character count, 无此字符 beyond it.
constexpr uint64_t 无此字符 = UINT64_MAX;
uint64_t 字符起点(const unsigned char* p, uint64_t n, uint64_t k);

// A join that module code fills in place: the room it takes (none past the length limit,
// where the builder stops with the character join's message), then the zeroed text.
uint64_t 拼接文本所需槽数(uint64_t 总长);
棠符值 预留拼接文本(uint64_t 总长);

// Text from the source tree in a line on standard error, so that a file's name or text can
// neither drive the terminal nor forge a line of the log: the C0 controls but tab, DEL and the
// C1 controls are written escaped (\n, \r, else \x and two hex digits). A long quote keeps
// its first 字符上限 characters and says how many more there were: 可见文字 counts them in
// the text, 截断引文 in a text already shown so (a list of quotes joined by lines).
void 追加可见文字(std::string& 出, std::string_view 文);
constexpr uint64_t 不限字符 = UINT64_MAX;
std::string 可见文字(std::string_view 文, uint64_t 字符上限 = 不限字符);
void 截断引文(std::string& 文, uint64_t 字符上限);
// What a front-end message quotes of the source (its input, its stacks, a name) at most.
constexpr uint64_t 引文字符上限 = 1000;
