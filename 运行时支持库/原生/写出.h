// Writing out: whole buffers to a descriptor, and files replaced whole through a temporary file.
//
// A replaced file is written to a temporary file in its own folder and only then moved under
// its name, so that a reader, or a run that stops halfway, sees the old file or the new one
// and never a mix. The temporary file is unnamed where the file system allows (it vanishes
// with the process) and is given a name only just before the move; elsewhere it has a name
// from the start. A temporary name is ".qz源码树浏览器-临时-" + the process number + "-" + a
// count of the process: short whatever the final name, and of a shape that nothing but this
// program makes, so that what a killed run left can be told apart and removed (清理临时文件).
// While a named one exists, SIGINT, SIGTERM and SIGHUP remove it before they end the process.
#pragma once
#include <fcntl.h>
#include <sys/types.h>

#include <cstdint>
#include <string>

// Writes every byte, going on after short writes and writes interrupted by a signal: false,
// with errno set where the system set it, at the first write that fails or writes nothing.
bool 写完(int 描述符, const char* 字节, uint64_t 长度);

// A file on its way to the name 名 in the folder 夹, which its owner opens before and closes
// after (AT_FDCWD for the current folder).
struct 替换文件 {
    int 夹 = AT_FDCWD;
    std::string 名;
    std::string 临时名;  // empty while the temporary file is unnamed
    int 描述符 = -1;
    int 在途号 = -1;  // where the signal handler finds the temporary name
};

// The temporary file, in 夹, opened with 读写 (O_WRONLY or O_RDWR) and the permissions 权限:
// false, with errno set, when none can be made.
bool 创建临时文件(替换文件& 文件, int 读写, mode_t 权限);

// How the temporary file takes its name: 同步 flushes it to disk before the move and the
// folder after it (夹 is then an open folder), so that a crash of the machine leaves the old
// file or the whole new one; 覆盖 moves it over a file under that name, else the move never
// replaces anything and fails where the name is taken.
struct 替换方式 {
    bool 同步;
    bool 覆盖;
};
// 写入失败: the bytes could not be flushed; 保存失败: the file could not be put under its name
// (it is there when only the folder's flush failed). After a failure 放弃替换 clears up.
enum class 替换结果 { 已完成, 写入失败, 保存失败 };
替换结果 完成替换(替换文件& 文件, 替换方式 方式);
// Gives the file up (after a failure too): the descriptor, if still open, is closed and the
// temporary file goes; whatever was under the name stays as it was.
void 放弃替换(替换文件& 文件);

// Removes the regular files with temporary names in the open folder and the folders below it,
// reached through no link, except in a folder that another process holds locked (flock).
void 清理临时文件(int 夹);
