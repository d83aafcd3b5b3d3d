// File and folder primitives, and the output files of the site build.
//
// Each primitive that module code calls opens, reads or writes, and closes: nothing outlives
// it. The driver's output files are open from their opening to their finish, the spool for the
// whole build, and an output folder stays locked until the process ends.
//
// Paths go to the operating system as the bytes before their first NUL. Almost every failure
// is a fatal stop: a line naming the path where there is one, then the stop message. Only the
// existence test, the symbolic-link test (for a missing path) and the folder change report
// failure as a value.
#pragma once
#include "运行时支持库/原生/值.h"
#include "运行时支持库/原生/写出.h"

#include <sys/stat.h>

#include <climits>
#include <string>
#include <string_view>

棠符值 棠符_同步读取文件(棠符值 路径);
棠符值 棠符_同步读取文件字节串(棠符值 路径);
棠符值 棠符_同步写入文件(棠符值 路径, 棠符值 文本);
棠符值 棠符_同步写入文件字节串(棠符值 路径, 棠符值 字节串);
// The text write of an output file (below).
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
// The room that a resolved path takes, asked for before 棠符_取得真实路径.
constexpr uint64_t 真实路径槽数 = 文本块槽数(PATH_MAX);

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

// An output file: 路径 lies under the output root 根 when the root's names begin its names,
// and the root is then made when missing, followed when it is a link and locked for the rest
// of the process (a second process writing into it waits). Every folder below the root (or
// every folder of a path that does not lie under it) is made when missing and opened without
// following a link; a link on the way, or in the file's place, stops the run with
// "输出路径是符号链接：" + the path up to it, then "写入文件失败". The bytes go to a temporary
// file in the file's own folder (替换文件), which 完成输出 moves over the old file; until then
// the old file stays whole, and a failure removes the temporary file before the stop
// ("无法打开文件：" or "无法写入文件：" + the path, then "写入文件失败").
struct 输出文件 : 替换文件 {
    std::string 路径;  // for the messages
};
输出文件 打开输出文件(const std::string& 根, const std::string& 路径);
// The same where the file's own name may be longer than its folder's file system takes: false
// then, with nothing written but the folders on the way.
bool 打开输出文件除非名过长(输出文件& 文件, const std::string& 根, const std::string& 路径);
void 写入输出(输出文件& 文件, const char* 字节, uint64_t 长度);
// Appends the first 长度 bytes of the open file 来源.
void 复制入输出(输出文件& 文件, int 来源, uint64_t 长度);
void 完成输出(输出文件& 文件);
// Gives the file up: its temporary file goes and the old file stays as it was.
void 丢弃输出(输出文件& 文件);
// An unnamed file in the output root for bytes written now and copied into an output file
// later; it vanishes when its descriptor is closed.
int 打开暂存文件(const std::string& 根);
// Appends to such a file; a failed write stops as the output file of 路径 would.
void 追加暂存(int 暂存, const char* 字节, uint64_t 长度, const std::string& 路径);
// Locks the output root when it exists (waiting for a run that holds it) and removes, anywhere
// below it, the temporary files that runs killed outright left there: regular files named as
// this program names them, in no folder that another run holds locked, reached through no link.
void 清理输出文件夹(const std::string& 根);

// Opens the file as a whole read would; where that read would stop, stops the same way, with
// the line 说明 after its message.
void 确认可读取(const char* 路径, const char* 说明);

// A walk's look at an entry and its listing of a folder, which leave the stop to the walk: 0,
// or the errno of stat (links followed) or opendir. An entry gone since its folder was listed
// (a dangling link, a link loop, a file or folder removed) gives one that 已不在 accepts; any
// other failure ends in the stop that 棠符_路径是文件夹 or the listing makes.
int 查看条目(const char* 路径, struct stat& 状态);
int 读取文件夹条目或错误(const char* 路径, 文件夹条目& 条目);
bool 已不在(int 错误号);
[[noreturn]] void 条目查看失败(const char* 路径);
[[noreturn]] void 文件夹打开失败(const char* 路径);

// Whether the path is a symbolic link whose target (every link on the way resolved) lies
// outside the folder of the given real path. A link that does not resolve is not: whoever
// reads it reports it.
bool 链向目录外(const char* 路径, std::string_view 真实目录);
