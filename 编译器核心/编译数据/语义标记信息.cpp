// 编译器核心/编译数据/语义标记信息: positioned semantic tags, the source cursor that walks a
// text by characters, lines and columns, and the tag file.
//
// Counts are of characters, one list element each; only a line feed starts a new line. The
// cursor's walks and scanners are loops that make one new cursor at the end. The tag file is
// written straight into a byte buffer in the compact form of the JSON printer, with its
// escaping; it is read back with the JSON reader and checked member by member.
#include "编译器核心/编译数据/语义标记信息.h"

#include <charconv>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include "拓展库/庚纹工具/庚纹数据结构.h"
#include "拓展库/庚纹工具/庚纹解析.h"
#include "标准库/数据结构/多态列.h"
#include "标准库/数据结构/字符串术.h"
#include "标准库/语言核心/异常.h"
#include "编译器核心/编译数据/源码扫描.h"
#include "运行时支持库/原生/代码层.h"
#include "运行时支持库/原生/文件.h"
#include "运行时支持库/原生/文本.h"

namespace 编译器核心::编译数据::语义标记信息 {

棠符_定义各定义(编译器核心_编译数据_语义标记信息_各定义)

namespace {

namespace 异常 = 标准库::语言核心::异常;
namespace 扫描 = 源码扫描;
using 扫描::扫果;

using 异常::事故;

// ---- The cursor -----------------------------------------------------------------------------

// A cursor read into C++. Every cell is checked when the walk reaches it, so a walk never
// reads past a list of a wrong shape; the counts wrap as the integers do.
class 走者 {
  public:
    形状不对 不对;  // the first value of a wrong shape

    // The cursor value v, or false.
    bool 读(棠符值 v) {
        if (!是(v, 种类::元组) || 计数之(v) != 4) return 坏(v);
        for (uint64_t i = 1; i < 4; i++) {
            if (!是(元组项(v, i), 种类::整数)) return 坏(v);
        }
        余 = 元组项(v, 0);
        偏移 = 整数之(元组项(v, 1));
        行 = 整数之(元组项(v, 2));
        列 = 整数之(元组项(v, 3));
        return 检(余);
    }
    棠符值 值() const { return 新元组(余, 整数值(偏移), 整数值(行), 整数值(列)); }

    bool 完() const { return 是空列(余); }
    std::string_view 字() const { return 视图(列头(余)); }
    // Whether the next characters are these, the cells on the way checked.
    bool 以(std::string_view 甲) const { return !完() && 视图(列头(余)) == 甲; }
    bool 以(std::string_view 甲, std::string_view 乙) {
        if (!以(甲)) return false;
        棠符值 下 = 列尾(余);
        return 检(下) && !是空列(下) && 视图(列头(下)) == 乙;
    }
    // One character on; nothing at the end.
    bool 进() {
        if (完()) return true;
        bool 换行 = 以("\n");
        余 = 列尾(余);
        偏移 = 加一(偏移);
        行 = 换行 ? 加一(行) : 行;
        列 = 换行 ? 0 : 加一(列);
        return 检(余);
    }
    bool 进(int 个数) { return 进() && (个数 == 1 || 进()); }

  private:
    棠符值 余 = 空列;
    int64_t 偏移 = 0, 行 = 0, 列 = 0;

    static int64_t 加一(int64_t x) { return int64_t(uint64_t(x) + 1); }
    bool 坏(棠符值 v) {
        不对 = {v, "语义源码状态"};
        return false;
    }
    // A cell of the remaining characters: a list cell whose element is a text.
    bool 检(棠符值 格) {
        return (是列单元(格) && (是空列(格) || 是文本(列头(格)))) || 坏(格);
    }
};

跳转 坏游标(棠符值* 帧, const 走者& g) { return 形状失败(帧, g.不对); }

// One field of a cursor.
template <uint64_t i>
跳转 游标字段(棠符值* 帧) {
    走者 g;
    if (!g.读(帧[参数槽])) return 坏游标(帧, g);
    return 返回(帧, 元组项(帧[参数槽], i));
}

棠符_叶(语义状态剩余, 1) { return 游标字段<0>(帧); }
棠符_叶(语义状态偏移, 1) { return 游标字段<1>(帧); }
棠符_叶(语义状态行, 1) { return 游标字段<2>(帧); }
棠符_叶(语义状态列, 1) { return 游标字段<3>(帧); }

// The text's characters, as the runtime's split cuts them, against the remaining ones.
棠符_叶(语义状态以串开头, 2) {
    走者 g;
    if (!g.读(棠符_参数(0))) return 坏游标(帧, g);
    if (!是文本(棠符_参数(1))) return 棠符_模式匹配失败(帧, 棠符_参数(1), "字符串");
    const unsigned char* p = 无符号字节(棠符_参数(1));
    uint64_t n = 文本长度(棠符_参数(1));
    for (uint64_t i = 0, 止; i < n; i = 止) {
        止 = 字符结尾(p, n, i);
        if (!g.以({reinterpret_cast<const char*>(p) + i, 止 - i})) 棠符_返回(阴);
        if (!g.进()) return 坏游标(帧, g);
    }
    棠符_返回(阳);
}

棠符_叶(语义状态前进一字, 1) {
    走者 g;
    if (!g.读(棠符_参数(0))) return 坏游标(帧, g);
    if (g.完()) 棠符_返回(棠符_参数(0));
    if (!g.进()) return 坏游标(帧, g);
    棠符_返回(g.值());
}

// Past the end the cursor stops moving, so a count beyond what remains ends at the end.
棠符_叶(语义状态前进, 2) {
    走者 g;
    if (!g.读(棠符_参数(0))) return 坏游标(帧, g);
    if (!是(棠符_参数(1), 种类::整数)) return 棠符_模式匹配失败(帧, 棠符_参数(1), "整数");
    if (整数之(棠符_参数(1)) <= 0 || g.完()) 棠符_返回(棠符_参数(0));
    for (int64_t i = 整数之(棠符_参数(1)); i > 0 && !g.完(); i--) {
        if (!g.进()) return 坏游标(帧, g);
    }
    棠符_返回(g.值());
}

// Whether the two characters of a mark begin the remaining ones.
跳转 以两字开头(棠符值* 帧, std::string_view 甲, std::string_view 乙) {
    走者 g;
    if (!g.读(帧[参数槽])) return 坏游标(帧, g);
    bool 有 = g.以(甲, 乙);
    if (!有 && g.不对) return 坏游标(帧, g);
    return 返回(帧, 有 ? 阳 : 阴);
}

棠符_叶(语义状态是注释开头, 1) { return 以两字开头(帧, "「", "："); }
棠符_叶(语义状态是注释结尾, 1) { return 以两字开头(帧, "：", "」"); }

// ---- Scanners -------------------------------------------------------------------------------
//
// Each starts just after a construct's opening and ends just after its closing, or fails when
// the text ends first: the scanners of 源码扫描, over the list cursor of the definitions and the
// byte cursor of the alignment walk, with nothing collected.

const char* 未闭消息(扫果 r) {
    switch (r) {
        case 扫果::注释未闭: return "未关闭的源码注释";
        case 扫果::转义未闭: return "未关闭的字符串转义序列";
        case 扫果::字符串未闭: return "未关闭的字符串";
        case 扫果::标识符未闭: return "未关闭的标识符";
        default: return "";
    }
}

跳转 扫描结束(棠符值* 帧, const 走者& g, 扫果 r) {
    if (r == 扫果::坏) return 坏游标(帧, g);
    if (r != 扫果::成) return 事故(帧, 静态文本值(未闭消息(r), std::char_traits<char>::length(未闭消息(r))));
    return 返回(帧, g.值());
}

棠符_叶(语义跳过注释, 2) {
    走者 g;
    if (!g.读(棠符_参数(0))) return 坏游标(帧, g);
    if (!是(棠符_参数(1), 种类::整数)) return 棠符_模式匹配失败(帧, 棠符_参数(1), "整数");
    扫描::不收 汇;
    return 扫描结束(帧, g, 扫描::扫注释(g, 汇, 整数之(棠符_参数(1))));
}

棠符_叶(语义跳过字符串转义, 1) {
    走者 g;
    if (!g.读(棠符_参数(0))) return 坏游标(帧, g);
    扫描::不收 汇;
    return 扫描结束(帧, g, 扫描::扫转义名(g, 汇));
}

棠符_叶(语义跳过字符串, 1) {
    走者 g;
    if (!g.读(棠符_参数(0))) return 坏游标(帧, g);
    扫描::不收 汇;
    return 扫描结束(帧, g, 扫描::扫字符串(g, 汇));
}

棠符_叶(语义跳过标识符, 1) {
    走者 g;
    if (!g.读(棠符_参数(0))) return 坏游标(帧, g);
    扫描::不收 汇;
    return 扫描结束(帧, g, 扫描::扫标识符(g, 汇));
}

// ---- Locating tags --------------------------------------------------------------------------
//
// The walk reads the source's bytes in place, cutting characters where the runtime's split
// cuts them, so the text is never made into a list of characters; offsets, lines and columns
// count characters as the list cursor counts them. Across a safe point only integers are
// held: the text is read again from its slot.

struct 源码处 {
    uint64_t 字节 = 0;
    int64_t 偏移 = 0, 行 = 0, 列 = 0;
};

// The byte cursor of 源码扫描, counting characters, lines and columns as the list cursor does.
class 字节走者 : public 扫描::字节游标 {
  public:
    字节走者(棠符值 文本, 源码处 起) : 扫描::字节游标(无符号字节(文本), 文本长度(文本), 起.字节), 当前(起) {}
    const 源码处& 处() const { return 当前; }
    bool 进() {
        if (完()) return true;
        bool 换行 = 字() == "\n";
        扫描::字节游标::进();
        当前.字节 = i;
        当前.偏移++;
        当前.行 += 换行;
        当前.列 = 换行 ? 0 : 当前.列 + 1;
        return true;
    }
    bool 进(int 个数) {
        while (个数-- > 0) 进();
        return true;
    }
    // Whether the characters of the pieces, joined, begin the remaining ones; if so the cursor
    // passes them. Equal bytes are cut alike, so only the last character's end needs a test.
    bool 越过(std::initializer_list<std::string_view> 段们) {
        uint64_t j = i;
        for (std::string_view s : 段们) {
            if (n - j < s.size() || std::memcmp(p + j, s.data(), s.size()) != 0) return false;
            j += s.size();
        }
        if (j > i && j < n && 是续字节(p[j])) return false;
        while (i < j) 进();
        return true;
    }

  private:
    源码处 当前;
};

bool 是空白字(std::string_view 字) { return 字 == " " || 字 == "\n" || 字 == "\t"; }

// What the walk meets next: the end, a tag to add, or a failure.
struct 定位步 {
    enum { 终, 加标记, 稿未尽, 未对齐, 未闭, 形坏 } 类;
    uint64_t 种类号 = 0;
    源码处 起, 止;
    bool 用稿 = false;  // the tag places the first unplaced tag
    扫果 扫 = 扫果::成;
    棠符值 坏处 = 空值;
};

// From 起, with the unplaced tags 余稿 not yet placed: passes blanks and the characters that
// nothing tags, and stops at the next tag or where the walk fails. A comment and a "。" are
// tagged by themselves; an unplaced tag is placed only where the walk stands.
定位步 下一步(棠符值 文本, 源码处 起, 棠符值 余稿) {
    字节走者 g(文本, 起);
    扫描::不收 略;
    for (;;) {
        定位步 步;
        步.类 = 定位步::加标记;
        步.起 = g.处();
        if (!是列单元(余稿)) {
            步.类 = 定位步::形坏;
            步.坏处 = 余稿;
            return 步;
        }
        if (g.完()) {
            步.类 = 是空列(余稿) ? 定位步::终 : 定位步::稿未尽;
            return 步;
        }
        if (g.以("「", "：")) {
            g.进(2);
            步.种类号 = uint64_t(语义标记种类号::注释标记);
            步.扫 = 扫描::扫注释(g, 略, 1);
        } else if (g.以("。")) {
            g.进();
            步.种类号 = uint64_t(语义标记种类号::结构终止符标记);
        } else if (是空白字(g.字()) || 是空列(余稿)) {
            g.进();
            continue;
        } else {
            棠符值 稿 = 列头(余稿);
            if (!是语义标记草稿(稿)) {
                步.类 = 定位步::形坏;
                步.坏处 = 稿;
                return 步;
            }
            步.用稿 = true;
            步.种类号 = 语义标记种类号之(草稿种类(稿));
            std::string_view 文字 = 视图(草稿文字(稿));
            bool 对齐;
            if (步.种类号 == uint64_t(语义标记种类号::字符串标记)) {
                对齐 = g.越过({"『"});
                if (对齐) 步.扫 = 扫描::扫字符串(g, 略);
            } else if (步.种类号 == uint64_t(语义标记种类号::绑定标识符标记) ||
                       步.种类号 == uint64_t(语义标记种类号::引用标识符标记)) {
                对齐 = g.越过({"「"});
                if (对齐) 步.扫 = 扫描::扫标识符(g, 略);
            } else {
                对齐 = g.越过({文字}) || g.越过({"「", 文字, "」"});
            }
            if (!对齐) 步.类 = 定位步::未对齐;
        }
        if (步.扫 != 扫果::成) 步.类 = 定位步::未闭;
        步.止 = g.处();
        return 步;
    }
}

// "语义标记未对齐源码：" + the text, quoted + "，位置 " + line + ":" + column.
棠符值 未对齐消息(棠符值* 帧, uint64_t 存活槽数, std::string_view 文字, int64_t 行, int64_t 列) {
    const std::string 行文 = std::to_string(行), 列文 = std::to_string(列), 引文 = 可见文字(文字, 引文字符上限);
    return 合并各段于帧(帧, 存活槽数, [&](auto 做) { return 做({"语义标记未对齐源码：", 引文, "，位置 ", 行文, ":", 列文}); });
}

棠符_叶(以状态范围构造语义标记, 3) {
    走者 起, 止;
    if (!起.读(棠符_参数(1))) return 坏游标(帧, 起);
    if (!止.读(棠符_参数(2))) return 坏游标(帧, 止);
    棠符值 甲 = 棠符_参数(1), 乙 = 棠符_参数(2);
    棠符_返回(构造值(构造语义标记号, 棠符_参数(0), 元组项(甲, 1), 元组项(乙, 1), 元组项(甲, 2), 元组项(甲, 3), 元组项(乙, 2),
                     元组项(乙, 3)));
}

棠符_叶(语义空白, 1) {
    if (!是文本(棠符_参数(0))) return 棠符_模式匹配失败(帧, 棠符_参数(0), "字符串");
    棠符_返回(是空白字(视图(棠符_参数(0))) ? 阳 : 阴);
}

棠符_叶(语义标记未对齐信息, 2) {
    走者 g;
    if (!g.读(棠符_参数(0))) return 坏游标(帧, g);
    if (!是文本(棠符_参数(1))) return 棠符_模式匹配失败(帧, 棠符_参数(1), "字符串");
    int64_t 行 = 整数之(元组项(棠符_参数(0), 2)), 列 = 整数之(元组项(棠符_参数(0), 3));
    棠符_返回(未对齐消息(帧, 首局部槽, 视图(棠符_参数(1)), 行, 列));
}

// One pass over the text; the tags are built front to back, a safe point after each.
棠符_叶(定位语义标记, 2) {
    棠符_叶局部(3);  // the unplaced tags not yet placed; the tags so far (first and last cell)
    if (!是文本(棠符_参数(0))) return 棠符_模式匹配失败(帧, 棠符_参数(0), "字符串");
    棠符_局部(0) = 取走(帧[参数槽]);  // the placed ones go as the walk passes them
    建列开始(棠符_局部(1), 棠符_局部(2));
    for (源码处 处;;) {
        定位步 步 = 下一步(棠符_参数(0), 处, 棠符_局部(0));
        switch (步.类) {
            case 定位步::终: 棠符_返回(建列收尾(棠符_局部(1), 棠符_局部(2), 空列));
            case 定位步::稿未尽: return 事故(帧, 棠符_文本("源码结束时仍有未定位的语义标记"));
            case 定位步::未闭: return 事故(帧, 静态文本值(未闭消息(步.扫), std::char_traits<char>::length(未闭消息(步.扫))));
            case 定位步::形坏: return 棠符_模式匹配失败(帧, 步.坏处, "语义标记草稿");
            case 定位步::未对齐: {
                bool 字符串 = 步.种类号 == uint64_t(语义标记种类号::字符串标记);
                std::string_view 文字 = 字符串 ? "字符串" : 视图(草稿文字(列头(棠符_局部(0))));
                return 事故(帧, 未对齐消息(帧, 本帧槽数, 文字, 步.起.行, 步.起.列));
            }
            case 定位步::加标记: break;
        }
        建列追加(棠符_局部(1), 棠符_局部(2),
                 构造值(构造语义标记号, 语义标记种类值(语义标记种类号(步.种类号)), 整数值(步.起.偏移), 整数值(步.止.偏移),
                        整数值(步.起.行), 整数值(步.起.列), 整数值(步.止.行), 整数值(步.止.列)));
        if (步.用稿) 棠符_局部(0) = 列尾(棠符_局部(0));
        处 = 步.止;
        棠符_本帧回收检查();
    }
}

// ---- Kinds and tags -------------------------------------------------------------------------

constexpr std::string_view 标记键[语义标记字段数] = {"种类", "开始", "结束", "开始行", "开始列", "结束行", "结束列"};
constexpr std::string_view 文件键[3] = {"版本", "源文件", "标记"};

棠符值 静态文本(std::string_view s) { return 静态文本值(s.data(), s.size()); }

// The kind whose text has these bytes, or 0.
uint64_t 文字之种类(std::string_view 文字) {
    for (const 语义标记种类文字行& 行 : 语义标记种类文字表) {
        if (文字 == 行.文字) return uint64_t(行.种类);
    }
    return 0;
}

bool 是语义标记(棠符值 v) {
    if (!是(v, 种类::构造器) || 构造号之(v) != 构造语义标记号 || 字段数之(v) != 语义标记字段数) return false;
    if (!语义标记种类号之(字段(v, 0))) return false;
    for (uint64_t i = 1; i < 语义标记字段数; i++) {
        if (!是(字段(v, i), 种类::整数)) return false;
    }
    return true;
}

棠符值 庚纹值(庚纹构造 k, 棠符值 物) { return 构造值(k, 物); }
bool 是庚纹(棠符值 v, 庚纹构造 k) { return 是(v, 种类::构造器) && 构造号之(v) == k && 字段数之(v) == 1; }

// The values of an object's members when its keys are exactly these, in this order.
template <size_t n>
bool 取成员(棠符值 对象, const std::string_view (&键)[n], 棠符值 (&值)[n]) {
    if (!是庚纹(对象, 庚纹对象号)) return false;
    棠符值 l = 字段(对象, 0);
    for (size_t i = 0; i < n; i++, l = 列尾(l)) {
        if (!是列单元(l) || 是空列(l)) return false;
        棠符值 成员 = 列头(l);
        if (!是(成员, 种类::元组) || 计数之(成员) != 2 || !是文本(元组项(成员, 0))) return false;
        if (视图(元组项(成员, 0)) != 键[i]) return false;
        值[i] = 元组项(成员, 1);
    }
    return 是列单元(l) && 是空列(l);
}

// What a tag object holds, or why it is refused.
struct 标记读果 {
    enum { 成, 形不对, 种类不识 } 类;
    棠符值 值[语义标记字段数];  // the kind text, then the six integers
};

标记读果 读标记对象(棠符值 v) {
    标记读果 r{标记读果::形不对, {}};
    if (!取成员(v, 标记键, r.值)) return r;
    if (!是庚纹(r.值[0], 庚纹字符串号) || !是文本(字段(r.值[0], 0))) return r;
    for (uint64_t i = 1; i < 语义标记字段数; i++) {
        if (!是庚纹(r.值[i], 庚纹整数号) || !是(字段(r.值[i], 0), 种类::整数)) return r;
        r.值[i] = 字段(r.值[i], 0);
    }
    r.值[0] = 字段(r.值[0], 0);
    r.类 = 文字之种类(视图(r.值[0])) ? 标记读果::成 : 标记读果::种类不识;
    return r;
}

// Built within room already made: seven slots.
棠符值 新标记(const 标记读果& r) {
    棠符值 种 = 语义标记种类值(语义标记种类号(文字之种类(视图(r.值[0]))));
    return 构造值(构造语义标记号, 种, r.值[1], r.值[2], r.值[3], r.值[4], r.值[5], r.值[6]);
}

// The raise for a refused tag object: its compact JSON, or the kind text.
跳转 标记读失败(棠符值* 帧, uint64_t 存活槽数, 棠符值 v, const 标记读果& r) {
    文本暂存租约 租;
    std::string& 出 = 租.出;
    if (r.类 == 标记读果::种类不识) {
        出 = "不识别的语义标记种类：";
        出 += 视图(r.值[0]);
    } else {
        出 = "语义标记 JSON 结构不正确：";
        棠符值 坏值;
        if (!追加庚纹表示(出, v, 坏值)) return 棠符_模式匹配失败(帧, 坏值, "庚纹");
    }
    return 事故(帧, 缓冲成文本(帧, 存活槽数, 出));
}

// ---- The tag file ---------------------------------------------------------------------------

void 写整数(std::string& 出, int64_t n) {
    char 缓冲[24];
    出.append(缓冲, std::to_chars(缓冲, 缓冲 + sizeof 缓冲, n).ptr);
}

void 写串(std::string& 出, std::string_view s) {
    出 += '"';
    追加庚纹转义(出, s.data(), s.size());
    出 += '"';
}

}  // namespace

bool 写语义标记文件文本(std::string& 出, 棠符值 路径, 棠符值 标记们, 棠符值& 坏处, const 排出器& 排出) {
    if (!是文本(路径)) return 坏处 = 路径, false;
    出 += "{\"版本\":1,\"源文件\":";
    写串(出, 视图(路径));
    出 += ",\"标记\":[";
    for (bool 首 = true;; 标记们 = 列尾(标记们), 首 = false) {
        if (!是列单元(标记们)) return 坏处 = 标记们, false;
        if (是空列(标记们)) break;
        棠符值 t = 列头(标记们);
        if (!是语义标记(t)) return 坏处 = t, false;
        出 += 首 ? "{" : ",{";
        for (uint64_t i = 0; i < 语义标记字段数; i++) {
            if (i) 出 += ',';
            写串(出, 标记键[i]);
            出 += ':';
            if (i == 0) 写串(出, 语义标记种类文字表[语义标记种类号之(字段(t, 0)) - 1].文字);
            else 写整数(出, 整数之(字段(t, i)));
        }
        出 += '}';
        if (排出 && 出.size() >= 排出量) 排出(出);
    }
    出 += "]}";
    if (排出) 排出(出);
    return true;
}

namespace {

// The text of the file for the path (the last argument but one) and the tags (the last).
棠符值 标记文件文本(棠符值* 帧, uint64_t 存活槽数, 棠符值 路径, 棠符值 标记们, 棠符值& 坏处) {
    文本暂存租约 租;
    std::string& 出 = 租.出;
    if (!写语义标记文件文本(出, 路径, 标记们, 坏处)) return 空值;
    return 缓冲成文本(帧, 存活槽数, 出);
}

// The parsed file in the slot: its shape, then every tag in order, then the pair (path, tags)
// built after room for it.
跳转 读标记文件(棠符值* 帧, uint64_t 存活槽数, 棠符值& 槽) {
    棠符值 值[3];
    bool 形对 = 取成员(槽, 文件键, 值) && 是庚纹(值[0], 庚纹整数号) && 是(字段(值[0], 0), 种类::整数) &&
                整数之(字段(值[0], 0)) == 1 && 是庚纹(值[1], 庚纹字符串号) && 是文本(字段(值[1], 0)) &&
                是庚纹(值[2], 庚纹数组号);
    棠符值 坏处;
    if (!形对 || !是整列(字段(值[2], 0), 坏处)) return 事故(帧, 棠符_文本("语义标记信息 JSON 结构不正确"));
    uint64_t 个数 = 0;
    for (棠符值 l = 字段(值[2], 0); !是空列(l); l = 列尾(l), 个数++) {
        标记读果 r = 读标记对象(列头(l));
        if (r.类 != 标记读果::成) return 标记读失败(帧, 存活槽数, 列头(l), r);
    }
    棠符_预留空间(帧, 存活槽数, 个数 * (语义标记字段数 + 2) + 2);
    取成员(槽, 文件键, 值);
    棠符值 首, 末;
    建列开始(首, 末);
    for (棠符值 l = 字段(值[2], 0); !是空列(l); l = 列尾(l)) 建列追加(首, 末, 新标记(读标记对象(列头(l))));
    return 返回(帧, 新元组(字段(值[1], 0), 建列收尾(首, 末, 空列)));
}

// ---- The definitions ------------------------------------------------------------------------

棠符_叶(语义标记种类文字, 1) {
    uint64_t k = 语义标记种类号之(棠符_参数(0));
    if (!k) return 棠符_模式匹配失败(帧, 棠符_参数(0), "语义标记种类");
    棠符_返回(静态文本(语义标记种类文字表[k - 1].文字));
}

棠符_叶(文字转语义标记种类, 1) {
    if (!是文本(棠符_参数(0))) return 棠符_模式匹配失败(帧, 棠符_参数(0), "字符串");
    if (uint64_t k = 文字之种类(视图(棠符_参数(0)))) 棠符_返回(语义标记种类值(语义标记种类号(k)));
    棠符_尾调用(异常::发生事故,
               合并各段于帧(帧, 首局部槽, [&](auto 做) { return 做({"不识别的语义标记种类：", 视图(棠符_参数(0))}); }));
}

// Seven members: a pair, a cell and a JSON value each, and the object; inside the margin that
// a call leaves.
棠符_叶(语义标记转庚纹, 1) {
    棠符值 t = 棠符_参数(0);
    if (!是语义标记(t)) return 棠符_模式匹配失败(帧, t, "语义标记");
    棠符值 成员们 = 空列;
    for (uint64_t i = 语义标记字段数; i-- > 0;) {
        棠符值 v = i == 0 ? 庚纹值(庚纹字符串号, 静态文本(语义标记种类文字表[语义标记种类号之(字段(t, 0)) - 1].文字))
                          : 庚纹值(庚纹整数号, 字段(t, i));
        成员们 = 列缀(新元组(静态文本(标记键[i]), v), 成员们);
    }
    棠符_返回(庚纹值(庚纹对象号, 成员们));
}

棠符_叶(语义标记自庚纹, 1) {
    标记读果 r = 读标记对象(棠符_参数(0));
    if (r.类 != 标记读果::成) return 标记读失败(帧, 首局部槽, 棠符_参数(0), r);
    棠符_返回(新标记(r));
}

棠符_叶(语义标记信息转JSON, 2) {
    棠符值 坏处;
    棠符值 文 = 标记文件文本(帧, 首局部槽, 棠符_参数(0), 棠符_参数(1), 坏处);
    if (是(文, 种类::空值)) return 棠符_模式匹配失败(帧, 坏处, "语义标记信息");
    棠符_返回(文);
}

棠符_函数(语义标记信息自JSON, 1, 1)
    棠符_调用(棠符_局部(0), 拓展库::庚纹工具::庚纹解析::庚纹解析, 棠符_参数(0));
    return 读标记文件(帧, 本帧槽数, 棠符_局部(0));
棠符_结束

// The file path, the source path, the tags; the file is replaced, its folders made.
棠符_叶(写语义标记信息, 3) {
    if (!是文本(棠符_参数(0))) return 棠符_模式匹配失败(帧, 棠符_参数(0), "字符串");
    棠符值 坏处;
    棠符值 文 = 标记文件文本(帧, 首局部槽, 棠符_参数(1), 棠符_参数(2), 坏处);
    if (是(文, 种类::空值)) return 棠符_模式匹配失败(帧, 坏处, "语义标记信息");
    棠符_返回(棠符_同步写入文件(棠符_参数(0), 文));
}

}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(编译器核心_编译数据_语义标记信息_各定义)
    return 返回(帧, 空值);
}

}  // namespace 编译器核心::编译数据::语义标记信息
