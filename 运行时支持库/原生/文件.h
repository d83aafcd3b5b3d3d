// File and folder primitives: each call opens, reads or writes, and closes; nothing outlives it.
//
// Paths go to the operating system as the bytes before their first NUL. Almost every failure
// is a fatal stop: a line naming the path where there is one, then the stop message. Only the
// existence test, the symbolic-link test (for a missing path) and the folder change report
// failure as a value.
#pragma once
#include "运行时支持库/原生/值.h"

棠符值 棠符_同步读取文件(棠符值 路径);
棠符值 棠符_同步读取文件字节串(棠符值 路径);
棠符值 棠符_同步写入文件(棠符值 路径, 棠符值 文本);
棠符值 棠符_同步写入文件字节串(棠符值 路径, 棠符值 字节串);
// The text write without following a link: 路径 lies under the folder 根, every folder
// from 根 down (and 根's own folders too when it is relative) is made when missing and
// opened without following a link, and so is the file. A link on the way stops the run with
// "输出路径是符号链接：" + the path up to it, then "写入文件失败".
棠符值 棠符_同步写入文件不经链接(棠符值 根, 棠符值 路径, 棠符值 文本);
棠符值 棠符_同步删除文件(棠符值 路径);
棠符值 棠符_同步列出文件夹(棠符值 路径);
棠符值 棠符_路径是文件夹(棠符值 路径);
棠符值 棠符_路径是普通文件(棠符值 路径);
棠符值 棠符_路径存在(棠符值 路径);
棠符值 棠符_路径为符号链接(棠符值 路径);
// (device, inode) of what the path names, links followed: two paths with the same pair name
// the same folder, as their real paths would tell, without resolving every component.
棠符值 棠符_文件夹标识(棠符值 路径);
棠符值 棠符_获取文件修改时间(棠符值 路径);
棠符值 棠符_获取当前工作目录();
棠符值 棠符_切换当前工作目录(棠符值 路径);
棠符值 棠符_取得真实路径(棠符值 路径);

// The heap slots that a read of the path will take, for the room asked before the read; a
// path whose read will stop anyway (missing, not a regular file, too long) needs the least.
uint64_t 读取文件所需槽数(棠符值 路径);

// The folder listing in two steps, for a caller that makes room in between: the names are
// gathered outside the heap first. Module code lists the folder, asks 棠符_预留空间 for
// 文件夹条目槽数 slots, then builds the runtime array (names in read order), which frees the
// names. Listing touches nothing in the heap; it stops where the listing primitive stops.
struct 文件夹条目 {
    char* 名字;      // the names one after another, each with its NUL
    uint64_t* 起点;  // where each name starts in 名字
    uint64_t 数量, 容量, 字节数, 字节容量;
};
文件夹条目 读取文件夹条目(棠符值 路径);
uint64_t 文件夹条目槽数(const 文件夹条目& 条目);
棠符值 文件夹条目转棠符值(文件夹条目& 条目);

// Creates every missing folder of a folder path, outermost first: 0, or -1 with errno set.
int 递归创建文件夹(const char* 路径);
