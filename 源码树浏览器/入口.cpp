// 源码树浏览器/入口: the program's run. The top-level expression reads the current folder and
// the command line and builds the static site: the tree walk tags every source file (falling
// back to escaped plain text for a file the front end refuses), then the page, the copied
// resources and the marker file are written.
//
// The file reads top to bottom as the road of one source file: its colouring, the writing of
// its tag file, its highlighting with the fallback, its document (tree item and article), the
// site build's form of that document, the walk, the page, the build and the command line.
//
// The site build streams. The walk hands every source file to the site's queue (站点队列.h),
// whose worker processes build files ahead and which finishes each in walk order; a file's
// tag file is written as it is printed, its article goes to a spool in the output folder as
// it is coloured, and index.html is written from the page frame's pieces and the spool, so no
// article stays in the heap. The list path (构建源码列表, 构建文件文档, 编制网页) makes the
// same page as one text: the walk gathers tree pieces and articles in lists and joins them
// at the end, and an article is one join of its pieces.
#include "源码树浏览器/入口.h"

#include <unistd.h>

#include <sys/stat.h>

#include <charconv>
#include <string>
#include <vector>

#include "拓展库/网页客户端/文档组件.h"
#include "拓展库/网页客户端/核心.h"
#include "构建基础/文件夹遍历.h"
#include "标准库/数据结构/多态列.h"
#include "标准库/数学运算/数组转换.h"
#include "标准库/数据结构/字符串术.h"
#include "标准库/操作系统/命令行参数.h"
#include "标准库/操作系统/文件系统.h"
#include "标准库/操作系统/路径.h"
#include "标准库/语言核心/异常.h"
#include "标准库/输入输出/笔.h"
#include "编译器核心/编译数据/语义标记信息.h"
#include "编译器核心/编译步骤/语法分析/抽象语法分析.h"
#include "编译器核心/编译步骤/语法分析/词法解析.h"
#include "源码树浏览器/站点队列.h"
#include "运行时支持库/原生/代码层.h"
#include "运行时支持库/原生/工作进程.h"
#include "拓展库/顺序标识符/顺序标识符.h"
#include "运行时支持库/原生/文件.h"
#include "运行时支持库/原生/文本.h"

namespace 源码树浏览器::入口 {

棠符_定义各定义(源码树浏览器_入口_各定义)

namespace {

namespace 异常 = 标准库::语言核心::异常;
namespace 文件系统 = 标准库::操作系统::文件系统;
namespace 路径 = 标准库::操作系统::路径;
namespace 笔 = 标准库::输入输出::笔;
namespace 网页 = 拓展库::网页客户端::核心;
namespace 文档 = 拓展库::网页客户端::文档组件;
namespace 标记 = 编译器核心::编译数据::语义标记信息;
namespace 顺序 = 拓展库::顺序标识符::顺序标识符;

constexpr std::string_view 语言 = "tangfu";  // escaping leaves it as it is

std::string 转义(棠符值 文本) {
    std::string 出;
    追加转义网页文字(出, 文本字节(文本), 文本长度(文本));
    return 出;
}

// ---- Colouring ------------------------------------------------------------------------------

// Classes by tag kind, in constructor order.
constexpr std::string_view 样式表[] = {
    "tok-structure",        "tok-type",       "tok-control", "tok-operator",          "tok-builtin-type",
    "tok-builtin-function", "tok-builtin-constant", "tok-binder",  "tok-identifier", "tok-number",
    "tok-string",           "tok-comment",    "tok-structure-terminator",
};
static_assert(std::size(样式表) == 语义标记种类数);

棠符_叶(语义标记样式, 1) {
    uint64_t k = 语义标记种类号之(棠符_参数(0));
    if (形状不对 不对 = 须是(k != 0, 棠符_参数(0), "语义标记种类")) return 形状失败(帧, 不对);
    棠符_返回(静态文本值(样式表[k - 1].data(), 样式表[k - 1].size()));
}

// Character offsets to byte offsets in one forward pass. Only an end before its start sends
// a later position behind the cursor, which then starts again from the text's start.
struct 字符游标 {
    const unsigned char* 字节;
    uint64_t 长度;
    int64_t 字 = 0;
    uint64_t 节 = 0;

    // The byte offset of character k; 无此字符 outside 0 … the character count.
    uint64_t 到(int64_t k) {
        if (k < 0) return 无此字符;
        if (k < 字) 字 = 0, 节 = 0;
        for (; 字 < k; 字++) {
            if (节 >= 长度) return 无此字符;
            节 = 字符结尾(字节, 长度, 节);
        }
        return 节;
    }
};

enum class 着色失败 { 无, 重叠, 越界 };

// The source with each tag's range in a span of its class, every piece escaped by itself:
// 写 takes the markup, 写转义 the source's bytes to escape. The cuts follow the substring
// operation: a start outside the text fails, an end before the start or past the text
// reaches the end of the text.
template <typename 写标签, typename 写源码>
着色失败 着色于(棠符值 源码, 棠符值 标记们, 写标签 写, 写源码 写转义) {
    字符游标 游标{无符号字节(源码), 文本长度(源码)};
    const char* 源 = 文本字节(源码);
    int64_t 当前 = 0;
    for (; !是空列(标记们); 标记们 = 列尾(标记们)) {
        棠符值 t = 列头(标记们);
        int64_t 起 = 整数之(字段(t, 1)), 止 = 整数之(字段(t, 2));
        if (当前 > 起) return 着色失败::重叠;
        uint64_t 隙起 = 游标.到(当前), 段起 = 游标.到(起);
        if (隙起 == 无此字符 || 段起 == 无此字符) return 着色失败::越界;
        写转义(源 + 隙起, 段起 - 隙起);
        uint64_t 段止 = 止 < 起 ? 无此字符 : 游标.到(止);
        if (段止 == 无此字符) 段止 = 游标.长度;
        写("<span class=\""), 写(样式表[语义标记种类号之(字段(t, 0)) - 1]), 写("\">");
        写转义(源 + 段起, 段止 - 段起);
        写("</span>");
        当前 = 止;
    }
    uint64_t 余起 = 游标.到(当前);
    if (余起 == 无此字符) return 着色失败::越界;
    写转义(源 + 余起, 游标.长度 - 余起);
    return 着色失败::无;
}

着色失败 着色(std::string& 出, 棠符值 源码, 棠符值 标记们) {
    return 着色于(
        源码, 标记们, [&](std::string_view 段) { 出 += 段; },
        [&](const char* 字节, uint64_t 长度) { 追加转义网页文字(出, 字节, 长度); });
}

// What the colouring would raise for, found before any of the page is written.
着色失败 试着色(棠符值 源码, 棠符值 标记们) {
    return 着色于(源码, 标记们, [](std::string_view) {}, [](const char*, uint64_t) {});
}

// Raises what the colouring found.
跳转 抛出着色失败(棠符值* 帧, 着色失败 r) {
    if (r == 着色失败::重叠) return 抛出(帧, 棠符_文本("语义标记范围重叠或未排序"));
    return 抛出索引异常(帧);
}

// Returns the coloured text of the source, or raises what the colouring found.
跳转 返回着色(棠符值* 帧, uint64_t 存活槽数, 棠符值 源码, 棠符值 标记们) {
    文本暂存租约 租;
    std::string& 出 = 租.出;
    if (着色失败 r = 着色(出, 源码, 标记们); r != 着色失败::无) return 抛出着色失败(帧, r);
    return 返回(帧, 缓冲成文本(帧, 存活槽数, 出));
}

棠符_函数(按语义标记着色, 2, 1)
    棠符_调用(棠符_局部(0), 标记::语义标记信息自JSON, 棠符_参数(1));
    return 返回着色(帧, 本帧槽数, 棠符_参数(0), 元组项(棠符_局部(0), 1));
棠符_结束

// ---- Tag files and other site files ---------------------------------------------------------

// (output folder)(path)(text): the text written to the path, which lies under the output
// folder, with no link followed below it.
棠符_叶(写入输出文件, 3) { 棠符_返回(棠符_同步写入文件不经链接(棠符_参数(0), 棠符_参数(1), 棠符_参数(2))); }

// (output folder)(name)(text): the text written to the name joined to the output folder.
棠符_函数(写站点文件, 3, 1)
    棠符_调用(棠符_局部(0), 逐参应用闭包(), 新元组(路径::路径合并, 棠符_参数(0), 棠符_参数(1)));
    棠符_尾调用(逐参应用闭包(), 新元组(新闭包(写入输出文件_首段), 棠符_参数(0), 棠符_局部(0), 棠符_参数(2)));
棠符_结束

// (output folder)(relative path)(tag-file text): "语义标记/" + relative path + ".json".
棠符_叶(写标记文件, 3) {
    棠符值 名 = 合并各段于帧(帧, 首局部槽, [&](auto 做) { return 做({"语义标记/", 视图(棠符_参数(1)), ".json"}); });
    棠符_尾调用(逐参应用闭包(), 新元组(新闭包(写站点文件_首段), 棠符_参数(0), 名, 棠符_参数(2)));
}

// ---- Highlighting with fallback ---------------------------------------------------------------

// The site build under way in this process, and a worker's end of it when this process is one.
站点队列::站点构建 本站;
站点队列::工作者端 本工作;

// Where a file's highlighting goes. On the list path (构建棠符源码高亮) the tag file is
// written and the coloured text returned. A site build's file gives its tags instead, and its
// fallback line, tag file and article are written out by this process in their turn or, in a
// worker, kept for the result that goes to the parent.
enum class 去处 : int64_t { 文件文档, 本进程, 工作进程 };
去处 去处之(棠符值 v) { return 去处(整数之(v)); }
棠符值 去处值(去处 往) { return 整数值(int64_t(往)); }

// The tag file of a site build, printed as it is written (a worker keeps it for its result);
// tags of a wrong shape are reported, and the old file stays.
形状不对 写站点标记文件(去处 往, 棠符值 相对路径, 棠符值 标记们);

// Captures the output folder, file path, relative path, source and where it goes. Locals: 0
// the lexical elements, then the tags; 1 the tag-file text.
棠符_函数_带捕获(高亮体, 1, 2, 5)
    棠符_调用(棠符_局部(0), 编译器核心::编译步骤::语法分析::词法解析::词法解析顶层, 棠符_捕获(3));
    棠符_调用(棠符_局部(0), 逐参应用闭包(),
             新元组(编译器核心::编译步骤::语法分析::抽象语法分析::抽象语法解析编译单元顶层及语义标记, 棠符_捕获(1),
                    取走(棠符_局部(0))));
    棠符_调用(棠符_局部(0), 逐参应用闭包(), 新元组(标记::定位语义标记, 棠符_捕获(3), 元组项(取走(棠符_局部(0)), 1)));
    if (去处之(棠符_捕获(4)) != 去处::文件文档) {
        if (形状不对 f = 写站点标记文件(去处之(棠符_捕获(4)), 棠符_捕获(2), 棠符_局部(0))) return 形状失败(帧, f);
        if (着色失败 r = 试着色(棠符_捕获(3), 棠符_局部(0)); r != 着色失败::无) return 抛出着色失败(帧, r);
        棠符_返回(棠符_局部(0));
    }
    棠符_调用(棠符_局部(1), 逐参应用闭包(), 新元组(标记::语义标记信息转JSON, 棠符_捕获(2), 棠符_局部(0)));
    棠符_调用(帧[结果槽], 逐参应用闭包(), 新元组(新闭包(写标记文件_首段), 棠符_捕获(0), 棠符_捕获(2), 棠符_局部(1)));
    // The tags just written: reading the file back would give the same list.
    return 返回着色(帧, 本帧槽数, 棠符_捕获(3), 棠符_局部(0));
棠符_结束

// Captures the output folder, relative path, source and where it goes; given the raised text.
// A site build's file is shown plain: null for its article.
棠符_函数_带捕获(高亮失败, 1, 1, 4)
    {
        const std::string 路径 = 可见文字(视图(棠符_捕获(1)));
        棠符_局部(0) = 合并各段于帧(帧, 本帧槽数, [&](auto 做) {
            return 做({"语义标记生成失败，改用纯文本：", 路径, "：", 视图(棠符_参数(0))});
        });
    }
    if (去处之(棠符_捕获(3)) == 去处::工作进程) {
        本工作.失败行 = 视图(棠符_局部(0));
    } else {
        棠符_调用(帧[结果槽], 笔::标准错误打印行, 棠符_局部(0));
    }
    if (去处之(棠符_捕获(3)) != 去处::文件文档) {
        写站点标记文件(去处之(棠符_捕获(3)), 棠符_捕获(1), 空列);  // no tags: nothing of a wrong shape
        棠符_返回(空值);
    }
    棠符_调用(棠符_局部(0), 逐参应用闭包(), 新元组(标记::语义标记信息转JSON, 棠符_捕获(1), 空列));
    棠符_调用(帧[结果槽], 逐参应用闭包(), 新元组(新闭包(写标记文件_首段), 棠符_捕获(0), 棠符_捕获(1), 棠符_局部(0)));
    棠符_尾调用(网页::转义网页文字, 棠符_捕获(2));
棠符_结束

// (output folder)(file path)(relative path)(source)(where it goes): the highlighting under a
// try.
棠符_叶(高亮, 5) {
    棠符_尾调用(逐参应用闭包(), 新元组(异常::尝试运行,
                                      新闭包(高亮体_首段, 棠符_参数(0), 棠符_参数(1), 棠符_参数(2), 棠符_参数(3), 棠符_参数(4)),
                                      新闭包(高亮失败_首段, 棠符_参数(0), 棠符_参数(2), 棠符_参数(3), 棠符_参数(4))));
}

棠符_叶(构建棠符源码高亮, 4) {
    棠符_尾调用(逐参应用闭包(), 新元组(新闭包(高亮_首段), 棠符_参数(0), 棠符_参数(1), 棠符_参数(2), 棠符_参数(3),
                                      去处值(去处::文件文档)));
}

// ---- File document ----------------------------------------------------------------------------

棠符_叶(语言名称, 1) { 棠符_返回(静态文本值(语言.data(), 语言.size())); }

棠符_叶(数新行, 1) {
    int64_t n = 0;
    for (棠符值 l = 棠符_参数(0); !是空列(l); l = 列尾(l)) n += 视图(列头(l)) == "\n";
    棠符_返回(整数值(n));
}

// Only "\n" ends a line, and a newline byte is always a character of its own, so the bytes
// are counted directly.
uint64_t 行数之(棠符值 源码) {
    std::string_view s = 视图(源码);
    if (s.empty()) return 1;
    uint64_t n = 0;
    for (char c : s) n += c == '\n';
    return s.back() == '\n' ? n : n + 1;
}

棠符_叶(源码行数, 1) { 棠符_返回(整数值(int64_t(行数之(棠符_参数(0))))); }

// The numbers first … last in decimal, each followed by a newline, handed to 写 one by one.
template <typename 写段>
void 写行号(int64_t 首, int64_t 末, 写段 写) {
    char 数[24];
    for (int64_t i = 首; i <= 末; i++) {
        char* 止 = std::to_chars(数, 数 + sizeof 数, i).ptr;
        *止++ = '\n';
        写(std::string_view(数, size_t(止 - 数)));
    }
}

// (first)(last)(pieces so far, the latest first): the pieces in the order they were added,
// then the numbers.
棠符_叶(构建行号, 3) {
    std::vector<std::string_view> 已有;
    for (棠符值 l = 棠符_参数(2); !是空列(l); l = 列尾(l)) 已有.push_back(视图(列头(l)));
    文本暂存租约 租;
    std::string& 出 = 租.出;
    for (auto i = 已有.rbegin(); i != 已有.rend(); ++i) 出 += *i;
    写行号(整数之(棠符_参数(0)), 整数之(棠符_参数(1)), [&](std::string_view 段) { 出 += 段; });
    棠符_返回(缓冲成文本(帧, 首局部槽, 出));
}

bool 是默认文件(棠符值 相对路径, 棠符值 默认路径, int64_t 序号) {
    return 视图(相对路径) == 视图(默认路径) || (文本长度(默认路径) == 0 && 序号 == 1);
}

棠符_叶(默认文件吗, 3) { 棠符_返回(零描述爻值(是默认文件(棠符_参数(0), 棠符_参数(1), 整数之(棠符_参数(2))))); }

std::string 文件标识(int64_t 序号) { return "源码-" + std::to_string(序号); }

// The file's item of the sidebar tree.
棠符值 文件树项之(棠符值* 帧, uint64_t 存活槽数, 棠符值 名, int64_t 序号, bool 默认) {
    const std::string 标识 = 文件标识(序号), 名字 = 转义(名);
    return 合并各段于帧(帧, 存活槽数, [&](auto 做) {
        return 做({R"(<li class="tree-item file-item"><a class=")",
                   默认 ? "tree-link is-default" : "tree-link", R"(" href="#)", 标识,
                   R"("><span class="node-icon file" aria-hidden="true"></span>)",
                   R"(<span class="tree-name">)", 名字, "</span></a></li>"});
    });
}

// A file's article around its two columns: the text before the line numbers, between them
// and the highlighted source, and after it.
struct 文章框 {
    std::string 前;
    static constexpr std::string_view 中 =
        R"(</pre><pre class="source-code"><code data-language="tangfu">)";
    static constexpr std::string_view 后 = "</code></pre></div></div></article>";
};
static_assert(语言 == "tangfu");

文章框 文章框之(棠符值 相对路径, int64_t 序号, bool 默认, uint64_t 行数, uint64_t 字节数) {
    const std::string 标识 = 文件标识(序号), 行数文 = std::to_string(行数), 字节数文 = std::to_string(字节数);
    文章框 框;
    auto 加 = [&](std::initializer_list<std::string_view> 段) {
        for (std::string_view x : 段) 框.前 += x;
    };
    加({R"(<article id=")", 标识, R"(" class=")", 默认 ? "source-document is-default" : "source-document",
        R"("><header class="reader-head"><div class="path-block"><div class="breadcrumb">)"});
    追加转义网页文字(框.前, 文本字节(相对路径), 文本长度(相对路径));
    加({R"(</div><div class="file-meta">)", 语言, " · ", 行数文, " 行 · ", 字节数文,
        R"( 字节 · UTF-8</div></div><a class="source-link" href="#)", 标识,
        R"(" aria-label="此文件的永久链接">§</a></header>)",
        R"(<div class="code-viewport"><div class="code-layout">)",
        R"(<pre class="line-numbers" aria-hidden="true">)"});
    return 框;
}

// The file's article around the highlighted source in 帧[代码槽].
棠符值 文章之(棠符值* 帧, uint64_t 存活槽数, uint64_t 源码槽, uint64_t 代码槽, 棠符值 相对路径, int64_t 序号, bool 默认) {
    const uint64_t 行数 = 行数之(帧[源码槽]);
    const 文章框 框 = 文章框之(相对路径, 序号, 默认, 行数, 文本长度(帧[源码槽]));
    std::string 行号;
    写行号(1, int64_t(行数), [&](std::string_view 段) { 行号 += 段; });
    return 合并各段于帧(帧, 存活槽数, [&](auto 做) { return 做({框.前, 行号, 框.中, 视图(帧[代码槽]), 框.后}); });
}

// (output folder)(real path)(relative path)(name)(number)(default path) → the fragment of
// one file: its tree item and its article. Locals: 0 the source, 1 the highlighted source,
// then the article; 2 the tree item.
棠符_函数(构建文件文档, 6, 3)
    棠符_调用(棠符_局部(0), 文件系统::读文件, 棠符_参数(1));
    棠符_调用(棠符_局部(1), 逐参应用闭包(),
             新元组(构建棠符源码高亮, 棠符_参数(0), 棠符_参数(1), 棠符_参数(2), 棠符_局部(0)));
    {
        const int64_t 序号 = 整数之(棠符_参数(4));
        const bool 默认 = 是默认文件(棠符_参数(2), 棠符_参数(5), 序号);
        棠符_局部(2) = 文件树项之(帧, 本帧槽数, 棠符_参数(3), 序号, 默认);
        棠符_局部(1) = 文章之(帧, 本帧槽数, 本首局部槽 + 0, 本首局部槽 + 1, 棠符_参数(2), 序号, 默认);
        棠符_返回(新元组(棠符_局部(2), 列缀(棠符_局部(1), 空列), 整数值(1)));
    }
棠符_结束

// ---- A site build's file --------------------------------------------------------------------
//
// The site build's form of the file document: the same tree item and article, the article
// written out as it is coloured rather than joined in the heap.

形状不对 写站点标记文件(去处 往, 棠符值 相对路径, 棠符值 标记们) {
    棠符值 坏处;
    if (往 == 去处::工作进程) {
        本工作.标记文本.clear();
        return 须是(标记::写语义标记文件文本(本工作.标记文本, 相对路径, 标记们, 坏处), 坏处, "语义标记信息");
    }
    输出文件 文件;
    // A name too long is still a text made, so that tags of a wrong shape are found as a
    // worker finds them.
    const bool 可写 = 本站.打开标记文件(文件, 视图(相对路径));
    if (!可写) 本站.标记名过长 = true;
    std::string 缓冲;
    const bool 成 = 标记::写语义标记文件文本(缓冲, 相对路径, 标记们, 坏处, [&](std::string& 段) {
        if (可写) 写入输出(文件, 段.data(), 段.size());
        段.clear();
    });
    if (!成) {
        丢弃输出(文件);
        return 须是(false, 坏处, "语义标记信息");
    }
    if (可写) 完成输出(文件);
    return {};
}

// The article of a site build's file, its source coloured by the tags (null: shown plain),
// written out as it is made: to the page's spool, or kept for the parent in a worker.
void 写站点文章(去处 往, 棠符值 源码, 棠符值 相对路径, int64_t 序号, bool 默认, 棠符值 标记们) {
    const bool 留给父进程 = 往 == 去处::工作进程;
    std::string 缓冲;
    std::string& 出 = 留给父进程 ? 本工作.文章 : 缓冲;
    出.clear();
    auto 排出 = [&] {
        if (!留给父进程) 本站.加入文章(出), 出.clear();
    };
    auto 写 = [&](std::string_view 段) {
        出 += 段;
        if (出.size() >= 排出量) 排出();
    };
    auto 写转义 = [&](const char* 字节, uint64_t 长度) {
        for (uint64_t i = 0; i < 长度; i += 排出量) {
            追加转义网页文字(出, 字节 + i, std::min(排出量, 长度 - i));
            if (出.size() >= 排出量) 排出();
        }
    };
    const uint64_t 行数 = 行数之(源码);
    const 文章框 框 = 文章框之(相对路径, 序号, 默认, 行数, 文本长度(源码));
    写(框.前);
    写行号(1, int64_t(行数), 写);
    写(框.中);
    if (是(标记们, 种类::空值)) 写转义(文本字节(源码), 文本长度(源码));
    else 着色于(源码, 标记们, 写, 写转义);
    写(框.后);
    排出();
}

// (real path)(relative path)(number)(default)(where it goes) → whether the text holds an
// anonymous name's prefix: one file of a site build, read, highlighted and written out.
// Locals: 0 the source, 1 its tags (null when it is shown plain).
棠符_函数(站点文件, 5, 2)
    本站.在建 = 视图(棠符_参数(1));
    棠符_调用(棠符_局部(0), 文件系统::读文件, 棠符_参数(0));
    棠符_调用(棠符_局部(1), 逐参应用闭包(),
             新元组(新闭包(高亮_首段), 棠符_文本(""), 棠符_参数(0), 棠符_参数(1), 棠符_局部(0), 棠符_参数(4)));
    写站点文章(去处之(棠符_参数(4)), 棠符_局部(0), 棠符_参数(1), 整数之(棠符_参数(2)), 爻之(棠符_参数(3)), 棠符_局部(1));
    本站.在建.clear();
    棠符_返回(零描述爻值(站点队列::含匿名名前缀(视图(棠符_局部(0)))));
棠符_结束

// A worker: builds the files the parent sends and sends back each one's result, until the
// parent has no more. Locals: the job's paths, number, default flag and the counter's value
// at its start, then whether the file's text holds an anonymous name's prefix.
enum 工作槽 : uint64_t { 任务真实路径, 任务相对路径, 任务序号, 任务默认, 任务起点, 计数相关, 工作槽数 };
棠符_函数(工作循环, 1, 工作槽数)
    for (;;) {
        {
            std::string 字节;
            站点队列::站点任务 任务;
            if (!读取任务(本工作.管道.任务端, 字节)) _exit(0);
            // A job that is not whole: the parent, seeing this worker end, builds the file.
            if (!读出消息(字节, 任务)) _exit(1);
            if (任务.定了起点) 顺序::置下个序数(任务.起点);
            本工作.失败行.clear();
            棠符_局部(任务起点) = 整数值(顺序::下个将抽序数());
            棠符_局部(任务序号) = 整数值(任务.序号);
            棠符_局部(任务默认) = 零描述爻值(任务.默认);
            棠符_局部(任务真实路径) = 合并各段于帧(帧, 本帧槽数, [&](auto 做) { return 做({任务.真实路径}); });
            棠符_局部(任务相对路径) = 合并各段于帧(帧, 本帧槽数, [&](auto 做) { return 做({任务.相对路径}); });
        }
        棠符_调用(棠符_局部(计数相关), 逐参应用闭包(),
                 新元组(新闭包(站点文件_首段), 棠符_局部(任务真实路径), 棠符_局部(任务相对路径), 棠符_局部(任务序号),
                        棠符_局部(任务默认), 去处值(去处::工作进程)));
        {
            const 站点队列::站点结果 结果{顺序::下个将抽序数() - 整数之(棠符_局部(任务起点)),
                                          爻之(棠符_局部(计数相关)), 本工作.失败行, 本工作.标记文本,
                                          本工作.文章};
            if (!发送消息(本工作.管道.结果端, 结果)) _exit(0);
        }
    }
棠符_结束

// (wait): finishes the files of the site build in order as far as it can (with 阳, all of
// them), building here the ones whose turn has come and that no worker built. Locals: 0-1 the
// head's real and relative paths.
棠符_函数(站点推进, 1, 2)
    for (;;) {
        {
            站点队列::站点动作 动作 = 本站.推进(爻之(棠符_参数(0)));
            if (动作 == 站点队列::站点动作::无) 棠符_返回(空值);
            if (动作 == 站点队列::站点动作::成为工作进程) {
                本工作 = 本站.成为工作进程();
                棠符_尾调用(新闭包(工作循环_首段), 空值);
            }
            顺序::置下个序数(本站.队首起点());
            棠符_局部(0) = 合并各段于帧(帧, 本帧槽数, [&](auto 做) { return 做({本站.队首().真实路径}); });
            棠符_局部(1) = 合并各段于帧(帧, 本帧槽数, [&](auto 做) { return 做({本站.队首().相对路径}); });
        }
        棠符_调用(帧[结果槽], 逐参应用闭包(),
                 新元组(新闭包(站点文件_首段), 棠符_局部(0), 棠符_局部(1), 整数值(本站.队首().序号),
                        零描述爻值(本站.队首().默认), 去处值(去处::本进程)));
        本站.本进程完成();
    }
棠符_结束

// ---- Tree walk -------------------------------------------------------------------------------

bool 是可阅读文件(棠符值 名) {
    for (棠符值 l = 源码后缀们; !是空列(l); l = 列尾(l))
        if (以串结尾(视图(列头(l)), 视图(名))) return true;
    return false;
}

bool 是忽略目录(棠符值 名) {
    static constexpr std::string_view 忽略名[] = {".",     "..",           ".git",        ".codex", ".agents",
                                                 ".qzbuild", "node_modules", "__pycache__", "dist"};
    std::string_view 名字 = 视图(名);
    for (std::string_view s : 忽略名)
        if (名字 == s) return true;
    return 名字.ends_with("_v0");
}

棠符_叶(结尾属于, 2) {
    for (棠符值 l = 棠符_参数(1); !是空列(l); l = 列尾(l))
        if (以串结尾(视图(列头(l)), 视图(棠符_参数(0)))) 棠符_返回(阳);
    棠符_返回(阴);
}

棠符_叶(可阅读文件, 1) { 棠符_返回(零描述爻值(是可阅读文件(棠符_参数(0)))); }
棠符_叶(忽略目录, 1) { 棠符_返回(零描述爻值(是忽略目录(棠符_参数(0)))); }

// The first fragment's tree and articles, then the second's.
enum 合并片段槽 : uint64_t { 合树, 合文首, 合文末, 前文章们, 合并片段槽数 };
棠符_叶(合并站点片段, 2) {
    棠符_叶局部(合并片段槽数);
    棠符_局部(合树) = 合并各段于帧(帧, 本帧槽数, [&](auto 做) {
        return 做({视图(元组项(棠符_参数(0), 树片段项)), 视图(元组项(棠符_参数(1), 树片段项))});
    });
    建列开始(棠符_局部(合文首), 棠符_局部(合文末));
    棠符_局部(前文章们) = 元组项(棠符_参数(0), 文章们项);
    建列复制(帧, 本帧槽数, 棠符_局部(前文章们), 棠符_局部(合文首), 棠符_局部(合文末));
    棠符_返回(新元组(棠符_局部(合树), 建列收尾(棠符_局部(合文首), 棠符_局部(合文末), 元组项(棠符_参数(1), 文章们项)),
                     整数值(整数之(元组项(棠符_参数(0), 文件数项)) + 整数之(元组项(棠符_参数(1), 文件数项)))));
}

// A folder's item of the sidebar tree: its head, its escaped name, then the end of the head; the
// items below it, then its end.
constexpr std::string_view 文件夹项头 =
    R"(<li class="tree-item directory-item"><details><summary class="tree-summary">)"
    R"(<span class="node-icon folder" aria-hidden="true"></span><span class="tree-name">)";
constexpr std::string_view 文件夹项名尾 = "</span></summary><ul>";
constexpr std::string_view 文件夹项尾 = "</ul></details></li>";

// Whether the folder's (device, inode) is one of the list's.
bool 在其中(棠符值 标识, 棠符值 列) {
    for (; !是空列(列); 列 = 列尾(列))
        if (整数之(元组项(列头(列), 0)) == 整数之(元组项(标识, 0)) && 整数之(元组项(列头(列), 1)) == 整数之(元组项(标识, 1)))
            return true;
    return false;
}

constexpr std::string_view 链出前缀 = "跳过源码树外的符号链接：";
constexpr std::string_view 不在前缀 = "跳过无法读取的条目：";

// A line of the walk about an entry: the prefix, then the entry's relative path.
棠符值 条目行之(棠符值* 帧, uint64_t 存活槽数, std::string_view 前缀, 棠符值 相对路径) {
    const std::string 路径 = 可见文字(视图(相对路径));
    return 合并各段于帧(帧, 存活槽数, [&](auto 做) { return 做({前缀, 路径}); });
}

// The slots of the walk: the level stack and the names left (a 文件夹遍历, whose levels hold
// the relative path of the folder above, the tree's last piece before this folder's item and
// the file number at entry), the relative folder, the builders of the tree's pieces and of the
// articles, the next file number and the identities of the open folders (the root's last, null
// before the first folder); then what the walk learns of one name (the errno of its look or
// of its listing, a line about it, the names of a folder), the tree's text at the end, and the
// real root (null until a name needs it).
enum 走树槽 : uint64_t {
    层栈, 余名, 相对夹, 树首, 树末, 文首, 文末, 下个号, 打开的夹, 名, 相对路径, 真实路径, 错误号,
    是夹, 是文件, 条目行, 夹标识, 夹名们, 夹项, 文件项, 文件片段, 树文, 真实根, 走树槽数
};

// (source root)(output folder)(relative folder)(names)(first number)(default path)(site):
// the fragment of the names. A site build (site 阳) hands each source file to the site's
// queue, which finishes it in turn, and its fragment holds no articles; otherwise each file
// is built as the walk reaches it and the fragment holds the articles.
//
// An entry that is gone when it is looked at or listed (removed since the listing, a dangling
// link such as an editor's lock file, a link loop) is skipped with a line that says so: a
// tree being edited must not stop the build. A line about an entry goes out before the next
// name is taken, in the site's queue where there is one.
棠符_函数(走源码树, 7, 走树槽数)
    棠符_局部(层栈) = 空列;
    棠符_局部(余名) = 棠符_参数(3);
    棠符_局部(相对夹) = 棠符_参数(2);
    建列开始(棠符_局部(树首), 棠符_局部(树末));
    建列开始(棠符_局部(文首), 棠符_局部(文末));
    棠符_局部(下个号) = 棠符_参数(4);
    for (;;) {
        if (!是(棠符_局部(条目行), 种类::空值)) {
            if (爻之(棠符_参数(6))) {
                本站.交出行(视图(棠符_局部(条目行)));
            } else {
                棠符_调用(帧[结果槽], 笔::标准错误打印行, 棠符_局部(条目行));
            }
            棠符_局部(条目行) = 空值;
        }
        {
            // Back in the folder above: the item of the folder left is closed, or goes when it
            // added no file.
            auto 回到上层 = [&](const 棠符值* 层) {
                棠符_局部(相对夹) = 层[0];
                棠符_局部(打开的夹) = 列尾(棠符_局部(打开的夹));
                if (整数之(棠符_局部(下个号)) != 整数之(层[2])) {
                    建列追加(棠符_局部(树首), 棠符_局部(树末), 静态文本值(文件夹项尾.data(), 文件夹项尾.size()));
                } else if (是(层[1], 种类::空值)) {
                    建列开始(棠符_局部(树首), 棠符_局部(树末));
                } else {
                    // The folder added no file: its item goes, and the list ends again at the
                    // piece before it. That cell is still the builder's own, so it may be
                    // written (the list is handed out only at the end).
                    棠符_局部(树末) = 层[1];
                    构造字段(棠符_局部(树末))[1] = 空列;
                }
            };
            if (!文件夹遍历{棠符_局部(层栈), 棠符_局部(余名)}.下一名(棠符_局部(名), 回到上层)) break;
        }
        if (文本长度(棠符_局部(相对夹)) == 0) {
            棠符_局部(相对路径) = 棠符_局部(名);
        } else {
            棠符_局部(相对路径) = 合并各段于帧(帧, 本帧槽数, [&](auto 做) {
                return 做({视图(棠符_局部(相对夹)), "/", 视图(棠符_局部(名))});
            });
        }
        棠符_调用(棠符_局部(真实路径), 逐参应用闭包(), 新元组(路径::路径合并, 棠符_参数(0), 棠符_局部(相对路径)));
        {
            struct stat 状态 {};
            const int 错 = 查看条目(棠符值转字符串(棠符_局部(真实路径)), 状态);
            棠符_局部(错误号) = 整数值(错);
            棠符_局部(是夹) = 零描述爻值(错 == 0 && S_ISDIR(状态.st_mode));
            棠符_局部(是文件) = 零描述爻值(错 == 0 && S_ISREG(状态.st_mode));
            if (爻之(棠符_局部(是夹))) 棠符_局部(夹标识) = 新元组(整数值(int64_t(状态.st_dev)), 整数值(int64_t(状态.st_ino)));
        }
        if (整数之(棠符_局部(错误号)) != 0) {
            if (已不在(int(整数之(棠符_局部(错误号))))) {
                // "." and ".." of a folder removed meanwhile are that folder and the one above,
                // no entries of their own: they go without a line.
                if (视图(棠符_局部(名)) != "." && 视图(棠符_局部(名)) != "..") {
                    棠符_局部(条目行) = 条目行之(帧, 本帧槽数, 不在前缀, 棠符_局部(相对路径));
                }
                continue;
            }
            // The run stops here: the files before are all finished first.
            if (爻之(棠符_参数(6))) {
                棠符_调用(帧[结果槽], 新闭包(站点推进_首段), 阳);
            }
            条目查看失败(棠符值转字符串(棠符_局部(真实路径)));
        }
        if (爻之(棠符_局部(是夹))) {
            if (是忽略目录(棠符_局部(名))) continue;
        } else if (!爻之(棠符_局部(是文件)) || !是可阅读文件(棠符_局部(名))) {
            continue;
        }
        // What would be read or walked: a link out of the tree is neither, and says so.
        if (是(棠符_局部(真实根), 种类::空值)) {
            棠符_本帧预留空间(真实路径槽数);
            棠符_局部(真实根) = 棠符_取得真实路径(棠符_参数(0));
        }
        if (链向目录外(棠符值转字符串(棠符_局部(真实路径)), 视图(棠符_局部(真实根)))) {
            棠符_局部(条目行) = 条目行之(帧, 本帧槽数, 链出前缀, 棠符_局部(相对路径));
            continue;
        }
        if (爻之(棠符_局部(是夹))) {
            if (是(棠符_局部(打开的夹), 种类::空值)) 棠符_局部(打开的夹) = 列缀(棠符_文件夹标识(棠符_参数(0)), 空列);
            // A folder already open above (a link back up) would be walked without end;
            // its files are on the page already.
            if (在其中(棠符_局部(夹标识), 棠符_局部(打开的夹))) continue;
            {
                文件夹条目 条目{};
                const int 错 = 读取文件夹条目或错误(棠符值转字符串(棠符_局部(真实路径)), 条目);
                棠符_局部(错误号) = 整数值(错);
                if (错 == 0) {
                    棠符_本帧预留空间(文件夹条目槽数(条目));
                    棠符_局部(夹名们) = 文件夹条目转棠符值(条目);
                }
            }
            if (整数之(棠符_局部(错误号)) != 0) {
                if (已不在(int(整数之(棠符_局部(错误号))))) {
                    棠符_局部(条目行) = 条目行之(帧, 本帧槽数, 不在前缀, 棠符_局部(相对路径));
                    continue;
                }
                if (爻之(棠符_参数(6))) {
                    棠符_调用(帧[结果槽], 新闭包(站点推进_首段), 阳);
                }
                文件夹打开失败(棠符值转字符串(棠符_局部(真实路径)));
            }
            棠符_调用(棠符_局部(夹名们), 标准库::数学运算::数组转换::数组转多态列, 棠符_局部(夹名们));
            棠符_局部(打开的夹) = 列缀(棠符_局部(夹标识), 棠符_局部(打开的夹));
            文件夹遍历{棠符_局部(层栈), 棠符_局部(余名)}.进入(棠符_局部(相对夹), 棠符_局部(树末), 棠符_局部(下个号));
            {
                const std::string 名字 = 转义(棠符_局部(名));
                棠符_局部(夹项) =
                    合并各段于帧(帧, 本帧槽数, [&](auto 做) { return 做({文件夹项头, 名字, 文件夹项名尾}); });
            }
            建列追加(棠符_局部(树首), 棠符_局部(树末), 棠符_局部(夹项));
            棠符_局部(相对夹) = 棠符_局部(相对路径);
            棠符_局部(余名) = 棠符_局部(夹名们);
            continue;
        }
        if (爻之(棠符_参数(6))) {
            {
                const int64_t 序号 = 整数之(棠符_局部(下个号));
                const bool 默认 = 是默认文件(棠符_局部(相对路径), 棠符_参数(5), 序号);
                本站.交出文件(视图(棠符_局部(真实路径)), 视图(棠符_局部(相对路径)), 序号, 默认);
                棠符_局部(文件项) = 文件树项之(帧, 本帧槽数, 棠符_局部(名), 序号, 默认);
                建列追加(棠符_局部(树首), 棠符_局部(树末), 棠符_局部(文件项));
                棠符_局部(下个号) = 整数值(序号 + 1);
            }
            棠符_调用(帧[结果槽], 新闭包(站点推进_首段), 阴);
            continue;
        }
        棠符_调用(棠符_局部(文件片段), 逐参应用闭包(),
                 新元组(构建文件文档, 棠符_参数(1), 棠符_局部(真实路径), 棠符_局部(相对路径), 棠符_局部(名),
                        棠符_局部(下个号), 棠符_参数(5)));
        建列追加(棠符_局部(树首), 棠符_局部(树末), 元组项(棠符_局部(文件片段), 树片段项));
        建列追加(棠符_局部(文首), 棠符_局部(文末), 列头(元组项(棠符_局部(文件片段), 文章们项)));
        棠符_局部(下个号) = 整数值(整数之(棠符_局部(下个号)) + 1);
    }
    棠符_局部(树首) = 建列收尾(棠符_局部(树首), 棠符_局部(树末), 空列);
    棠符_局部(树文) = 间合于帧(帧, 本帧槽数, 棠符_文本(""), 棠符_局部(树首));
    棠符_返回(新元组(棠符_局部(树文), 建列收尾(棠符_局部(文首), 棠符_局部(文末), 空列),
                     整数值(整数之(棠符_局部(下个号)) - 整数之(棠符_参数(4)))));
棠符_结束

棠符_叶(构建源码列表, 6) {
    棠符_尾调用(逐参应用闭包(), 新元组(新闭包(走源码树_首段), 棠符_参数(0), 棠符_参数(1), 棠符_参数(2), 棠符_参数(3),
                                      棠符_参数(4), 棠符_参数(5), 阴));
}

// ---- Page ------------------------------------------------------------------------------------

棠符_叶(节点列一, 1) { 棠符_返回(列之(棠符_参数(0))); }
棠符_叶(节点列三, 3) { 棠符_返回(列之(棠符_参数(0), 棠符_参数(1), 棠符_参数(2))); }
棠符_叶(节点列四, 4) { 棠符_返回(列之(棠符_参数(0), 棠符_参数(1), 棠符_参数(2), 棠符_参数(3))); }
棠符_叶(属性列一, 1) { 棠符_返回(列之(棠符_参数(0))); }
棠符_叶(属性列二, 2) { 棠符_返回(列之(棠符_参数(0), 棠符_参数(1))); }

constexpr std::string_view 页首 =
    R"(<link rel="stylesheet" href="主题.css"><script defer src="通用.js"></script>)"
    R"(<div data-tangfu-site="source" data-home="index.html"></div>)"
    R"(<input class="state-toggle" id="writing-toggle" type="checkbox" checked><div class="shell">)"
    R"(<header class="masthead"><div class="identity">)"
    R"(<div class="seal" aria-hidden="true">棠</div><div class="title-group">)"
    R"(<h1>棠符源码浏览器 <span>/ Source Browser</span></h1>)"
    R"(<p class="subtitle">浏览项目文件与源码</p></div></div>)"
    R"(<nav class="toolbar" aria-label="阅读设置">)"
    R"(<label class="tool-button writing-button" for="writing-toggle" aria-label="切换排版方向">)"
    R"(<span class="tool-icon">排</span><span class="horizontal-label">竖排</span>)"
    R"(<span class="vertical-label">横排</span></label></nav></header><main class="workspace">)"
    R"(<aside class="sidebar" aria-label="源码树"><div class="sidebar-head">)"
    R"(<p class="section-label">文件</p><p class="sidebar-note">选择文件查看源码</p></div>)"
    R"(<nav class="tree" aria-label="文件目录"><ul class="tree-list">)";
constexpr std::string_view 树尾 = R"(</ul></nav><div class="sidebar-foot"><span>)";
constexpr std::string_view 标签尾 = "</span><span>";
constexpr std::string_view 计数尾 =
    R"( 个文件</span></div></aside>)"
    R"(<section class="reader" aria-label="源码阅读器"><div class="source-stack">)";
constexpr std::string_view 页尾 = "</div></section></main></div>";

// The page's body: the fixed header, the tree, the foot with label and count, the articles
// (handed to 文章们 as a whole) and the end.
template <typename 做段, typename 做文章>
void 页体各段(棠符值 片段, std::string_view 标签, std::string_view 计数, 做段 做, 做文章 文章们) {
    做(页首), 做(视图(元组项(片段, 树片段项))), 做(树尾), 做(标签), 做(标签尾), 做(计数), 做(计数尾);
    文章们();
    做(页尾);
}

// Stands for the body in the rendered frame: the frame's own texts hold no control bytes.
constexpr std::string_view 页体记号 = "\x01";

// The page frame split around its body.
struct 页框 {
    std::string_view 前, 后;
};
页框 分开页框(棠符值 框架) {
    std::string_view 文 = 视图(框架);
    size_t 处 = 文.find(页体记号);
    return {文.substr(0, 处), 文.substr(处 + 页体记号.size())};
}

// The rendered document with a mark where its body goes: the head's two meta elements (the
// character set, the viewport's name and content), title and style sheet link (its rel and
// href), and the body of the mark alone.
enum 框架槽 : uint64_t {
    字符集, 字符集元, 视口名, 视口内容, 视口元, 标题, 样式关系, 样式地址, 样式链接, 页头, 体记号, 页体, 框架槽数
};
棠符_函数(网页框架, 1, 框架槽数)
    棠符_调用(棠符_局部(字符集), 逐参应用闭包(), 新元组(网页::属性, 棠符_文本("charset"), 棠符_文本("utf-8")));
    棠符_调用(棠符_局部(字符集元), 文档::元信息, 列之(棠符_局部(字符集)));
    棠符_调用(棠符_局部(视口名), 逐参应用闭包(), 新元组(网页::属性, 棠符_文本("name"), 棠符_文本("viewport")));
    棠符_调用(棠符_局部(视口内容), 逐参应用闭包(),
             新元组(网页::属性, 棠符_文本("content"), 棠符_文本("width=device-width, initial-scale=1")));
    棠符_调用(棠符_局部(视口元), 文档::元信息, 列之(棠符_局部(视口名), 棠符_局部(视口内容)));
    棠符_调用(棠符_局部(标题), 文档::网页标题, 棠符_文本("棠符源码浏览器"));
    棠符_调用(棠符_局部(样式关系), 逐参应用闭包(), 新元组(网页::属性, 棠符_文本("rel"), 棠符_文本("stylesheet")));
    棠符_调用(棠符_局部(样式地址), 逐参应用闭包(), 新元组(网页::属性, 棠符_文本("href"), 棠符_文本("界面.css")));
    棠符_调用(棠符_局部(样式链接), 逐参应用闭包(),
             新元组(网页::元素, 棠符_文本("link"), 列之(棠符_局部(样式关系), 棠符_局部(样式地址)), 空列));
    棠符_调用(棠符_局部(页头), 文档::文档头,
             列之(棠符_局部(字符集元), 棠符_局部(视口元), 棠符_局部(标题), 棠符_局部(样式链接)));
    棠符_调用(棠符_局部(体记号), 网页::可信原文, 静态文本值(页体记号.data(), 页体记号.size()));
    棠符_调用(棠符_局部(页体), 逐参应用闭包(), 新元组(文档::文档体, 空列, 列之(棠符_局部(体记号))));
    棠符_尾调用(逐参应用闭包(), 新元组(文档::网页文档, 棠符_文本("zh-CN"), 棠符_局部(页头), 棠符_局部(页体)));
棠符_结束

// The whole page in one text. Locals: 0 the frame.
棠符_函数(编制网页, 2, 1)
    棠符_调用(棠符_局部(0), 新闭包(网页框架_首段), 空值);
    {
        const std::string 标签 = 转义(棠符_参数(0)), 计数 = std::to_string(整数之(元组项(棠符_参数(1), 文件数项)));
        auto 各段 = [&](auto 做) {
            页框 框 = 分开页框(棠符_局部(0));
            做(框.前);
            页体各段(棠符_参数(1), 标签, 计数, 做, [&] {
                for (棠符值 l = 元组项(棠符_参数(1), 文章们项); !是空列(l); l = 列尾(l)) 做(视图(列头(l)));
            });
            做(框.后);
        };
        uint64_t 总长 = 0;
        各段([&](std::string_view 段) { 总长 += 段.size(); });
        棠符_本帧预留空间(拼接文本所需槽数(总长));
        棠符值 文 = 预留拼接文本(总长);
        char* 处 = 文本字节(文);
        各段([&](std::string_view 段) { 处 = std::copy(段.begin(), 段.end(), 处); });
        棠符_返回(文);
    }
棠符_结束

// Writes index.html of a site build in its pieces, the articles copied from their spool.
void 写网页文件(棠符值 框架, 棠符值 标签文本, 棠符值 片段) {
    const std::string 标签 = 转义(标签文本), 计数 = std::to_string(整数之(元组项(片段, 文件数项)));
    输出文件 页 = 打开输出文件(本站.输出目录, 本站.网页路径);
    auto 写 = [&](std::string_view 段) { 写入输出(页, 段.data(), 段.size()); };
    页框 框 = 分开页框(框架);
    写(框.前);
    页体各段(片段, 标签, 计数, 写, [&] { 本站.复制文章(页); });
    写(框.后);
    完成输出(页);
}

// ---- Site build ------------------------------------------------------------------------------

// The resources below the resource root; the third lies in 界面资源夹.
constexpr std::string_view 主题资源 = "网站/共用/主题.css", 脚本资源 = "网站/共用/界面.js",
                           界面资源夹 = "工具/源码树浏览器/资源", 界面资源 = "界面.css";

// (resource path)(output folder)(name): the resource read whole, then written unchanged.
棠符_函数(复制资源, 3, 1)
    棠符_调用(棠符_局部(0), 文件系统::读文件, 棠符_参数(0));
    棠符_尾调用(逐参应用闭包(), 新元组(新闭包(写站点文件_首段), 棠符_参数(1), 棠符_参数(2), 棠符_局部(0)));
棠符_结束

// The resources are copied after every tag file is written, and opened before anything: a run
// from a folder that lacks one stops with nothing written.
void 确认资源可读取(std::string_view 资源根) {
    for (const std::string& 路径 :
         {路径::合并路径(资源根, 主题资源), 路径::合并路径(资源根, 脚本资源),
          路径::合并路径(路径::合并路径(资源根, 界面资源夹), 界面资源)})
        确认可读取(路径.c_str(), "本程序从当前文件夹读取资源文件，请在本程序仓库的根目录下运行");
}

// Locals: 0 texts on the way, 1 default path, then the page frame; 2 the tree's fragment.
棠符_函数(构建静态站以资源, 3, 3)
    确认资源可读取(视图(棠符_参数(2)));
    棠符_局部(0) = 合并各段于帧(帧, 本帧槽数, [&](auto 做) { return 做({"正在扫描源码：", 视图(棠符_参数(0))}); });
    棠符_调用(帧[结果槽], 笔::标准错误打印行, 棠符_局部(0));
    棠符_调用(棠符_局部(0), 逐参应用闭包(), 新元组(路径::路径合并, 棠符_参数(0), 棠符_文本("棠符编译器/入口。棠")));
    棠符_调用(棠符_局部(1), 文件系统::路径存在, 棠符_局部(0));
    棠符_局部(1) = 爻之(棠符_局部(1)) ? 棠符_文本("棠符编译器/入口。棠") : 棠符_文本("");
    棠符_调用(棠符_局部(0), 逐参应用闭包(), 新元组(路径::路径合并, 棠符_参数(1), 棠符_文本("index.html")));
    本站.开始(棠符值转字符串(棠符_参数(1)), 棠符值转字符串(棠符_局部(0)));
    棠符_调用(棠符_局部(0), 文件系统::读文件夹, 棠符_参数(0));
    棠符_调用(棠符_局部(2), 逐参应用闭包(),
             新元组(新闭包(走源码树_首段), 棠符_参数(0), 棠符_参数(1), 棠符_文本(""), 棠符_局部(0), 整数值(1),
                    棠符_局部(1), 阳));
    棠符_调用(帧[结果槽], 新闭包(站点推进_首段), 阳);
    顺序::置下个序数(本站.结束计数());
    本站.停止工作者(false);
    棠符_调用(帧[结果槽], 笔::标准错误打印行, 棠符_文本("源码扫描完成"));
    if (整数之(元组项(棠符_局部(2), 文件数项)) == 0) 棠符_尾调用(异常::发生事故, 棠符_文本("没有找到可阅读的源码文件"));
    棠符_调用(棠符_局部(0), 逐参应用闭包(), 新元组(路径::路径合并, 棠符_参数(2), 静态文本值(主题资源.data(), 主题资源.size())));
    棠符_调用(帧[结果槽], 逐参应用闭包(), 新元组(新闭包(复制资源_首段), 棠符_局部(0), 棠符_参数(1), 棠符_文本("主题.css")));
    棠符_调用(棠符_局部(0), 逐参应用闭包(), 新元组(路径::路径合并, 棠符_参数(2), 静态文本值(脚本资源.data(), 脚本资源.size())));
    棠符_调用(帧[结果槽], 逐参应用闭包(), 新元组(新闭包(复制资源_首段), 棠符_局部(0), 棠符_参数(1), 棠符_文本("通用.js")));
    棠符_调用(棠符_局部(1), 新闭包(网页框架_首段), 空值);
    棠符_调用(棠符_局部(0), 路径::获取文件名, 棠符_参数(0));
    写网页文件(棠符_局部(1), 棠符_局部(0), 棠符_局部(2));
    棠符_调用(棠符_局部(0), 逐参应用闭包(), 新元组(路径::路径合并, 棠符_参数(2), 静态文本值(界面资源夹.data(), 界面资源夹.size())));
    棠符_调用(棠符_局部(0), 逐参应用闭包(), 新元组(路径::路径合并, 棠符_局部(0), 静态文本值(界面资源.data(), 界面资源.size())));
    棠符_调用(帧[结果槽], 逐参应用闭包(), 新元组(新闭包(复制资源_首段), 棠符_局部(0), 棠符_参数(1), 棠符_文本("界面.css")));
    棠符_调用(帧[结果槽], 逐参应用闭包(), 新元组(新闭包(写站点文件_首段), 棠符_参数(1), 棠符_文本(".nojekyll"), 棠符_文本("")));
    {
        const std::string 个数 = std::to_string(整数之(元组项(棠符_局部(2), 文件数项)));
        棠符_局部(0) = 合并各段于帧(帧, 本帧槽数, [&](auto 做) {
            return 做({"静态站已生成：", 视图(棠符_参数(1)), "（", 个数, " 个文件）"});
        });
    }
    棠符_调用(帧[结果槽], 笔::打印行, 棠符_局部(0));
    本站.结束();
    棠符_返回(空值);
棠符_结束

棠符_叶(构建静态站, 2) {
    棠符_尾调用(逐参应用闭包(), 新元组(构建静态站以资源, 棠符_参数(0), 棠符_参数(1), 棠符_参数(0)));
}

// ---- Command line ----------------------------------------------------------------------------

constexpr std::string_view 用法 = "用法：qz源码树浏览器 构建 【输出目录】；构建源码 源码目录 输出目录";

// The build the arguments ask for: source root, output folder (null for a usage error) and
// resource root. An empty output folder is refused: joined to a name it would be the root.
struct 命令 {
    棠符值 源码目录, 输出目录, 资源目录;
};
命令 解读命令(棠符值 当前路径, 棠符值 参数们) {
    棠符值 参数[3];
    uint64_t n = 0;
    for (棠符值 l = 参数们; !是空列(l); l = 列尾(l), n++)
        if (n < 3) 参数[n] = 列头(l);
    auto 是 = [&](uint64_t i, std::string_view 词) { return 视图(参数[i]) == 词; };
    if (n == 0 || (n == 1 && 是(0, "构建"))) return {当前路径, 默认输出目录, 当前路径};
    if (n == 2 && 是(0, "构建") && 文本长度(参数[1]) > 0) return {当前路径, 参数[1], 当前路径};
    if (n == 3 && 是(0, "构建源码") && 文本长度(参数[2]) > 0) return {参数[1], 参数[2], 当前路径};
    return {空值, 空值, 空值};
}

}  // namespace

void 设置定义() { 棠符_登记各定义(源码树浏览器_入口_各定义) }

// The program: the current folder first, then the arguments.
棠符_初始化(2)
    设置定义();
    棠符_调用(棠符_局部(0), 文件系统::获取当前路径, 空值);
    棠符_调用(棠符_局部(1), 标准库::操作系统::命令行参数::获取参数, 空值);
    {
        命令 c = 解读命令(棠符_局部(0), 棠符_局部(1));
        if (是(c.输出目录, 种类::空值)) 棠符_尾调用(异常::发生事故, 静态文本值(用法.data(), 用法.size()));
        棠符_局部(0) = 新元组(c.源码目录, c.输出目录, c.资源目录);
    }
    棠符_调用(帧[结果槽], 逐参应用闭包(),
             新元组(构建静态站以资源, 元组项(棠符_局部(0), 0), 元组项(棠符_局部(0), 1), 元组项(棠符_局部(0), 2)));
    棠符_返回(空值);
棠符_结束

}  // namespace 源码树浏览器::入口
