// 编译器核心/编译步骤/语法分析/表达式解析输入分析: the look-ahead of the expression parser: which
// operator keywords stand at the head of the input, grouped into parse-stack elements.
//
// Analysis runs natively over the stack and the input. The operators of the default set are
// read from its table, which also holds their keywords grouped by first character and the
// stack elements of those keywords, made at start-up; any other operator is read from its own
// value, and any other operator set is walked. The candidates are built as the analysis goes
// while the heap has room for them, else only counted, and built again once the room is
// made. Only the texts raised that show the input, and the very detailed lines, need calls.
#include "编译器核心/编译步骤/语法分析/表达式解析输入分析.h"

#include <array>
#include <cassert>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "标准库/数据结构/可选值.h"
#include "标准库/数据结构/多态列.h"
#include "标准库/数据结构/字符串术.h"
#include "标准库/语言核心/异常.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.h"
#include "编译器核心/编译数据/操作符/内建操作符/总集.h"
#include "编译器核心/编译数据/操作符/操作符操作.h"
#include "编译器核心/编译数据/操作符/操作符数据结构.h"
#include "编译器核心/编译数据/编译配置/全局配置.h"
#include "编译器核心/编译数据/编译配置/编译期输出.h"
#include "编译器核心/编译步骤/语法分析/具体语法树.h"
#include "编译器核心/编译步骤/语法分析/注释操作.h"
#include "运行时支持库/原生/引用.h"
#include "运行时支持库/原生/按址缓存.h"
#include "运行时支持库/原生/文本.h"

namespace 编译器核心::编译步骤::语法分析::表达式解析输入分析 {

棠符_定义各定义(编译器核心_编译步骤_语法分析_表达式解析输入分析_各定义)

namespace {

namespace 操作 = 编译数据::操作符::操作符操作;
namespace 表 = 编译数据::操作符::操作符操作::默认集;
namespace 总集 = 编译数据::操作符::内建操作符::总集;
namespace 注释 = 注释操作;
using 具体语法树::以关键词开头;
using 操作::组件事实;
using 操作::续接;

// ---- Pairs -----------------------------------------------------------------------------------

// A pair (operator, index) of a 栈操作符, read: its component number when the operator is in
// the table, else the facts of its components i and i + 2 read from the operator itself.
struct 对读 : 操作::符序读法 {
    uint32_t 组序 = 表::不在;
    组件事实 此{}, 后二{};

    const 组件事实& 事实() const { return 组序 == 表::不在 ? 此 : 表::组件之(组序); }
    // The keyword at 序数 + 2 (after a bound name, or the one the continuation tries).
    const 组件事实& 后二事实() const { return 组序 == 表::不在 ? 后二 : 表::组件之(组序 + 2); }
};

// The pair read, or the value of a wrong shape: the index names a component, so a negative
// one, or one past the components of an operator outside the table, is refused with the pair;
// the components of such an operator are all checked.
形状不对 读对(棠符值 对, 对读& 出) {
    if (形状不对 f = 操作::读符序(对, 出, false)) return f;
    if (出.行 != 表::不在) {
        if (出.序数 < 出.组件数) 出.组序 = 表::组序(出.行, uint32_t(出.序数));
        else 出.此 = {组件号::元素组件, "", 0, false, 续接::长度不正确};
        return {};
    }
    uint32_t 数;
    if (形状不对 f = 操作::操作符完好(出.操作符, 数)) return f;
    if (出.序数 >= 出.组件数) return {对, "符序"};
    出.此 = 操作::组件事实之(出.操作符, uint32_t(出.序数), 数);
    if (出.序数 + 2 < 出.组件数) 出.后二 = 操作::组件事实之(出.操作符, uint32_t(出.序数) + 2, 数);
    return {};
}

// The keyword text value of component i of an operator (a keyword there).
棠符值 组件文本值(棠符值 操作符, int64_t i) { return 组件串(操作::组件值之(操作符, i)); }

// ---- Building ----------------------------------------------------------------------------

// Builds the candidates while the heap has room for them; past that, only counts the slots,
// for the analysis to run again once the room is made. Values made while counting are null,
// and the analysis never reads what it makes.
class 造候选 {
  public:
    uint64_t 槽数 = 0;
    bool 满 = false;

    棠符值 元组(std::initializer_list<棠符值> 项) {
        if (!有(项.size())) return 空值;
        棠符值* p = 分配槽位(项.size());
        uint64_t i = 0;
        for (棠符值 v : 项) p[i++] = v;
        return 元组值(p, 项.size());
    }
    棠符值 缀(棠符值 头, 棠符值 尾) { return 有(2) ? 列缀(头, 尾) : 空值; }
    棠符值 栈操作符(棠符值 对们, 棠符值 词) { return 有(2) ? 构造值(uint64_t(栈素号::栈操作符), 对们, 词) : 空值; }
    棠符值 栈绑定(棠符值 名, 棠符值 前, 棠符值 后) { return 有(3) ? 构造值(uint64_t(栈素号::栈绑定), 名, 前, 后) : 空值; }
    棠符值 栈式(棠符值 式, 棠符值 标记) { return 有(2) ? 构造值(uint64_t(栈素号::栈式), 式, 标记) : 空值; }
    棠符值 标记(语义标记种类号 k, 棠符值 文) { return 有(2) ? 语义标记草稿值(语义标记种类值(k), 文) : 空值; }

    // A candidate after the others: (stack, elements, rest). With 可单, the first is held as
    // its three values until a second comes.
    bool 可单 = false;
    void 候选(棠符值 栈, 棠符值 素们, 棠符值 余) {
        if (可单 && 个数 == 0) {
            单 = {栈, 素们, 余};
            个数 = 1;
            return;
        }
        if (可单 && 个数 == 1) 入列(单[0], 单[1], 单[2]);
        入列(栈, 素们, 余);
        个数++;
    }
    // The list, or null with the one candidate in the three slots.
    棠符值 收(棠符值* 单槽) {
        if (!可单 || 个数 != 1) return 首;
        for (int i = 0; i < 3; i++) 单槽[i] = 单[i];
        return 空值;
    }

  private:
    棠符值 首 = 空列, 末 = 空值;
    uint64_t 个数 = 0;
    std::array<棠符值, 3> 单{};

    void 入列(棠符值 栈, 棠符值 素们, 棠符值 余) {
        棠符值 c = 元组({栈, 素们, 余});
        棠符值 格 = 缀(c, 空列);
        if (满) return;
        if (是空列(首)) 首 = 格;
        else 构造字段(末)[1] = 格;
        末 = 格;
    }

    bool 有(uint64_t n) {
        槽数 += n;
        if (!满 && n > uint64_t(当前堆结束 - 棠符_当前分配指针)) 满 = true;
        return !满;
    }
};

// ---- The continuation search -----------------------------------------------------------------
//
// From the 栈操作符 at index 1 down through the operators that the operand on top would
// complete: the keyword components that may come next, in candidate order. What a stack list
// yields depends on that list alone, and readings share the tails of their stacks, so a
// right-nested chain (甲；乙；丙…) would walk the whole chain again at every operand. The answer
// for each list met is kept under the list's address. While the very detailed debug lines are
// on, every search is walked afresh, so that each nested search writes its own line.

// A keyword component to try: the candidate (operator, index) and the keyword's text; its
// component number for an operator of the table.
struct 续接项 {
    棠符值 操作符;
    int64_t 序数;
    棠符值 关键词;
    uint32_t 组序;
};
using 续接项们 = std::shared_ptr<const std::vector<续接项>>;

// What the search from one list gives: the keywords to try (null for none), or the text raised.
struct 续接答 {
    续接项们 项们;
    const char* 错误 = nullptr;
#ifndef NDEBUG
    棠符值 格头 = 空值, 格尾 = 空值;  // the two slots of the cell it is for, when it was kept
#endif
};

// The answers by the address of the list cell they are for. The rule that makes an address
// good as a key: a parse stack is never written after it is made. Stacks grow by putting a cell
// in front (readings share their tails); no builder hands out a stack it will write again. In
// assert builds an answer keeps a copy of its cell's two slots, which every hit compares.
按址缓存<续接答> 续接表;

const 续接答* 已知续接(棠符值 格) {
    const 续接答* 答 = 续接表.找(格.载荷);
    assert((!答 || (同一值(答->格头, 列头(格)) && 同一值(答->格尾, 列尾(格)))) &&
           "a stack cell that the continuation memo keeps an answer for was written after it was made");
    return 答;
}

void 记下续接(棠符值 格, 续接答 答) {
#ifndef NDEBUG
    答.格头 = 列头(格);
    答.格尾 = 列尾(格);
#endif
    续接表.记(格.载荷, std::move(答));
}

// The list k cells further down, or 空列 when it ends first.
形状不对 下移(棠符值 格, int64_t k, 棠符值& 出) {
    for (; k > 0; k--) {
        if (!是列单元(格)) return {格, "栈"};
        if (是空列(格)) break;
        格 = 列尾(格);
    }
    if (!是列单元(格)) return {格, "栈"};
    出 = 格;
    return {};
}

// What one pair asks for: a keyword to try, the search further down, nothing, or a fault.
struct 符序所需 {
    enum { 试关键词, 下探, 无, 错 } 类;
    续接项 项{};
    棠符值 下 = 空值;
    const char* 错误 = nullptr;
};

形状不对 符序所需之(棠符值 格, 棠符值 对, 符序所需& 出) {
    对读 p;
    if (形状不对 f = 读对(对, p)) return f;
    switch (p.事实().续) {
        case 续接::纯真连续: 出 = {符序所需::错, {}, 空值, "组件中纯真连续的参数"}; return {};
        case 续接::长度不正确: 出 = {符序所需::错, {}, 空值, "组件的长度不正确"}; return {};
        case 续接::试关键词: {
            uint32_t k = p.组序 == 表::不在 ? 表::不在 : p.组序 + 2;
            出 = {符序所需::试关键词, {p.操作符, p.序数 + 2, 组件文本值(p.操作符, p.序数 + 2), k}, 空值, nullptr};
            return {};
        }
        case 续接::下探: break;
    }
    棠符值 下;
    if (形状不对 f = 下移(格, p.序数 + 1, 下)) return f;
    出 = {是空列(下) ? 符序所需::无 : 符序所需::下探, {}, 下, nullptr};
    return {};
}

// The 栈操作符's candidates at the head of the list, or null when the head is none.
棠符值 首操作符候选(棠符值 格) {
    棠符值 素 = 列头(格);
    return 栈素号之(素) == uint64_t(栈素号::栈操作符) ? 字段(素, 0) : 空值;
}

// The answer for the list at 格 into the table, every list below it that it needs first (an
// explicit stack: a list whose needs are not all known is visited again once they are).
形状不对 续接记入(棠符值 格) {
    std::vector<棠符值> 待{格};
    while (!待.empty()) {
        棠符值 x = 待.back();
        if (已知续接(x)) {
            待.pop_back();
            continue;
        }
        棠符值 候选们 = 首操作符候选(x);
        续接答 答;
        if (候选们.描述 == 0) {
            答.错误 = "不可能285，期待栈操作符";
            记下续接(x, 答);
            待.pop_back();
            continue;
        }
        // The parts in candidate order, up to the first fault; a list below not known yet
        // is visited first. A keyword to try is a part of its own, a list below one part.
        std::vector<续接项们> 部分们;
        bool 齐 = true;
        for (棠符值 l = 候选们; 齐 && !答.错误; l = 列尾(l)) {
            if (!是列单元(l)) return {l, "符序们"};
            if (是空列(l)) break;
            符序所需 需;
            if (形状不对 f = 符序所需之(x, 列头(l), 需)) return f;
            if (需.类 == 符序所需::错) 答.错误 = 需.错误;
            if (需.类 == 符序所需::试关键词) 部分们.push_back(std::make_shared<const std::vector<续接项>>(1, 需.项));
            if (需.类 != 符序所需::下探) continue;
            const 续接答* 下答 = 已知续接(需.下);
            if (!下答) {
                待.push_back(需.下);
                齐 = false;
            } else if (下答->错误) {
                答.错误 = 下答->错误;
            } else if (下答->项们) {
                部分们.push_back(下答->项们);
            }
        }
        if (!齐) continue;
        // One part is shared as it is, so a chain of completed operators costs nothing.
        if (!答.错误 && 部分们.size() == 1) 答.项们 = 部分们[0];
        if (!答.错误 && 部分们.size() > 1) {
            std::vector<续接项> 合;
            for (const 续接项们& 部分 : 部分们) 合.insert(合.end(), 部分->begin(), 部分->end());
            答.项们 = std::make_shared<const std::vector<续接项>>(std::move(合));
        }
        记下续接(x, std::move(答));
        待.pop_back();
    }
    return {};
}

// The same walk done afresh, in the order of the searches, each search's (index, element)
// noted as it begins.
形状不对 续接遍历(棠符值 格, std::vector<续接项>& 项们, std::vector<std::pair<int64_t, 棠符值>>& 轨迹,
              const char*& 错误) {
    struct 层 {
        int64_t 序数;
        棠符值 格;
        棠符值 余;
    };
    std::vector<层> 层们;
    auto 进入 = [&](int64_t n, 棠符值 x) {
        棠符值 候选们 = 首操作符候选(x);
        if (候选们.描述 == 0) {
            错误 = "不可能285，期待栈操作符";
            return false;
        }
        轨迹.push_back({n, 列头(x)});
        层们.push_back({n, x, 候选们});
        return true;
    };
    if (!进入(1, 格)) return {};
    while (!层们.empty()) {
        层 t = 层们.back();
        if (!是列单元(t.余)) return {t.余, "符序们"};
        if (是空列(t.余)) {
            层们.pop_back();
            continue;
        }
        层们.back().余 = 列尾(t.余);
        符序所需 需;
        if (形状不对 f = 符序所需之(t.格, 列头(t.余), 需)) return f;
        if (需.类 == 符序所需::错) {
            错误 = 需.错误;
            return {};
        }
        if (需.类 == 符序所需::试关键词) 项们.push_back(需.项);
        if (需.类 == 符序所需::下探 && !进入(t.序数 + 整数之(元组项(列头(t.余), 1)) + 1, 需.下)) return {};
    }
    return {};
}

// The keywords the search from index 1 of the stack tries, into 项们 (null for none; the
// table's own when it is kept there); the searches noted in 轨迹 when 记轨迹; or the text
// raised, in 错误 (the searches begun before it still noted).
形状不对 续接搜索(棠符值 栈, 续接项们& 项们, std::vector<std::pair<int64_t, 棠符值>>& 轨迹, bool 记轨迹,
              const char*& 错误) {
    错误 = nullptr;
    棠符值 格 = 列尾(栈);
    if (记轨迹) {
        auto 走过 = std::make_shared<std::vector<续接项>>();
        项们 = 走过;
        return 续接遍历(格, *走过, 轨迹, 错误);
    }
    if (形状不对 f = 续接记入(格)) return f;
    const 续接答* 答 = 已知续接(格);
    错误 = 答->错误;
    项们 = 答->项们;
    return {};
}

// ---- Input analysis --------------------------------------------------------------------------

// Where the first 栈操作符 lies, counted from the top, into 序; -1 when the stack has none. A
// cell that is no list is refused.
形状不对 首个栈操作符序(棠符值 栈, int64_t& 序) {
    for (序 = 0;; 序++, 栈 = 列尾(栈)) {
        if (!是列单元(栈)) return {栈, "栈"};
        if (是空列(栈)) {
            序 = -1;
            return {};
        }
        if (栈素号之(列头(栈)) == uint64_t(栈素号::栈操作符)) return {};
    }
}

// The kinds of lexical element the two tables tell apart, by the head of the input.
enum class 元素类 { 空, 标识符, 字符串, 字符, 带注释标识符, 带注释字符串, 带注释其他, 其他 };

bool 是无参节点(棠符值 e, 节点名称号 k) { return 是节点(e, k) && 是列单元(节点参数(e)) && 是空列(节点参数(e)); }

元素类 元素类之(棠符值 输入) {
    if (是空列(输入)) return 元素类::空;
    棠符值 e = 列头(输入);
    if (是表达式(e, 表达式号::自由变量)) return 元素类::标识符;
    if (是无参节点(e, 节点名称号::字符串节点)) return 元素类::字符串;
    if (是无参节点(e, 节点名称号::具体字符节点)) return 元素类::字符;
    if (!是节点(e, 节点名称号::带注释节点)) return 元素类::其他;
    棠符值 参 = 节点参数(e);
    if (!是列单元(参) || 是空列(参) || !是列单元(列尾(参)) || !是空列(列尾(参))) return 元素类::其他;
    if (是表达式(列头(参), 表达式号::自由变量)) return 元素类::带注释标识符;
    if (是无参节点(列头(参), 节点名称号::字符串节点)) return 元素类::带注释字符串;
    return 元素类::带注释其他;
}

// One analysis: the stack and the input it looks at, how operands carry their tag, the
// builder, and what it ends with besides its candidates.
struct 分析 {
    棠符值 栈, 输入;
    bool 单标记;
    造候选& 造;
    分析结局 结局{};
    std::vector<std::pair<int64_t, 棠符值>> 轨迹;

    bool 出错(分析结局::类别 类, const char* 文 = nullptr) {
        结局 = {类, 文};
        return false;
    }
    bool 形坏(形状不对 f) {
        结局 = {分析结局::形坏, nullptr, f};
        return false;
    }

    bool 整体(bool 记轨迹);
    bool 顶操作符读法();
    bool 续接读法(bool 记轨迹);
    bool 下个字符(棠符值 所上栈, bool 开始);
    void 操作数读法(棠符值 所上栈, 元素类 类);
    bool 关键词读法(棠符值 所上栈, bool 开始);
    void 合并(棠符值 所上栈, const std::vector<续接项>& 项们);
    bool 绑定读法(棠符值 顶, const 对读& p, 棠符值 对);
};

bool 分析::整体(bool 记轨迹) {
    int64_t 序;
    if (形状不对 f = 首个栈操作符序(栈, 序)) return 形坏(f);
    if (序 >= 2) return 出错(分析结局::抛文, "栈上不应当存在连续表达式！");
    if (序 == 1) return 续接读法(记轨迹);
    if (序 == 0) return 顶操作符读法();
    return 下个字符(栈, 是空列(栈));
}

// The one candidate of an operand at the head of the input: the stack, [栈式(the element as
// it stands, its tag)], the rest. The tag carries the bare name or the string's content; it
// stands alone or in a list of one, as the analysis is asked.
void 分析::操作数读法(棠符值 所上栈, 元素类 类) {
    棠符值 e = 列头(输入);
    棠符值 内 = 类 == 元素类::带注释标识符 || 类 == 元素类::带注释字符串 ? 列头(节点参数(e)) : e;
    bool 是名 = 类 == 元素类::标识符 || 类 == 元素类::带注释标识符;
    棠符值 标记 = 是名 ? 造.标记(语义标记种类号::引用标识符标记, 自由变量名(内))
                       : 造.标记(语义标记种类号::字符串标记, 节点字段(内, 0));
    if (!单标记) 标记 = 造.缀(标记, 空列);
    造.候选(所上栈, 造.缀(造.栈式(e, 标记), 空列), 列尾(输入));
}

// stack, with a character at the head of the input: one reading per keyword of the start (or
// continuation) keywords of the default set that begins the input. The set's table has them
// grouped; another set in the slot is walked, its keywords grouped as they match.
bool 分析::关键词读法(棠符值 所上栈, bool 开始) {
    if (表::已造() && 操作::是默认集(总集::默认操作符)) {
        const std::vector<表::关键词组>* 组们 = 表::首字关键词(开始 ? 0 : 1, 视图(节点字段(列头(输入), 0)));
        if (!组们) return true;
        for (const 表::关键词组& g : *组们) {
            棠符值 余;
            if (以关键词开头(输入, g.文, &余)) 造.候选(所上栈, 表::值(g.值序), 余);
        }
        return true;
    }
    std::vector<std::pair<棠符值, int64_t>> 对们;
    if (形状不对 f = 操作::集关键词对(总集::默认操作符, 开始, 对们)) return 形坏(f);
    std::vector<续接项> 项们;
    for (auto [op, i] : 对们) 项们.push_back({op, i, 组件文本值(op, i), 表::不在});
    合并(所上栈, 项们);
    return true;
}

// The keywords to try that begin the input, grouped by their length in characters (at one
// position two keywords of one length are one keyword), in the order of their first match:
// one reading each, (stack, [栈操作符(the group's pairs, the keyword)], the rest after it).
void 分析::合并(棠符值 所上栈, const std::vector<续接项>& 项们) {
    struct 配 {
        const 续接项* 项;
        uint64_t 字数;
        棠符值 余;
    };
    std::vector<配> 配们;
    for (const 续接项& 项 : 项们) {
        棠符值 余;
        if (!以关键词开头(输入, 视图(项.关键词), &余)) continue;
        uint64_t n = 项.组序 == 表::不在 ? 字符个数(无符号字节(项.关键词), 文本长度(项.关键词)) : 表::组件之(项.组序).字数;
        配们.push_back({&项, n, 余});
    }
    for (size_t i = 0; i < 配们.size(); i++) {
        bool 已有 = false;
        for (size_t j = 0; j < i; j++) 已有 = 已有 || 配们[j].字数 == 配们[i].字数;
        if (已有) continue;
        size_t 个数 = 0;
        for (size_t j = i; j < 配们.size(); j++) 个数 += 配们[j].字数 == 配们[i].字数;
        棠符值 素们;
        if (个数 == 1 && 配们[i].项->组序 != 表::不在) {
            素们 = 表::单符栈素列(配们[i].项->组序);
        } else {
            棠符值 首 = 空列;
            for (size_t j = 配们.size(); j-- > i;) {
                if (配们[j].字数 != 配们[i].字数) continue;
                const 续接项& 项 = *配们[j].项;
                棠符值 对 = 项.组序 != 表::不在 ? 表::符序(项.组序) : 造.元组({项.操作符, 整数值(项.序数)});
                首 = 造.缀(对, 首);
            }
            素们 = 造.缀(造.栈操作符(首, 配们[i].项->关键词), 空列);
        }
        造.候选(所上栈, 素们, 配们[i].余);
    }
}

bool 分析::下个字符(棠符值 所上栈, bool 开始) {
    if (!是列单元(输入)) return 形坏({输入, "输入"});
    元素类 类 = 元素类之(输入);
    if (类 == 元素类::空) return true;
    if (类 == 元素类::带注释其他) return 出错(分析结局::抛文, "带注释词法元素不是字符串或标识符");
    if (类 == 元素类::其他) return 出错(分析结局::解表73);
    if (类 == 元素类::字符) return 关键词读法(所上栈, 开始);
    if (开始) 操作数读法(所上栈, 类);
    return true;
}

// A bound name: the input's head (wrappers looked through) is a name, the keyword after the
// name's slot follows it at once. The reading narrows the top to the pair.
bool 分析::绑定读法(棠符值 顶, const 对读& p, 棠符值 对) {
    if (是空列(输入)) return false;
    棠符值 名 = 注释::去表层(列头(输入)), 余;
    if (!是表达式(名, 表达式号::自由变量)) return false;
    if (!以关键词开头(列尾(输入), p.后二事实().文, &余)) return false;
    棠符值 后素 = p.组序 != 表::不在
                      ? 表::单符栈素(p.组序 + 2)
                      : 造.栈操作符(造.缀(造.元组({p.操作符, 整数值(p.序数 + 2)}), 空列), 组件文本值(p.操作符, p.序数 + 2));
    棠符值 前 = 注释::表层前置注释之(列头(输入)), 后 = 注释::表层后置注释之(列头(输入));
    棠符值 素们 = 造.缀(造.栈绑定(自由变量名(名), 前, 后), 造.缀(后素, 空列));
    棠符值 单对 = p.组序 != 表::不在 ? 表::单符序列(p.组序) : 造.缀(对, 空列);
    造.候选(造.缀(造.栈操作符(单对, 字段(顶, 1)), 列尾(栈)), 素们, 余);
    return true;
}

// A 栈操作符 on top: first the readings of a bound name after the keyword, pair by pair, then
// the operand or prefix readings of the pairs that take none, from the top narrowed to those
// pairs (the very stack when they are all of them).
bool 分析::顶操作符读法() {
    棠符值 顶 = 列头(栈);
    uint64_t 对数 = 0, 留数 = 0;
    for (棠符值 l = 字段(顶, 0);; l = 列尾(l), 对数++) {
        if (!是列单元(l)) return 形坏({l, "符序们"});
        if (是空列(l)) break;
        对读 p;
        if (形状不对 f = 读对(列头(l), p)) return 形坏(f);
        if (!p.事实().后随绑定) 留数++;
        else 绑定读法(顶, p, 列头(l));
    }
    if (留数 == 0) return true;
    棠符值 所上栈 = 栈;
    if (留数 < 对数) {
        棠符值 留 = 空列;
        std::vector<棠符值> 各对;
        for (棠符值 l = 字段(顶, 0); !是空列(l); l = 列尾(l)) 各对.push_back(列头(l));
        for (size_t i = 各对.size(); i-- > 0;) {
            对读 p;
            读对(各对[i], p);
            if (!p.事实().后随绑定) 留 = 造.缀(各对[i], 留);
        }
        所上栈 = 造.缀(造.栈操作符(留, 字段(顶, 1)), 列尾(栈));
    }
    return 下个字符(所上栈, true);
}

// One element on top of the first 栈操作符: the keywords that continue an open operator below,
// then the infix and postfix keywords.
bool 分析::续接读法(bool 记轨迹) {
    续接项们 项们;
    const char* 错误;
    if (形状不对 f = 续接搜索(栈, 项们, 轨迹, 记轨迹, 错误)) return 形坏(f);
    if (错误) return 出错(分析结局::抛文, 错误);
    if (项们) 合并(栈, *项们);
    return 下个字符(栈, false);
}

// Which part of the analysis runs: all of it, or the next element alone as the start or the
// continuation table takes it.
enum class 部分 { 整体, 开始, 后续 };

// The analysis once; again after the room for what it builds when the heap had not enough.
分析结局 分析一次(棠符值* 帧, uint64_t 存活槽数, 棠符值& 栈, 棠符值& 输入, 棠符值& 出, bool 单标记, 棠符值* 轨迹槽,
                  部分 哪, 棠符值* 单槽 = nullptr) {
    for (;;) {
        造候选 造;
        造.可单 = 单槽 != nullptr;
        分析 a{栈, 输入, 单标记, 造, {}, {}};
        bool 成 = 哪 == 部分::整体 ? a.整体(轨迹槽 != nullptr) : a.下个字符(栈, 哪 == 部分::开始);
        // A noted search: its pair and cell.
        uint64_t 轨迹槽数 = 轨迹槽 ? 4 * a.轨迹.size() : 0;
        if (!造.满 && 轨迹槽数 <= uint64_t(当前堆结束 - 棠符_当前分配指针)) {
            if (轨迹槽) {
                棠符值 首, 末;
                建列开始(首, 末);
                for (const auto& [n, 素] : a.轨迹) 建列追加(首, 末, 新元组(整数值(n), 素));
                *轨迹槽 = 建列收尾(首, 末, 空列);
            }
            出 = 成 ? 造.收(单槽) : 空列;
            return 成 ? 分析结局{} : a.结局;
        }
        棠符_预留空间(帧, 存活槽数, 造.槽数 + 轨迹槽数);
    }
}

namespace 配置 = 编译数据::编译配置::全局配置;
namespace 输出 = 编译数据::编译配置::编译期输出;
namespace 异常 = 标准库::语言核心::异常;
namespace 表示 = 编译数据::抽象绑定树结构::抽象语法树::抽象语法树表示;

// ---- Failures --------------------------------------------------------------------------------

// input: "解表73：输入是" and the input printed, quoted. Locals: the input printed.
棠符_函数(解表73体, 1, 1)
    棠符_调用(棠符_局部(0), 表示::表达式列表示, 棠符_参数(0));
    {
        const std::string 输入 = 可见文字(视图(棠符_局部(0)), 引文字符上限);
        棠符_尾调用(异常::发生事故, 合并各段于帧(帧, 本帧槽数, [&](auto 做) { return 做({"解表73：输入是", 输入}); }));
    }
棠符_结束

// ---- The definitions ---------------------------------------------------------------------------

// input, candidates: (keyword, candidate, rest) for every candidate whose keyword begins the
// input, in candidate order. The operator's component reader is applied to the index.
enum 匹配槽 : uint64_t { 余候选, 匹配首, 匹配末, 组件读取, 组件关键词, 匹配槽数 };
棠符_函数(匹配操作符字符, 2, 匹配槽数)
    建列开始(棠符_局部(匹配首), 棠符_局部(匹配末));
    for (棠符_局部(余候选) = 棠符_参数(1);; 棠符_局部(余候选) = 列尾(棠符_局部(余候选))) {
        if (!是列单元(棠符_局部(余候选))) return 棠符_模式匹配失败(帧, 棠符_局部(余候选), "列");
        if (是空列(棠符_局部(余候选))) break;
        if (!操作::是符序(列头(棠符_局部(余候选)))) return 棠符_模式匹配失败(帧, 列头(棠符_局部(余候选)), "符序");
        棠符_调用(棠符_局部(组件读取), 操作::获取操作符组件字符串, 元组项(列头(棠符_局部(余候选)), 0));
        棠符_调用(棠符_局部(组件关键词), 棠符_局部(组件读取), 元组项(列头(棠符_局部(余候选)), 1));
        {
            棠符值 余;
            if (以关键词开头(棠符_参数(0), 视图(棠符_局部(组件关键词)), &余)) {
                棠符值 匹配 = 新元组(棠符_局部(组件关键词), 列头(棠符_局部(余候选)), 余);
                建列追加(棠符_局部(匹配首), 棠符_局部(匹配末), 匹配);
            }
        }
        棠符_本帧回收检查();
    }
    棠符_返回(建列收尾(棠符_局部(匹配首), 棠符_局部(匹配末), 空列));
棠符_结束

// The caller's list, matches: one reading per keyword, in the order of its first match:
// (the caller's list, [栈操作符(every candidate of that keyword, the keyword)], the rest after
// it). At one position two matched keywords of the same length are the same keyword, so the
// length in characters is the key; there are no more keys than characters in the longest.
棠符_叶(合并操作符栈素, 2) {
    // Scratch kept between calls: nothing here calls out, so uses never overlap.
    static std::vector<uint64_t> 长度们, 首号, 组号;
    static std::vector<棠符值> 匹配们;
    长度们.clear();
    首号.clear();
    组号.clear();
    for (棠符值 l = 棠符_参数(1);; l = 列尾(l)) {
        if (!是列单元(l)) return 棠符_模式匹配失败(帧, l, "列");
        if (是空列(l)) break;
        棠符值 m = 列头(l);
        if (!是(m, 种类::元组) || 计数之(m) != 3 || !是文本(元组项(m, 0))) return 棠符_模式匹配失败(帧, m, "匹配");
        uint64_t n = 字符个数(无符号字节(元组项(m, 0)), 文本长度(元组项(m, 0))), g = 0;
        while (g < 长度们.size() && 长度们[g] != n) g++;
        if (g == 长度们.size()) {
            长度们.push_back(n);
            首号.push_back(组号.size());
        }
        组号.push_back(g);
    }
    // A reading, its cell, the element's cell and the element: 9 slots; 2 per candidate cell.
    棠符_预留空间(帧, 首局部槽, 9 * 长度们.size() + 2 * 组号.size());
    匹配们.clear();
    for (棠符值 l = 棠符_参数(1); !是空列(l); l = 列尾(l)) 匹配们.push_back(列头(l));
    棠符值 结果 = 空列;
    for (uint64_t g = 长度们.size(); g-- > 0;) {
        棠符值 候选们 = 空列;
        for (uint64_t i = 匹配们.size(); i-- > 首号[g];) {
            if (组号[i] == g) 候选们 = 列缀(元组项(匹配们[i], 1), 候选们);
        }
        棠符值 首 = 匹配们[首号[g]];
        棠符值 素 = 构造值(uint64_t(栈素号::栈操作符), 候选们, 元组项(首, 0));
        结果 = 列缀(新元组(棠符_参数(0), 列缀(素, 空列), 元组项(首, 2)), 结果);
    }
    棠符_返回(结果);
}

// The caller's list, input, candidates. Locals: the matches; the merge given the list.
棠符_函数(匹配操作符字符随后合并栈素, 3, 2)
    棠符_调用(棠符_局部(0), 匹配操作符字符, 棠符_参数(1));
    棠符_调用(棠符_局部(0), 棠符_局部(0), 棠符_参数(2));
    棠符_调用(棠符_局部(1), 合并操作符栈素, 棠符_参数(0));
    棠符_尾调用(棠符_局部(1), 棠符_局部(0));
棠符_结束

// One part of the analysis of the slots, its candidates as the definitions give them.
跳转 分析后交出(棠符值* 帧, uint64_t 存活槽数, 棠符值& 栈, 棠符值& 输入, 棠符值& 出, 部分 哪) {
    分析结局 r = 分析一次(帧, 存活槽数, 栈, 输入, 出, false, nullptr, 哪);
    if (r.类 != 分析结局::成) return 分析失败(帧, r, 输入);
    return 返回(帧, 出);
}

template <部分 哪>
跳转 分析部分(棠符值* 帧, uint64_t 存活槽数, 棠符值 栈, 棠符值 输入) {
    帧[首局部槽] = 栈;
    帧[首局部槽 + 1] = 输入;
    return 分析后交出(帧, 存活槽数, 帧[首局部槽], 帧[首局部槽 + 1], 帧[首局部槽 + 2], 哪);
}

棠符_叶(处理下个字符开始, 2) {
    棠符_叶局部(3);
    return 分析部分<部分::开始>(帧, 本帧槽数, 棠符_参数(0), 棠符_参数(1));
}
棠符_叶(处理下个字符后续, 2) {
    棠符_叶局部(3);
    return 分析部分<部分::后续>(帧, 本帧槽数, 棠符_参数(0), 棠符_参数(1));
}

// stack, input, failure callback (never called here). The very detailed lines of the searches
// come first: the analysis walked afresh for them, then once more for its answer.
enum 分析输入槽 : uint64_t { 所析栈, 所析输入, 分析候选, 余轨迹, 分析输入槽数 };
棠符_函数(分析输入, 3, 分析输入槽数)
    棠符_局部(所析栈) = 棠符_参数(0);
    棠符_局部(所析输入) = 棠符_参数(1);
    棠符_局部(余轨迹) = 空列;
    if (输出::调试已开(配置::打印非常详细调试信息)) {
        分析一次(帧, 本帧槽数, 棠符_局部(所析栈), 棠符_局部(所析输入), 棠符_局部(分析候选), false, &棠符_局部(余轨迹),
                 部分::整体);
    }
    while (!是空列(棠符_局部(余轨迹))) {
        棠符_调用(帧[结果槽], 输出::非常详细调试打印行, 续接调试消息(列头(棠符_局部(余轨迹))));
        棠符_局部(余轨迹) = 列尾(棠符_局部(余轨迹));
    }
    return 分析后交出(帧, 本帧槽数, 棠符_局部(所析栈), 棠符_局部(所析输入), 棠符_局部(分析候选), 部分::整体);
棠符_结束

// input, the keyword component after the name, its stack element: a bound name is one
// identifier (comment wrappers looked through) followed at once by that keyword.
棠符_叶(扫描绑定, 3) {
    if (!是列单元(棠符_参数(0))) return 棠符_模式匹配失败(帧, 棠符_参数(0), "输入");
    if (是空列(棠符_参数(0))) 棠符_返回(可无值);
    棠符值 头 = 列头(棠符_参数(0)), 名 = 注释::去表层(头), 余;
    if (!是表达式(名, 表达式号::自由变量)) 棠符_返回(可无值);
    if (组件号之(棠符_参数(1)) != uint64_t(组件号::字符串组件)) 棠符_尾调用(操作::读取组件字符串, 棠符_参数(1));
    if (!以关键词开头(列尾(棠符_参数(0)), 视图(组件串(棠符_参数(1))), &余)) 棠符_返回(可无值);
    棠符值 绑 = 构造值(uint64_t(栈素号::栈绑定), 自由变量名(名), 注释::表层前置注释之(头), 注释::表层后置注释之(头));
    棠符_返回(可有值(新元组(列缀(绑, 列缀(棠符_参数(2), 空列)), 余)));
}

}  // namespace

分析结局 分析于槽(棠符值* 帧, uint64_t 存活槽数, 棠符值& 栈, 棠符值& 输入, 棠符值& 出, bool 单标记, 棠符值* 轨迹槽,
                  棠符值* 单候选槽) {
    return 分析一次(帧, 存活槽数, 栈, 输入, 出, 单标记, 轨迹槽, 部分::整体, 单候选槽);
}

跳转 分析失败(棠符值* 帧, const 分析结局& r, 棠符值 输入) {
    if (r.类 == 分析结局::形坏) return 形状失败(帧, r.形);
    if (r.类 == 分析结局::解表73) return 尾调用闭包(帧, 新闭包(解表73体_首段), 输入);
    return 尾调用闭包(帧, 异常::发生事故, 静态文本值(r.文, std::char_traits<char>::length(r.文)));
}

棠符值 续接调试消息(棠符值 项) {
    棠符值 序 = 新堆字节串(std::to_string(整数之(元组项(项, 0))).c_str());
    return 输出::分段消息(列之(棠符_文本("[D][D]正在匹配操作符，序数："), 序, 棠符_文本("，操作符："),
                              新元组(操作::栈素表示, 元组项(项, 1))));
}

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(编译器核心_编译步骤_语法分析_表达式解析输入分析_各定义)
    续接表.清空();
    return 返回(帧, 空值);
}

}  // namespace 编译器核心::编译步骤::语法分析::表达式解析输入分析
