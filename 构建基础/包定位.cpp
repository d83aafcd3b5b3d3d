// 构建基础/包定位: the package model of the build tool.
//
// A package is a folder holding exactly one description file "名。包。棠"; its identity is
// (所有者, 包名), the owner being empty for the current project and the first-level folder
// name in the external collection. Indexes are plain lists kept in 包名在前 order with each
// identity once. Nothing here keeps state: every operation depends on its arguments and on
// the file system, and walks never sort and never follow a symbolic link.
//
// Checks and texts are leaves in C++; the walks call the library's path and folder
// definitions through the protocol and keep their work stacks in frame slots (depth first,
// entries in listing order, a folder before what lies below it).
#include "构建基础/包定位.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "构建基础/文件夹遍历.h"
#include "标准库/操作系统/文件系统.h"
#include "标准库/操作系统/路径.h"
#include "标准库/数据结构/多态列.h"
#include "标准库/数据结构/字符串术.h"
#include "标准库/语言核心/异常.h"
#include "运行时支持库/原生/包上下文存放.h"
#include "运行时支持库/原生/文件.h"
#include "运行时支持库/原生/文本.h"

namespace 构建基础::包定位 {

棠符_定义各定义(构建基础_包定位_各定义)

// The four forbidden characters are ASCII, so they are looked for as bytes: in a text that is
// not UTF-8, a "/" followed by a stray continuation byte is still a separator on disk.
std::string 名称段消息(std::string_view 名) {
    if (名.empty() || 名 == "." || 名 == "..") return "包或模块名称不可为空、点或双点";
    if (名.find_first_of("/\\\n\t") == std::string_view::npos) return {};
    return "名称含非法路径或控制字符：" + std::string(名);
}

跳转 抛出消息(棠符值* 帧, uint64_t 存活槽数, const std::string& 消息) {
    棠符值 文 = 缓冲成文本(帧, 存活槽数, 消息);
    return 尾调用闭包(帧, 标准库::语言核心::异常::发生事故, 文);
}
跳转 抛出消息(棠符值* 帧, 棠符值 静态消息) { return 尾调用闭包(帧, 标准库::语言核心::异常::发生事故, 静态消息); }

namespace {

namespace 文件系统 = 标准库::操作系统::文件系统;
namespace 路径 = 标准库::操作系统::路径;

constexpr std::string_view 包文件后缀 = "。包。棠";
constexpr std::string_view 模块后缀 = "。棠";

// ---- Texts and messages, built off the heap ----------------------------------------------

std::string 串接(std::initializer_list<std::string_view> 段) {
    std::string s;
    for (std::string_view x : 段) s += x;
    return s;
}

bool 文本相等(棠符值 甲, 棠符值 乙) { return 视图(甲) == 视图(乙); }

// Calls 段(起, 止) for every piece of the text between characters byte-equal to the
// separator, characters cut as 串转通字符 cuts them; the empty text has no piece at all.
template <typename 各段>
void 逐段(std::string_view 文本, std::string_view 分隔, 各段 段) {
    const auto* p = reinterpret_cast<const unsigned char*>(文本.data());
    uint64_t n = 文本.size(), 起 = 0;
    if (n == 0) return;
    for (uint64_t i = 0; i < n;) {
        uint64_t 止 = 字符结尾(p, n, i);
        if (文本.substr(i, 止 - i) == 分隔) {
            段(起, i);
            起 = 止;
        }
        i = 止;
    }
    段(起, n);
}

// The text of 间合 over a list of texts, off the heap.
std::string 间合串(std::string_view 分隔, 棠符值 列) {
    std::string s;
    for (bool 首 = true; !是空列(列); 列 = 列尾(列), 首 = false) {
        if (!首) s += 分隔;
        s += 视图(列头(列));
    }
    return s;
}

// 包标识表示 of an identity, or of a record's identity.
std::string 表示串(棠符值 标识) {
    std::string_view 主 = 视图(所有者之(标识)), 名 = 视图(包名之(标识));
    if (主.empty()) return std::string(名);
    return 串接({"所有者「", 主, "」的包「", 名, "」"});
}

bool 忽略目录名(std::string_view 名) {
    for (std::string_view 忽略 : {".", "..", ".git", ".qzbuild", ".qzbuild.nosync"})
        if (名 == 忽略) return true;
    return 以串结尾("_v0", 名);
}

bool 标识相等(棠符值 甲, 棠符值 乙) {
    return 文本相等(所有者之(甲), 所有者之(乙)) && 文本相等(包名之(甲), 包名之(乙));
}

bool 在前(棠符值 甲, 棠符值 乙) {
    if (文本相等(所有者之(甲), 所有者之(乙))) return 爻之(棠符_字符串按字节在前(包名之(甲), 包名之(乙)));
    return 爻之(棠符_字符串按字节在前(所有者之(甲), 所有者之(乙)));
}

// The first record of the index with the identity, or null.
棠符值 查找记录(棠符值 索引, 棠符值 标识) {
    for (; !是空列(索引); 索引 = 列尾(索引))
        if (标识相等(列头(索引), 标识)) return 列头(索引);
    return 空值;
}

// ---- Names, identities and records ---------------------------------------------------------

棠符_叶(真实路径, 1) {
    棠符_预留空间(帧, 首局部槽, 真实路径槽数);
    棠符_返回(棠符_取得真实路径(棠符_参数(0)));
}

棠符_叶(路径为链接, 1) { 棠符_返回(棠符_路径为符号链接(棠符_参数(0))); }

棠符_叶(存放上下文, 1) {
    棠符_预留空间(帧, 首局部槽, 真实路径槽数);
    棠符_返回(棠符_存放包上下文(棠符_参数(0)));
}

棠符_叶(包内含名, 2) {
    for (棠符值 列 = 棠符_参数(0); !是空列(列); 列 = 列尾(列))
        if (文本相等(列头(列), 棠符_参数(1))) 棠符_返回(阳);
    棠符_返回(阴);
}

// separator, text: measured first, then built in the room made for every piece.
棠符_叶(按字符分段, 2) {
    棠符_叶局部(2);
    uint64_t 槽数 = 0;
    逐段(视图(棠符_参数(1)), 视图(棠符_参数(0)), [&](uint64_t 起, uint64_t 止) { 槽数 += 文本块槽数(止 - 起) + 2; });
    棠符_本帧预留空间(槽数);
    建列开始(棠符_局部(0), 棠符_局部(1));
    逐段(视图(棠符_参数(1)), 视图(棠符_参数(0)), [&](uint64_t 起, uint64_t 止) {
        建列追加(棠符_局部(0), 棠符_局部(1), 新堆字节串(文本字节(棠符_参数(1)) + 起, 止 - 起));
    });
    棠符_返回(建列收尾(棠符_局部(0), 棠符_局部(1), 空列));
}

// The result, one null per character, means nothing.
棠符_叶(确认名称段, 1) {
    std::string 错 = 名称段消息(视图(棠符_参数(0)));
    if (!错.empty()) return 抛出消息(帧, 首局部槽, 错);
    uint64_t n = 字符个数(无符号字节(棠符_参数(0)), 文本长度(棠符_参数(0)));
    棠符_预留空间(帧, 首局部槽, 2 * n);
    棠符值 结果 = 空列;
    for (uint64_t i = 0; i < n; i++) 结果 = 列缀(空值, 结果);
    棠符_返回(结果);
}

棠符_叶(确认系统库名, 1) {
    std::string 错 = 名称段消息(视图(棠符_参数(0)));
    if (!错.empty()) return 抛出消息(帧, 首局部槽, 错);
    constexpr std::string_view 可用 = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_+-.";
    std::string_view 名 = 视图(棠符_参数(0));
    bool 合 = true;
    for (uint64_t i = 0; i < 名.size() && 合;) {
        uint64_t 止 = 字符结尾(无符号字节(棠符_参数(0)), 名.size(), i);
        合 = 止 - i == 1 && 可用.find(名[i]) != std::string_view::npos;
        i = 止;
    }
    if (!合) return 抛出消息(帧, 棠符_文本("系统库名只接受 ASCII 字母、数字及 _ + - ."));
    棠符_返回(空值);
}

// The file name without its suffix, checked as a name. Locals: the file name, then the name.
棠符_函数(包文件短名, 1, 1)
    棠符_调用(棠符_局部(0), 路径::获取文件名, 棠符_参数(0));
    if (!以串结尾(包文件后缀, 视图(棠符_局部(0)))) {
        return 抛出消息(帧, 本帧槽数, 串接({"不是包描述文件：", 视图(棠符_参数(0))}));
    }
    {
        uint64_t 长 = 文本长度(棠符_局部(0)) - 包文件后缀.size();
        棠符_本帧预留空间(文本块槽数(长));
        棠符_局部(0) = 新堆字节串(文本字节(棠符_局部(0)), 长);
        std::string 错 = 名称段消息(视图(棠符_局部(0)));
        if (!错.empty()) return 抛出消息(帧, 本帧槽数, 错);
    }
    棠符_返回(棠符_局部(0));
棠符_结束

棠符_叶(包身份, 1) { 棠符_返回(新元组(所有者之(棠符_参数(0)), 包名之(棠符_参数(0)))); }

棠符_叶(包标识相等, 2) { 棠符_返回(零描述爻值(标识相等(棠符_参数(0), 棠符_参数(1)))); }

棠符_叶(含包标识, 2) {
    for (棠符值 列 = 棠符_参数(0); !是空列(列); 列 = 列尾(列))
        if (标识相等(列头(列), 棠符_参数(1))) 棠符_返回(阳);
    棠符_返回(阴);
}

// A project package is shown by its name alone, which is then the result itself.
棠符_叶(包标识表示, 1) {
    if (文本长度(所有者之(棠符_参数(0))) == 0) 棠符_返回(包名之(棠符_参数(0)));
    棠符_返回(缓冲成文本(帧, 首局部槽, 表示串(棠符_参数(0))));
}

棠符_叶(包目录, 1) { 棠符_尾调用(路径::获取文件夹名, 包文件之(棠符_参数(0))); }

// ---- The index ---------------------------------------------------------------------------

棠符_叶(查包, 2) {
    棠符值 记录 = 查找记录(棠符_参数(0), 棠符_参数(1));
    if (是(记录, 种类::空值)) return 抛出消息(帧, 首局部槽, 串接({"发现范围内没有包：", 表示串(棠符_参数(1))}));
    棠符_返回(记录);
}

// Without an owner every owner's packages count, the project's and the collection's alike.
棠符_叶(选择包身份, 2) {
    棠符值 选中 = 空值;
    if (文本长度(所有者之(棠符_参数(1))) != 0) {
        选中 = 查找记录(棠符_参数(0), 棠符_参数(1));
        if (是(选中, 种类::空值)) return 抛出消息(帧, 首局部槽, 串接({"发现范围内没有包：", 表示串(棠符_参数(1))}));
    } else {
        uint64_t 个数 = 0;
        for (棠符值 列 = 棠符_参数(0); !是空列(列); 列 = 列尾(列)) {
            if (!文本相等(包名之(列头(列)), 包名之(棠符_参数(1)))) continue;
            if (个数++ == 0) 选中 = 列头(列);
        }
        if (个数 == 0) return 抛出消息(帧, 首局部槽, 串接({"没有包：", 视图(包名之(棠符_参数(1)))}));
        if (个数 > 1) return 抛出消息(帧, 棠符_文本("目标包名不唯一，请用 --所有者 指定所有者"));
    }
    棠符_返回(新元组(所有者之(选中), 包名之(选中)));
}

// The package itself and its direct dependencies must have pairwise different short names;
// the message names the first repeated one and shows them all.
棠符_叶(确认可见包名, 1) {
    棠符值 记录 = 棠符_参数(0);
    std::vector<std::string_view> 已见{视图(包名之(记录))};
    for (棠符值 列 = 直接依赖之(记录); !是空列(列); 列 = 列尾(列)) {
        std::string_view 名 = 视图(包名之(列头(列)));
        for (std::string_view 见 : 已见) {
            if (见 != 名) continue;
            std::string 全部 = 表示串(记录);
            for (棠符值 d = 直接依赖之(记录); !是空列(d); d = 列尾(d)) 全部 += "，" + 表示串(列头(d));
            return 抛出消息(帧, 首局部槽,
                        串接({"可见包名冲突：", 表示串(记录), " 中的「", 名, "」；自身与直接依赖为：", 全部}));
        }
        已见.push_back(名);
    }
    棠符_返回(空值);
}

// path, folder: a prefix test on the texts, the folder followed by one separator.
// Locals: the folder so joined.
棠符_函数(路径位于目录, 2, 1)
    棠符_调用(棠符_局部(0), 路径::路径合并, 棠符_参数(1));
    棠符_调用(棠符_局部(0), 棠符_局部(0), 棠符_文本(""));
    棠符_返回(零描述爻值(以串开头(视图(棠符_局部(0)), 视图(棠符_参数(0)))));
棠符_结束

// ---- Discovery and source collection -----------------------------------------------------

// The entry names that end "。包。棠" and whose paths are regular files, not links, in
// listing order.
enum 目录包文件槽 : uint64_t { 余项, 选首, 选末, 项路径, 目录包文件槽数 };
棠符_函数(目录包文件, 1, 目录包文件槽数)
    棠符_调用(棠符_局部(余项), 文件系统::读文件夹, 棠符_参数(0));
    建列开始(棠符_局部(选首), 棠符_局部(选末));
    while (!是空列(棠符_局部(余项))) {
        if (以串结尾(包文件后缀, 视图(列头(棠符_局部(余项))))) {
            棠符_调用(棠符_局部(项路径), 路径::路径合并, 棠符_参数(0));
            棠符_调用(棠符_局部(项路径), 棠符_局部(项路径), 列头(棠符_局部(余项)));
            if (!爻之(棠符_路径为符号链接(棠符_局部(项路径))) && 爻之(棠符_路径是普通文件(棠符_局部(项路径)))) {
                建列追加(棠符_局部(选首), 棠符_局部(选末), 列头(棠符_局部(余项)));
            }
        }
        棠符_局部(余项) = 列尾(棠符_局部(余项));
    }
    棠符_返回(建列收尾(棠符_局部(选首), 棠符_局部(选末), 空列));
棠符_结束

棠符_叶(忽略发现目录, 1) { 棠符_返回(零描述爻值(忽略目录名(视图(棠符_参数(0))))); }

// The slots both package walks keep: the level stack and the folder with its names left (a
// 文件夹遍历), the name and its path, and the folder's package files.
enum 包遍历槽 : uint64_t { 层栈, 夹, 余名, 名, 名路径, 包文件们, 包遍历槽数 };

// folder, owner, excluded folder. A folder's package file is checked before anything below
// it is visited, and the walk goes on below a package folder (sub-packages).
enum 发现目录包槽 : uint64_t { 记录首 = 包遍历槽数, 记录末, 短名, 包文件路径, 发现目录包槽数 };
棠符_函数(发现目录包, 3, 发现目录包槽数)
    棠符_局部(层栈) = 空列;
    棠符_局部(夹) = 棠符_参数(0);
    建列开始(棠符_局部(记录首), 棠符_局部(记录末));
    for (;;) {
        棠符_局部(余名) = 空列;
        if (!文本相等(棠符_局部(夹), 棠符_参数(2))) {
            棠符_调用(棠符_局部(包文件们), 目录包文件, 棠符_局部(夹));
            if (!是空列(棠符_局部(包文件们)) && !是空列(列尾(棠符_局部(包文件们)))) {
                return 抛出消息(帧, 本帧槽数, 串接({"同一目录存在多个包描述文件：", 视图(棠符_局部(夹))}));
            }
            if (!是空列(棠符_局部(包文件们))) {
                棠符_调用(棠符_局部(短名), 包文件短名, 列头(棠符_局部(包文件们)));
                棠符_调用(棠符_局部(包文件路径), 路径::路径合并, 棠符_局部(夹));
                棠符_调用(棠符_局部(包文件路径), 棠符_局部(包文件路径), 列头(棠符_局部(包文件们)));
                建列追加(棠符_局部(记录首), 棠符_局部(记录末),
                         新元组(棠符_参数(1), 棠符_局部(短名), 棠符_局部(包文件路径), 空列));
            }
            棠符_调用(棠符_局部(余名), 文件系统::读文件夹, 棠符_局部(夹));
        }
        // The names left here and in the folders above, up to the next folder to enter.
        for (;;) {
            if (!文件夹遍历{棠符_局部(层栈), 棠符_局部(余名)}.下一名(
                    棠符_局部(名), [&](const 棠符值* 层) { 棠符_局部(夹) = 层[0]; })) {
                棠符_返回(建列收尾(棠符_局部(记录首), 棠符_局部(记录末), 空列));
            }
            if (忽略目录名(视图(棠符_局部(名)))) continue;
            棠符_调用(棠符_局部(名路径), 路径::路径合并, 棠符_局部(夹));
            棠符_调用(棠符_局部(名路径), 棠符_局部(名路径), 棠符_局部(名));
            if (!爻之(棠符_路径为符号链接(棠符_局部(名路径))) && 爻之(棠符_路径是文件夹(棠符_局部(名路径)))) {
                文件夹遍历{棠符_局部(层栈), 棠符_局部(余名)}.进入(棠符_局部(夹));
                棠符_局部(夹) = 棠符_局部(名路径);
                break;
            }
        }
    }
棠符_结束

棠符_叶(包名在前, 2) {
    棠符值 甲 = 棠符_参数(0), 乙 = 棠符_参数(1);
    if (文本相等(所有者之(甲), 所有者之(乙))) 棠符_返回(棠符_字符串按字节在前(包名之(甲), 包名之(乙)));
    棠符_返回(棠符_字符串按字节在前(所有者之(甲), 所有者之(乙)));
}

// record, index. A record of equal identity always lies before the insertion point; the
// records before it are copied, the rest is shared. Locals: the rest, the builder (2).
棠符_叶(插入包索引, 2) {
    棠符_叶局部(3);
    建列开始(棠符_局部(1), 棠符_局部(2));
    for (棠符_局部(0) = 棠符_参数(1); !是空列(棠符_局部(0)); 棠符_局部(0) = 列尾(棠符_局部(0))) {
        棠符值 头 = 列头(棠符_局部(0));
        if (标识相等(棠符_参数(0), 头)) {
            return 抛出消息(帧, 本帧槽数, 串接({"包名冲突：", 表示串(棠符_参数(0)), "\n", 视图(包文件之(棠符_参数(0))), "\n",
                                          视图(包文件之(头))}));
        }
        if (在前(棠符_参数(0), 头)) break;
        建列追加(棠符_局部(1), 棠符_局部(2), 头);
        棠符_本帧回收检查();
    }
    棠符_返回(建列收尾(棠符_局部(1), 棠符_局部(2), 列缀(棠符_参数(0), 棠符_局部(0))));
}

// project folder, collection folder or the empty text. The collection is walked first, so
// its errors come before the project's; a collection inside the project is skipped by the
// project walk. Each first-level folder of the collection is an owner's.
enum 发现包槽 : uint64_t {
    项目夹, 集合夹, 集合余名, 主夹, 相交, 集合首, 集合末, 主之记录, 项目记录, 全首, 全末, 发现包槽数
};
棠符_函数(发现包, 2, 发现包槽数)
    棠符_本帧预留空间(真实路径槽数);
    棠符_局部(项目夹) = 棠符_取得真实路径(棠符_参数(0));
    棠符_局部(集合夹) = 棠符_文本("");
    if (文本长度(棠符_参数(1)) != 0) {
        棠符_本帧预留空间(真实路径槽数);
        棠符_局部(集合夹) = 棠符_取得真实路径(棠符_参数(1));
    }
    if (文本长度(棠符_局部(集合夹)) != 0) {
        棠符_调用(棠符_局部(相交), 路径位于目录, 棠符_局部(项目夹));
        棠符_调用(棠符_局部(相交), 棠符_局部(相交), 棠符_局部(集合夹));
        if (文本相等(棠符_局部(项目夹), 棠符_局部(集合夹)) || 爻之(棠符_局部(相交))) {
            return 抛出消息(帧, 棠符_文本("外部包集合目录不能等于或包含当前项目目录"));
        }
    }
    建列开始(棠符_局部(集合首), 棠符_局部(集合末));
    if (文本长度(棠符_局部(集合夹)) != 0) {
        棠符_调用(棠符_局部(集合余名), 文件系统::读文件夹, 棠符_局部(集合夹));
        while (!是空列(棠符_局部(集合余名))) {
            棠符_调用(棠符_局部(主夹), 路径::路径合并, 棠符_局部(集合夹));
            棠符_调用(棠符_局部(主夹), 棠符_局部(主夹), 列头(棠符_局部(集合余名)));
            if (!爻之(棠符_路径为符号链接(棠符_局部(主夹))) && !忽略目录名(视图(列头(棠符_局部(集合余名))))) {
                if (爻之(棠符_路径是文件夹(棠符_局部(主夹)))) {
                    棠符_调用(帧[结果槽], 确认短包名, 列头(棠符_局部(集合余名)));
                    棠符_调用(棠符_局部(主之记录), 发现目录包, 棠符_局部(主夹));
                    棠符_调用(棠符_局部(主之记录), 棠符_局部(主之记录), 列头(棠符_局部(集合余名)));
                    棠符_调用(棠符_局部(主之记录), 棠符_局部(主之记录), 棠符_文本(""));
                    建列复制(帧, 本帧槽数, 棠符_局部(主之记录), 棠符_局部(集合首), 棠符_局部(集合末));
                } else if (以串结尾(包文件后缀, 视图(列头(棠符_局部(集合余名))))) {
                    return 抛出消息(帧, 棠符_文本("外部包必须位于第一层所有者名目录内"));
                }
            }
            棠符_局部(集合余名) = 列尾(棠符_局部(集合余名));
        }
    }
    棠符_调用(棠符_局部(项目记录), 发现目录包, 棠符_局部(项目夹));
    棠符_调用(棠符_局部(项目记录), 棠符_局部(项目记录), 棠符_文本(""));
    棠符_调用(棠符_局部(项目记录), 棠符_局部(项目记录), 棠符_局部(集合夹));
    建列开始(棠符_局部(全首), 棠符_局部(全末));
    建列复制(帧, 本帧槽数, 棠符_局部(项目记录), 棠符_局部(全首), 棠符_局部(全末));
    棠符_返回(建列收尾(棠符_局部(全首), 棠符_局部(全末), 建列收尾(棠符_局部(集合首), 棠符_局部(集合末), 空列)));
棠符_结束

// ---- Owning package and imports ----------------------------------------------------------

// index, canonical file path: the innermost package folder, the earlier record among equal
// ones.
enum 所属包槽 : uint64_t { 余记录, 选中, 选中长, 记录夹, 在内, 所属包槽数 };
棠符_函数(所属包, 2, 所属包槽数)
    棠符_局部(余记录) = 棠符_参数(0);
    棠符_局部(选中) = 空值;
    while (!是空列(棠符_局部(余记录))) {
        棠符_调用(棠符_局部(记录夹), 包目录, 列头(棠符_局部(余记录)));
        棠符_调用(棠符_局部(在内), 路径位于目录, 棠符_参数(1));
        棠符_调用(棠符_局部(在内), 棠符_局部(在内), 棠符_局部(记录夹));
        if (爻之(棠符_局部(在内))) {
            int64_t 长 = int64_t(字符个数(无符号字节(棠符_局部(记录夹)), 文本长度(棠符_局部(记录夹))));
            if (是(棠符_局部(选中), 种类::空值) || 长 > 整数之(棠符_局部(选中长))) {
                棠符_局部(选中) = 列头(棠符_局部(余记录));
                棠符_局部(选中长) = 整数值(长);
            }
        }
        棠符_局部(余记录) = 列尾(棠符_局部(余记录));
    }
    if (是(棠符_局部(选中), 种类::空值)) {
        return 抛出消息(帧, 本帧槽数, 串接({"文件不属于已发现的包：", 视图(棠符_参数(1))}));
    }
    棠符_返回(棠符_局部(选中));
棠符_结束

// index, package, module segments: the module's file, which must be the canonical path of a
// regular file of this very package. Locals: the package folder (joined, then the owner
// found), the path P, its canonical path Q.
棠符_函数(定位包内文件, 3, 3)
    if (是空列(棠符_参数(2))) return 抛出消息(帧, 棠符_文本("未指定包内入口模块"));
    for (棠符值 段 = 棠符_参数(2); !是空列(段); 段 = 列尾(段)) {
        std::string 错 = 名称段消息(视图(列头(段)));
        if (!错.empty()) return 抛出消息(帧, 本帧槽数, 错);
    }
    棠符_调用(棠符_局部(0), 包目录, 棠符_参数(1));
    棠符_调用(棠符_局部(0), 路径::路径合并, 棠符_局部(0));
    棠符_局部(1) = 间合于帧(帧, 本帧槽数, 棠符_文本("/"), 帧[参数槽]);
    棠符_调用(棠符_局部(1), 棠符_局部(0), 棠符_局部(1));
    棠符_局部(1) = 合并各段于帧(帧, 本帧槽数, [&](auto 做) { return 做({视图(棠符_局部(1)), 模块后缀}); });
    if (以串结尾(包文件后缀, 视图(棠符_局部(1)))) return 抛出消息(帧, 棠符_文本("包描述文件不能作为模块导入"));
    if (!爻之(棠符_路径存在(棠符_局部(1)))) {
        return 抛出消息(帧, 本帧槽数,
                    串接({"包内模块不存在：", 表示串(棠符_参数(1)), "之", 间合串("之", 棠符_参数(2))}));
    }
    棠符_本帧预留空间(真实路径槽数);
    棠符_局部(2) = 棠符_取得真实路径(棠符_局部(1));
    if (!文本相等(棠符_局部(2), 棠符_局部(1))) {
        return 抛出消息(帧, 棠符_文本("包内模块不能通过符号链接或非规范路径访问"));
    }
    棠符_调用(棠符_局部(0), 所属包, 棠符_参数(0));
    棠符_调用(棠符_局部(0), 棠符_局部(0), 棠符_局部(2));
    if (!标识相等(棠符_局部(0), 棠符_参数(1))) {
        return 抛出消息(帧, 本帧槽数, 串接({"模块跨越子包边界，应引用包：", 表示串(棠符_局部(0))}));
    }
    if (!爻之(棠符_路径是普通文件(棠符_局部(2)))) return 抛出消息(帧, 棠符_文本("模块必须是普通文件"));
    棠符_返回(棠符_局部(2));
棠符_结束

// index, importing package, import segments: the first segment names a visible package by
// its short name (the package itself or a direct dependency); the rest, or "总集", is the
// module in it. Locals: the identity imported, then its record.
棠符_函数(定位包导入, 3, 2)
    棠符_调用(帧[结果槽], 确认可见包名, 棠符_参数(1));
    if (是空列(棠符_参数(2))) return 抛出消息(帧, 棠符_文本("导入缺少包名"));
    {
        std::string 错 = 名称段消息(视图(列头(棠符_参数(2))));
        if (!错.empty()) return 抛出消息(帧, 本帧槽数, 错);
        // Only one can match once the visible names are known to differ.
        std::string_view 名 = 视图(列头(棠符_参数(2)));
        if (视图(包名之(棠符_参数(1))) == 名) 棠符_局部(0) = 新元组(所有者之(棠符_参数(1)), 包名之(棠符_参数(1)));
        for (棠符值 列 = 直接依赖之(棠符_参数(1)); !是空列(列); 列 = 列尾(列))
            if (视图(包名之(列头(列))) == 名) 棠符_局部(0) = 列头(列);
        if (是(棠符_局部(0), 种类::空值)) {
            return 抛出消息(帧, 本帧槽数, 串接({"未声明直接依赖：", 表示串(棠符_参数(1)), " → ", 名}));
        }
        棠符_局部(1) = 查找记录(棠符_参数(0), 棠符_局部(0));
        if (是(棠符_局部(1), 种类::空值)) {
            return 抛出消息(帧, 本帧槽数, 串接({"发现范围内没有包：", 表示串(棠符_局部(0))}));
        }
    }
    棠符_调用(棠符_局部(0), 定位包内文件, 棠符_参数(0));
    棠符_调用(棠符_局部(0), 棠符_局部(0), 棠符_局部(1));
    if (是空列(列尾(棠符_参数(2)))) 棠符_尾调用(棠符_局部(0), 列缀(棠符_文本("总集"), 空列));
    棠符_尾调用(棠符_局部(0), 列尾(棠符_参数(2)));
棠符_结束

// folder, root flag: the module files of a package, not entering its sub-packages' folders;
// the package files are listed for the root too, though they never stop it.
enum 收集包源码槽 : uint64_t { 是根 = 包遍历槽数, 源首, 源末, 收集包源码槽数 };
棠符_函数(收集包源码, 2, 收集包源码槽数)
    棠符_局部(层栈) = 空列;
    棠符_局部(夹) = 棠符_参数(0);
    棠符_局部(是根) = 棠符_参数(1);
    建列开始(棠符_局部(源首), 棠符_局部(源末));
    for (;;) {
        棠符_局部(余名) = 空列;
        棠符_调用(棠符_局部(包文件们), 目录包文件, 棠符_局部(夹));
        if (爻之(棠符_局部(是根)) || 是空列(棠符_局部(包文件们))) {
            棠符_调用(棠符_局部(余名), 文件系统::读文件夹, 棠符_局部(夹));
        }
        棠符_局部(是根) = 阴;
        for (;;) {
            if (!文件夹遍历{棠符_局部(层栈), 棠符_局部(余名)}.下一名(
                    棠符_局部(名), [&](const 棠符值* 层) { 棠符_局部(夹) = 层[0]; })) {
                棠符_返回(建列收尾(棠符_局部(源首), 棠符_局部(源末), 空列));
            }
            棠符_调用(棠符_局部(名路径), 路径::路径合并, 棠符_局部(夹));
            棠符_调用(棠符_局部(名路径), 棠符_局部(名路径), 棠符_局部(名));
            if (爻之(棠符_路径为符号链接(棠符_局部(名路径)))) continue;
            if (爻之(棠符_路径是文件夹(棠符_局部(名路径)))) {
                if (忽略目录名(视图(棠符_局部(名)))) continue;
                文件夹遍历{棠符_局部(层栈), 棠符_局部(余名)}.进入(棠符_局部(夹));
                棠符_局部(夹) = 棠符_局部(名路径);
                break;
            }
            if (以串结尾(模块后缀, 视图(棠符_局部(名))) && !以串结尾(包文件后缀, 视图(棠符_局部(名)))) {
                建列追加(棠符_局部(源首), 棠符_局部(源末), 棠符_局部(名路径));
            }
        }
    }
棠符_结束

}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(构建基础_包定位_各定义)
    return 返回(帧, 空值);
}

}  // namespace 构建基础::包定位
