// 拓展库/网页客户端/核心: HTML nodes and attributes, name checks, escaping and rendering;
// components and event dispatch over the same trees.
//
// Trees are immutable values and validate nothing until they are rendered. The renderer
// walks a tree depth first, left to right, with a work list instead of native recursion and
// writes into one buffer, so the first refused name in that order is the one reported.
#include "拓展库/网页客户端/核心.h"

#include <cstring>
#include <vector>

#include "标准库/数据结构/可选值.h"
#include "标准库/数据结构/多态列.h"
#include "标准库/语言核心/异常.h"
#include "运行时支持库/原生/代码层.h"
#include "运行时支持库/原生/引用.h"
#include "运行时支持库/原生/文本.h"

namespace 拓展库::网页客户端::核心 {

棠符_定义各定义(拓展库_网页客户端_核心_各定义)

namespace {

namespace 异常 = 标准库::语言核心::异常;

constexpr char 属性匹配式[] = "网页属性";
constexpr char 节点匹配式[] = "网页节点";

// ---- Names and void tags ---------------------------------------------------------------

// A name is refused when empty or when it holds a space, "<", ">", a double quote or "=".
bool 名称可用(棠符值 名) {
    uint64_t n = 文本长度(名);
    const char* s = 文本字节(名);
    if (n == 0) return false;
    for (uint64_t i = 0; i < n; i++) {
        if (s[i] == ' ' || s[i] == '<' || s[i] == '>' || s[i] == '"' || s[i] == '=') return false;
    }
    return true;
}

// The void elements of HTML: rendered without a closing tag or children. Lower case only.
bool 是空元素(棠符值 标签) {
    static const char* const 空元素们[] = {"area", "base", "br",   "col",   "embed", "hr",  "img",
                                           "input", "link", "meta", "source", "track", "wbr"};
    for (const char* e : 空元素们) {
        if (文本长度(标签) == std::strlen(e) && std::memcmp(文本字节(标签), e, 文本长度(标签)) == 0) return true;
    }
    return false;
}

// ---- Rendering -------------------------------------------------------------------------

bool 是构造(棠符值 v, uint64_t 号, uint64_t 字段数) {
    return 是(v, 种类::构造器) && 构造号之(v) == 号 && 字段数之(v) == 字段数;
}
bool 是列(棠符值 v) { return 是(v, 种类::构造器) && (是空列(v) || 是构造(v, 缀号, 2)); }

// Why a rendering stopped: a refused name, or a value that is no node, attribute or list.
struct 渲染停止 {
    enum { 无, 名称, 形状 } 因 = 无;
    棠符值 值 = 空值;
    bool 设(decltype(因) 何因, 棠符值 v) {
        因 = 何因;
        值 = v;
        return false;
    }
};

bool 追加名称(std::string& 出, 棠符值 名, 渲染停止& 停) {
    if (!是文本(名)) return 停.设(渲染停止::形状, 名);
    if (!名称可用(名)) return 停.设(渲染停止::名称, 名);
    出.append(文本字节(名), 文本长度(名));
    return true;
}

bool 追加属性(std::string& 出, 棠符值 a, 渲染停止& 停) {
    if (是构造(a, 文本属性号, 2) && 是文本(字段(a, 1))) {
        出 += ' ';
        if (!追加名称(出, 字段(a, 0), 停)) return false;
        出 += "=\"";
        追加转义网页文字(出, 文本字节(字段(a, 1)), 文本长度(字段(a, 1)));
        出 += '"';
        return true;
    }
    if (是构造(a, 开关属性号, 2)) {
        if (!爻之(字段(a, 1))) return true;
        出 += ' ';
        return 追加名称(出, 字段(a, 0), 停);
    }
    if (是构造(a, 事件属性号, 2)) return true;
    return 停.设(渲染停止::形状, a);
}

bool 追加属性们(std::string& 出, 棠符值 l, 渲染停止& 停) {
    for (; 是列(l) && !是空列(l); l = 列尾(l)) {
        if (!追加属性(出, 列头(l), 停)) return false;
    }
    return 是列(l) || 停.设(渲染停止::形状, l);
}

// Pending work: the rest of a child list, or an element's closing tag.
struct 待渲染 {
    bool 是闭标签;
    棠符值 v;
};

// Writes what a node gives at once and leaves its children and closing tag behind.
bool 开始节点(std::string& 出, std::vector<待渲染>& 待, 棠符值 n, 渲染停止& 停) {
    if (是构造(n, 空节点号, 0)) return true;
    if ((是构造(n, 文字节点号, 1) || 是构造(n, 原文节点号, 1)) && 是文本(字段(n, 0))) {
        棠符值 t = 字段(n, 0);
        if (构造号之(n) == 文字节点号) 追加转义网页文字(出, 文本字节(t), 文本长度(t));
        else 出.append(文本字节(t), 文本长度(t));
        return true;
    }
    if (是构造(n, 节点组号, 1)) {
        待.push_back({false, 字段(n, 0)});
        return true;
    }
    if (!是构造(n, 元素节点号, 3)) return 停.设(渲染停止::形状, n);
    棠符值 标签 = 字段(n, 0);
    出 += '<';
    if (!追加名称(出, 标签, 停) || !追加属性们(出, 字段(n, 1), 停)) return false;
    出 += '>';
    if (是空元素(标签)) return true;
    待.push_back({true, 标签});
    待.push_back({false, 字段(n, 2)});
    return true;
}

bool 追加节点们(std::string& 出, std::vector<待渲染>& 待, 渲染停止& 停) {
    while (!待.empty()) {
        待渲染 项 = 待.back();
        待.pop_back();
        if (项.是闭标签) {
            出 += "</";
            出.append(文本字节(项.v), 文本长度(项.v));
            出 += '>';
            continue;
        }
        if (!是列(项.v)) return 停.设(渲染停止::形状, 项.v);
        if (是空列(项.v)) continue;
        待.push_back({false, 列尾(项.v)});
        if (!开始节点(出, 待, 列头(项.v), 停)) return false;
    }
    return true;
}

// The rendered text, or the raise or match failure that stopped it.
跳转 交出(棠符值* 帧, const std::string& 出, const 渲染停止& 停, const char* 匹配式) {
    if (停.因 == 渲染停止::形状) return 形状失败(帧, {停.值, 匹配式});
    if (停.因 == 渲染停止::无) return 返回(帧, 缓冲成文本(帧, 首局部槽, 出));
    std::string 消息 = "无效的网页名称：";
    消息.append(文本字节(停.值), 文本长度(停.值));
    棠符值 文 = 缓冲成文本(帧, 首局部槽, 消息);  // made before the closure is read: it may collect
    return 尾调用闭包(帧, 异常::发生事故, 文);
}

// ---- Definitions -------------------------------------------------------------------------

棠符_叶(文本属性, 2) { 棠符_返回(构造值(文本属性号, 棠符_参数(0), 棠符_参数(1))); }
棠符_叶(开关属性, 2) { 棠符_返回(构造值(开关属性号, 棠符_参数(0), 棠符_参数(1))); }
棠符_叶(事件属性, 2) { 棠符_返回(构造值(事件属性号, 棠符_参数(0), 棠符_参数(1))); }
棠符_叶(文字节点, 1) { 棠符_返回(构造值(文字节点号, 棠符_参数(0))); }
棠符_叶(原文节点, 1) { 棠符_返回(构造值(原文节点号, 棠符_参数(0))); }
棠符_叶(元素节点, 3) { 棠符_返回(元素值(棠符_参数(0), 棠符_参数(1), 棠符_参数(2))); }
棠符_叶(节点组, 1) { 棠符_返回(构造值(节点组号, 棠符_参数(0))); }

棠符_叶(事件名, 1) { 棠符_返回(元组项(棠符_参数(0), 0)); }
棠符_叶(事件目标标识, 1) { 棠符_返回(元组项(棠符_参数(0), 1)); }
棠符_叶(事件输入值, 1) { 棠符_返回(元组项(棠符_参数(0), 2)); }

棠符_叶(点击时, 1) { 棠符_返回(构造值(事件属性号, 棠符_文本("点击"), 棠符_参数(0))); }
棠符_叶(输入时, 1) { 棠符_返回(构造值(事件属性号, 棠符_文本("输入"), 棠符_参数(0))); }
棠符_叶(标识, 1) { 棠符_返回(构造值(文本属性号, 棠符_文本("id"), 棠符_参数(0))); }
棠符_叶(样式, 1) { 棠符_返回(构造值(文本属性号, 棠符_文本("style"), 棠符_参数(0))); }
棠符_叶(类名, 1) { 棠符_返回(构造值(文本属性号, 棠符_文本("class"), 棠符_参数(0))); }

棠符_叶(空白, 1) { 棠符_返回(无字段构造值(空节点号)); }
棠符_叶(分区, 2) { 棠符_返回(元素值(棠符_文本("div"), 棠符_参数(0), 棠符_参数(1))); }
棠符_叶(段落, 2) { 棠符_返回(元素值(棠符_文本("p"), 棠符_参数(0), 棠符_参数(1))); }
棠符_叶(一级标题, 2) { 棠符_返回(元素值(棠符_文本("h1"), 棠符_参数(0), 棠符_参数(1))); }
棠符_叶(按钮, 2) { 棠符_返回(元素值(棠符_文本("button"), 棠符_参数(0), 棠符_参数(1))); }
棠符_叶(输入框, 1) { 棠符_返回(元素值(棠符_文本("input"), 棠符_参数(0), 空列)); }
棠符_叶(无序列表, 2) { 棠符_返回(元素值(棠符_文本("ul"), 棠符_参数(0), 棠符_参数(1))); }
棠符_叶(列表项, 2) { 棠符_返回(元素值(棠符_文本("li"), 棠符_参数(0), 棠符_参数(1))); }

棠符_叶(验证网页名称, 1) {
    std::string 出;
    渲染停止 停;
    追加名称(出, 棠符_参数(0), 停);
    if (停.因 != 渲染停止::无) return 交出(帧, 出, 停, 属性匹配式);
    棠符_返回(空值);
}

棠符_叶(转义网页文字, 1) {
    文本暂存租约 租;
    std::string& 出 = 租.出;
    追加转义网页文字(出, 文本字节(棠符_参数(0)), 文本长度(棠符_参数(0)));
    棠符_返回(缓冲成文本(帧, 首局部槽, 出));
}

棠符_叶(渲染属性, 1) {
    文本暂存租约 租;
    std::string& 出 = 租.出;
    渲染停止 停;
    追加属性(出, 棠符_参数(0), 停);
    return 交出(帧, 出, 停, 属性匹配式);
}

棠符_叶(渲染属性们, 1) {
    文本暂存租约 租;
    std::string& 出 = 租.出;
    渲染停止 停;
    追加属性们(出, 棠符_参数(0), 停);
    return 交出(帧, 出, 停, 属性匹配式);
}

棠符_叶(空元素吗, 1) { 棠符_返回(爻值(是空元素(棠符_参数(0)))); }

棠符_叶(渲染节点, 1) {
    文本暂存租约 租;
    return 渲染节点于(帧, 租.出, 棠符_参数(0));
}

棠符_叶(渲染节点们, 1) {
    文本暂存租约 租;
    std::string& 出 = 租.出;
    渲染停止 停;
    std::vector<待渲染> 待{{false, 棠符_参数(0)}};
    追加节点们(出, 待, 停);
    return 交出(帧, 出, 停, 节点匹配式);
}

// ---- Components ------------------------------------------------------------------------
//
// A component is constructor 1 holding its view function (unit to node). A state component's
// view closes over the one reference that holds its state, made when the component is.

constexpr char 组件匹配式[] = "组件";

棠符值 视图之(棠符值 组件值) { return 字段(组件值, 0); }

棠符_叶(构造组件, 1) { 棠符_返回(构造值(1, 棠符_参数(0))); }

棠符_叶_带捕获(静态视图, 1, 1) { 棠符_返回(棠符_捕获(0)); }
棠符_叶(静态组件, 1) { 棠符_返回(构造值(1, 新闭包(静态视图_首段, 棠符_参数(0)))); }

棠符_叶(组件节点, 1) {
    if (形状不对 不对 = 须是(是构造(棠符_参数(0), 1, 1), 棠符_参数(0), 组件匹配式)) return 形状失败(帧, 不对);
    棠符_尾调用(视图之(棠符_参数(0)), 空值);
}

棠符_函数(呈现组件, 1, 1)
    棠符_调用(棠符_局部(0), 组件节点, 棠符_参数(0));
    棠符_尾调用(渲染节点, 棠符_局部(0));
棠符_结束

// The state setter of a state component: its reference.
棠符_叶_带捕获(设置状态, 1, 1) { 棠符_返回(棠符_写入引用(棠符_参数(0), 棠符_捕获(0))); }

// The dispatcher of a reducer component: its reference and reducer. The state is written
// only after the reducer returns.
棠符_函数_带捕获(分派动作, 1, 1, 2)
    棠符_调用(棠符_局部(0), 棠符_捕获(1), 棠符_读取引用(棠符_捕获(0)));
    棠符_调用(棠符_局部(0), 棠符_局部(0), 棠符_参数(0));
    棠符_返回(棠符_写入引用(棠符_局部(0), 棠符_捕获(0)));
棠符_结束

// The view of a state component: its reference, the view, and the function handed to it
// (the setter or the dispatcher), each time applied to the state held now.
棠符_函数_带捕获(状态视图, 1, 1, 3)
    棠符_调用(棠符_局部(0), 棠符_捕获(1), 棠符_读取引用(棠符_捕获(0)));
    棠符_尾调用(棠符_局部(0), 棠符_捕获(2));
棠符_结束

// initial state, view
棠符_叶(建立状态组件, 2) {
    棠符值 引用 = 棠符_新建引用(棠符_参数(0));
    棠符值 设置 = 新闭包(设置状态_首段, 引用);
    棠符_返回(构造值(1, 新闭包(状态视图_首段, 引用, 棠符_参数(1), 设置)));
}

// initial state, reducer, view
棠符_叶(建立归约组件, 3) {
    棠符值 引用 = 棠符_新建引用(棠符_参数(0));
    棠符值 分派 = 新闭包(分派动作_首段, 引用, 棠符_参数(1));
    棠符_返回(构造值(1, 新闭包(状态视图_首段, 引用, 棠符_参数(2), 分派)));
}

// ---- Event dispatch --------------------------------------------------------------------

bool 文本等于(棠符值 文本, const char* 字节, uint64_t 长度) {
    return 是文本(文本) && 文本长度(文本) == 长度 && std::memcmp(文本字节(文本), 字节, 长度) == 0;
}
bool 文本等于(棠符值 甲, 棠符值 乙) { return 文本等于(甲, 文本字节(乙), 文本长度(乙)); }

// The value of the first text attribute named "id"; null when there is none.
棠符值 标识之(棠符值 属性们) {
    for (棠符值 l = 属性们; !是空列(l); l = 列尾(l)) {
        棠符值 a = 列头(l);
        if (是构造(a, 文本属性号, 2) && 文本等于(字段(a, 0), "id", 2)) return 字段(a, 1);
    }
    return 空值;
}

// The handler of the first event attribute for the event; null when there is none.
棠符值 处理之(棠符值 属性们, 棠符值 事件名) {
    for (棠符值 l = 属性们; !是空列(l); l = 列尾(l)) {
        棠符值 a = 列头(l);
        if (是构造(a, 事件属性号, 2) && 文本等于(字段(a, 0), 事件名)) return 字段(a, 1);
    }
    return 空值;
}

// The attributes of the first element, depth first and parent before children, whose id is
// the target; null when no element has it. Void elements are searched like the others.
棠符值 目标属性们(棠符值 节点们, 棠符值 目标) {
    std::vector<棠符值> 待{节点们};
    while (!待.empty()) {
        棠符值 l = 待.back();
        待.pop_back();
        if (是空列(l)) continue;
        待.push_back(列尾(l));
        棠符值 n = 列头(l);
        if (是构造(n, 节点组号, 1)) 待.push_back(字段(n, 0));
        if (!是构造(n, 元素节点号, 3)) continue;
        棠符值 标识 = 标识之(字段(n, 1));
        if (是文本(标识) && 文本等于(标识, 目标)) return 字段(n, 1);
        待.push_back(字段(n, 2));
    }
    return 空值;
}

棠符_叶(元素标识, 1) {
    棠符值 标识 = 标识之(棠符_参数(0));
    棠符_返回(是文本(标识) ? 可有值(标识) : 可无值);
}

// attributes, event name, event: 阳 after the first handler for the event has run.
棠符_函数(触发属性事件, 3, 1)
    棠符_局部(0) = 处理之(棠符_参数(0), 棠符_参数(1));
    if (棠符_局部(0).描述 == 0) 棠符_返回(爻值(false));
    棠符_调用(帧[结果槽], 棠符_局部(0), 棠符_参数(2));
    棠符_返回(爻值(true));
棠符_结束

// nodes, target id, event name, input value
棠符_函数(触发节点列表事件, 4, 1)
    棠符_局部(0) = 目标属性们(棠符_参数(0), 棠符_参数(1));
    if (棠符_局部(0).描述 == 0) 棠符_返回(爻值(false));
    棠符_局部(0) = 处理之(棠符_局部(0), 棠符_参数(2));
    if (棠符_局部(0).描述 == 0) 棠符_返回(爻值(false));
    棠符_调用(帧[结果槽], 棠符_局部(0), 新元组(棠符_参数(2), 棠符_参数(1), 棠符_参数(3)));
    棠符_返回(爻值(true));
棠符_结束

// node, target id, event name, input value
棠符_函数(触发节点事件, 4, 1)
    棠符_调用(棠符_局部(0), 触发节点列表事件, 列缀(棠符_参数(0), 空列));
    棠符_调用(棠符_局部(0), 棠符_局部(0), 棠符_参数(1));
    棠符_调用(棠符_局部(0), 棠符_局部(0), 棠符_参数(2));
    棠符_尾调用(棠符_局部(0), 棠符_参数(3));
棠符_结束

// component, target id, event name, input value: the tree of the state held now.
棠符_函数(触发组件事件, 4, 1)
    棠符_调用(棠符_局部(0), 组件节点, 棠符_参数(0));
    棠符_调用(棠符_局部(0), 触发节点事件, 棠符_局部(0));
    棠符_调用(棠符_局部(0), 棠符_局部(0), 棠符_参数(1));
    棠符_调用(棠符_局部(0), 棠符_局部(0), 棠符_参数(2));
    棠符_尾调用(棠符_局部(0), 棠符_参数(3));
棠符_结束

}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(拓展库_网页客户端_核心_各定义)
    return 返回(帧, 空值);
}

}  // namespace 拓展库::网页客户端::核心

using namespace 拓展库::网页客户端::核心;

跳转 渲染节点于(棠符值* 帧, std::string& 出, 棠符值 节点) {
    渲染停止 停;
    std::vector<待渲染> 待;
    if (开始节点(出, 待, 节点, 停)) 追加节点们(出, 待, 停);
    return 交出(帧, 出, 停, 节点匹配式);
}

void 追加转义网页文字(std::string& 出, const char* 字节, uint64_t 长度) {
    const char* 段首 = 字节;
    for (const char *p = 字节, *尾 = 字节 + 长度; p < 尾; p++) {
        const char* 实体;
        switch (*p) {
            case '&': 实体 = "&amp;"; break;
            case '<': 实体 = "&lt;"; break;
            case '>': 实体 = "&gt;"; break;
            case '"': 实体 = "&quot;"; break;
            default: continue;
        }
        出.append(段首, p - 段首);
        出 += 实体;
        段首 = p + 1;
    }
    出.append(段首, 字节 + 长度 - 段首);
}
