// 构建基础/包上下文: the package context the process has enabled, and the operations that read
// and resolve through it.
//
// Two references hold the enabled context: the package index and the file name of its stored
// copy. Nothing in this program enables one, so the name stays empty.
//
// A context is text: the tag line "棠构包上下文二", then one line per record, fields between
// tabs: owner (empty for the project), name, canonical package file, then an owner and a
// name per direct dependency. Decoding checks every field and sorts; the store keeps the
// canonical text, so one index is stored once whatever the order or the blank lines of the
// file it came from.
#include "构建基础/包上下文.h"

#include <string>
#include <string_view>

#include "构建基础/包定位.h"
#include "标准库/操作系统/文件系统.h"
#include "标准库/操作系统/路径.h"
#include "标准库/数据结构/多态列.h"
#include "标准库/数据结构/字符串术.h"
#include "运行时支持库/原生/代码层.h"
#include "运行时支持库/原生/引用.h"
#include "运行时支持库/原生/文件.h"
#include "运行时支持库/原生/文本.h"

namespace 构建基础::包上下文 {

棠符_定义各定义(构建基础_包上下文_各定义)

namespace {

namespace 定位 = 构建基础::包定位;
using 定位::抛出消息;

constexpr std::string_view 格式标签 = "棠构包上下文二";

// Fields are neither escaped nor quoted. Line feeds and tabs are looked for as bytes, so that
// no field of a text that is not UTF-8 carries one either.
bool 可作字段(棠符值 字段) { return 视图(字段).find_first_of("\n\t") == std::string_view::npos; }

bool 记录可编码(棠符值 记录) {
    if (!可作字段(所有者之(记录)) || !可作字段(包名之(记录)) || !可作字段(包文件之(记录))) return false;
    for (棠符值 列 = 直接依赖之(记录); !是空列(列); 列 = 列尾(列))
        if (!可作字段(所有者之(列头(列))) || !可作字段(包名之(列头(列)))) return false;
    return true;
}

// The check of an identity's fields, the owner only when there is one: the first message, or
// the empty text.
std::string 标识消息(棠符值 主, 棠符值 名) {
    std::string 错 = 文本长度(主) != 0 ? 定位::名称段消息(视图(主)) : std::string();
    return 错.empty() ? 定位::名称段消息(视图(名)) : 错;
}

void 写入记录行(std::string& 文本, 棠符值 记录) {
    文本.append(视图(所有者之(记录))).append("\t").append(视图(包名之(记录))).append("\t").append(视图(包文件之(记录)));
    for (棠符值 列 = 直接依赖之(记录); !是空列(列); 列 = 列尾(列))
        文本.append("\t").append(视图(所有者之(列头(列)))).append("\t").append(视图(包名之(列头(列))));
}

// The tag line, then the records' lines in index order, with no line feed after the last.
棠符_叶(编码包上下文, 1) {
    std::string 文本(格式标签);
    文本 += "\n";
    for (棠符值 列 = 棠符_参数(0); !是空列(列); 列 = 列尾(列)) {
        if (!记录可编码(列头(列))) return 抛出消息(帧, 棠符_文本("包上下文字段不能包含换行或制表符"));
        if (列.载荷 != 棠符_参数(0).载荷) 文本 += "\n";  // between records
        写入记录行(文本, 列头(列));
    }
    棠符_返回(缓冲成文本(帧, 首局部槽, 文本));
}

// The fields after a record's third, pairwise (owner, name), checked from the left, so a bad
// name in an earlier pair is reported before an odd count. Locals: the fields left, the
// builder (2).
棠符_叶(解码上下文依赖, 1) {
    棠符_叶局部(3);
    建列开始(棠符_局部(1), 棠符_局部(2));
    for (棠符_局部(0) = 棠符_参数(0); !是空列(棠符_局部(0)); 棠符_局部(0) = 列尾(列尾(棠符_局部(0)))) {
        if (是空列(列尾(棠符_局部(0)))) return 抛出消息(帧, 棠符_文本("包上下文依赖字段必须成对出现"));
        棠符值 主 = 列头(棠符_局部(0)), 名 = 列头(列尾(棠符_局部(0)));
        std::string 错 = 标识消息(主, 名);
        if (!错.empty()) return 抛出消息(帧, 本帧槽数, 错);
        建列追加(棠符_局部(1), 棠符_局部(2), 新元组(主, 名));
        棠符_本帧回收检查();
    }
    棠符_返回(建列收尾(棠符_局部(1), 棠符_局部(2), 空列));
}

棠符值 第几项(棠符值 列, int i) {
    while (i-- > 0) 列 = 列尾(列);
    return 列头(列);
}

// Every line is decoded and checked before any record goes into the index, so a conflict
// between two records is reported only when all lines are good.
enum 解码槽 : uint64_t { 余行, 记录首, 记录末, 字段们, 短名, 依赖, 记录, 余记录, 插入, 索引, 解码槽数 };
棠符_函数(解码包上下文, 1, 解码槽数)
    棠符_调用(棠符_局部(余行), 定位::按字符分段, 棠符_文本("\n"));
    棠符_调用(棠符_局部(余行), 棠符_局部(余行), 棠符_参数(0));
    if (是空列(棠符_局部(余行)) || 视图(列头(棠符_局部(余行))) != 格式标签) {
        return 抛出消息(帧, 棠符_文本("不支持的包上下文格式"));
    }
    建列开始(棠符_局部(记录首), 棠符_局部(记录末));
    for (棠符_局部(余行) = 列尾(棠符_局部(余行)); !是空列(棠符_局部(余行)); 棠符_局部(余行) = 列尾(棠符_局部(余行))) {
        if (文本长度(列头(棠符_局部(余行))) == 0) continue;
        棠符_调用(棠符_局部(字段们), 定位::按字符分段, 棠符_文本("\t"));
        棠符_调用(棠符_局部(字段们), 棠符_局部(字段们), 列头(棠符_局部(余行)));
        if (列长度(棠符_局部(字段们)) < 3) return 抛出消息(帧, 棠符_文本("包上下文记录不完整"));
        {
            std::string 错 = 标识消息(第几项(棠符_局部(字段们), 0), 第几项(棠符_局部(字段们), 1));
            if (!错.empty()) return 抛出消息(帧, 本帧槽数, 错);
        }
        棠符_调用(棠符_局部(短名), 定位::包文件短名, 第几项(棠符_局部(字段们), 2));
        if (视图(棠符_局部(短名)) != 视图(第几项(棠符_局部(字段们), 1))) {
            return 抛出消息(帧, 棠符_文本("上下文包名与包文件名不一致"));
        }
        棠符_本帧预留空间(真实路径槽数);
        if (视图(棠符_取得真实路径(第几项(棠符_局部(字段们), 2))) != 视图(第几项(棠符_局部(字段们), 2))) {
            return 抛出消息(帧, 棠符_文本("包上下文要求规范的绝对包文件路径"));
        }
        棠符_调用(棠符_局部(依赖), 解码上下文依赖, 列尾(列尾(列尾(棠符_局部(字段们)))));
        棠符_局部(记录) = 新元组(第几项(棠符_局部(字段们), 0), 第几项(棠符_局部(字段们), 1), 第几项(棠符_局部(字段们), 2),
                                 棠符_局部(依赖));
        棠符_调用(帧[结果槽], 定位::确认可见包名, 棠符_局部(记录));
        建列追加(棠符_局部(记录首), 棠符_局部(记录末), 棠符_局部(记录));
    }
    棠符_局部(索引) = 空列;
    for (棠符_局部(余记录) = 建列收尾(棠符_局部(记录首), 棠符_局部(记录末), 空列); !是空列(棠符_局部(余记录));
         棠符_局部(余记录) = 列尾(棠符_局部(余记录))) {
        棠符_调用(棠符_局部(插入), 定位::插入包索引, 列头(棠符_局部(余记录)));
        棠符_调用(棠符_局部(索引), 棠符_局部(插入), 棠符_局部(索引));
    }
    棠符_返回(棠符_局部(索引));
棠符_结束

// The canonical text is what is stored; both references change only once it is. Locals: the
// file's text (then the stored copy's path), the index.
棠符_函数(启用包上下文, 1, 2)
    棠符_调用(棠符_局部(0), 标准库::操作系统::文件系统::读文件, 棠符_参数(0));
    棠符_调用(棠符_局部(1), 解码包上下文, 棠符_局部(0));
    棠符_调用(棠符_局部(0), 编码包上下文, 棠符_局部(1));
    棠符_调用(棠符_局部(0), 定位::存放上下文, 棠符_局部(0));
    棠符_写入引用(棠符_局部(1), 包上下文索引);
    棠符_调用(棠符_局部(0), 标准库::操作系统::路径::获取文件名, 棠符_局部(0));
    棠符_写入引用(棠符_局部(0), 包上下文缓存号);
    棠符_返回(空值);
棠符_结束

// Enabled exactly when the stored copy's name is not the empty text.
棠符_叶(已启用包上下文, 1) {
    棠符值 名 = 棠符_读取引用(包上下文缓存号);
    if (形状不对 不对 = 须是(是文本(名), 名, "包上下文缓存号")) return 形状失败(帧, 不对);
    棠符_返回(零描述爻值(文本长度(名) != 0));
}

// (current file)(segments): the import resolved in the package that holds the current file's
// canonical path. Whether a context is enabled is the caller's question. Locals: the
// canonical path, the package search and then the import's resolution.
棠符_函数(解析上下文导入, 2, 2)
    棠符_本帧预留空间(真实路径槽数);
    棠符_局部(0) = 棠符_取得真实路径(棠符_参数(0));
    棠符_调用(棠符_局部(1), 定位::所属包, 棠符_读取引用(包上下文索引));
    棠符_调用(棠符_局部(0), 棠符_局部(1), 棠符_局部(0));
    棠符_调用(棠符_局部(1), 定位::定位包导入, 棠符_读取引用(包上下文索引));
    棠符_调用(棠符_局部(1), 棠符_局部(1), 棠符_局部(0));
    棠符_尾调用(棠符_局部(1), 棠符_参数(1));
棠符_结束

// The package that owns a compile input, which must not be a package description file.
// Locals: the answer, then the package search.
棠符_函数(确认包上下文输入, 1, 2)
    棠符_调用(棠符_局部(0), 已启用包上下文, 空值);
    if (!爻之(棠符_局部(0))) return 抛出消息(帧, 棠符_文本("缺少包上下文，请使用 qz棠构 构建 包名"));
    if (以串结尾("。包。棠", 视图(棠符_参数(0)))) return 抛出消息(帧, 棠符_文本("包描述文件不能作为编译入口"));
    棠符_调用(棠符_局部(1), 定位::所属包, 棠符_读取引用(包上下文索引));
    棠符_本帧预留空间(真实路径槽数);
    棠符_尾调用(棠符_局部(1), 棠符_取得真实路径(棠符_参数(0)));
棠符_结束

}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(构建基础_包上下文_各定义)
    return 返回(帧, 空值);
}

}  // namespace 构建基础::包上下文
