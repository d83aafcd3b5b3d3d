// 编译器核心/编译数据/操作符/操作符操作: accessors of operators, component tests, the start and
// continuation keyword lists, the bound name after a keyword, and the printers of operators
// and parse stacks.
//
// Every operation is a function of its arguments. A value of a wrong shape is a missing case
// of a match; component indices fail as the operations' own texts say.
#include "编译器核心/编译数据/操作符/操作符操作.h"

#include <algorithm>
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
#include "编译器核心/编译数据/操作符/操作符数据结构.h"
#include "运行时支持库/原生/文本.h"

namespace 编译器核心::编译数据::操作符::操作符操作 {

棠符_定义各定义(编译器核心_编译数据_操作符_操作符操作_各定义)

namespace {

namespace 异常 = 标准库::语言核心::异常;
namespace 表示 = 抽象绑定树结构::抽象语法树::抽象语法树表示;

using 异常::事故;

// What stops an operation: a value of a wrong shape, or an index out of the component list
// (a count not above it, or a negative index, which fails as list indexing does).
struct 失败 {
    enum 类别 { 无, 坏值, 超出范围, 索引异常 } 类 = 无;
    形状不对 形{};  // for 坏值
    explicit operator bool() const { return 类 != 无; }
};
失败 坏(棠符值 v, const char* 处) { return {失败::坏值, {v, 处}}; }

跳转 报(棠符值* 帧, const 失败& f) {
    if (f.类 == 失败::超出范围) return 事故(帧, 棠符_文本("获取组件序数超出范围！"));
    if (f.类 == 失败::索引异常) return 抛出索引异常(帧);
    return 形状失败(帧, f.形);
}

// ---- Components -----------------------------------------------------------------------------

// The number of components, the list checked on the way.
失败 组件个数(棠符值 op, int64_t& n) {
    if (!是操作符(op)) return 坏(op, "操作符");
    n = 0;
    for (棠符值 l = 操作符组件们(op);; l = 列尾(l), n++) {
        if (!是列单元(l)) return 坏(l, "组件们");
        if (是空列(l)) return {};
    }
}

// Component i (from 0); a component of a wrong shape is refused here too.
失败 第几组件(棠符值 op, int64_t i, 棠符值& 出) {
    int64_t n;
    if (失败 f = 组件个数(op, n)) return f;
    if (i >= n) return {失败::超出范围};
    if (i < 0) return {失败::索引异常};
    出 = 组件值之(op, i);
    return 组件号之(出) ? 失败{} : 坏(出, "组件");
}

失败 取组件(棠符值 op, 棠符值 序数, 棠符值& 出) {
    if (!是(序数, 种类::整数)) return 坏(序数, "整数");
    return 第几组件(op, 整数之(序数), 出);
}

失败 取符序组件(棠符值 对, 棠符值& 出) {
    if (!是符序(对)) return 坏(对, "符序");
    return 取组件(元组项(对, 0), 元组项(对, 1), 出);
}

bool 是字符串组件(棠符值 c) { return 组件号之(c) == uint64_t(组件号::字符串组件); }

// ---- Texts ----------------------------------------------------------------------------------

失败 写组件(std::string& 出, 棠符值 c) {
    switch (组件号之(c)) {
        case uint64_t(组件号::字符串组件): 出 += 视图(组件串(c)); return {};
        case uint64_t(组件号::元素组件): 出 += "〇"; return {};
        case uint64_t(组件号::绑定组件): 出 += "□"; return {};
        default: return 坏(c, "组件");
    }
}

// 符名(components)(label), the parentheses ASCII.
失败 写操作符(std::string& 出, 棠符值 op) {
    int64_t n;
    if (失败 f = 组件个数(op, n)) return f;
    if (!是文本(操作符符名(op))) return 坏(操作符符名(op), "符名");
    if (!是(操作符标号(op), 种类::整数)) return 坏(操作符标号(op), "标号");
    出 += 视图(操作符符名(op));
    出 += "(";
    for (棠符值 l = 操作符组件们(op); !是空列(l); l = 列尾(l)) {
        if (失败 f = 写组件(出, 列头(l))) return f;
    }
    出 += ")(";
    出 += std::to_string(整数之(操作符标号(op)));
    出 += ")";
    return {};
}

// 操作符(candidates)：component of the first candidate|, the keyword itself left out.
失败 写栈操作符(std::string& 出, 棠符值 符序们) {
    出 += "操作符(";
    棠符值 l = 符序们;
    for (bool 首 = true;; l = 列尾(l), 首 = false) {
        if (!是列单元(l)) return 坏(l, "符序们");
        if (是空列(l)) break;
        棠符值 对 = 列头(l);
        if (!是符序(对) || !是(元组项(对, 1), 种类::整数)) return 坏(对, "符序");
        if (!首) 出 += ",";
        if (失败 f = 写操作符(出, 元组项(对, 0))) return f;
        出 += ".";
        出 += std::to_string(整数之(元组项(对, 1)));
    }
    出 += ")：";
    if (!是空列(符序们)) {
        棠符值 c;
        if (失败 f = 取符序组件(列头(符序们), c)) return f;
        写组件(出, c);
    }
    出 += "|";
    return {};
}

// Every stack element but 栈式, which needs the tree printer.
失败 写栈素(std::string& 出, 棠符值 素) {
    switch (栈素号之(素)) {
        case uint64_t(栈素号::栈操作符): return 写栈操作符(出, 字段(素, 0));
        case uint64_t(栈素号::栈绑定):
            if (!是文本(字段(素, 0))) return 坏(字段(素, 0), "名称");
            出 += "绑定：";
            出 += 视图(字段(素, 0));
            出 += "|";
            return {};
        case uint64_t(栈素号::栈文件结尾): 出 += "EOF"; return {};
        default: return 坏(素, "栈素");
    }
}

跳转 交出文本(棠符值* 帧, uint64_t 存活槽数, const std::string& 出, const 失败& f) {
    if (f) return 报(帧, f);
    return 返回(帧, 缓冲成文本(帧, 存活槽数, 出));
}

// ---- Keyword lists --------------------------------------------------------------------------

// The keyword an operator offers, as the start or the continuation test finds it.
struct 关键字 {
    bool 有 = false;
    int64_t 序数 = 0;
};

失败 开始关键字(棠符值 op, int64_t, 关键字& 出) {
    棠符值 c;
    int64_t n;
    if (失败 f = 组件个数(op, n)) return f;
    出 = {};
    if (n == 0) return {};
    if (失败 f = 第几组件(op, 0, c)) return f;
    出.有 = 是字符串组件(c);
    return {};
}

// The three tests in order, the first that fails giving no keyword.
失败 继续关键字(棠符值 op, int64_t 跳过数, 关键字& 出) {
    int64_t n;
    if (失败 f = 组件个数(op, n)) return f;
    出 = {false, 跳过数};
    if (跳过数 >= n) return {};
    棠符值 l = 操作符组件们(op);
    for (int64_t i = 0; i < 跳过数; i++, l = 列尾(l)) {
        if (!组件号之(列头(l))) return 坏(列头(l), "组件");
        if (是字符串组件(列头(l))) return {};
    }
    棠符值 c;
    if (失败 f = 第几组件(op, 跳过数, c)) return f;
    出.有 = 是字符串组件(c);
    return {};
}

using 关键字测试 = 失败 (*)(棠符值 op, int64_t 跳过数, 关键字& 出);

// The operators of the argument (a set, or one operator) in order.
template <typename 访问>
失败 逐个操作符(棠符值 参, bool 是集, 访问 访) {
    if (!是集) return 访(参);
    for (;; 参 = 列尾(参)) {
        if (!是列单元(参)) return 坏(参, "操作符集");
        if (是空列(参)) return {};
        if (失败 f = 访(列头(参))) return f;
    }
}

// The pairs (operator, index) of the keywords the test finds, in order. The argument slot
// holds the operator or the set: the pairs are counted, room is made for them, and they are
// built from the slot read again, with no collection in between.
跳转 收集关键字(棠符值* 帧, 关键字测试 测, int64_t 跳过数, bool 是集) {
    uint64_t 个数 = 0;
    失败 f = 逐个操作符(帧[参数槽], 是集, [&](棠符值 op) {
        关键字 k;
        失败 g = 测(op, 跳过数, k);
        个数 += k.有;
        return g;
    });
    if (f) return 报(帧, f);
    棠符_预留空间(帧, 首局部槽, 个数 * 4);  // a pair and a cell each
    棠符值 首, 末;
    建列开始(首, 末);
    逐个操作符(帧[参数槽], 是集, [&](棠符值 op) {
        关键字 k;
        测(op, 跳过数, k);
        if (k.有) 建列追加(首, 末, 新元组(op, 整数值(k.序数)));
        return 失败{};
    });
    return 返回(帧, 建列收尾(首, 末, 空列));
}

// ---- The definitions ------------------------------------------------------------------------

棠符_叶(组件表示, 1) {
    switch (组件号之(棠符_参数(0))) {
        case uint64_t(组件号::字符串组件): 棠符_返回(组件串(棠符_参数(0)));
        case uint64_t(组件号::元素组件): 棠符_返回(棠符_文本("〇"));
        case uint64_t(组件号::绑定组件): 棠符_返回(棠符_文本("□"));
        default: return 棠符_模式匹配失败(帧, 棠符_参数(0), "组件");
    }
}

棠符_叶(操作符表示, 1) {
    文本暂存租约 租;
    失败 f = 写操作符(租.出, 棠符_参数(0));
    return 交出文本(帧, 首局部槽, 租.出, f);
}

// One field of an operator.
template <棠符值 (*读)(棠符值)>
跳转 操作符字段(棠符值* 帧) {
    if (!是操作符(帧[参数槽])) return 棠符_模式匹配失败(帧, 帧[参数槽], "操作符");
    return 返回(帧, 读(帧[参数槽]));
}
棠符_叶(获取标号, 1) { return 操作符字段<操作符标号>(帧); }
棠符_叶(获取所有组件, 1) { return 操作符字段<操作符组件们>(帧); }
棠符_叶(获取阐述, 1) { return 操作符字段<操作符阐述>(帧); }
棠符_叶(获取符名, 1) { return 操作符字段<操作符符名>(帧); }

// The first and the last component (one and the same for a single one): an operand slot at
// either end makes the operator open.
棠符_叶(操作符是开放的, 1) {
    int64_t n;
    棠符值 首, 末;
    失败 f = 组件个数(棠符_参数(0), n);
    if (!f && n == 0) 棠符_尾调用(异常::发生事故, 棠符_文本("操作符没有组件，不可检查其是否是开放的"));
    if (!f) f = 第几组件(棠符_参数(0), 0, 首);
    if (!f) f = 第几组件(棠符_参数(0), n - 1, 末);
    if (f) return 报(帧, f);
    auto 两端有 = [&](组件号 k) { return 组件号之(首) == uint64_t(k) || 组件号之(末) == uint64_t(k); };
    if (两端有(组件号::元素组件)) 棠符_返回(阳);
    if (两端有(组件号::绑定组件)) 棠符_尾调用(异常::发生事故, 棠符_文本("不应该出现绑定组件"));
    棠符_返回(阴);
}

棠符_叶(获取组件, 2) {
    棠符值 c;
    if (失败 f = 取组件(棠符_参数(0), 棠符_参数(1), c)) return 报(帧, f);
    棠符_返回(c);
}

棠符_叶(获取符序组件, 1) {
    棠符值 c;
    if (失败 f = 取符序组件(棠符_参数(0), c)) return 报(帧, f);
    棠符_返回(c);
}

棠符_叶(组件是字符串组件, 1) {
    if (!组件号之(棠符_参数(0))) return 棠符_模式匹配失败(帧, 棠符_参数(0), "组件");
    棠符_返回(是字符串组件(棠符_参数(0)) ? 阳 : 阴);
}

// The keyword text of a component, or the text raised for any other component.
跳转 组件字符串(棠符值* 帧, 棠符值 c, 棠符值 非字符串) {
    if (!组件号之(c)) return 棠符_模式匹配失败(帧, c, "组件");
    if (!是字符串组件(c)) return 事故(帧, 非字符串);
    return 返回(帧, 组件串(c));
}

棠符_叶(读取组件字符串, 1) { return 组件字符串(帧, 棠符_参数(0), 棠符_文本("不是字符串组件")); }

棠符_叶(获取操作符组件字符串, 2) {
    棠符值 c;
    if (失败 f = 取组件(棠符_参数(0), 棠符_参数(1), c)) return 报(帧, f);
    return 组件字符串(帧, c, 棠符_文本("不是字符串"));
}

// One pair (the operator, index) per keyword component, in component order.
棠符_叶(获取操作符的所有关键字, 1) {
    int64_t n;
    if (失败 f = 组件个数(棠符_参数(0), n)) return 报(帧, f);
    uint64_t 个数 = 0;
    for (棠符值 l = 操作符组件们(棠符_参数(0)); !是空列(l); l = 列尾(l)) {
        if (!组件号之(列头(l))) return 棠符_模式匹配失败(帧, 列头(l), "组件");
        个数 += 是字符串组件(列头(l));
    }
    棠符_预留空间(帧, 首局部槽, 个数 * 4);
    棠符值 首, 末;
    建列开始(首, 末);
    int64_t i = 0;
    for (棠符值 l = 操作符组件们(棠符_参数(0)); !是空列(l); l = 列尾(l), i++) {
        if (是字符串组件(列头(l))) 建列追加(首, 末, 新元组(棠符_参数(0), 整数值(i)));
    }
    棠符_返回(建列收尾(首, 末, 空列));
}

// The default set's cached lists, and the very value of the set they answer for.
bool 已缓存 = false;
棠符值 默认集值, 默认开始关键词, 默认继续关键词;

棠符_叶(获取操作符的开始关键字, 1) { return 收集关键字(帧, 开始关键字, 0, false); }
棠符_叶(获取所有开始关键词, 1) {
    if (是默认集(棠符_参数(0))) 棠符_返回(默认开始关键词);
    return 收集关键字(帧, 开始关键字, 0, true);
}

// The skip count comes first; the operator or the set is the argument slot.
template <bool 是集>
跳转 继续关键字于(棠符值* 帧, 棠符值 跳过数) {
    if (!是(跳过数, 种类::整数)) return 棠符_模式匹配失败(帧, 跳过数, "跳过数");
    return 收集关键字(帧, 继续关键字, 整数之(跳过数), 是集);
}
棠符_叶(获取操作符的继续关键字, 2) { return 继续关键字于<false>(帧, 棠符_参数(0)); }
棠符_叶(获取所有继续关键词, 2) {
    if (是(棠符_参数(0), 种类::整数) && 整数之(棠符_参数(0)) == 1 && 是默认集(棠符_参数(1))) 棠符_返回(默认继续关键词);
    return 继续关键字于<true>(帧, 棠符_参数(0));
}

// Comment wrappers with exactly one argument are looked through, however deep.
棠符_叶(获取绑定字符串, 1) {
    棠符值 e = 棠符_参数(0);
    while (是节点(e, 节点名称号::带注释节点)) {
        棠符值 参 = 节点参数(e);
        if (!是列单元(参) || 是空列(参) || !是列单元(列尾(参)) || !是空列(列尾(参))) break;
        e = 列头(参);
    }
    if (是表达式(e, 表达式号::自由变量)) 棠符_返回(自由变量名(e));
    棠符_尾调用(异常::发生事故, 棠符_文本("绑定的主体不是一个变量"));
}

// After the keyword at 组序数: a bound-name slot, then a keyword, which is the answer. The
// indices wrap as the integers do; one outside the list fails as list indexing does.
棠符_叶(获取随后的绑定信息, 2) {
    int64_t n;
    if (失败 f = 组件个数(棠符_参数(0), n)) return 报(帧, f);
    if (!是(棠符_参数(1), 种类::整数)) return 棠符_模式匹配失败(帧, 棠符_参数(1), "组序数");
    int64_t 名处 = int64_t(uint64_t(整数之(棠符_参数(1))) + 1), 词处 = int64_t(uint64_t(名处) + 1);
    if (词处 >= n) 棠符_返回(可无值);
    棠符值 名, 词;
    失败 f = 第几组件(棠符_参数(0), 名处, 名);
    if (!f) f = 第几组件(棠符_参数(0), 词处, 词);
    if (f.类 == 失败::超出范围) f.类 = 失败::索引异常;
    if (f) return 报(帧, f);
    if (组件号之(名) == uint64_t(组件号::绑定组件) && 是字符串组件(词)) 棠符_返回(可有值(词));
    棠符_返回(可无值);
}

棠符_函数(栈素表示, 1, 1)
    if (栈素号之(棠符_参数(0)) == uint64_t(栈素号::栈式)) {
        棠符_调用(棠符_局部(0), 表示::表达式表示, 字段(棠符_参数(0), 0));
        棠符_返回(合并各段于帧(
            帧, 本帧槽数, [&](auto 做) { return 做({"式：", 视图(棠符_局部(0)), "|"}); }));
    }
    {
        文本暂存租约 租;
        失败 f = 写栈素(租.出, 棠符_参数(0));
        return 交出文本(帧, 本帧槽数, 租.出, f);
    }
棠符_结束

// The elements from the bottom of the stack (the end of the list) up, each printed through
// 栈素表示, joined by "··". Locals: the stack walked; the elements bottom first; the text.
棠符_函数(栈表示, 1, 3)
    {
        棠符值 坏处;
        if (!是整列(棠符_参数(0), 坏处)) return 棠符_模式匹配失败(帧, 坏处, "栈");
    }
    棠符_局部(0) = 棠符_参数(0);
    反转列入槽(帧, 本帧槽数, 棠符_局部(0), 棠符_局部(1));
    棠符_调用(棠符_局部(2), 逐参应用闭包(), 新元组(印出间合闭包(), 栈素表示, 棠符_文本("··"), 棠符_局部(1)));
    棠符_返回(合并各段于帧(帧, 本帧槽数, [&](auto 做) { return 做({"（已反转）", 视图(棠符_局部(2))}); }));
棠符_结束

}  // namespace

形状不对 操作符完好(棠符值 op, uint32_t& 数) {
    int64_t n;
    失败 f = 组件个数(op, n);
    for (棠符值 l = f ? 空列 : 操作符组件们(op); !f && !是空列(l); l = 列尾(l)) {
        if (!组件号之(列头(l))) f = 坏(列头(l), "组件");
    }
    数 = uint32_t(n);
    return f.形;
}

形状不对 读符序(棠符值 对, 符序读法& 出, bool 收负序) {
    if (!是符序(对) || !是(元组项(对, 1), 种类::整数) || (!收负序 && 整数之(元组项(对, 1)) < 0)) return {对, "符序"};
    出.操作符 = 元组项(对, 0);
    出.序数 = 整数之(元组项(对, 1));
    出.行 = 默认集::行(出.操作符);
    if (出.行 != 默认集::不在) {
        出.组件数 = 默认集::组件数(出.行);
        return {};
    }
    return 组件个数(出.操作符, 出.组件数).形;
}

组件事实 组件事实之(棠符值 op, uint32_t i, uint32_t 数) {
    棠符值 各[3] = {空值, 空值, 空值};
    棠符值 l = 操作符组件们(op);
    for (uint32_t k = 0; k < i; k++) l = 列尾(l);
    for (uint32_t k = 0; k < 3 && i + k < 数; k++, l = 列尾(l)) 各[k] = 列头(l);
    组件事实 c{组件号(组件号之(各[0])), "", 0, false, 续接::长度不正确};
    if (c.号 == 组件号::字符串组件) {
        c.文 = std::string(视图(组件串(各[0])));
        c.字数 = uint32_t(字符个数(无符号字节(组件串(各[0])), 文本长度(组件串(各[0]))));
    }
    bool 有后二 = i + 2 < 数;
    c.后随绑定 = 有后二 && 组件号之(各[1]) == uint64_t(组件号::绑定组件) && 是字符串组件(各[2]);
    if (有后二) c.续 = 是字符串组件(各[2]) ? 续接::试关键词 : 续接::纯真连续;
    else if (i + 2 == 数) c.续 = 续接::下探;
    return c;
}

namespace 默认集 {
namespace {

struct 行信息 {
    uint32_t 首, 数;
};

std::vector<行信息> 各行;
std::vector<组件事实> 各组件;
std::unordered_map<int64_t, uint32_t> 标号行;
// The same by label when the labels are small, as the counter draws them at start-up.
std::vector<uint32_t> 标号行表;
constexpr int64_t 标号行表上限 = 1 << 16;
std::unordered_map<uint64_t, std::vector<关键词组>> 首字表[2];
// The operators, then per component its pair, one-pair list, one-pair element and that
// element's list, then the element lists of the keyword groups.
棠符值 值表 = 空值;
bool 造好 = false;

// A character of up to 7 bytes as one number: its bytes, then its length in the top byte; 0
// for a longer one, which no keyword of the set begins with.
uint64_t 字键(std::string_view 字) {
    if (字.empty() || 字.size() > 7) return 0;
    uint64_t 键 = uint64_t(字.size()) << 56;
    for (size_t i = 0; i < 字.size(); i++) 键 |= uint64_t(uint8_t(字[i])) << (8 * i);
    return 键;
}

std::string_view 首字(std::string_view 词) {
    return 词.substr(0, 字符结尾(reinterpret_cast<const unsigned char*>(词.data()), 词.size(), 0));
}

// The set's operators and their components into the rows; false for a value the table cannot
// hold (then there is no table, and every operator goes the general way).
bool 读各行(棠符值 集) {
    for (; 是列单元(集) && !是空列(集); 集 = 列尾(集)) {
        棠符值 op = 列头(集);
        uint32_t n;
        if (操作符完好(op, n) || !是(操作符标号(op), 种类::整数)) return false;
        if (!标号行.emplace(整数之(操作符标号(op)), uint32_t(各行.size())).second) return false;
        各行.push_back({uint32_t(各组件.size()), n});
        for (uint32_t i = 0; i < n; i++) 各组件.push_back(组件事实之(op, i, n));
    }
    return 是列单元(集);
}

// The component number of a pair (operator of the set, index).
uint32_t 对之组序(棠符值 对) {
    return 组序(标号行.at(整数之(操作符标号(元组项(对, 0)))), uint32_t(整数之(元组项(对, 1))));
}

// The groups of one keyword list (pairs of the set, in list order): the number of pairs.
uint64_t 分组(int 列, 棠符值 关键词们) {
    uint64_t 对数 = 0;
    for (; !是空列(关键词们); 关键词们 = 列尾(关键词们), 对数++) {
        const 组件事实& c = 组件之(对之组序(列头(关键词们)));
        std::vector<关键词组>& 桶 = 首字表[列][字键(首字(c.文))];
        bool 有 = false;
        for (const 关键词组& g : 桶) 有 = 有 || g.文 == c.文;
        if (!有) 桶.push_back({c.文, c.字数, 0});
    }
    return 对数;
}

// The element of every group in a list of one, after the values so far: all the list's pairs
// with its text, in list order (the table's pairs, at 对起 + 4 × component number), and the
// text of the first.
void 造组(int 列, 棠符值 关键词们, std::vector<棠符值>& 值们, uint64_t 对起) {
    for (auto& [键, 桶] : 首字表[列]) {
        for (关键词组& g : 桶) {
            棠符值 首, 末, 词 = 空值;
            建列开始(首, 末);
            for (棠符值 l = 关键词们; !是空列(l); l = 列尾(l)) {
                uint32_t k = 对之组序(列头(l));
                if (组件之(k).文 != g.文) continue;
                if (词.描述 == 0) 词 = 组件串(组件值之(元组项(列头(l), 0), 整数之(元组项(列头(l), 1))));
                建列追加(首, 末, 值们[对起 + 4 * k]);
            }
            g.值序 = uint32_t(值们.size());
            值们.push_back(列缀(构造值(uint64_t(栈素号::栈操作符), 建列收尾(首, 末, 空列), 词), 空列));
        }
    }
}

}  // namespace

uint32_t 行(棠符值 op) {
    if (!是操作符(op) || !是(操作符标号(op), 种类::整数)) return 不在;
    int64_t 标号 = 整数之(操作符标号(op));
    uint32_t t = 不在;
    if (标号 >= 0 && 标号 < int64_t(标号行表.size())) {
        t = 标号行表[标号];
    } else if (标号行表.empty()) {
        auto 处 = 标号行.find(标号);
        if (处 != 标号行.end()) t = 处->second;
    }
    if (t == 不在) return 不在;
    棠符值 本 = 元组项(值表, t);
    return 同一值(本, op) ? t : 不在;
}
uint32_t 组序(uint32_t t, uint32_t i) { return 各行[t].首 + i; }
uint32_t 组件数(uint32_t t) { return 各行[t].数; }
uint32_t 行数() { return uint32_t(各行.size()); }
const 组件事实& 组件之(uint32_t k) { return 各组件[k]; }
棠符值 操作符(uint32_t t) { return 元组项(值表, t); }
棠符值 符序(uint32_t k) { return 元组项(值表, 各行.size() + 4 * k); }
棠符值 单符序列(uint32_t k) { return 元组项(值表, 各行.size() + 4 * k + 1); }
棠符值 单符栈素(uint32_t k) { return 元组项(值表, 各行.size() + 4 * k + 2); }
棠符值 单符栈素列(uint32_t k) { return 元组项(值表, 各行.size() + 4 * k + 3); }
const std::vector<关键词组>* 首字关键词(int 列, std::string_view 字) {
    auto 处 = 首字表[列].find(字键(字));
    return 处 == 首字表[列].end() ? nullptr : &处->second;
}
棠符值 值(uint32_t 值序) { return 元组项(值表, 值序); }
bool 已造() { return 造好; }

}  // namespace 默认集

// The table is made from the set in its slot and the two lists, read again after the room.
void 缓存默认集(棠符值* 帧, uint64_t 存活槽数, 棠符值& 集槽, 棠符值& 开始关键词, 棠符值& 继续关键词) {
    using namespace 默认集;
    各行.clear();
    各组件.clear();
    标号行.clear();
    首字表[0].clear();
    首字表[1].clear();
    造好 = false;
    登记定义(值表, 空值);
    登记定义(默认集值, 集槽);
    登记定义(默认开始关键词, 开始关键词);
    登记定义(默认继续关键词, 继续关键词);
    默认集值 = 集槽;
    已缓存 = true;
    标号行表.clear();
    if (!读各行(集槽)) return;
    int64_t 最大 = -1;
    for (auto [标号, t] : 标号行) 最大 = 标号 < 0 || 标号 >= 标号行表上限 ? 标号行表上限 : std::max(最大, 标号);
    if (最大 < 标号行表上限) {
        标号行表.assign(size_t(最大 + 1), 不在);
        for (auto [标号, t] : 标号行) 标号行表[size_t(标号)] = t;
    }
    uint64_t n = 各行.size(), g = 各组件.size();
    uint64_t 对数 = 分组(0, 默认开始关键词) + 分组(1, 默认继续关键词), 组数 = 0;
    for (int 列 = 0; 列 < 2; 列++) {
        for (auto& [键, 桶] : 首字表[列]) 组数 += 桶.size();
    }
    // The tuple; a pair, its list, its element and the element's list (8 slots) per keyword
    // component; an element and its list per group and a cell per pair of a group.
    棠符_预留空间(帧, 存活槽数, n + 4 * g + 组数 + 8 * g + 4 * 组数 + 2 * 对数);
    std::vector<棠符值> 值们;
    for (棠符值 l = 集槽; !是空列(l); l = 列尾(l)) 值们.push_back(列头(l));
    for (uint32_t t = 0; t < n; t++) {
        for (uint32_t i = 0; i < 各行[t].数; i++) {
            bool 是词 = 各组件[各行[t].首 + i].号 == 组件号::字符串组件;
            棠符值 对 = 是词 ? 新元组(值们[t], 整数值(i)) : 空值;
            棠符值 单列 = 是词 ? 列缀(对, 空列) : 空值;
            棠符值 素 = 是词 ? 构造值(uint64_t(栈素号::栈操作符), 单列, 组件串(组件值之(值们[t], i))) : 空值;
            值们.insert(值们.end(), {对, 单列, 素, 是词 ? 列缀(素, 空列) : 空值});
        }
    }
    造组(0, 默认开始关键词, 值们, n);
    造组(1, 默认继续关键词, 值们, n);
    棠符值* 槽 = 分配槽位(值们.size());
    for (size_t i = 0; i < 值们.size(); i++) 槽[i] = 值们[i];
    值表 = 元组值(槽, 值们.size());
    造好 = true;
}
棠符值* 默认集开始关键词() { return 已缓存 ? &默认开始关键词 : nullptr; }
棠符值* 默认集继续关键词() { return 已缓存 ? &默认继续关键词 : nullptr; }
bool 是默认集(棠符值 集) { return 已缓存 && 同一值(集, 默认集值); }

形状不对 集关键词对(棠符值 集, bool 开始, std::vector<std::pair<棠符值, int64_t>>& 出) {
    return 逐个操作符(集, true, [&](棠符值 op) {
               关键字 k;
               失败 g = 开始 ? 开始关键字(op, 0, k) : 继续关键字(op, 1, k);
               if (!g && k.有) 出.push_back({op, k.序数});
               return g;
           }).形;
}

// Nothing is cached until the default set is made (again, after a restart).
跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(编译器核心_编译数据_操作符_操作符操作_各定义)
    已缓存 = false;
    return 返回(帧, 空值);
}

}  // namespace 编译器核心::编译数据::操作符::操作符操作
