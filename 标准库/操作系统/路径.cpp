// 标准库/操作系统/路径: the path separator and pure text operations on paths. Nothing here
// touches the file system, and positions are characters, so names in any script split whole.
#include "标准库/操作系统/路径.h"

#include "标准库/控制/惰性求值.h"
#include "标准库/操作系统/系统名称.h"
#include "标准库/数据结构/字符串术.h"
#include "运行时支持库/原生/代码层.h"
#include "运行时支持库/原生/文本.h"

namespace 标准库::操作系统::路径 {

棠符_定义各定义(标准库_操作系统_路径_各定义)

namespace {

// The byte offset of the last separator among the path's characters, or 无此字符.
uint64_t 末个分隔符(棠符值 路径) { return 搜索串(视图(路径分隔符), 视图(路径), false); }

// The part before the last separator; empty when there is none.
棠符_叶(获取文件夹名, 1) {
    uint64_t 处 = 末个分隔符(棠符_参数(0));
    棠符_返回(切出(帧, [&] { return 棠符_参数(0); }, 0, 处 == 无此字符 ? 0 : 处));
}

// The part after the last separator; the whole path when the folder part is empty, which a
// separator that comes first also gives.
棠符_叶(获取文件名, 1) {
    uint64_t 处 = 末个分隔符(棠符_参数(0));
    if (处 == 无此字符 || 处 == 0) 棠符_返回(棠符_参数(0));
    棠符_返回(切出(帧, [&] { return 棠符_参数(0); }, 处 + 文本长度(路径分隔符), 文本长度(棠符_参数(0))));
}

}  // namespace

// 前 then 后. Every leading "./" of 后 is dropped and a 后 that comes down to "." gives 前;
// then one separator stands between the two where neither brings one, and one of two is
// dropped where both do. An absolute 后 is appended, never put in 前's place, and ".." is
// a name like any other.
合并路径段 路径合并段(std::string_view 前, std::string_view 后全) {
    std::string_view 后 = 后全, 分 = 视图(路径分隔符);
    while (后.starts_with('.') && 以串开头(分, 后.substr(1))) 后.remove_prefix(1 + 分.size());
    if (后 == ".") return {前, "", ""};
    bool 前有 = 以串结尾(分, 前), 后有 = 以串开头(分, 后);
    if (前有 && 后有) 后.remove_prefix(分.size());
    return {前, 前有 || 后有 ? "" : 分, 后};
}

std::string 合并路径(std::string_view 前, std::string_view 后) {
    合并路径段 段 = 路径合并段(前, 后);
    return std::string(段.前) + std::string(段.分隔) + std::string(段.后);
}

namespace {

棠符_叶(路径合并, 2) {
    棠符_返回(合并各段于帧(帧, 首局部槽, [&](auto 做) {
        合并路径段 段 = 路径合并段(视图(棠符_参数(0)), 视图(棠符_参数(1)));
        return 做({段.前, 段.分隔, 段.后});
    }));
}

// A leading "/", a drive prefix (any character, ":" and "/") or the file scheme "file://";
// forward slashes only, whatever the separator.
棠符_叶(路径名是绝对路径, 1) {
    std::string_view 路径 = 视图(棠符_参数(0));
    bool 是 = 以串开头("/", 路径) || 以串开头("file://", 路径);
    if (!是 && !路径.empty()) 是 = 以串开头(":/", 路径.substr(字符结尾(无符号字节(棠符_参数(0)), 路径.size(), 0)));
    棠符_返回(零描述爻值(是));
}

}  // namespace

棠符_初始化(1)
    棠符_登记各定义(标准库_操作系统_路径_各定义)
    棠符_调用(棠符_局部(0), 标准库::控制::惰性求值::行, 标准库::操作系统::系统名称::当前系统是微软Windows);
    路径分隔符 = 爻之(棠符_局部(0)) ? 棠符_文本("\\") : 棠符_文本("/");
    棠符_返回(空值);
棠符_结束

}  // namespace 标准库::操作系统::路径
