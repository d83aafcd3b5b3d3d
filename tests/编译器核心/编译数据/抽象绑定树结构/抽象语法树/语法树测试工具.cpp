/*
 * Builds syntax-tree values for the tests, keeps them reachable while the runtime collects, and
 * compares them in depth. The builders nest: a kind value and a list of arguments become a node,
 * which can be an argument of the next. Values needed after a call go into a fixed ring of
 * registered root slots, which the settings guard also uses for the content it will put back. The
 * comparer walks two values with its own stack rather than by recursion, so trees as deep as 深树规模
 * gives do not exhaust the call stack.
 */
#include "语法树测试工具.h"

#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <vector>

#include "标准库/数据结构/可选值.h"
#include "标准库/数据结构/多态列.h"
#include "运行时支持库/原生/引用.h"
#include "列测试支持.h"

namespace 语法树测试 {

棠符值 文(const std::string& s) { return 新文本(s); }

棠符值 列(std::initializer_list<棠符值> 项) { return 列测试::列之(项); }

棠符值 节(节点名称号 k, std::initializer_list<棠符值> 参数) { return 节(节点名称值(k), 参数); }
棠符值 节(棠符值 种类值, std::initializer_list<棠符值> 参数) { return 式节点值(种类值, 列(参数)); }
棠符值 绑(const char* 提示, 棠符值 体) { return 绑定值(提示 ? 可有值(文(提示)) : 可无值, 体); }
棠符值 变(int64_t 序数) { return 绑定变量值(序数); }
棠符值 自(const std::string& 名) { return 自由变量值(文(名)); }

棠符值 形(参数形式号 k, int64_t 个数) {
    // Only these two forms carry a count; for the others 个数 is ignored and the value has no field.
    if (k == 参数形式号::多参数形 || k == 参数形式号::尾多参数形) return 构造值(uint64_t(k), 整数值(个数));
    return 无字段构造值(uint64_t(k));
}

棠符值 常(内建常量号 k) { return 内建常量值(k); }

棠符值 样例种类(uint64_t k) {
    using 号 = 节点名称号;
    switch (号(k)) {
        case 号::拉姆达抽象: return 种(号(k), 形(参数形式号::显式));
        case 号::拉姆达抽象带类型: return 种(号(k), 形(参数形式号::隐式));
        case 号::内建节点: return 种(号(k), 常(内建常量号::内建类型整数));
        case 号::展开后内建节点: return 种(号(k), 常(内建常量号::内建函数以当前续延调用));
        case 号::参数节点: return 种(号(k), 形(参数形式号::多参数形, 2));
        case 号::函数调用等待函数值: return 种(号(k), 形(参数形式号::合并式));
        case 号::函数调用等待参数值: return 种(号(k), 形(参数形式号::尾多参数形, -1));
        case 号::字符串节点: return 种(号(k), 文("引\"号\\斜\n行\x01"));
        case 号::整数节点: return 种(号(k), 整数值(INT64_MIN));
        case 号::小数节点: return 种(号(k), 小数值(1.5), 新元组(文("1"), 文("5")));
        case 号::结构投影带序数:
        case 号::结构投影等待结构值: return 种(号(k), 文("域"), 整数值(7));
        case 号::唯一构造器序数元组节点: return 种(号(k), 整数值(1), 整数值(2));
        case 号::源码范围标注节点:
        case 号::源码绑定范围标注节点: return 种(号(k), 新元组(整数值(0), 整数值(1)));
        case 号::带注释节点:
        case 号::顶层注释节点: return 种(号(k), 列({文("前")}), 列({}));
        case 号::文件定义引用节点:
        case 号::文件定义内存引用节点:
        case 号::文件定义存储节点: return 种(号(k), 文("甲/乙。棠"), 文("定义"), 整数值(3));
        case 号::唯一构造器节点: return 种(号(k), 整数值(2), 文("甲/乙。棠"), 文("丙"));
        case 号::表达式树组节点: return 种(号(k), 列({文("a"), 文("乙\"")}));
        case 号::定义声明近似类型节点: return 种(号(k), 无字段构造值(uint64_t(定义透明性号::定义不透明)));
        case 号::文件操作近似类型节点: return 种(号(k), 无字段构造值(3));  // 结构寻观诵
        case 号::文件命名近似类型节点: return 种(号(k), 文("别"), 文("名"));
        case 号::词法注释节点: return 种(号(k), 文("注"), 无字段构造值(uint64_t(注释方向号::前置注释)));
        default: break;
    }
    // Kinds without fields are recognised by the table, so only kinds with fields may go on to the
    // fallback below.
    if (节点名称表[k].字段数 == 0) return 种(号(k));
    // The rest hold one integer or one text.
    bool 整数字段 = k == 7 || k == 18 || (k >= 41 && k <= 45) || k == 55;
    // The sample depends on k: integer kinds 41, 44 and 45 get -3, 0 and 1, while text kinds get
    // "名" followed by their number. The cast comes before the subtraction so that small k give
    // negative numbers instead of wrapping.
    return 构造值(k, 整数字段 ? 整数值(int64_t(k) - 44) : 文("名" + std::to_string(k)));
}

int64_t 深树规模() {
    if (压力测试中()) return 2000;
#if defined(__SANITIZE_ADDRESS__)
    return 100000;
#else
    return 1000000;
#endif
}

namespace {

constexpr int 根数 = 256;
棠符值 根槽[根数];
int 下个根;

// The slots are registered once per runtime: a restart empties the root table.
bool 已登记(棠符值* 槽) {
    for (uint64_t i = 0; i < 垃圾回收根数量; i++) {
        if (垃圾回收根[i] == 槽) return true;
    }
    return false;
}

}  // namespace

// Slots are handed out in a ring: the 257th call returns the first slot again and overwrites it,
// so a reference from 256 calls earlier then shows the new value. A slot already in the runtime's
// table is not registered twice.
棠符值& 根(棠符值 v) {
    棠符值& 槽 = 根槽[下个根++ % 根数];
    if (!已登记(&槽)) 棠符_登记垃圾回收根(&槽);
    槽 = v;
    return 槽;
}

// The old content is read in the initializer list, before the body overwrites it. 旧值 refers to a
// root slot, not to a copy, so it follows the value when the collector moves it; 256 further uses
// of 根 during the guard's life would replace what the destructor restores.
设置守卫::设置守卫(棠符值& 设置, 棠符值 新值) : 设置(设置), 旧值(根(棠符_读取引用(设置))) {
    棠符_写入引用(新值, 设置);
}

设置守卫::~设置守卫() { 棠符_写入引用(旧值, 设置); }

namespace {

std::string 描述(棠符值 v) {
    char 缓冲[96];
    switch (种类之(v)) {
        case 种类::整数: std::snprintf(缓冲, sizeof 缓冲, "整数 %" PRId64, 整数之(v)); break;
        // Hexadecimal floating point shows the exact value, so two decimals that differ only in
        // the last bit also look different in the message.
        case 种类::小数: std::snprintf(缓冲, sizeof 缓冲, "小数 %a", 小数之(v)); break;
        case 种类::元组: std::snprintf(缓冲, sizeof 缓冲, "元组（%" PRIu64 " 项）", 计数之(v)); break;
        case 种类::构造器:
            std::snprintf(缓冲, sizeof 缓冲, "构造器 %" PRIu64 "（%" PRIu64 " 字段）", 构造号之(v), 字段数之(v));
            break;
        case 种类::空值:
        case 种类::爻: return 爻之(v) ? "阳" : "阴";
        default:
            if (是文本(v)) return "文本『" + std::string(文本字节(v), 文本长度(v)) + "』";
            std::snprintf(缓冲, sizeof 缓冲, "（%#" PRIx64 ", %#" PRIx64 "）", v.载荷, v.描述);
    }
    return 缓冲;
}

bool 是爻样(棠符值 v) { return 是(v, 种类::爻) || 是(v, 种类::空值); }

// Whether the two values agree here, before their parts are compared.
bool 本层相同(棠符值 甲, 棠符值 乙) {
    // This has to come before the test of kinds: null and 阴 have different kinds but count as
    // equal here.
    if (是爻样(甲) && 是爻样(乙)) return 爻之(甲) == 爻之(乙);
    if (是文本(甲) && 是文本(乙))
        return 文本长度(甲) == 文本长度(乙) && std::memcmp(文本字节(甲), 文本字节(乙), 文本长度(甲)) == 0;
    if (种类之(甲) != 种类之(乙)) return false;
    switch (种类之(甲)) {
        case 种类::元组: return 计数之(甲) == 计数之(乙);
        case 种类::构造器: return 构造号之(甲) == 构造号之(乙) && 字段数之(甲) == 字段数之(乙);
        default: return 同一值(甲, 乙);
    }
}

// A step of the path to a value: which item or field of which parent.
struct 路径步 {
    int64_t 父;  // -1 at the root
    uint64_t 序;
    bool 元组;
};

struct 待比 {
    棠符值 甲, 乙;
    int64_t 步;
};

// Follows the parent indexes from step i up to the root, putting each part in front. With step 0 =
// {-1, 1, field} and step 1 = {0, 0, item}, i = 1 gives ".项0", then ".字段1.项0", and finally
// 根.字段1.项0; i = -1 gives 根 alone.
std::string 路径文本(const std::vector<路径步>& 步们, int64_t i) {
    std::string 文本;
    for (; i >= 0; i = 步们[uint64_t(i)].父) {
        const 路径步& 步 = 步们[uint64_t(i)];
        文本 = (步.元组 ? ".项" : ".字段") + std::to_string(步.序) + 文本;
    }
    return "根" + 文本;
}

}  // namespace

std::vector<std::string> 各行(const std::string& 文字) {
    std::vector<std::string> 行们;
    // A line feed at the end adds no empty line, but one in the middle does: "a\n" gives one line,
    // "a\n\nb" gives three, and the empty text none.
    for (size_t 起 = 0, 止; 起 < 文字.size(); 起 = 止 + 1) {
        止 = 文字.find('\n', 起);
        if (止 == std::string::npos) 止 = 文字.size();
        行们.push_back(文字.substr(起, 止 - 起));
    }
    return 行们;
}

bool 像时间戳行(const std::string& 行, const std::string& 消息) {
    const std::string 形 = "[dddd-dd-dd dd:dd:dd] ";
    // The length is settled first, so the loop below can index 行 by the positions of 形 without
    // running past its end.
    if (行.size() != 形.size() + 消息.size() || 行.compare(形.size(), std::string::npos, 消息) != 0) return false;
    for (size_t i = 0; i < 形.size(); i++) {
        if (形[i] == 'd' ? !std::isdigit(uint8_t(行[i])) : 行[i] != 形[i]) return false;
    }
    return true;
}

testing::AssertionResult 结构相等(棠符值 甲, 棠符值 乙) {
    // Steps are only appended, never removed when a pair is popped, because pairs still on the
    // stack refer to their parents by index.
    std::vector<路径步> 步们;
    std::vector<待比> 栈{{甲, 乙, -1}};
    while (!栈.empty()) {
        待比 顶 = 栈.back();
        栈.pop_back();
        if (!本层相同(顶.甲, 顶.乙))
            return testing::AssertionFailure() << "first difference at " << 路径文本(步们, 顶.步) << ": "
                                               << 描述(顶.甲) << " vs " << 描述(顶.乙);
        bool 元组 = 是(顶.甲, 种类::元组);
        if (!元组 && !是(顶.甲, 种类::构造器)) continue;
        // 本层相同 has already found the counts equal, so the count of 甲 also bounds the reads from 乙.
        uint64_t n = 元组 ? 计数之(顶.甲) : 字段数之(顶.甲);
        const 棠符值* 甲项 = 元组 ? 元组槽(顶.甲) : 构造字段(顶.甲);
        const 棠符值* 乙项 = 元组 ? 元组槽(顶.乙) : 构造字段(顶.乙);
        // Pushed last first, so that the first field is compared first.
        for (uint64_t i = n; i-- > 0;) {
            步们.push_back({顶.步, i, 元组});
            栈.push_back({甲项[i], 乙项[i], int64_t(步们.size() - 1)});
        }
    }
    return testing::AssertionSuccess();
}

// 期望 runs only if the call did not raise. The result sits in a plain local meanwhile, so 期望 should
// use just the builders, which allocate without collecting.
testing::AssertionResult 结果为(棠符值 函数, std::initializer_list<棠符值> 参数, const std::function<棠符值()>& 期望) {
    调用结果 r = 调用(函数, 参数);
    if (r.有异常)
        return testing::AssertionFailure() << "raised " << (是文本(r.值) ? 文本(r.值) : std::string("a value"));
    return 结构相等(r.值, 期望());
}

}  // namespace 语法树测试
