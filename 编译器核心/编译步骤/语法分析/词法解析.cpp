// 编译器核心/编译步骤/语法分析/词法解析: the lexer, which turns a source text into identifiers,
// strings, nestable comments and single characters.
//
// One set of rules reads two kinds of input: the bytes of a text (词法解析顶层), cut into
// characters where the runtime's split cuts them, and a list of character texts (词法解析 and
// the scanners). Either way a step reads one character, one two-character mark or one whole
// construct (with the scanners of 源码扫描, whose sinks here collect its text in a byte buffer)
// and makes the text one heap text. Only offsets and slots are held across a request for room:
// the collector may move the input.
#include "编译器核心/编译步骤/语法分析/词法解析.h"

#include <string>
#include <string_view>
#include <unordered_map>

#include "标准库/数据结构/多态列.h"
#include "标准库/数据结构/字符串术.h"
#include "标准库/语言核心/异常.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.h"
#include "编译器核心/编译数据/源码扫描.h"
#include "编译器核心/编译数据/编译配置/全局配置.h"
#include "编译器核心/编译数据/编译配置/编译期输出.h"
#include "运行时支持库/原生/代码层.h"
#include "运行时支持库/原生/引用.h"
#include "运行时支持库/原生/文本.h"

namespace 编译器核心::编译步骤::语法分析::词法解析 {

棠符_定义各定义(编译器核心_编译步骤_语法分析_词法解析_各定义)

namespace {

namespace 异常 = 标准库::语言核心::异常;
namespace 表示 = 编译数据::抽象绑定树结构::抽象语法树::抽象语法树表示;
namespace 配置 = 编译数据::编译配置::全局配置;
namespace 输出 = 编译数据::编译配置::编译期输出;
namespace 扫描 = 编译数据::源码扫描;
using 扫描::扫果;
using 输出::调试已开;

// ---- Input --------------------------------------------------------------------------------
//
// A cursor of 源码扫描 stands at one character of the input. Across a request for room it lives
// in the frame: 存 puts it into the slots of a run, 取 finds it there again.

// The frame slots of a lexing run: the input (the text, or the rest of the list), the byte
// offset (text input only), the line flag, and the elements so far (first and last cell).
struct 词法槽 {
    棠符值 &输入, &处, &行标, &首, &末;
};

// A text's bytes, from the offset in the slots.
class 文本游标 : public 扫描::字节游标 {
  public:
    文本游标(棠符值 文本, uint64_t 起) : 扫描::字节游标(无符号字节(文本), 文本长度(文本), 起) {}
    static 文本游标 取(const 词法槽& 槽) { return 文本游标(槽.输入, uint64_t(整数之(槽.处))); }
    void 存(const 词法槽& 槽) const { 槽.处 = 整数值(int64_t(处())); }
};

// A list of texts, each one character (or whatever text the caller put there); checked
// beforehand with 是字列, so its moves never fail.
class 列游标 {
  public:
    explicit 列游标(棠符值 列) : 余(列) {}
    static 列游标 取(const 词法槽& 槽) { return 列游标(槽.输入); }
    void 存(const 词法槽& 槽) const { 槽.输入 = 余; }
    bool 完() const { return 是空列(余); }
    std::string_view 字() const { return 视图(列头(余)); }
    bool 以(std::string_view 甲) const { return !完() && 字() == 甲; }
    bool 以(std::string_view 甲, std::string_view 乙) const {
        return 以(甲) && !是空列(列尾(余)) && 视图(列头(列尾(余))) == 乙;
    }
    bool 进() {
        if (!完()) 余 = 列尾(余);
        return true;
    }
    bool 进(int 个数) {
        while (个数-- > 0) 进();
        return true;
    }
    棠符值 处() const { return 余; }

  private:
    棠符值 余;
};

// A list whose every element is a text, or the first cell or element that is not.
bool 是字列(棠符值 列, 棠符值& 坏处) {
    for (;; 列 = 列尾(列)) {
        if (!是列单元(列)) return 坏处 = 列, false;
        if (是空列(列)) return true;
        if (!是文本(列头(列))) return 坏处 = 列头(列), false;
    }
}

// ---- Sinks ----------------------------------------------------------------------------------

// The texts escape names stand for; anything else is refused.
const char* 转义文字(std::string_view 名) {
    constexpr std::string_view 表[][2] = {{"』", "』"}, {"「：", "「："}, {"换行", "\n"}, {"制表", "\t"}};
    for (auto& [转义名, 文字] : 表) {
        if (名 == 转义名) return 文字.data();
    }
    return nullptr;
}

// A construct's text collected into a buffer.
struct 收文 {
    std::string& 出;
    void 字(std::string_view s) { 出 += s; }
};

// A comment's text, and whether it holds a line feed.
struct 收注释 {
    std::string& 出;
    bool 有换行 = false;
    void 字(std::string_view s) {
        有换行 |= s == "\n";
        出 += s;
    }
};

// A string's text, each escape's text in its place; the name of the last escape stays in 名
// (for the message of one that stands for nothing).
struct 收串 {
    std::string& 出;
    std::string& 名;
    收文 名汇{名};
    void 字(std::string_view s) { 出 += s; }
    收文& 转义名() {
        名.clear();
        return 名汇;
    }
    bool 转义() {
        const char* 文字 = 转义文字(名);
        if (文字) 出 += 文字;
        return 文字 != nullptr;
    }
};

// ---- One step of the main loop --------------------------------------------------------------

enum class 元素类 { 空白, 换行, 标识符, 字符串, 注释, 单字 };

struct 步果 {
    元素类 类;
    扫果 果 = 扫果::成;
    bool 注释有换行 = false;
};

// The first character decides, tested in this order: "「" (a comment when "：" follows), "『",
// newline, tab, space; any other character stands for itself.
template <class 游标>
步果 词法一步(游标& g, std::string& 出, std::string& 名) {
    if (g.以(扫描::左角, 扫描::冒号)) {
        g.进(2);
        收注释 汇{出};
        扫果 果 = 扫描::扫注释(g, 汇, 1);
        return {元素类::注释, 果, 汇.有换行};
    }
    if (g.以(扫描::左角)) {
        g.进();
        收文 汇{出};
        return {元素类::标识符, 扫描::扫标识符(g, 汇)};
    }
    if (g.以(扫描::左书)) {
        g.进();
        收串 汇{出, 名};
        return {元素类::字符串, 扫描::扫字符串(g, 汇)};
    }
    元素类 类 = g.以("\n") ? 元素类::换行 : g.以("\t") || g.以(" ") ? 元素类::空白 : 元素类::单字;
    if (类 == 元素类::单字) 出 = g.字();
    g.进();
    return {类};
}

// What a scan that fails raises.
棠符值 错误消息(棠符值* 帧, uint64_t 存活槽数, 扫果 e, const std::string& 名) {
    switch (e) {
        case 扫果::标识符未闭: return 棠符_文本("未关闭的标识符");
        case 扫果::字符串未闭: return 棠符_文本("未关闭的字符串");
        case 扫果::转义未闭: return 棠符_文本("未关闭的字符串转义序列");
        case 扫果::注释未闭: return 棠符_文本("未关闭的注释");
        default: {
            std::string 消息 = "无法识别的转义序列：（开始）" + 可见文字(名, 引文字符上限) + "（结束）";
            return 缓冲成文本(帧, 存活槽数, 消息);
        }
    }
}

// A character that stands for itself comes again and again in a file: while no collection
// moves it, one element (an immutable value) serves for all of them. Keyed by the bytes. A
// restart frees the heap and counts collections from 0 again, so the module's start-up
// empties the table.
class 单字元素们 {
  public:
    棠符值* 找(std::string_view 字) {
        if (字.size() > 7) return nullptr;
        if (回收次 != 垃圾回收次数) 清空();
        uint64_t 键 = 字.size();
        for (unsigned char c : 字) 键 = 键 << 8 | c;
        return &表[键];
    }
    void 清空() {
        表.clear();
        回收次 = 垃圾回收次数;
    }

  private:
    uint64_t 回收次 = UINT64_MAX;
    std::unordered_map<uint64_t, 棠符值> 表;
};

单字元素们 单字们;

// The element of a step, made after room for its text (the rest fits in the room's margin),
// or the element its single character already has.
棠符值 新元素(棠符值* 帧, uint64_t 存活槽数, const 步果& r, const std::string& 出, bool 行标) {
    棠符值* 已有 = r.类 == 元素类::单字 ? 单字们.找(出) : nullptr;
    if (已有 && !是(*已有, 种类::空值)) return *已有;
    棠符值 文 = 缓冲成文本(帧, 存活槽数, 出);
    // The room may have collected: the cache is looked up again.
    if (r.类 == 元素类::单字) {
        棠符值 素 = 式节点值(节点名称值(节点名称号::具体字符节点, 文), 空列);
        if (棠符值* 处 = 单字们.找(出)) *处 = 素;
        return 素;
    }
    switch (r.类) {
        case 元素类::标识符: return 自由变量值(文);
        case 元素类::字符串: return 式节点值(节点名称值(节点名称号::字符串节点, 文), 空列);
        case 元素类::注释: {
            注释方向号 方向 = 行标 ? 注释方向号::后置注释 : 注释方向号::前置注释;
            return 式节点值(节点名称值(节点名称号::词法注释节点, 文, 无字段构造值(uint64_t(方向))), 空列);
        }
        default: return 空值;  // 单字, made above
    }
}

enum class 推进状态 { 完, 继续, 失败 };
struct 推进果 {
    推进状态 状态;
    棠符值 消息 = 空值;  // what to raise on failure
};

// Runs steps from the cursor saved in the slots: to the end of the input or the first
// failure, or a single step when the debug line of every step is on. A construct's text
// needs room; the cursor is saved before and found again after, since the input may move.
template <class 游标>
推进果 推进(棠符值* 帧, uint64_t 存活槽数, const 词法槽& 槽, bool 单步) {
    static std::string 名;
    文本暂存租约 租;
    std::string& 出 = 租.出;
    游标 g = 游标::取(槽);
    do {
        if (g.完()) return {推进状态::完};
        出.clear();
        步果 r = 词法一步(g, 出, 名);
        if (r.果 != 扫果::成) return {推进状态::失败, 错误消息(帧, 存活槽数, r.果, 名)};
        bool 行标 = 爻之(槽.行标);
        if (r.类 == 元素类::换行) 槽.行标 = 阴;
        if (r.类 != 元素类::空白 && r.类 != 元素类::换行) {
            g.存(槽);
            棠符值 素 = 新元素(帧, 存活槽数, r, 出, 行标);
            建列追加(槽.首, 槽.末, 素);
            // A shared element makes no text, so no room was asked for its cell: a long run
            // of them passes the collector's check here.
            棠符_回收检查(帧, 存活槽数);
            g = 游标::取(槽);
            if (r.类 != 元素类::注释) 槽.行标 = 阳;
            else if (r.注释有换行) 槽.行标 = 阴;
        }
    } while (!单步);
    g.存(槽);
    return {推进状态::继续};
}

// ---- Debug line ---------------------------------------------------------------------------

// The remaining characters joined by "·": a list of texts, or a text from a byte offset.
void 写剩余输入(std::string& 出, 棠符值 输入, 棠符值 处) {
    if (!是文本(输入)) {
        for (bool 首 = true; !是空列(输入); 输入 = 列尾(输入), 首 = false) {
            if (!首) 出 += "·";
            出 += 视图(列头(输入));
        }
        return;
    }
    std::string_view s = 视图(输入);
    for (uint64_t i = uint64_t(整数之(处)); i < s.size(); i++) {
        if (i > uint64_t(整数之(处)) && !是续字节(uint8_t(s[i]))) 出 += "·";
        出 += s[i];
    }
}

// (input, byte offset): the remaining characters as the debug line shows them.
棠符_叶(剩余输入, 1) {
    文本暂存租约 租;
    写剩余输入(租.出, 元组项(棠符_参数(0), 0), 元组项(棠符_参数(0), 1));
    棠符_返回(缓冲成文本(帧, 首局部槽, 租.出));
}

// The stack of a run: the one entry (令符开始, elements so far) on top of the entries below it.
棠符值 运行栈(棠符值 首, 棠符值 下) { return 列缀(新元组(无字段构造值(uint64_t(令符号::令符开始)), 首), 下); }

// A stack as the debug line shows it, each entry printed by 词法栈素表示.
棠符值 栈段(棠符值 栈) { return 新元组(逐参应用闭包(), 新元组(印出间合闭包(), 词法栈素表示, 棠符_文本("|||||"), 栈)); }

// The debug line of one step: the input left (the offset null for a list), and the stack.
#define 词法调试点(输入, 处, 栈段)                                                                   \
    棠符_调试点(配置::打印非常详细调试信息, 输出::非常详细调试打印行, 棠符_文本("词法解析，【输入】："), \
                新元组(新闭包(剩余输入_首段), 新元组((输入), (处))), 棠符_文本("    ||  【栈】："), (栈段))

// ---- The definitions ------------------------------------------------------------------------

bool 是令符开始(棠符值 v) { return 无字段构造号之(v, 1) == uint64_t(令符号::令符开始); }

棠符_叶(令符表示, 1) {
    if (!是令符开始(棠符_参数(0))) return 棠符_模式匹配失败(帧, 棠符_参数(0), "令符");
    棠符_返回(棠符_文本("（开始符）"));
}

棠符_叶(解析转义序列, 1) {
    if (!是文本(棠符_参数(0))) return 棠符_模式匹配失败(帧, 棠符_参数(0), "转义序列");
    std::string 名(视图(棠符_参数(0)));
    if (const char* 文字 = 转义文字(名)) 棠符_返回(静态文本值(文字, std::char_traits<char>::length(文字)));
    棠符_尾调用(异常::发生事故, 错误消息(帧, 首局部槽, 扫果::转义不识, 名));
}

// A scanner over a list of characters: the scan, then the result made from the collected
// text and the rest of the list, which the scan leaves in local 0 across the room request.
// Its own raise for an unknown escape is the same as the string scan's.
template <class 扫, class 结果>
跳转 列扫描(棠符值* 帧, 扫 扫描, 结果 做结果) {
    棠符_叶局部(1);
    static std::string 名;
    棠符值 坏处;
    if (!是字列(帧[参数槽], 坏处)) return 棠符_模式匹配失败(帧, 坏处, "字符列");
    文本暂存租约 租;
    列游标 g(帧[参数槽]);
    bool 有换行 = false;
    扫果 e = 扫描(g, 租.出, 名, 有换行);
    if (e != 扫果::成) 棠符_尾调用(异常::发生事故, 错误消息(帧, 本帧槽数, e, 名));
    棠符_局部(0) = g.处();
    棠符值 文 = 缓冲成文本(帧, 本帧槽数, 租.出);
    棠符_返回(做结果(文, 棠符_局部(0), 有换行));
}

棠符_叶(扫描词法转义序列, 1) {
    return 列扫描(
        帧,
        [](列游标& g, std::string& 出, std::string& 名, bool&) {
            收文 汇{出};
            扫果 e = 扫描::扫转义名(g, 汇);
            if (e == 扫果::成 && !转义文字(出)) {
                名 = 出;
                return 扫果::转义不识;
            }
            return e;
        },
        [](棠符值 名, 棠符值 余, bool) {
            const char* 文字 = 转义文字(视图(名));
            return 新元组(静态文本值(文字, std::char_traits<char>::length(文字)), 余);
        });
}

棠符_叶(扫描词法字符串, 1) {
    return 列扫描(
        帧,
        [](列游标& g, std::string& 出, std::string& 名, bool&) {
            收串 汇{出, 名};
            return 扫描::扫字符串(g, 汇);
        },
        [](棠符值 文, 棠符值 余, bool) { return 新元组(式节点值(节点名称值(节点名称号::字符串节点, 文), 空列), 余); });
}

棠符_叶(扫描词法注释, 1) {
    return 列扫描(
        帧,
        [](列游标& g, std::string& 出, std::string&, bool& 有换行) {
            收注释 汇{出};
            扫果 e = 扫描::扫注释(g, 汇, 1);
            有换行 = 汇.有换行;
            return e;
        },
        [](棠符值 文, 棠符值 余, bool 有换行) { return 新元组(文, 余, 有换行 ? 阳 : 阴); });
}

棠符_叶(扫描词法标识符, 1) {
    return 列扫描(
        帧,
        [](列游标& g, std::string& 出, std::string&, bool&) {
            收文 汇{出};
            return 扫描::扫标识符(g, 汇);
        },
        [](棠符值 名, 棠符值 余, bool) { return 新元组(自由变量值(名), 余); });
}

// (token, elements): 令符表示(token) ++ 表达式列表示(elements).
棠符_函数(词法栈素表示, 1, 1)
    if (!是(棠符_参数(0), 种类::元组) || 计数之(棠符_参数(0)) != 2 || !是令符开始(元组项(棠符_参数(0), 0))) {
        return 棠符_模式匹配失败(帧, 棠符_参数(0), "栈素");
    }
    棠符_调用(棠符_局部(0), 表示::表达式列表示, 元组项(棠符_参数(0), 1));
    棠符_返回(合并各段于帧(帧, 本帧槽数, [&](auto 做) { return 做({"（开始符）", "++", 视图(棠符_局部(0))}); }));
棠符_结束

// The slots of a run: 词法槽's five, the entries below the top (always empty for a text), and
// the top entry's elements while they are copied in (list input only).
enum 词法运行槽 : uint64_t { 输入位, 字节位, 行标位, 首格, 末格, 下层, 顶元素, 词法运行槽数 };
#define 词法槽于本帧 (词法槽{棠符_局部(输入位), 棠符_局部(字节位), 棠符_局部(行标位), 棠符_局部(首格), 棠符_局部(末格)})

// The debug line of the step that finds the stack empty, then the steps until the input ends.
棠符_函数(词法解析顶层, 1, 词法运行槽数)
    if (!是文本(棠符_参数(0))) return 棠符_模式匹配失败(帧, 棠符_参数(0), "字符串");
    棠符_局部(输入位) = 棠符_参数(0);
    棠符_局部(字节位) = 整数值(0);
    棠符_局部(行标位) = 阴;
    建列开始(棠符_局部(首格), 棠符_局部(末格));
    棠符_局部(下层) = 空列;
    词法调试点(棠符_局部(输入位), 棠符_局部(字节位), 栈段(空列));
    while (true) {
        词法调试点(棠符_局部(输入位), 棠符_局部(字节位), 栈段(运行栈(棠符_局部(首格), 棠符_局部(下层))));
        {
            推进果 r = 推进<文本游标>(帧, 本帧槽数, 词法槽于本帧, 调试已开(配置::打印非常详细调试信息));
            if (r.状态 == 推进状态::完) 棠符_返回(建列收尾(棠符_局部(首格), 棠符_局部(末格), 空列));
            if (r.状态 == 推进状态::失败) 棠符_尾调用(异常::发生事故, r.消息);
        }
    }
棠符_结束

// (stack)(characters)(flag). The top entry's elements are copied once into the builder, and
// the input ends with the result only when the stack holds that one entry.
棠符_函数(词法解析, 3, 词法运行槽数)
    {
        棠符值 坏处;
        if (!是字列(棠符_参数(1), 坏处)) return 棠符_模式匹配失败(帧, 坏处, "字符列");
        if (!是整列(棠符_参数(0), 坏处)) return 棠符_模式匹配失败(帧, 坏处, "栈");
        if (!是空列(棠符_参数(0))) {
            棠符值 顶 = 列头(棠符_参数(0));
            if (!是(顶, 种类::元组) || 计数之(顶) != 2 || !是令符开始(元组项(顶, 0)) || !是整列(元组项(顶, 1), 坏处)) {
                return 棠符_模式匹配失败(帧, 顶, "栈素");
            }
        }
    }
    棠符_局部(输入位) = 棠符_参数(1);
    棠符_局部(行标位) = 爻之(棠符_参数(2)) ? 阳 : 阴;
    建列开始(棠符_局部(首格), 棠符_局部(末格));
    if (是空列(棠符_参数(0))) {
        词法调试点(棠符_局部(输入位), 空值, 栈段(空列));
        棠符_局部(行标位) = 阴;
        棠符_局部(下层) = 空列;
    } else {
        棠符_局部(顶元素) = 元组项(列头(棠符_参数(0)), 1);
        建列复制(帧, 本帧槽数, 棠符_局部(顶元素), 棠符_局部(首格), 棠符_局部(末格));
        棠符_局部(下层) = 列尾(棠符_参数(0));
    }
    while (true) {
        词法调试点(棠符_局部(输入位), 空值, 栈段(运行栈(棠符_局部(首格), 棠符_局部(下层))));
        {
            推进果 r = 推进<列游标>(帧, 本帧槽数, 词法槽于本帧, 调试已开(配置::打印非常详细调试信息));
            if (r.状态 == 推进状态::失败) 棠符_尾调用(异常::发生事故, r.消息);
            if (r.状态 == 推进状态::完 && !是空列(棠符_局部(下层))) {
                return 棠符_模式匹配失败(帧, 运行栈(棠符_局部(首格), 棠符_局部(下层)), "栈");
            }
            if (r.状态 == 推进状态::完) 棠符_返回(建列收尾(棠符_局部(首格), 棠符_局部(末格), 空列));
        }
    }
棠符_结束

#undef 词法槽于本帧
#undef 词法调试点

}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(编译器核心_编译步骤_语法分析_词法解析_各定义)
    单字们.清空();
    return 返回(帧, 空值);
}

}  // namespace 编译器核心::编译步骤::语法分析::词法解析
