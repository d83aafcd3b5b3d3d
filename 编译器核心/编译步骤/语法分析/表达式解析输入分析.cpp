// 编译器核心/编译步骤/语法分析/表达式解析输入分析: the look-ahead of the expression parser: which
// operator keywords stand at the head of the input, grouped into parse-stack elements.
//
// The parser asks at every position with the same two candidate lists, the start and the
// continuation keywords of the default operator set. For those two an index by the keyword's
// first character, built once, gives the only candidates that can match, in list order; any
// other list is walked candidate by candidate. Both give the same matches.
#include "编译器核心/编译步骤/语法分析/表达式解析输入分析.h"

#include <array>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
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
#include "运行时支持库/原生/文本.h"

namespace 编译器核心::编译步骤::语法分析::表达式解析输入分析 {

棠符值 合并操作符栈素, 匹配操作符字符, 匹配操作符字符随后合并栈素, 分析输入, 处理下个字符开始, 处理下个字符后续,
    扫描绑定;

namespace {

namespace 操作 = 编译数据::操作符::操作符操作;
using 具体语法树::以关键词开头;

// ---- Candidates ------------------------------------------------------------------------------

bool 是符序(棠符值 对) { return 是(对, 种类::元组) && 计数之(对) == 2; }

// The keyword text a candidate names, or null when it names none (the protocol's operation
// then gives the failure).
棠符值 候选关键词(棠符值 对) {
    if (!是符序(对) || !是操作符(元组项(对, 0)) || !是(元组项(对, 1), 种类::整数)) return 空值;
    int64_t i = 整数之(元组项(对, 1));
    if (i < 0) return 空值;
    棠符值 l = 操作符组件们(元组项(对, 0));
    for (; i > 0 && 是列单元(l) && !是空列(l); i--) l = 列尾(l);
    if (!是列单元(l) || 是空列(l) || 组件号之(列头(l)) != uint64_t(组件号::字符串组件)) return 空值;
    return 组件串(列头(l));
}

std::string_view 首字(std::string_view 词) {
    return 词.substr(0, 字符结尾(reinterpret_cast<const unsigned char*>(词.data()), 词.size(), 0));
}

// The bare character element at the head of the input, or null.
棠符值 首字符元素(棠符值 输入) {
    if (!是列单元(输入) || 是空列(输入)) return 空值;
    棠符值 e = 列头(输入);
    if (!是节点(e, 节点名称号::具体字符节点) || !是列单元(节点参数(e)) || !是空列(节点参数(e))) return 空值;
    return 是文本(节点字段(e, 0)) ? 节点字段(e, 0) : 空值;
}

// ---- The first-character index ---------------------------------------------------------------

// A character of up to 7 bytes as one number: its bytes, then its length in the top byte; 0
// for a longer one, which no indexed keyword begins with.
uint64_t 字键(std::string_view 字) {
    if (字.empty() || 字.size() > 7) return 0;
    uint64_t 键 = uint64_t(字.size()) << 56;
    for (size_t i = 0; i < 字.size(); i++) 键 |= uint64_t(uint8_t(字[i])) << (8 * i);
    return 键;
}

// One cached list: its candidates by the first character of their keywords, each bucket a
// list in list order, the buckets held in one tuple (a root). The buckets are found by open
// addressing over the character's number. A keyword that is not there, is empty or begins
// with a character of more than 7 bytes leaves the list without an index.
struct 首字索引 {
    static constexpr uint64_t 格数 = 64;
    棠符值* 列槽 = nullptr;
    std::array<uint64_t, 格数> 键们{};
    std::array<uint64_t, 格数> 桶号们{};
    uint64_t 桶数 = 0;
    棠符值 桶们 = 空值;

    uint64_t 格(uint64_t 键) const {
        uint64_t i = (键 * 0x9E3779B97F4A7C15u) >> 58;
        while (键们[i] != 0 && 键们[i] != 键) i = (i + 1) % 格数;
        return i;
    }
};
首字索引 各索引[2];

void 建索引(首字索引& 引, 棠符值* 列槽) {
    引.列槽 = nullptr;
    引.键们.fill(0);
    引.桶数 = 0;
    if (!列槽) return;
    std::vector<uint64_t> 各号;
    for (棠符值 l = *列槽; !是空列(l); l = 列尾(l)) {
        棠符值 词 = 候选关键词(列头(l));
        uint64_t 键 = 词.描述 == 0 ? 0 : 字键(首字(视图(词)));
        if (键 == 0 || 引.桶数 == 引.格数 / 2) return;
        uint64_t i = 引.格(键);
        if (引.键们[i] == 0) {
            引.键们[i] = 键;
            引.桶号们[i] = 引.桶数++;
        }
        各号.push_back(引.桶号们[i]);
    }
    // Built from the back, so that each bucket keeps list order; nothing collects meanwhile.
    棠符值* 桶 = 分配槽位(引.桶数 + 1);
    for (uint64_t i = 0; i <= 引.桶数; i++) 桶[i] = 空列;
    std::vector<棠符值> 候选们;
    for (棠符值 l = *列槽; !是空列(l); l = 列尾(l)) 候选们.push_back(列头(l));
    for (uint64_t i = 候选们.size(); i-- > 0;) 桶[各号[i]] = 列缀(候选们[i], 桶[各号[i]]);
    引.桶们 = 元组值(桶, 引.桶数 + 1);
    引.列槽 = 列槽;
}

// The bucket of the input's first character when the candidates are an indexed list (空列
// for a character no keyword begins with), else null.
棠符值 索引桶(棠符值 候选们, 棠符值 输入) {
    for (const 首字索引& 引 : 各索引) {
        if (!引.列槽 || 引.列槽->载荷 != 候选们.载荷 || 引.列槽->描述 != 候选们.描述) continue;
        棠符值 字 = 首字符元素(输入);
        uint64_t 键 = 字.描述 == 0 ? 0 : 字键(视图(字));
        if (键 == 0) return 空列;
        uint64_t i = 引.格(键);
        return 引.键们[i] == 0 ? 空列 : 元组项(引.桶们, 引.桶号们[i]);
    }
    return 空值;
}

// ---- Matching --------------------------------------------------------------------------------

// input, candidates: (keyword, candidate, rest) for every candidate whose keyword begins the
// input, in candidate order. Locals: the candidates left; the matches (first and last cell);
// the keyword.
棠符_函数(匹配操作符字符体, 2, 4)
    棠符_局部(0) = 索引桶(棠符_参数(1), 棠符_参数(0));
    if (棠符_局部(0).描述 == 0) 棠符_局部(0) = 棠符_参数(1);
    建列开始(棠符_局部(1), 棠符_局部(2));
    for (;; 棠符_局部(0) = 列尾(棠符_局部(0))) {
        if (!是列单元(棠符_局部(0))) return 棠符_模式匹配失败(帧, 棠符_局部(0), "列");
        if (是空列(棠符_局部(0))) break;
        棠符_局部(3) = 候选关键词(列头(棠符_局部(0)));
        if (棠符_局部(3).描述 == 0) {
            if (!是符序(列头(棠符_局部(0)))) return 棠符_模式匹配失败(帧, 列头(棠符_局部(0)), "符序");
            棠符_调用(棠符_局部(3), 操作::获取操作符组件字符串, 元组项(列头(棠符_局部(0)), 0));
            棠符_调用(棠符_局部(3), 棠符_局部(3), 元组项(列头(棠符_局部(0)), 1));
        }
        {
            棠符值 余;
            if (以关键词开头(棠符_参数(0), 视图(棠符_局部(3)), &余)) {
                建列追加(棠符_局部(1), 棠符_局部(2), 新元组(棠符_局部(3), 列头(棠符_局部(0)), 余));
            }
        }
        棠符_本帧回收检查();
    }
    棠符_返回(建列收尾(棠符_局部(1), 棠符_局部(2), 空列));
棠符_结束

// The caller's list, matches: one reading per keyword, in the order of its first match:
// (the caller's list, [栈操作符(every candidate of that keyword, the keyword)], the rest after
// it). At one position two matched keywords of the same length are the same keyword, so the
// length in characters is the key; there are no more keys than characters in the longest.
棠符_叶(合并操作符栈素体, 2) {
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
棠符_函数(匹配操作符字符随后合并栈素体, 3, 2)
    棠符_调用(棠符_局部(0), 匹配操作符字符, 棠符_参数(1));
    棠符_调用(棠符_局部(0), 棠符_局部(0), 棠符_参数(2));
    棠符_调用(棠符_局部(1), 合并操作符栈素, 棠符_参数(0));
    棠符_尾调用(棠符_局部(1), 棠符_局部(0));
棠符_结束


// ---- Debug lines -----------------------------------------------------------------------------

// (null): the captured pieces, printed where they are pairs, joined. Locals: the pieces left;
// the texts (first and last cell); the latest text.
棠符_函数_带捕获(分段消息, 1, 4, 1)
    棠符_局部(0) = 棠符_捕获(0);
    建列开始(棠符_局部(1), 棠符_局部(2));
    while (!是空列(棠符_局部(0))) {
        if (是文本(列头(棠符_局部(0)))) {
            棠符_局部(3) = 列头(棠符_局部(0));
        } else {
            棠符_调用(棠符_局部(3), 元组项(列头(棠符_局部(0)), 0), 元组项(列头(棠符_局部(0)), 1));
            if (!是文本(棠符_局部(3))) return 棠符_模式匹配失败(帧, 棠符_局部(3), "字符串");
        }
        建列追加(棠符_局部(1), 棠符_局部(2), 棠符_局部(3));
        棠符_局部(0) = 列尾(棠符_局部(0));
        棠符_本帧回收检查();
    }
    棠符_局部(1) = 建列收尾(棠符_局部(1), 棠符_局部(2), 空列);
    {
        uint64_t 总长 = 间合总长(棠符_文本(""), 棠符_局部(1));
        棠符_本帧预留空间(拼接文本所需槽数(总长));
        棠符_返回(间合之(棠符_文本(""), 棠符_局部(1), 总长));
    }
棠符_结束

// ---- The continuation search -----------------------------------------------------------------
//
// From the 栈操作符 at index 1 down through the operators that the operand on top would
// complete: the keyword components that may come next, in candidate order. What a stack list
// yields depends on that list alone, and readings share the tails of their stacks, so a
// right-nested chain (甲；乙；丙…) would walk the whole chain again at every operand. The answer
// for each list met is kept under the list's address while the heap stays where it is: a
// collection, or a table grown past its bound, empties it. While the very detailed debug lines
// are on, every search is walked afresh, so that each nested search writes its own line.

// A keyword component to try: the candidate (operator, index) and the keyword's text.
struct 续接项 {
    棠符值 操作符;
    int64_t 序数;
    棠符值 关键词;
};
using 续接项们 = std::shared_ptr<const std::vector<续接项>>;

// What the search from one list gives: the keywords to try (null for none), or the text raised.
struct 续接答 {
    续接项们 项们;
    const char* 错误 = nullptr;
};

// A value of a wrong shape met on the way: a missing case of a match.
struct 续接失败 {
    棠符值 值 = 空值;
    const char* 处 = nullptr;
    explicit operator bool() const { return 处 != nullptr; }
};

struct 续接备忘 {
    static constexpr size_t 上限 = 1 << 16;
    std::unordered_map<uint64_t, 续接答> 表;
    uint64_t 回收次数 = 0;
    const 棠符值* 堆 = nullptr;

    // Addresses name lists only between two collections of one heap.
    void 校准() {
        if (回收次数 == 垃圾回收次数 && 堆 == 当前堆 && 表.size() < 上限) return;
        表.clear();
        回收次数 = 垃圾回收次数;
        堆 = 当前堆;
    }
    const 续接答* 找(棠符值 格) const {
        auto 处 = 表.find(格.载荷);
        return 处 == 表.end() ? nullptr : &处->second;
    }
};
续接备忘 续接表;

// A pair (operator, index) with the operator's components counted.
struct 符序读 {
    棠符值 操作符;
    int64_t 序数;
    int64_t 组件数;
};

续接失败 读符序(棠符值 对, 符序读& 出) {
    if (!是(对, 种类::元组) || 计数之(对) != 2 || !是操作符(元组项(对, 0)) || !是(元组项(对, 1), 种类::整数) ||
        整数之(元组项(对, 1)) < 0) {
        return {对, "符序"};
    }
    出 = {元组项(对, 0), 整数之(元组项(对, 1)), 0};
    for (棠符值 l = 操作符组件们(出.操作符);; l = 列尾(l), 出.组件数++) {
        if (!是列单元(l)) return {l, "组件们"};
        if (是空列(l)) return {};
    }
}

棠符值 第几组件(棠符值 操作符, int64_t i) {
    棠符值 l = 操作符组件们(操作符);
    for (; i > 0; i--) l = 列尾(l);
    return 列头(l);
}

// The list k cells further down, or 空列 when it ends first.
续接失败 下移(棠符值 格, int64_t k, 棠符值& 出) {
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

续接失败 符序所需之(棠符值 格, 棠符值 对, 符序所需& 出) {
    符序读 p;
    if (续接失败 f = 读符序(对, p)) return f;
    int64_t 余 = p.组件数 - p.序数;
    if (余 > 2) {
        棠符值 c = 第几组件(p.操作符, p.序数 + 2);
        if (组件号之(c) == 0) return {c, "组件"};
        if (组件号之(c) != uint64_t(组件号::字符串组件)) {
            出 = {符序所需::错, {}, 空值, "组件中纯真连续的参数"};
        } else {
            出 = {符序所需::试关键词, {p.操作符, p.序数 + 2, 组件串(c)}, 空值, nullptr};
        }
        return {};
    }
    if (余 < 2) {
        出 = {符序所需::错, {}, 空值, "组件的长度不正确"};
        return {};
    }
    棠符值 下;
    if (续接失败 f = 下移(格, p.序数 + 1, 下)) return f;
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
续接失败 续接记入(棠符值 格) {
    std::vector<棠符值> 待{格};
    while (!待.empty()) {
        棠符值 x = 待.back();
        if (续接表.找(x)) {
            待.pop_back();
            continue;
        }
        棠符值 候选们 = 首操作符候选(x);
        续接答 答;
        if (候选们.描述 == 0) {
            答.错误 = "不可能285，期待栈操作符";
            续接表.表[x.载荷] = 答;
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
            if (续接失败 f = 符序所需之(x, 列头(l), 需)) return f;
            if (需.类 == 符序所需::错) 答.错误 = 需.错误;
            if (需.类 == 符序所需::试关键词) 部分们.push_back(std::make_shared<const std::vector<续接项>>(1, 需.项));
            if (需.类 != 符序所需::下探) continue;
            const 续接答* 下答 = 续接表.找(需.下);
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
        续接表.表[x.载荷] = std::move(答);
        待.pop_back();
    }
    return {};
}

// The same walk done afresh, in the order of the searches, each search's (index, element)
// noted as it begins.
续接失败 续接遍历(棠符值 格, std::vector<续接项>& 项们, std::vector<std::pair<int64_t, 棠符值>>& 轨迹,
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
        if (续接失败 f = 符序所需之(t.格, 列头(t.余), 需)) return f;
        if (需.类 == 符序所需::错) {
            错误 = 需.错误;
            return {};
        }
        if (需.类 == 符序所需::试关键词) 项们.push_back(需.项);
        if (需.类 == 符序所需::下探 && !进入(t.序数 + 整数之(元组项(列头(t.余), 1)) + 1, 需.下)) return {};
    }
    return {};
}

// The continuation search from index 1 of the stack in 栈槽 against the input in 输入槽: the
// matches (keyword, (operator, index), rest) into 匹配槽 and, when 记轨迹, the searches'
// (index, element) pairs into 轨迹槽; or the text raised, in 错误 (the searches begun before it
// still noted). Room is made for what it builds; everything live lies below 帧 + 存活槽数.
续接失败 续接搜索(棠符值* 帧, uint64_t 存活槽数, 棠符值& 栈槽, 棠符值& 输入槽, 棠符值& 匹配槽, 棠符值& 轨迹槽,
                   bool 记轨迹, const char*& 错误) {
    std::vector<续接项> 项们;
    std::vector<std::pair<int64_t, 棠符值>> 轨迹;
    std::vector<std::pair<续接项, 棠符值>> 匹配们;
    while (true) {
        项们.clear();
        轨迹.clear();
        匹配们.clear();
        错误 = nullptr;
        棠符值 格 = 列尾(栈槽);
        if (记轨迹) {
            if (续接失败 f = 续接遍历(格, 项们, 轨迹, 错误)) return f;
        } else {
            续接表.校准();
            if (续接失败 f = 续接记入(格)) return f;
            const 续接答* 答 = 续接表.找(格);
            错误 = 答->错误;
            if (答->项们) 项们 = *答->项们;
        }
        if (!错误) {
            for (const 续接项& 项 : 项们) {
                棠符值 余;
                if (以关键词开头(输入槽, 视图(项.关键词), &余)) 匹配们.push_back({项, 余});
            }
        }
        // A match: its pair, triple and cell; a noted search: its pair and cell.
        uint64_t 所需 = 7 * 匹配们.size() + 4 * 轨迹.size();
        if (所需 <= uint64_t(当前堆结束 - 棠符_当前分配指针)) break;
        棠符_预留空间(帧, 存活槽数, 所需);
    }
    棠符值 首, 末;
    建列开始(首, 末);
    for (const auto& [项, 余] : 匹配们) 建列追加(首, 末, 新元组(项.关键词, 新元组(项.操作符, 整数值(项.序数)), 余));
    匹配槽 = 建列收尾(首, 末, 空列);
    建列开始(首, 末);
    for (const auto& [n, 素] : 轨迹) 建列追加(首, 末, 新元组(整数值(n), 素));
    轨迹槽 = 建列收尾(首, 末, 空列);
    return {};
}

// ---- Input analysis --------------------------------------------------------------------------

namespace 配置 = 编译数据::编译配置::全局配置;
namespace 输出 = 编译数据::编译配置::编译期输出;
namespace 异常 = 标准库::语言核心::异常;
namespace 注释 = 注释操作;
namespace 表示 = 编译数据::抽象绑定树结构::抽象语法树::抽象语法树表示;
namespace 总集 = 编译数据::操作符::内建操作符::总集;

// Where the first 栈操作符 lies, counted from the top; -1 when the stack has none, -2 for a cell
// that is no list (left in 坏处).
int64_t 首个栈操作符序(棠符值 栈, 棠符值& 坏处) {
    for (int64_t i = 0;; i++, 栈 = 列尾(栈)) {
        if (!是列单元(栈)) {
            坏处 = 栈;
            return -2;
        }
        if (是空列(栈)) return -1;
        if (栈素号之(列头(栈)) == uint64_t(栈素号::栈操作符)) return i;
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

// The one candidate of an operand at the head of the input: the stack, [栈式(the element as
// it stands, [its tag])], the rest. The tag carries the bare name or the string's content.
棠符值 操作数读法(棠符值 栈, 棠符值 输入, 元素类 类) {
    棠符值 e = 列头(输入);
    棠符值 内 = 类 == 元素类::带注释标识符 || 类 == 元素类::带注释字符串 ? 列头(节点参数(e)) : e;
    bool 是名 = 类 == 元素类::标识符 || 类 == 元素类::带注释标识符;
    棠符值 标记 = 是名 ? 语义标记草稿值(语义标记种类值(语义标记种类号::引用标识符标记), 自由变量名(内))
                       : 语义标记草稿值(语义标记种类值(语义标记种类号::字符串标记), 节点字段(内, 0));
    棠符值 素 = 构造值(uint64_t(栈素号::栈式), e, 列缀(标记, 空列));
    return 列缀(新元组(栈, 列缀(素, 空列), 列尾(输入)), 空列);
}

// The faults of both tables; the second shows the whole remaining input. Locals: the input
// printed.
棠符_函数(无法分析元素, 2, 1)
    if (元素类之(棠符_参数(1)) == 元素类::带注释其他) {
        棠符_尾调用(异常::发生事故, 棠符_文本("带注释词法元素不是字符串或标识符"));
    }
    棠符_调用(棠符_局部(0), 表示::表达式列表示, 棠符_参数(1));
    棠符_尾调用(异常::发生事故,
                合并各段于帧(帧, 本帧槽数, [&](auto 做) { return 做({"解表73：输入是", 视图(棠符_局部(0))}); }));
棠符_结束

// stack, input, the keyword list of the table (a definition slot): the keyword candidates
// when a character heads the input, an operand's candidate, none, or a fault. Locals: the
// keywords of the default set.
棠符_函数(按表处理下个字符, 3, 1)
    if (!是列单元(棠符_参数(1))) return 棠符_模式匹配失败(帧, 棠符_参数(1), "输入");
    {
        元素类 类 = 元素类之(棠符_参数(1));
        bool 开始 = 爻之(棠符_参数(2));
        if (类 == 元素类::空) 棠符_返回(空列);
        if (类 == 元素类::带注释其他 || 类 == 元素类::其他) {
            棠符_尾调用(逐参应用闭包(), 新元组(新闭包(无法分析元素_首段), 棠符_参数(0), 棠符_参数(1)));
        }
        if (类 != 元素类::字符 && !开始) 棠符_返回(空列);
        if (类 != 元素类::字符) 棠符_返回(操作数读法(棠符_参数(0), 棠符_参数(1), 类));
    }
    if (爻之(棠符_参数(2))) {
        棠符_调用(棠符_局部(0), 操作::获取所有开始关键词, 总集::默认操作符);
    } else {
        棠符_调用(棠符_局部(0), 逐参应用闭包(), 新元组(操作::获取所有继续关键词, 整数值(1), 总集::默认操作符));
    }
    棠符_尾调用(逐参应用闭包(), 新元组(匹配操作符字符随后合并栈素, 棠符_参数(0), 棠符_参数(1), 棠符_局部(0)));
棠符_结束

棠符_叶(处理下个字符开始体, 2) {
    棠符_尾调用(逐参应用闭包(), 新元组(新闭包(按表处理下个字符_首段), 棠符_参数(0), 棠符_参数(1), 爻值(true)));
}
棠符_叶(处理下个字符后续体, 2) {
    棠符_尾调用(逐参应用闭包(), 新元组(新闭包(按表处理下个字符_首段), 棠符_参数(0), 棠符_参数(1), 爻值(false)));
}

// input, the keyword component after the name, its stack element: a bound name is one
// identifier (comment wrappers looked through) followed at once by that keyword. Locals: the
// head unwrapped; its leading and its trailing comments.
棠符_函数(扫描绑定体, 3, 3)
    if (!是列单元(棠符_参数(0))) return 棠符_模式匹配失败(帧, 棠符_参数(0), "输入");
    if (是空列(棠符_参数(0))) 棠符_返回(可无值);
    棠符_调用(棠符_局部(0), 注释::去除表达式表层注释, 列头(棠符_参数(0)));
    if (!是表达式(棠符_局部(0), 表达式号::自由变量)) 棠符_返回(可无值);
    棠符_调用(棠符_局部(1), 注释::表达式表层前置注释, 列头(棠符_参数(0)));
    棠符_调用(棠符_局部(2), 注释::表达式表层后置注释, 列头(棠符_参数(0)));
    if (组件号之(棠符_参数(1)) != uint64_t(组件号::字符串组件)) 棠符_尾调用(操作::读取组件字符串, 棠符_参数(1));
    {
        棠符值 余;
        if (!以关键词开头(列尾(棠符_参数(0)), 视图(组件串(棠符_参数(1))), &余)) 棠符_返回(可无值);
        棠符值 名 = 构造值(uint64_t(栈素号::栈绑定), 自由变量名(棠符_局部(0)), 棠符_局部(1), 棠符_局部(2));
        棠符_返回(可有值(新元组(列缀(名, 列缀(棠符_参数(2), 空列)), 余)));
    }
棠符_结束

// stack, input, with a 栈操作符 on top: first the readings of a bound name after the keyword,
// pair by pair, then the operand or prefix readings of the pairs that take none, from the top
// narrowed to those pairs (the very stack when they are all of them). Locals: 0 the pairs
// left; 1, 2 the bound-name readings; 3, 4 the pairs kept; 5 the latest answer; 6 the bound
// name's keyword element, then the stack of the other readings.
棠符_函数(顶操作符读法, 2, 7)
    棠符_局部(0) = 字段(列头(棠符_参数(0)), 0);
    建列开始(棠符_局部(1), 棠符_局部(2));
    建列开始(棠符_局部(3), 棠符_局部(4));
    for (;; 棠符_局部(0) = 列尾(棠符_局部(0))) {
        if (!是列单元(棠符_局部(0))) return 棠符_模式匹配失败(帧, 棠符_局部(0), "符序们");
        if (是空列(棠符_局部(0))) break;
        if (!是(列头(棠符_局部(0)), 种类::元组) || 计数之(列头(棠符_局部(0))) != 2) {
            return 棠符_模式匹配失败(帧, 列头(棠符_局部(0)), "符序");
        }
        棠符_调用(棠符_局部(5), 逐参应用闭包(),
                  新元组(操作::获取随后的绑定信息, 元组项(列头(棠符_局部(0)), 0), 元组项(列头(棠符_局部(0)), 1)));
        if (可选构造之(棠符_局部(5)) == 0) return 棠符_模式匹配失败(帧, 棠符_局部(5), "或可有");
        if (可选构造之(棠符_局部(5)) == 可无号) {
            建列追加(棠符_局部(3), 棠符_局部(4), 列头(棠符_局部(0)));
        } else {
            {
                棠符值 对 = 列头(棠符_局部(0)), 后词 = 字段(棠符_局部(5), 0);
                棠符值 对二 = 新元组(元组项(对, 0), 整数值(int64_t(uint64_t(整数之(元组项(对, 1))) + 2)));
                棠符_局部(6) = 构造值(uint64_t(栈素号::栈操作符), 列缀(对二, 空列), 组件串(后词));
            }
            棠符_调用(棠符_局部(5), 逐参应用闭包(),
                      新元组(扫描绑定, 棠符_参数(1), 字段(棠符_局部(5), 0), 棠符_局部(6)));
            if (可选构造之(棠符_局部(5)) == 0) return 棠符_模式匹配失败(帧, 棠符_局部(5), "或可有");
            if (可选构造之(棠符_局部(5)) == 可有号) {
                棠符值 顶 = 列头(棠符_参数(0)), 所得 = 字段(棠符_局部(5), 0);
                棠符值 窄 = 构造值(uint64_t(栈素号::栈操作符), 列缀(列头(棠符_局部(0)), 空列), 字段(顶, 1));
                建列追加(棠符_局部(1), 棠符_局部(2),
                         新元组(列缀(窄, 列尾(棠符_参数(0))), 元组项(所得, 0), 元组项(所得, 1)));
            }
        }
        棠符_本帧回收检查();
    }
    if (是空列(棠符_局部(3))) 棠符_返回(建列收尾(棠符_局部(1), 棠符_局部(2), 空列));
    {
        棠符值 顶 = 列头(棠符_参数(0));
        棠符值 留 = 建列收尾(棠符_局部(3), 棠符_局部(4), 空列);
        bool 全留 = 列长度(留) == 列长度(字段(顶, 0));
        棠符_局部(6) = 全留 ? 棠符_参数(0)
                            : 列缀(构造值(uint64_t(栈素号::栈操作符), 留, 字段(顶, 1)), 列尾(棠符_参数(0)));
    }
    棠符_调用(棠符_局部(5), 逐参应用闭包(), 新元组(处理下个字符开始, 棠符_局部(6), 棠符_参数(1)));
    棠符_返回(建列收尾(棠符_局部(1), 棠符_局部(2), 棠符_局部(5)));
棠符_结束

// stack, input, with one element on top of the first 栈操作符: the keywords that continue an
// open operator below, then the infix and postfix keywords. Locals: 0 the stack; 1 the input;
// 2 the matches (or the text raised); 3 the searches noted; 4, 5 the continuation readings;
// 6 the others.
棠符_函数(续接读法, 2, 7)
    棠符_局部(0) = 棠符_参数(0);
    棠符_局部(1) = 棠符_参数(1);
    {
        const char* 错误;
        续接失败 f = 续接搜索(帧, 本帧槽数, 棠符_局部(0), 棠符_局部(1), 棠符_局部(2), 棠符_局部(3),
                              调试已开(配置::打印非常详细调试信息), 错误);
        if (f) return 棠符_模式匹配失败(帧, f.值, f.处);
        if (错误) 棠符_局部(2) = 静态文本值(错误, std::char_traits<char>::length(错误));
    }
    while (!是空列(棠符_局部(3))) {
        {
            棠符值 项 = 列头(棠符_局部(3));
            棠符值 序 = 新堆字节串(std::to_string(整数之(元组项(项, 0))).c_str());
            棠符_局部(4) = 调试消息({棠符_文本("[D][D]正在匹配操作符，序数："), 序, 棠符_文本("，操作符："),
                                     新元组(操作::栈素表示, 元组项(项, 1))});
        }
        棠符_调用(帧[结果槽], 输出::非常详细调试打印行, 棠符_局部(4));
        棠符_局部(3) = 列尾(棠符_局部(3));
    }
    if (是文本(棠符_局部(2))) 棠符_尾调用(异常::发生事故, 棠符_局部(2));
    棠符_调用(棠符_局部(2), 逐参应用闭包(), 新元组(合并操作符栈素, 棠符_局部(0), 棠符_局部(2)));
    棠符_调用(棠符_局部(6), 逐参应用闭包(), 新元组(处理下个字符后续, 棠符_局部(0), 棠符_局部(1)));
    建列开始(棠符_局部(4), 棠符_局部(5));
    建列复制(帧, 本帧槽数, 棠符_局部(2), 棠符_局部(4), 棠符_局部(5));
    棠符_返回(建列收尾(棠符_局部(4), 棠符_局部(5), 棠符_局部(6)));
棠符_结束

// stack, input, failure callback (never called here): by where the first 栈操作符 lies.
棠符_叶(分析输入体, 3) {
    棠符值 坏处;
    int64_t 序 = 首个栈操作符序(棠符_参数(0), 坏处);
    if (序 == -2) return 棠符_模式匹配失败(帧, 坏处, "栈");
    if (序 >= 2) 棠符_尾调用(异常::发生事故, 棠符_文本("栈上不应当存在连续表达式！"));
    if (序 == 1) 棠符_尾调用(逐参应用闭包(), 新元组(新闭包(续接读法_首段), 棠符_参数(0), 棠符_参数(1)));
    if (序 == 0) 棠符_尾调用(逐参应用闭包(), 新元组(新闭包(顶操作符读法_首段), 棠符_参数(0), 棠符_参数(1)));
    棠符值 处理 = 是空列(棠符_参数(0)) ? 处理下个字符开始 : 处理下个字符后续;
    棠符_尾调用(逐参应用闭包(), 新元组(处理, 棠符_参数(0), 棠符_参数(1)));
}

}  // namespace

棠符值 调试消息(std::initializer_list<棠符值> 各段) {
    棠符值 列 = 空列;
    for (auto i = std::rbegin(各段); i != std::rend(各段); ++i) 列 = 列缀(*i, 列);
    return 新闭包(分段消息_首段, 列);
}

bool 调试已开(棠符值 设置) { return 爻之(棠符_读取引用(设置)); }

// The index is built last, from the lists the default set's module worked out.
跳转 计算函数(棠符值* 帧) {
    登记定义(合并操作符栈素, 新闭包(合并操作符栈素体_首段));
    登记定义(匹配操作符字符, 新闭包(匹配操作符字符体_首段));
    登记定义(匹配操作符字符随后合并栈素, 新闭包(匹配操作符字符随后合并栈素体_首段));
    登记定义(分析输入, 新闭包(分析输入体_首段));
    登记定义(处理下个字符开始, 新闭包(处理下个字符开始体_首段));
    登记定义(处理下个字符后续, 新闭包(处理下个字符后续体_首段));
    登记定义(扫描绑定, 新闭包(扫描绑定体_首段));
    续接表 = {};
    棠符值* 列槽[] = {操作::默认集开始关键词(), 操作::默认集继续关键词()};
    for (int i = 0; i < 2; i++) {
        登记定义(各索引[i].桶们, 空值);
        建索引(各索引[i], 列槽[i]);
    }
    return 返回(帧, 空值);
}

}  // namespace 编译器核心::编译步骤::语法分析::表达式解析输入分析
