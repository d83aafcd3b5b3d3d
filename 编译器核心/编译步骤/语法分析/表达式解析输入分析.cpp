// 编译器核心/编译步骤/语法分析/表达式解析输入分析: the look-ahead of the expression parser: which
// operator keywords stand at the head of the input, grouped into parse-stack elements.
//
// The parser asks at every position with the same two candidate lists, the start and the
// continuation keywords of the default operator set. For those two an index by the keyword's
// first character, built once, gives the only candidates that can match, in list order; any
// other list is walked candidate by candidate. Both give the same matches.
#include "编译器核心/编译步骤/语法分析/表达式解析输入分析.h"

#include <array>
#include <string_view>
#include <vector>

#include "标准库/数据结构/多态列.h"
#include "标准库/数据结构/字符串术.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树数据.h"
#include "编译器核心/编译数据/操作符/操作符操作.h"
#include "编译器核心/编译数据/操作符/操作符数据结构.h"
#include "编译器核心/编译步骤/语法分析/具体语法树.h"
#include "运行时支持库/原生/文本.h"

namespace 编译器核心::编译步骤::语法分析::表达式解析输入分析 {

棠符值 合并操作符栈素, 匹配操作符字符, 匹配操作符字符随后合并栈素;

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

}  // namespace

// The index is built last, from the lists the default set's module worked out.
跳转 计算函数(棠符值* 帧) {
    登记定义(合并操作符栈素, 新闭包(合并操作符栈素体_首段));
    登记定义(匹配操作符字符, 新闭包(匹配操作符字符体_首段));
    登记定义(匹配操作符字符随后合并栈素, 新闭包(匹配操作符字符随后合并栈素体_首段));
    棠符值* 列槽[] = {操作::默认集开始关键词(), 操作::默认集继续关键词()};
    for (int i = 0; i < 2; i++) {
        登记定义(各索引[i].桶们, 空值);
        建索引(各索引[i], 列槽[i]);
    }
    return 返回(帧, 空值);
}

}  // namespace 编译器核心::编译步骤::语法分析::表达式解析输入分析
