// The start-up table: every module in it is built.
#include "运行时支持库/原生/程序入口.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The first line of a module that is not built yet, whose initialiser only returns.
constexpr char 桩标记[] = ": not built yet; its initialiser only returns.";

TEST(程序入口, 一百个模块都已建成) {
    EXPECT_EQ(模块数, 100u);
    std::vector<std::string> 未建成;
    for (uint64_t i = 0; i < 模块数; i++) {
        std::ifstream 源(std::string(QZ_SOURCE_DIR) + "/" + 棠符_模块表[i].名称 + ".cpp");
        std::stringstream 内容;
        内容 << 源.rdbuf();
        if (!源 || 内容.str().find(桩标记) != std::string::npos) 未建成.push_back(棠符_模块表[i].名称);
    }
    EXPECT_EQ(未建成, std::vector<std::string>{}) << "modules whose initialiser only returns";
}

}  // namespace
