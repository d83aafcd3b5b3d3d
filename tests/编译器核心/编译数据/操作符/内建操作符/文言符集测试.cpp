// The classical symbol set and the precedence relation: the set's order, every pair the
// relation's description lists, the full matrix over the known forms against its golden file,
// the table against the rows on every pair, and texts of any bytes.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "标准库/数据结构/可选值.h"
#include "标准库/数据结构/多态列.h"
#include "编译器核心/编译数据/操作符/内建操作符/文言符集.h"
#include "编译器核心/编译数据/操作符/操作符数据结构.h"
#include "列测试支持.h"
#include "测试支持.h"

namespace 符集 = 编译器核心::编译数据::操作符::内建操作符::文言符集;
using 符集::优先级答;

namespace {

// The answer of the definition, as 左, 右 or 无.
std::string 答文(const 调用结果& r) {
    if (r.有异常) return "!" + 文本(r.值);
    if (可选构造之(r.值) == 可无号) return "无";
    棠符值 关系 = 字段(r.值, 0);
    if (无字段构造号之(关系, 2) == uint64_t(优先级关系号::左规约)) return "左";
    if (无字段构造号之(关系, 2) == uint64_t(优先级关系号::右规约)) return "右";
    return "?";
}
std::string 答文(优先级答 a) { return a == 优先级答::左 ? "左" : a == 优先级答::右 ? "右" : "无"; }

std::string 关系(const std::string& 顶, const std::string& 入) {
    return 答文(调用(符集::文言优先级关系, {新文本(顶), 新文本(入)}));
}

// Texts the table does not know, valid and not, each with how the listing shows it: a form
// of no operator, a keyword alone, the empty text, a bare slot, a "〇" cut short, a "〇" run on
// into a stray continuation byte, a known form with a blank after it, continuation bytes alone.
const std::vector<std::pair<std::string, std::string>> 未知文本 = {
    {"〇未知〇", "〇未知〇"}, {"未知", "未知"}, {"", ""}, {"〇", "〇"}, {"\xE3\x80", "\\xE3\\x80"},
    {"\xE3\x80\x87\x80也〇", "\\xE3\\x80\\x87\\x80也〇"}, {"〇于〇 ", "〇于〇 "}, {"\x80\x80", "\\x80\\x80"},
};

}  // namespace

TEST(文言符集, 四十一个操作符的次序) {
    const char* const 各符名[] = {
        "〇【〇，】", "寻〇之书", "寻观〇之书", "寻诵〇之书", "寻观诵〇之书", "观〇之书", "观诵〇之书", "诵〇之书",
        "〇立〇也", "〇乃〇也", "〇者〇也", "〇即〇也", "化〇而〇", "化〇者□而〇", "承〇者□而〇", "〇于〇",
        "〇授以〇", "有〇则〇", "〇或〇", "鉴〇而〇", "（〇）", "〇【】", "〇【〇】", "〇，〇", "〇之〇",
        "若〇则〇否则〇", "〇传〇", "《《C调用》》名〇", "承□而〇", "循□以〇", "〇也〇", "递归虑□其〇者〇而〇",
        "会□而〇", "遇〇者□而〇", "受□而〇", "虑□者〇而〇", "〇与〇", "〇合〇", "〇中〇", "〇；〇", "〇附〇",
    };
    std::vector<std::string> 实有;
    for (棠符值 l = 符集::文言符集; !是空列(l); l = 列尾(l)) 实有.push_back(文本(操作符符名(列头(l))));
    EXPECT_EQ(实有, std::vector<std::string>(std::begin(各符名), std::end(各符名)));
}

// Every pair the relation's description names, written (top, incoming).
TEST(文言优先级关系, 所列各对) {
    struct 对 {
        const char* 顶;
        const char* 入;
        const char* 答;
    };
    const 对 表[] = {
        // Chains that group to the left and to the right.
        {"〇于〇", "〇于〇", "左"}, {"〇之〇", "〇之〇", "左"}, {"〇中〇", "〇中〇", "左"},
        {"〇授以〇", "〇授以〇", "左"}, {"〇传〇", "〇传〇", "左"},
        {"〇；〇", "〇；〇", "右"}, {"〇附〇", "〇附〇", "右"}, {"〇与〇", "〇与〇", "右"}, {"〇合〇", "〇合〇", "右"},
        {"〇或〇", "〇或〇", "右"}, {"化〇而〇", "化〇而〇", "右"}, {"〇，〇", "〇，〇", "右"},
        // A comma on the stack shifts everything; the bracket forms reduce before a comma.
        {"〇，〇", "〇也〇", "右"}, {"〇，〇", "未知", "右"}, {"〇【〇】", "〇，〇", "左"}, {"〇【】", "〇，〇", "左"},
        {"〇【〇】", "〇传〇", "右"}, {"〇【】", "〇于〇", "左"}, {"有〇则〇", "〇，〇", "左"},
        {"〇传〇", "〇与〇", "右"}, {"〇传〇", "〇于〇", "左"}, {"〇传〇", "未知", "左"},
        {"〇于〇", "〇之〇", "右"}, {"〇之〇", "〇于〇", "左"},
        {"〇于〇", "〇授以〇", "无"}, {"〇授以〇", "〇于〇", "左"},
        {"〇也〇", "〇也〇", "无"},
        {"虑□者〇而〇", "〇于〇", "右"}, {"虑□者〇而〇", "〇也〇", "左"}, {"虑□者〇而〇", "〇，〇", "左"},
        {"《《C调用》》名〇", "〇于〇", "右"}, {"《《C调用》》名〇", "〇，〇", "左"}, {"《《C调用》》名〇", "〇传〇", "左"},
        {"《《C调用》》名〇", "〇【〇】", "左"}, {"《《C调用》》名〇", "〇【】", "左"},
        {"〇者〇也", "〇于〇", "无"}, {"寻〇之书", "鉴〇而〇", "无"}, {"寻〇之书", "〇也〇", "左"},
        // Kept as written: S has no trailing-comma form, so a completed infix operator against it
        // has no relation.
        {"〇于〇", "〇【〇，】", "无"}, {"〇与〇", "〇【〇，】", "无"}, {"〇附〇", "〇【〇，】", "无"},
        {"若〇则〇否则〇", "〇【〇，】", "右"},
        // S comes before a row's own tests.
        {"〇于〇", "〇传〇", "右"}, {"〇与〇", "〇【】", "右"}, {"〇或〇", "〇，〇", "左"},
        {"化〇者□而〇", "承□而〇", "右"}, {"承□而〇", "承〇者□而〇", "无"}, {"〇合〇", "〇者〇也", "左"},
        {"《《内建类型：字符串》》", "〇于〇", "右"}, {"〇于〇", "《《内建类型：字符串》》", "无"},
    };
    for (const 对& p : 表) {
        EXPECT_EQ(关系(p.顶, p.入), p.答) << p.顶 << " / " << p.入;
        EXPECT_EQ(答文(符集::优先级直译(p.顶, p.入)), p.答) << p.顶 << " / " << p.入;
    }
}

// The definition's answer on every pair of the known forms and of texts it does not know,
// against the reviewed listing: the forms numbered, then one row per top form.
TEST(文言优先级关系, 全矩阵) {
    std::vector<std::string> 各文, 各显;
    for (uint64_t i = 0; i < 符集::已知符名数; i++) 各文.emplace_back(符集::已知符名(i));
    各显 = 各文;
    for (const auto& [文字, 显] : 未知文本) {
        各文.push_back(文字);
        各显.push_back("『" + 显 + "』");
    }
    auto 号 = [](size_t i) { return (i < 9 ? " " : "") + std::to_string(i + 1) + " "; };
    std::string 矩阵 = "rows: the top form; columns: the incoming form; < 左规约, > 右规约, . none\n";
    for (size_t i = 0; i < 各文.size(); i++) 矩阵 += 号(i) + 各显[i] + "\n";
    for (size_t i = 0; i < 各文.size(); i++) {
        矩阵 += 号(i);
        for (const std::string& 入 : 各文) {
            std::string a = 关系(各文[i], 入);
            矩阵 += a == "左" ? "<" : a == "右" ? ">" : a == "无" ? "." : "?";
        }
        矩阵 += "\n";
    }
    std::ifstream f(std::string(QZ_SOURCE_DIR) + "/tests/fixtures/操作符/文言优先级关系矩阵.txt", std::ios::binary);
    std::stringstream 期望;
    期望 << f.rdbuf();
    EXPECT_EQ(矩阵, 期望.str());
}

// The table, read through the definition with texts of the heap, against the rows.
TEST(文言优先级关系, 表与直译一致) {
    for (uint64_t a = 0; a < 符集::已知符名数; a++) {
        for (uint64_t b = 0; b < 符集::已知符名数; b++) {
            std::string 顶(符集::已知符名(a)), 入(符集::已知符名(b));
            EXPECT_EQ(关系(顶, 入), 答文(符集::优先级直译(顶, 入))) << 顶 << " / " << 入;
        }
    }
}

// Any two byte strings give one of the three answers, the rows' answer, and never raise.
TEST(文言优先级关系, 任意字节) {
    std::mt19937 随机(13);
    std::vector<std::string> 片段 = {"〇", "□", "于", "也", "\xE3", "\x80", "\xE3\x80", "a", "", "〇于〇", "者〇也"};
    for (uint64_t i = 0; i < 符集::已知符名数; i++) 片段.emplace_back(符集::已知符名(i));
    auto 造 = [&] {
        std::string s;
        for (int k = int(随机() % 4); k > 0; k--) s += 片段[随机() % 片段.size()];
        return s;
    };
    for (int i = 0; i < (压力测试中() ? 200 : 5000); i++) {
        std::string 顶 = 造(), 入 = 造();
        EXPECT_EQ(关系(顶, 入), 答文(符集::优先级直译(顶, 入))) << 顶 << " / " << 入;
    }
}

// The two answers are shared values: a look-up allocates no more than a function of two
// arguments that returns at once (the partial application and the harness's slots).
棠符_叶(立即返回, 2) { 棠符_返回(空值); }

TEST(文言优先级关系, 共用答案) {
    if (压力测试中()) GTEST_SKIP() << "every call collects";
    for (auto [顶, 入] : {std::pair{"〇于〇", "〇于〇"}, std::pair{"〇；〇", "〇；〇"}, std::pair{"未知", "〇于〇"}}) {
        auto 分配 = [&](棠符值 函数) {
            棠符值 甲 = 新文本(顶), 乙 = 新文本(入);
            uint64_t 回收数 = 垃圾回收次数;
            棠符值* 起 = 棠符_当前分配指针;
            调用结果 r = 调用(函数, {甲, 乙});
            EXPECT_EQ(垃圾回收次数, 回收数);
            return std::pair{棠符_当前分配指针 - 起, r.值};
        };
        auto [关系槽数, 甲] = 分配(符集::文言优先级关系);
        auto [空槽数, 无] = 分配(新闭包(立即返回_首段));
        auto [又槽数, 乙] = 分配(符集::文言优先级关系);
        EXPECT_EQ(关系槽数, 空槽数) << 顶 << " / " << 入;
        EXPECT_EQ(甲.载荷, 乙.载荷) << 顶 << " / " << 入;
        EXPECT_EQ(甲.描述, 乙.描述) << 顶 << " / " << 入;
    }
}

// The definitions in list order, then the relation's two answers.
TEST(文言符集, 启动时按声明顺序登记) {
    using namespace 编译器核心::编译数据::操作符::内建操作符::文言符集;
    std::vector<棠符值*> 根 = 列测试::模块登记的根("编译器核心/编译数据/操作符/内建操作符/文言符集");
    std::vector<棠符值*> 定义槽 = {棠符_各定义槽(编译器核心_编译数据_操作符_内建操作符_文言符集_各定义)};
    ASSERT_EQ(根.size(), 定义槽.size() + 2);
    EXPECT_EQ(std::vector<棠符值*>(根.begin(), 根.begin() + 定义槽.size()), 定义槽);
}
