// 编译器核心/编译步骤/语法分析/注释操作: source comments as lexical elements, the wrappers
// that carry comment texts on expressions, and the attachment of a statement's comments to the
// identifiers and strings that carry them.
//
// A wrapper (带注释节点 or 顶层注释节点) counts only with exactly one argument; adding comments
// merges into a wrapper of the same kind at the top instead of nesting a second one. Every
// operation here runs natively in one or two linear passes: the first counts the slots of the
// result, and after room is made for them the second builds it without a collection.
#include "编译器核心/编译步骤/语法分析/注释操作.h"

#include "标准库/数据结构/多态列.h"
#include "标准库/语言核心/异常.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树基础操作.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.h"
#include "运行时支持库/原生/代码层.h"

namespace 编译器核心::编译步骤::语法分析::注释操作 {

棠符_定义各定义(编译器核心_编译步骤_语法分析_注释操作_各定义)

namespace {

namespace 异常 = 标准库::语言核心::异常;
using 节 = 节点名称号;

跳转 发生(棠符值* 帧, 棠符值 文本) { return 尾调用闭包(帧, 异常::发生事故, 文本); }

// ---- Elements and wrappers ----------------------------------------------------------------

bool 单参(棠符值 式) {
    棠符值 l = 节点参数(式);
    return 是列单元(l) && !是空列(l) && 是列单元(列尾(l)) && 是空列(列尾(l));
}
bool 是包装(棠符值 式, 节 k) { return 是节点(式, k) && 单参(式); }
bool 是任一包装(棠符值 式) { return 是包装(式, 节::带注释节点) || 是包装(式, 节::顶层注释节点); }
bool 是词法注释之(棠符值 式) {
    return 是节点(式, 节::词法注释节点) && 是列单元(节点参数(式)) && 是空列(节点参数(式));
}

bool 可承载(棠符值 式) {
    式 = 去表层(式);
    return 是表达式(式, 表达式号::自由变量) ||
           (是节点(式, 节::字符串节点) && 是列单元(节点参数(式)) && 是空列(节点参数(式)));
}

棠符值 注释文字(棠符值 注释) { return 节点字段(注释, 0); }
uint64_t 注释方向之(棠符值 注释) { return 无字段构造号之(节点字段(注释, 1), 2); }

// The length of a list in 长度; false at a cell of a wrong shape, left in 坏.
bool 量(棠符值 列, uint64_t& 长度, 棠符值& 坏) {
    长度 = 0;
    for (;; 列 = 列尾(列), 长度++) {
        if (!是列单元(列)) {
            坏 = 列;
            return false;
        }
        if (是空列(列)) return true;
    }
}

// 甲 followed by 乙: 甲's cells copied, 乙 shared (room made for 2 × |甲|).
棠符值 附加之(棠符值 甲, 棠符值 乙) {
    if (是空列(甲)) return 乙;
    棠符值 首, 末;
    建列开始(首, 末);
    for (; !是空列(甲); 甲 = 列尾(甲)) 建列追加(首, 末, 列头(甲));
    return 建列收尾(首, 末, 乙);
}

// ---- Adding comments to an expression -----------------------------------------------------
//
// 加注释 puts the texts 前 and 后 (lists, not both empty) on 式 with a wrapper of kind k: a
// wrapper of that kind at the top takes them after its own texts, or for 前 of the top-level
// kind before them; anything else is wrapped. 计 counts its slots first, and checks the lists.

struct 加法 {
    节 种;
    bool 前在前;  // the added leading texts go before the old ones
};
constexpr 加法 带注释加法{节::带注释节点, false};
constexpr 加法 顶层加法{节::顶层注释节点, true};

// The slots, or false with the list of a wrong shape in 坏.
bool 加注释计(棠符值 式, 加法 法, uint64_t 前数, uint64_t 后数, uint64_t& 槽数, 棠符值& 坏) {
    槽数 = 6;  // the kind, the argument cell, the node
    if (!是包装(式, 法.种)) return true;
    uint64_t 旧前数, 旧后数;
    if (!量(节点字段(式, 0), 旧前数, 坏) || !量(节点字段(式, 1), 旧后数, 坏)) return false;
    if (前数 > 0) 槽数 += 2 * (法.前在前 ? 前数 : 旧前数);
    if (后数 > 0) 槽数 += 2 * 旧后数;
    return true;
}

棠符值 加注释(棠符值 式, 加法 法, 棠符值 前, 棠符值 后) {
    棠符值 内 = 式;
    if (是包装(式, 法.种)) {
        棠符值 旧前 = 节点字段(式, 0), 旧后 = 节点字段(式, 1);
        if (!是空列(前)) 前 = 法.前在前 ? 附加之(前, 旧前) : 附加之(旧前, 前);
        else 前 = 旧前;
        后 = 是空列(后) ? 旧后 : 附加之(旧后, 后);
        内 = 列头(节点参数(式));
    }
    return 式节点值(节点名称值(法.种, 前, 后), 列缀(内, 空列));
}

// The definition's body: 式 with the lists 前 and 后 added, itself when both are empty.
跳转 加注释到(棠符值* 帧, uint64_t 存活槽数, 加法 法, 棠符值& 式, 棠符值& 前, 棠符值& 后) {
    uint64_t 前数, 后数, 槽数;
    棠符值 坏;
    if (!量(前, 前数, 坏) || !量(后, 后数, 坏)) return 棠符_模式匹配失败(帧, 坏, "列");
    if (前数 == 0 && 后数 == 0) return 返回(帧, 式);
    if (!加注释计(式, 法, 前数, 后数, 槽数, 坏)) return 棠符_模式匹配失败(帧, 坏, "列");
    棠符_预留空间(帧, 存活槽数, 槽数);
    return 返回(帧, 加注释(式, 法, 前, 后));
}

// ---- Attaching the comments of a statement ------------------------------------------------
//
// One walk does what the two passes do: a trailing comment goes to the last carrier before
// it, a leading one to the first carrier after it. A carrier's texts are gathered while the
// walk is between it and the next carrier, then put on it at once, after the texts it already
// has; so each is wrapped once and every text list keeps source order. Which directions attach
// is the pass's: a leading comment that does not attach stays an element, a trailing one is
// an error there. The walk counts, then, after the room, builds: the carrier's cell in the
// list being built is written again when its wrapper is made (the cells are its own until
// the list is handed out).

enum class 附着结果 { 成, 形坏, 后置未处理 };

class 附着器 {
  public:
    附着器(bool 前置, bool 后置) : 前置(前置), 后置(后置) {}

    附着结果 走(棠符值 列, bool 建造);

    uint64_t 槽数 = 0;
    形状不对 不对;
    // After a walk that builds: the elements, the unowned leading and trailing texts.
    棠符值 元素 = 空列, 无归属前 = 空列, 无归属后 = 空列;

  private:
    struct 文列 {  // a list of texts being built, and its length
        棠符值 首 = 空列, 末 = 空值;
        uint64_t 数 = 0;
    };
    bool 前置, 后置;
    bool 建造 = false;
    棠符值 元首 = 空列, 元末 = 空值;
    bool 有承载 = false;
    棠符值 承载格 = 空值;  // the carrier's cell in the list being built
    棠符值 承载 = 空值;
    文列 待前, 承前, 承后, 归后;

    void 加元素(棠符值 e) {
        槽数 += 2;
        if (!建造) return;
        建列追加(元首, 元末, e);
    }
    void 加文(文列& l, 棠符值 文) {
        槽数 += 2;
        l.数++;
        if (建造) 建列追加(l.首, l.末, 文);
    }
    static 棠符值 收(文列& l) { return 建列收尾(l.首, l.末, 空列); }
    bool 完成承载();
};

// Puts the gathered texts on the carrier; false for a wrapper list of a wrong shape.
bool 附着器::完成承载() {
    if (!有承载) return true;
    有承载 = false;
    if (承前.数 == 0 && 承后.数 == 0) return true;
    uint64_t n;
    棠符值 坏;
    if (!加注释计(承载, 带注释加法, 承前.数, 承后.数, n, 坏)) {
        不对 = {坏, "列"};
        return false;
    }
    槽数 += n;
    if (建造) 构造字段(承载格)[0] = 加注释(承载, 带注释加法, 收(承前), 收(承后));
    return true;
}

附着结果 附着器::走(棠符值 列, bool 建造) {
    *this = 附着器(前置, 后置);
    this->建造 = 建造;
    for (;; 列 = 列尾(列)) {
        if (!是列单元(列)) {
            不对 = {列, "列"};
            return 附着结果::形坏;
        }
        if (是空列(列)) break;
        棠符值 e = 列头(列);
        if (!是词法注释之(e)) {
            if (可承载(e)) {
                if (!完成承载()) return 附着结果::形坏;
                有承载 = true;
                承载 = e;
                承前 = 待前;
                待前 = 文列();
                承后 = 文列();
                加元素(e);
                承载格 = 元末;
            } else {
                加元素(e);
            }
            continue;
        }
        uint64_t 方向 = 注释方向之(e);
        if (方向 == 0) {
            不对 = {节点字段(e, 1), "注释方向"};
            return 附着结果::形坏;
        }
        if (方向 == uint64_t(注释方向号::前置注释)) {
            if (前置) 加文(待前, 注释文字(e));
            else 加元素(e);
            continue;
        }
        if (!后置) return 附着结果::后置未处理;
        加文(有承载 ? 承后 : 归后, 注释文字(e));
    }
    if (!完成承载()) return 附着结果::形坏;
    if (建造) {
        元素 = 建列收尾(元首, 元末, 空列);
        无归属前 = 收(待前);
        无归属后 = 收(归后);
    }
    return 附着结果::成;
}

// Runs the attachment of the statement in the frame's argument slot and returns its result:
// the elements and the unowned texts of the pass, as 结果 arranges them.
template <typename 结果法>
跳转 附着(棠符值* 帧, bool 前置, bool 后置, 结果法 结果) {
    附着器 器(前置, 后置);
    switch (器.走(帧[参数槽], false)) {
        case 附着结果::成: break;
        case 附着结果::形坏: return 形状失败(帧, 器.不对);
        case 附着结果::后置未处理: return 发生(帧, 棠符_文本("后置词法注释未在前一步处理"));
    }
    棠符_预留空间(帧, 首局部槽, 器.槽数 + 3);
    器.走(帧[参数槽], true);
    return 返回(帧, 结果(器));
}

// ---- Splitting a statement's leading and trailing comments --------------------------------

// The number of comments from 列 on before the first element that is not one; 止 is where
// they end (罄, that element's cell, or a cell of a wrong shape).
uint64_t 前导注释数(棠符值 列, 棠符值& 止) {
    uint64_t n = 0;
    for (; 是列单元(列) && !是空列(列) && 是词法注释之(列头(列)); 列 = 列尾(列)) n++;
    止 = 列;
    return n;
}

// ---- Definitions --------------------------------------------------------------------------

棠符_叶(表达式是词法注释, 1) { 棠符_返回(零描述爻值(是词法注释之(棠符_参数(0)))); }

棠符_叶(词法注释文字, 1) {
    if (!是词法注释之(棠符_参数(0))) return 发生(帧, 棠符_文本("期待词法注释节点"));
    棠符_返回(注释文字(棠符_参数(0)));
}

棠符_叶(词法注释方向, 1) {
    if (!是词法注释之(棠符_参数(0))) return 发生(帧, 棠符_文本("期待词法注释节点"));
    棠符_返回(节点字段(棠符_参数(0), 1));
}

棠符_叶(去除表达式表层注释, 1) { 棠符_返回(去表层(棠符_参数(0))); }
棠符_叶(表达式表层前置注释, 1) { 棠符_返回(表层前置注释之(棠符_参数(0))); }
棠符_叶(表达式表层后置注释, 1) { 棠符_返回(表层后置注释之(棠符_参数(0))); }

// Locals: the expression; the leading texts; the trailing texts.
棠符_叶(添加注释列到表达式, 3) {
    棠符_叶局部(3);
    棠符_局部(0) = 棠符_参数(0);
    棠符_局部(1) = 棠符_参数(1);
    棠符_局部(2) = 棠符_参数(2);
    return 加注释到(帧, 本帧槽数, 带注释加法, 棠符_局部(0), 棠符_局部(1), 棠符_局部(2));
}

棠符_叶(添加单个注释到表达式, 3) {
    棠符_叶局部(3);
    uint64_t 方向 = 无字段构造号之(棠符_参数(2), 2);
    if (方向 == 0) return 棠符_模式匹配失败(帧, 棠符_参数(2), "注释方向");
    棠符_局部(0) = 棠符_参数(0);
    棠符_局部(1) = 空列;
    棠符_局部(2) = 空列;
    (方向 == uint64_t(注释方向号::前置注释) ? 棠符_局部(1) : 棠符_局部(2)) = 列缀(棠符_参数(1), 空列);
    return 加注释到(帧, 本帧槽数, 带注释加法, 棠符_局部(0), 棠符_局部(1), 棠符_局部(2));
}

// The target carrying the source's surface comments after its own.
棠符_叶(转移表达式表层注释, 2) {
    棠符_叶局部(3);
    棠符_局部(0) = 棠符_参数(1);
    bool 有 = 是包装(棠符_参数(0), 节::带注释节点);
    棠符_局部(1) = 有 ? 节点字段(棠符_参数(0), 0) : 空列;
    棠符_局部(2) = 有 ? 节点字段(棠符_参数(0), 1) : 空列;
    return 加注释到(帧, 本帧槽数, 带注释加法, 棠符_局部(0), 棠符_局部(1), 棠符_局部(2));
}

// The added leading texts go before those a 顶层注释节点 wrapper has: an earlier statement's
// pending comments come first.
棠符_叶(添加顶层注释到表达式, 3) {
    棠符_叶局部(3);
    棠符_局部(0) = 棠符_参数(0);
    棠符_局部(1) = 棠符_参数(1);
    棠符_局部(2) = 棠符_参数(2);
    return 加注释到(帧, 本帧槽数, 顶层加法, 棠符_局部(0), 棠符_局部(1), 棠符_局部(2));
}

bool 是编译单元(棠符值 v) { return 是(v, 种类::构造器) && 构造号之(v) == 1 && 字段数之(v) == 2; }

棠符_叶(带注释编译单元声明列, 1) {
    if (!是编译单元(棠符_参数(0))) return 棠符_模式匹配失败(帧, 棠符_参数(0), "带注释编译单元");
    棠符_返回(字段(棠符_参数(0), 0));
}
棠符_叶(带注释编译单元文件尾注释, 1) {
    if (!是编译单元(棠符_参数(0))) return 棠符_模式匹配失败(帧, 棠符_参数(0), "带注释编译单元");
    棠符_返回(字段(棠符_参数(0), 1));
}

// The texts lead the first declaration, before its own statement's; with no declaration
// they come first among the end-of-file comments.
棠符_叶(带注释编译单元添加待定顶层注释, 2) {
    if (!是编译单元(棠符_参数(0))) return 棠符_模式匹配失败(帧, 棠符_参数(0), "带注释编译单元");
    uint64_t 数, 槽数;
    棠符值 坏;
    if (!量(棠符_参数(1), 数, 坏)) return 棠符_模式匹配失败(帧, 坏, "列");
    棠符值 声明 = 字段(棠符_参数(0), 0);
    if (!是列单元(声明)) return 棠符_模式匹配失败(帧, 声明, "列");
    if (数 == 0) 棠符_返回(棠符_参数(0));
    if (是空列(声明)) {
        棠符_预留空间(帧, 首局部槽, 2 * 数 + 2);
        棠符_返回(构造值(1, 空列, 附加之(棠符_参数(1), 字段(棠符_参数(0), 1))));
    }
    if (!加注释计(列头(声明), 顶层加法, 数, 0, 槽数, 坏)) return 棠符_模式匹配失败(帧, 坏, "列");
    棠符_预留空间(帧, 首局部槽, 槽数 + 4);
    声明 = 字段(棠符_参数(0), 0);
    棠符值 首 = 加注释(列头(声明), 顶层加法, 棠符_参数(1), 空列);
    棠符_返回(构造值(1, 列缀(首, 列尾(声明)), 字段(棠符_参数(0), 1)));
}

// Wrappers give way to what they wrap; a lexical comment left anywhere is an error.
struct 去注释规则 : 改写规则 {
    节点改写 节点(棠符值 式) {
        if (是任一包装(式)) return 节点改写::透明;
        if (是词法注释之(式)) {
            停于(式);
            return 节点改写::停;
        }
        return 节点改写::普通;
    }
};

棠符_叶(去除表达式注释, 1) {
    棠符_叶局部(1);
    去注释规则 则;
    树改写<去注释规则> 改(则);
    if (!改.计数(棠符_参数(0), 0)) {
        if (则.不对) return 形状失败(帧, 则.不对);
        return 发生(帧, 棠符_文本("词法注释尚未归属表达式"));
    }
    棠符_本帧预留空间(改.槽数);
    棠符_返回(改.建(棠符_参数(0), 0));
}

// The cells up to the last comment are copied, the rest after it shared.
棠符_叶(去除词法注释列, 1) {
    uint64_t 数 = 0, 末注释 = 0;  // the position just after the last comment
    for (棠符值 l = 棠符_参数(0);; l = 列尾(l)) {
        if (!是列单元(l)) return 棠符_模式匹配失败(帧, l, "列");
        if (是空列(l)) break;
        if (是词法注释之(列头(l))) 末注释 = 数 + 1;
        数++;
    }
    if (末注释 == 0) 棠符_返回(棠符_参数(0));
    棠符_预留空间(帧, 首局部槽, 2 * 末注释);
    棠符值 首, 末, l = 棠符_参数(0);
    建列开始(首, 末);
    for (uint64_t i = 0; i < 末注释; i++, l = 列尾(l)) {
        if (!是词法注释之(列头(l))) 建列追加(首, 末, 列头(l));
    }
    棠符_返回(建列收尾(首, 末, l));
}

棠符_叶(表达式可承载词法注释, 1) { 棠符_返回(零描述爻值(可承载(棠符_参数(0)))); }

// (阳, the list with its first carrier carrying the comment), or (阴, the list unchanged):
// the cells before the carrier are copied, those after it shared.
棠符_叶(向词法列最近承载元素添加注释, 3) {
    uint64_t 位 = 0, 槽数;
    棠符值 坏, l = 棠符_参数(0);
    for (;; l = 列尾(l), 位++) {
        if (!是列单元(l)) return 棠符_模式匹配失败(帧, l, "列");
        if (是空列(l)) 棠符_返回(新元组(阴, 棠符_参数(0)));
        if (可承载(列头(l))) break;
    }
    uint64_t 方向 = 无字段构造号之(棠符_参数(2), 2);
    if (方向 == 0) return 棠符_模式匹配失败(帧, 棠符_参数(2), "注释方向");
    bool 前 = 方向 == uint64_t(注释方向号::前置注释);
    if (!加注释计(列头(l), 带注释加法, 前, !前, 槽数, 坏)) return 棠符_模式匹配失败(帧, 坏, "列");
    棠符_预留空间(帧, 首局部槽, 槽数 + 2 * 位 + 6);
    棠符值 首, 末;
    建列开始(首, 末);
    l = 棠符_参数(0);
    for (uint64_t i = 0; i < 位; i++, l = 列尾(l)) 建列追加(首, 末, 列头(l));
    棠符值 一 = 列缀(棠符_参数(1), 空列);
    棠符值 新 = 加注释(列头(l), 带注释加法, 前 ? 一 : 空列, 前 ? 空列 : 一);
    建列追加(首, 末, 新);
    棠符_返回(新元组(阳, 建列收尾(首, 末, 列尾(l))));
}

棠符_叶(附着后置词法注释, 1) {
    return 附着(帧, false, true, [](附着器& 器) { return 新元组(器.元素, 器.无归属后); });
}
棠符_叶(附着前置词法注释, 1) {
    return 附着(帧, true, false, [](附着器& 器) { return 新元组(器.元素, 器.无归属前); });
}
// (elements, unowned leading texts, unowned trailing texts); it never meets a trailing
// comment it cannot take.
棠符_叶(附着语句内部注释, 1) {
    return 附着(帧, true, true, [](附着器& 器) { return 新元组(器.元素, 器.无归属前, 器.无归属后); });
}

// (the texts of the comments at the start, in source order; the elements from the first one
// that is not a comment on, shared).
棠符_叶(分离语句开头注释, 1) {
    棠符值 止;
    uint64_t n = 前导注释数(棠符_参数(0), 止);
    if (!是列单元(止)) return 棠符_模式匹配失败(帧, 止, "列");
    棠符_预留空间(帧, 首局部槽, 2 * n + 2);
    棠符值 首, 末, l = 棠符_参数(0);
    建列开始(首, 末);
    for (; n > 0; n--, l = 列尾(l)) 建列追加(首, 末, 注释文字(列头(l)));
    棠符_返回(新元组(建列收尾(首, 末, 空列), l));
}

// (the elements up to and including the last that is not a comment; the texts of the
// comments after it, in source order). Without trailing comments the list itself is the first.
棠符_叶(分离语句末尾注释, 1) {
    uint64_t 数 = 0, 末实 = 0;
    for (棠符值 l = 棠符_参数(0);; l = 列尾(l)) {
        if (!是列单元(l)) return 棠符_模式匹配失败(帧, l, "列");
        if (是空列(l)) break;
        数++;
        if (!是词法注释之(列头(l))) 末实 = 数;
    }
    if (末实 == 数) 棠符_返回(新元组(棠符_参数(0), 空列));
    棠符_预留空间(帧, 首局部槽, 2 * 数 + 2);
    棠符值 元首, 元末, 文首, 文末, l = 棠符_参数(0);
    建列开始(元首, 元末);
    建列开始(文首, 文末);
    for (uint64_t i = 0; i < 数; i++, l = 列尾(l)) {
        if (i < 末实) 建列追加(元首, 元末, 列头(l));
        else 建列追加(文首, 文末, 注释文字(列头(l)));
    }
    棠符_返回(新元组(建列收尾(元首, 元末, 空列), 建列收尾(文首, 文末, 空列)));
}

}  // namespace

棠符值 去表层(棠符值 式) {
    while (是任一包装(式)) 式 = 列头(节点参数(式));
    return 式;
}

// Only a 带注释节点 wrapper at the very top has surface comments.
棠符值 表层前置注释之(棠符值 式) { return 是包装(式, 节::带注释节点) ? 节点字段(式, 0) : 空列; }
棠符值 表层后置注释之(棠符值 式) { return 是包装(式, 节::带注释节点) ? 节点字段(式, 1) : 空列; }

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(编译器核心_编译步骤_语法分析_注释操作_各定义)
    return 返回(帧, 空值);
}

}  // namespace 编译器核心::编译步骤::语法分析::注释操作
