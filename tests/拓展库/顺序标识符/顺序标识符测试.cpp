// The one counter: draws in order from 1, shared by numbers and names.
#include <gtest/gtest.h>

#include <cstring>

#include "拓展库/顺序标识符/顺序标识符.h"
#include "运行时支持库/原生/引用.h"
#include "运行时支持库/原生/程序入口.h"
#include "列测试支持.h"
#include "测试支持.h"

namespace 标识 = 拓展库::顺序标识符::顺序标识符;

namespace {

// Starts the modules up to the counter's own, so that no later initialiser has drawn yet.
class 顺序标识符 : public testing::Test {
  protected:
    void SetUp() override {
        uint64_t i = 0;
        while (std::strcmp(棠符_模块表[i].名称, "拓展库/顺序标识符/顺序标识符") != 0) i++;
        重启运行时(测试默认设置(), i + 1);
    }
    void TearDown() override { 重启运行时(); }

    int64_t 序数() { return 整数之(求值(标识::下个序数, {空值})); }
    std::string 名字(const std::string& 前缀) { return 文本(求值(标识::下个字符序数, {新文本(前缀)})); }
};

}  // namespace

TEST_F(顺序标识符, 从一开始依次递增) {
    EXPECT_EQ(序数(), 1);
    EXPECT_EQ(序数(), 2);
    EXPECT_EQ(序数(), 3);
}

TEST_F(顺序标识符, 名字与序数共用一个计数) {
    EXPECT_EQ(名字("绑"), "绑1");
    EXPECT_EQ(序数(), 2);
    EXPECT_EQ(标识::抽取序数(), 3);
    EXPECT_EQ(名字(""), "4");
    EXPECT_EQ(名字("x9"), "x95");
}

TEST_F(顺序标识符, 到上限后回绕) {
    棠符_写入引用(整数值(INT64_MAX), 标识::内部存储);
    EXPECT_EQ(序数(), INT64_MAX);
    EXPECT_EQ(序数(), INT64_MIN);
    EXPECT_EQ(名字("负"), "负-9223372036854775807");
}

TEST_F(顺序标识符, 启动时按声明顺序登记) {
    using namespace 拓展库::顺序标识符::顺序标识符;
    棠符_检查登记顺序("拓展库/顺序标识符/顺序标识符", 拓展库_顺序标识符_顺序标识符_各定义);
}
