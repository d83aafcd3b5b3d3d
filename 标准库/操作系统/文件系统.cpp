// 标准库/操作系统/文件系统: whole files, folder listings, path tests, the working folder and
// executable lookup, each over one runtime primitive.
//
// Failures are the primitives' fatal stops, which no try block catches; only 路径存在 never
// fails, so callers ask it first wherever a path may be missing. 切换当前路径 and
// 查找可执行程序 report failure in their result pairs instead.
#include "标准库/操作系统/文件系统.h"

#include "标准库/数学运算/数组转换.h"
#include "运行时支持库/原生/代码层.h"
#include "运行时支持库/原生/子进程.h"
#include "运行时支持库/原生/文件.h"

namespace 标准库::操作系统::文件系统 {

棠符_定义各定义(标准库_操作系统_文件系统_各定义)

namespace {

// Whole-file reads make room for the file first.
棠符_叶(读文件, 1) {
    棠符_预留空间(帧, 首局部槽, 读取文件所需槽数(棠符_参数(0)));
    棠符_返回(棠符_同步读取文件(棠符_参数(0)));
}
棠符_叶(读文件字节串, 1) {
    棠符_预留空间(帧, 首局部槽, 读取文件所需槽数(棠符_参数(0)));
    棠符_返回(棠符_同步读取文件字节串(棠符_参数(0)));
}

棠符_叶(删文件, 1) { 棠符_返回(棠符_同步删除文件(棠符_参数(0))); }
// Missing parent folders are made; every byte is written, NUL included.
棠符_叶(写文件, 2) { 棠符_返回(棠符_同步写入文件(棠符_参数(0), 棠符_参数(1))); }
棠符_叶(写文件字节串, 2) { 棠符_返回(棠符_同步写入文件字节串(棠符_参数(0), 棠符_参数(1))); }

// The entry names in the file system's own order, "." and ".." included: gathered off the
// heap, then built as the runtime array in room made for it, then turned into a list.
棠符_叶(读文件夹, 1) {
    文件夹条目 条目 = 读取文件夹条目(棠符_参数(0));
    棠符_预留空间(帧, 首局部槽, 文件夹条目槽数(条目));
    棠符_尾调用(标准库::数学运算::数组转换::数组转多态列, 文件夹条目转棠符值(条目));
}

// Links are followed.
棠符_叶(路径是文件夹, 1) { 棠符_返回(棠符_路径是文件夹(棠符_参数(0))); }
棠符_叶(路径是普通文件, 1) { 棠符_返回(棠符_路径是普通文件(棠符_参数(0))); }
棠符_叶(路径存在, 1) { 棠符_返回(棠符_路径存在(棠符_参数(0))); }

// Whole seconds.
棠符_叶(获得文件修改时间, 1) { 棠符_返回(棠符_获取文件修改时间(棠符_参数(0))); }

// Takes null.
棠符_叶(获取当前路径, 1) { 棠符_返回(棠符_获取当前工作目录()); }
// (0, empty text) on success, else (error number, message).
棠符_叶(切换当前路径, 1) { 棠符_返回(棠符_切换当前工作目录(棠符_参数(0))); }

棠符_叶(路径可执行, 1) { 棠符_返回(棠符_路径可执行(棠符_参数(0))); }
// (阳, path found) or (阴, empty text).
棠符_叶(查找可执行程序, 1) { 棠符_返回(棠符_查找可执行程序(棠符_参数(0))); }

}  // namespace

跳转 计算函数(棠符值* 帧) {
    棠符_登记各定义(标准库_操作系统_文件系统_各定义)
    return 返回(帧, 空值);
}

}  // namespace 标准库::操作系统::文件系统
