// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/序列化总集: syntax trees and tree groups
// written as 庚纹 values and read back.
//
// Each operation walks its input twice in the same order with an explicit stack: the first
// pass finds the first failure in pre-order and counts the slots of the result, the second,
// after room is made for exactly that many, builds it with nothing collecting meanwhile.
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/序列化总集.h"

#include <vector>

#include "拓展库/庚纹工具/庚纹数据结构.h"
#include "标准库/数据结构/可选值.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/抽象语法树反序列化节点名称.h"

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::序列化::序列化总集 {

棠符_定义各定义(编译器核心_编译数据_抽象绑定树结构_抽象语法树_序列化_序列化总集_各定义)

namespace {

// ---- The walk -----------------------------------------------------------------------------

// A node or binder whose parts are under way: for a node the arguments still to go, for a
// binder its body; what was read or written of the node or binder itself (its kind, its
// hint); where its parts' results start on the result stack.
struct 层 {
    bool 是节点;
    棠符值 余;
    棠符值 体;
    棠符值 己;
    uint64_t 起;
};

// Both directions walk the same way: a layer takes its children first to last, then leaves
// its own result in place of theirs. The direction visits a value (a leaf's result, or a new
// layer) and finishes a layer; 坏列 reports an argument list of a wrong shape.
template <typename 向, typename 失败类>
class 后序走 {
  protected:
    std::vector<层> 栈;
    std::vector<棠符值> 结果;

    bool 走(棠符值 根, 棠符值& 出, 失败类& 失败) {
        向& 此 = static_cast<向&>(*this);
        if (!此.访问(根, 失败)) return false;
        while (!栈.empty()) {
            层& 顶 = 栈.back();
            棠符值 子;
            bool 有子 = false;
            if (顶.是节点) {
                if (!是列单元(顶.余)) return 此.坏列(顶.余, 失败);
                if (!是空列(顶.余)) {
                    子 = 列头(顶.余);
                    顶.余 = 列尾(顶.余);
                    有子 = true;
                }
            } else if (结果.size() == 顶.起) {
                子 = 顶.体;
                有子 = true;
            }
            if (有子) {
                if (!此.访问(子, 失败)) return false;
                continue;
            }
            层 完 = 顶;
            栈.pop_back();
            此.完成(完);
        }
        出 = 结果.back();
        结果.clear();
        return true;
    }
    // The results of a finished node's arguments as a list, popped off the result stack.
    棠符值 取参数(两遍建造& 建, const 层& 层) {
        棠符值 参数 = 空列;
        for (uint64_t i = 结果.size(); i-- > 层.起;) 参数 = 建.缀(结果[i], 参数);
        return 参数;
    }
};

// ---- Writing ------------------------------------------------------------------------------

class 树写者 : public 后序走<树写者, 写出失败> {
  public:
    explicit 树写者(两遍建造& 建) : 建(建) {}
    bool 写(棠符值 式, 棠符值& 出, 写出失败& 失败) { return 走(式, 出, 失败); }

  private:
    friend class 后序走<树写者, 写出失败>;
    两遍建造& 建;
    // ("类型", "式节点") and ("类型", "绑定"), made once and shared by every object.
    棠符值 类型成员[2];
    bool 已有类型成员[2] = {};

    bool 访问(棠符值 式, 写出失败& 失败);
    void 完成(const 层& 层);
    bool 坏列(棠符值 余, 写出失败& 失败) { return 失败.设(余, "列"); }
    棠符值 类型(bool 是节点);
};

棠符值 树写者::类型(bool 是节点) {
    if (!已有类型成员[是节点]) {
        类型成员[是节点] = 建.成员(静态键("类型"), 建.包(庚纹字符串号, 静态键(是节点 ? "式节点" : "绑定")));
        已有类型成员[是节点] = true;
    }
    return 类型成员[是节点];
}

// A variable is written at once; a node writes its kind, a binder its hint, before its parts.
bool 树写者::访问(棠符值 式, 写出失败& 失败) {
    switch (表达式号之(式)) {
        case uint64_t(表达式号::式节点): {
            棠符值 形式;
            if (!写节点名称(建, 节点种类(式), 形式, 失败)) return false;
            栈.push_back({true, 节点参数(式), 空值, 形式, 结果.size()});
            return true;
        }
        case uint64_t(表达式号::绑定): {
            棠符值 形式;
            if (!写可能字符串(建, 绑定提示(式), 形式, 失败)) return false;
            栈.push_back({false, 空值, 绑定体(式), 形式, 结果.size()});
            return true;
        }
        case uint64_t(表达式号::绑定变量):
            if (!是(绑定变量序数(式), 种类::整数)) return 失败.设(绑定变量序数(式), "整数");
            结果.push_back(建.包(庚纹整数号, 绑定变量序数(式)));
            return true;
        case uint64_t(表达式号::自由变量):
            if (!是文本(自由变量名(式))) return 失败.设(自由变量名(式), "字符串");
            结果.push_back(建.包(庚纹字符串号, 自由变量名(式)));
            return true;
        default: return 失败.设(式, "表达式");
    }
}

void 树写者::完成(const 层& 层) {
    棠符值 成员;
    if (层.是节点) 成员 = 建.成员(静态键("参数"), 建.包(庚纹数组号, 取参数(建, 层)));
    else 成员 = 建.成员(静态键("绑定体"), 结果.back());
    结果.resize(层.起);
    棠符值 形式成员 = 建.成员(静态键(层.是节点 ? "节点名称" : "可能名"), 层.己);
    结果.push_back(建.对象({类型(层.是节点), 形式成员, 成员}));
}

bool 写表达式(两遍建造& 建, 棠符值 式, 棠符值& 出, 写出失败& 失败) { return 树写者(建).写(式, 出, 失败); }

bool 是组项(棠符值 项) { return 是(项, 种类::元组) && 计数之(项) == 3; }
bool 是爻(棠符值 v) { return 是(v, 种类::爻) || 是(v, 种类::空值); }

// One member per item, in order: its name, then {"公开性": …, "内容": …}.
bool 写树组(两遍建造& 建, 棠符值 组, 棠符值& 出, 写出失败& 失败) {
    树写者 写者(建);
    棠符值 首 = 空列, 末 = 空值;
    for (; 是列单元(组) && !是空列(组); 组 = 列尾(组)) {
        棠符值 项 = 列头(组);
        if (!是组项(项)) return 失败.设(项, "表达式树组");
        if (!是文本(元组项(项, 0))) return 失败.设(元组项(项, 0), "字符串");
        if (!是爻(元组项(项, 1))) return 失败.设(元组项(项, 1), "爻");
        棠符值 内容;
        if (!写者.写(元组项(项, 2), 内容, 失败)) return false;
        棠符值 公开性 = 建.成员(静态键("公开性"), 建.包(庚纹爻号, 元组项(项, 1)));
        棠符值 值 = 建.对象({公开性, 建.成员(静态键("内容"), 内容)});
        棠符值 成员 = 建.成员(元组项(项, 0), 值);
        建.建(2, [&] {
            建列追加(首, 末, 成员);
            return 空值;
        });
    }
    if (!是列单元(组)) return 失败.设(组, "列");
    出 = 建.包(庚纹对象号, 首);
    return true;
}

// ---- Reading ------------------------------------------------------------------------------

constexpr char 无法解析[] = "无法解析庚纹(718)：";

class 树读者 : public 后序走<树读者, 读入失败> {
  public:
    explicit 树读者(两遍建造& 建) : 建(建) {}
    bool 读(棠符值 v, 棠符值& 出, 读入失败& 失败) { return 走(v, 出, 失败); }

  private:
    friend class 后序走<树读者, 读入失败>;
    两遍建造& 建;

    bool 访问(棠符值 v, 读入失败& 失败);
    void 完成(const 层& 层);
    bool 坏列(棠符值 余, 读入失败& 失败) { return 失败.设(无法解析, 余); }
};

// Every test of this level runs before anything below it is read.
bool 树读者::访问(棠符值 v, 读入失败& 失败) {
    switch (庚纹号之(v)) {
        case 庚纹整数号: 结果.push_back(建.包(uint64_t(表达式号::绑定变量), 字段(v, 0))); return true;
        case 庚纹字符串号: 结果.push_back(建.包(uint64_t(表达式号::自由变量), 字段(v, 0))); return true;
        case 庚纹对象号: break;
        default: return 失败.设(无法解析, v);
    }
    棠符值 值们[3];
    if (成员符合(字段(v, 0), {{"类型", 庚纹字符串号}, {"可能名"}, {"绑定体"}}, 值们) && 是庚纹串(值们[0], "绑定")) {
        棠符值 提示;
        if (!读可能字符串(建, 值们[1], 提示, 失败)) return false;
        栈.push_back({false, 空值, 值们[2], 提示, 结果.size()});
        return true;
    }
    if (成员符合(字段(v, 0), {{"类型", 庚纹字符串号}, {"节点名称"}, {"参数", 庚纹数组号}}, 值们) &&
        是庚纹串(值们[0], "式节点")) {
        棠符值 种类值;
        if (!读节点名称(建, 值们[1], 种类值, 失败)) return false;
        栈.push_back({true, 字段(值们[2], 0), 空值, 种类值, 结果.size()});
        return true;
    }
    return 失败.设(无法解析, v);
}

void 树读者::完成(const 层& 层) {
    棠符值 式;
    if (层.是节点) {
        棠符值 参数 = 取参数(建, 层);
        式 = 建.建(2, [&] { return 式节点值(层.己, 参数); });
    } else {
        式 = 建.建(2, [&] { return 绑定值(层.己, 结果.back()); });
    }
    结果.resize(层.起);
    结果.push_back(式);
}

bool 读表达式(两遍建造& 建, 棠符值 v, 棠符值& 出, 读入失败& 失败) { return 树读者(建).读(v, 出, 失败); }

// A member that is not {"公开性": 庚纹爻, "内容": …} fails with the whole group printed.
bool 读树组(两遍建造& 建, 棠符值 g, 棠符值& 出, 读入失败& 失败) {
    if (!是庚纹(g, 庚纹对象号)) return 失败.设("无法解析庚纹树组：", g);
    树读者 读者(建);
    棠符值 首 = 空列, 末 = 空值;
    棠符值 成员列 = 字段(g, 0);
    for (; 是列单元(成员列) && !是空列(成员列); 成员列 = 列尾(成员列)) {
        棠符值 员 = 列头(成员列);
        棠符值 值们[2];
        if (!是(员, 种类::元组) || 计数之(员) != 2 || !是文本(元组项(员, 0)) || !是庚纹(元组项(员, 1), 庚纹对象号) ||
            !成员符合(字段(元组项(员, 1), 0), {{"公开性", 庚纹爻号}, {"内容"}}, 值们))
            return 失败.设("无法解析庚纹(742)：", g);
        棠符值 内容;
        if (!读者.读(值们[1], 内容, 失败)) return false;
        棠符值 项 = 建.建(3, [&] { return 新元组(元组项(员, 0), 字段(值们[0], 0), 内容); });
        建.建(2, [&] {
            建列追加(首, 末, 项);
            return 空值;
        });
    }
    if (!是列单元(成员列)) return 失败.设("无法解析庚纹(742)：", g);
    出 = 首;
    return true;
}

棠符_叶(抽象语法序列化, 1) { return 写出<写表达式>(帧); }
棠符_叶(表达式树组序列化, 1) { return 写出<写树组>(帧); }
棠符_叶(抽象语法反序列化, 1) { return 读出<读表达式>(帧); }
棠符_叶(表达式树组反序列化, 1) { return 读出<读树组>(帧); }

}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(编译器核心_编译数据_抽象绑定树结构_抽象语法树_序列化_序列化总集_各定义)
    return 返回(帧, 空值);
}

}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::序列化::序列化总集
