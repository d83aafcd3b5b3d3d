// The site queue's messages: what one side sends, the other reads back field for field, and
// a message cut short or of the other kind is not taken. The queue itself runs in the builds
// of 并行构建测试.cpp.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "源码树浏览器/站点队列.h"

namespace 队列 = 源码树浏览器::站点队列;

namespace {

// The message's bytes as the pipe carries them.
template <typename 类型>
std::string 经管道(const 类型& 值) {
    int 管[2];
    EXPECT_EQ(pipe(管), 0);
    EXPECT_TRUE(发送消息(管[1], 值));
    close(管[1]);
    std::string 字节;
    EXPECT_TRUE(读取任务(管[0], 字节));
    close(管[0]);
    return 字节;
}

// Every field away from its default, so that one left out of 各字段 shows.
const 队列::站点任务 任务{true, 70, 3, true, "树/甲/乙。棠", "甲/乙。棠"};
const 队列::站点结果 结果{5, true, "语义标记生成失败，改用纯文本：甲/乙。棠：…", "{\"标记\":[]}", "<article>…</article>"};

}  // namespace

TEST(站点队列, 消息逐字段送达) {
    const std::string 任务字节 = 经管道(任务), 结果字节 = 经管道(结果);
    队列::站点任务 任务读;
    ASSERT_TRUE(读出消息(任务字节, 任务读));
    EXPECT_EQ(任务读.定了起点, 任务.定了起点);
    EXPECT_EQ(任务读.起点, 任务.起点);
    EXPECT_EQ(任务读.序号, 任务.序号);
    EXPECT_EQ(任务读.默认, 任务.默认);
    EXPECT_EQ(任务读.真实路径, 任务.真实路径);
    EXPECT_EQ(任务读.相对路径, 任务.相对路径);
    队列::站点结果 结果读;
    ASSERT_TRUE(读出消息(结果字节, 结果读));
    EXPECT_EQ(结果读.抽取数, 结果.抽取数);
    EXPECT_EQ(结果读.计数相关, 结果.计数相关);
    EXPECT_EQ(结果读.失败行, 结果.失败行);
    EXPECT_EQ(结果读.标记文本, 结果.标记文本);
    EXPECT_EQ(结果读.文章, 结果.文章);
    EXPECT_TRUE(结果读.已回退());

    // A result cut anywhere, and one kind read as the other, are not whole.
    for (size_t n = 0; n < 结果字节.size(); n++) {
        const std::string 短 = 结果字节.substr(0, n);
        队列::站点结果 读;
        EXPECT_FALSE(读出消息(短, 读)) << n;
    }
    EXPECT_FALSE(读出消息(任务字节, 结果读));
    EXPECT_FALSE(读出消息(结果字节, 任务读));
}
