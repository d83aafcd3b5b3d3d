// The level stack of the folder walks: names in listing order, a folder entered where it is
// met, and every level left on the way back, innermost first, with its own fields.
#include "构建基础/文件夹遍历.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "列测试支持.h"
#include "测试支持.h"

namespace {

// Walks a tree given as the listing of each folder (a name with a listing is a folder),
// nothing collecting meanwhile. The trace holds the names as they come and, for a level left,
// "<" with the folder it leaves and the fields restored (the folder above and its depth).
std::string 走(const std::map<std::string, 棠符值>& 列表) {
    棠符值 层栈 = 空列, 余名 = 列表.at(""), 名 = 空值;
    std::string 夹, 轨迹;
    int64_t 深 = 0;
    文件夹遍历 遍历{层栈, 余名};
    auto 离开 = [&](const 棠符值* 层) {
        轨迹 += "<" + 夹 + "(" + 文本(层[0]) + "," + std::to_string(整数之(层[1])) + ") ";
        夹 = 文本(层[0]);
        深 = 整数之(层[1]);
    };
    while (遍历.下一名(名, 离开)) {
        轨迹 += 文本(名) + " ";
        if (!列表.count(文本(名))) continue;
        遍历.进入(新文本(夹), 整数值(深));
        EXPECT_TRUE(是空列(余名));
        夹 = 文本(名);
        深++;
        余名 = 列表.at(夹);
    }
    EXPECT_TRUE(是空列(层栈));
    return 轨迹;
}

}  // namespace

TEST(文件夹遍历, 深度优先且逐层回到上层) {
    重启运行时();
    EXPECT_EQ(走({{"", 列测试::列之({新文本("a"), 新文本("乙"), 新文本("c")})},
                 {"乙", 列测试::列之({新文本("d"), 新文本("空"), 新文本("丙")})},
                 {"空", 空列},
                 {"丙", 列测试::列之({新文本("丁")})},
                 {"丁", 列测试::列之({新文本("e")})}}),
              "a 乙 d 空 <空(乙,1) 丙 丁 e <丁(丙,2) <丙(乙,1) <乙(,0) c ");
    // A tree of one empty folder, and an empty root.
    EXPECT_EQ(走({{"", 列测试::列之({新文本("空")})}, {"空", 空列}}), "空 <空(,0) ");
    EXPECT_EQ(走({{"", 空列}}), "");
}
