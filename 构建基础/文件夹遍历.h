// 构建基础/文件夹遍历: the level stack of the depth-first folder walks that resumable bodies
// make (package discovery and source collection in 包定位, the driver's tree walk). C++ only:
// no definitions, no initialiser.
//
// A walk keeps two frame slots: the names left in the folder it is in, and a stack of the
// levels above it, one tuple per open folder holding the names left there, then the walk's own
// fields to restore on the way back (the folder's path, …). Names come in listing order and a
// folder is entered where it is met, before the names after it. Whatever the walk does with a
// name (joining, stat, listing, building) it does itself, between one 下一名 and the next.
#pragma once
#include "标准库/数据结构/多态列.h"

struct 文件夹遍历 {
    棠符值& 层栈;
    棠符值& 余名;

    // The next name of the walk, into 名. Each level whose names are all taken is left first,
    // innermost first: its own fields (the tuple's slots after the names) go to 离开, which
    // restores them. False when the walk is over.
    template <typename 离开时>
    bool 下一名(棠符值& 名, 离开时 离开) {
        while (是空列(余名)) {
            if (是空列(层栈)) return false;
            const 棠符值* 层 = 元组槽(列头(层栈));
            层栈 = 列尾(层栈);
            余名 = 层[0];
            离开(层 + 1);
        }
        名 = 列头(余名);
        余名 = 列尾(余名);
        return true;
    }

    // Enters a folder met here: this level (its names left, then 项…) goes onto the stack, and
    // no name is left until the walk lists the folder entered.
    template <typename... 项们>
    void 进入(项们... 项) {
        层栈 = 列缀(新元组(余名, 项...), 层栈);
        余名 = 空列;
    }
};
