// Helpers of the terminal tests: a terminal's settings read and compared field by field.
#pragma once
#include <termios.h>

#include <algorithm>

namespace 终端测试 {

// Every field, so that "restored" means restored exactly.
inline bool 设置相同(const termios& 甲, const termios& 乙) {
    return 甲.c_iflag == 乙.c_iflag && 甲.c_oflag == 乙.c_oflag && 甲.c_cflag == 乙.c_cflag && 甲.c_lflag == 乙.c_lflag &&
           甲.c_line == 乙.c_line && std::equal(甲.c_cc, 甲.c_cc + NCCS, 乙.c_cc) && 甲.c_ispeed == 乙.c_ispeed &&
           甲.c_ospeed == 乙.c_ospeed;
}

inline termios 设置之(int 描述符) {
    termios t{};
    tcgetattr(描述符, &t);
    return t;
}

}  // namespace 终端测试
