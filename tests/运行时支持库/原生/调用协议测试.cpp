// Calls, tail calls and returns on the trampoline: deep recursion, long loops, collections
// during calls, and the protocol's stops.
#include <gtest/gtest.h>

#include "测试断言.h"

namespace {

// The sizes the issue asks for; the stress run collects at every call, so it uses fewer.
int64_t 规模(int64_t 全量, int64_t 压力量) { return 压力测试中() ? 压力量 : 全量; }

棠符值 深递归, 尾循环, 建列, 恒等;

// n → 1 + (n - 1) … a non-tail recursion n deep.
棠符_函数(深递归, 1, 1)
    if (整数之(棠符_参数(0)) == 0) 棠符_返回(整数值(0));
    棠符_调用(棠符_局部(0), 深递归, 整数值(整数之(棠符_参数(0)) - 1));
    棠符_返回(整数值(整数之(棠符_局部(0)) + 1));
棠符_结束

// (n, sum) → the sum of 1..n, by tail calls that allocate a new pair every round.
棠符_叶(尾循环, 1) {
    int64_t n = 整数之(元组项(棠符_参数(0), 0));
    int64_t 和 = 整数之(元组项(棠符_参数(0), 1));
    if (n == 0) 棠符_返回(整数值(和));
    棠符_尾调用(尾循环, 新元组(整数值(n - 1), 整数值(和 + n)));
}

棠符_叶(恒等, 1) { 棠符_返回(棠符_参数(0)); }

// n → the list n-1 … 0 as constructor-2 cells (head, tail), passing every element through
// a call so that collections happen while the list grows. Locals: the list, the counter.
棠符_函数(建列, 1, 2)
    棠符_局部(0) = 无字段构造值(1);
    棠符_局部(1) = 整数值(0);
    while (整数之(棠符_局部(1)) < 整数之(棠符_参数(0))) {
        棠符_调用(帧[结果槽], 恒等, 棠符_局部(1));
        棠符_局部(0) = 构造值(2, 帧[结果槽], 棠符_局部(0));
        棠符_局部(1) = 整数值(整数之(棠符_局部(1)) + 1);
    }
    棠符_返回(棠符_局部(0));
棠符_结束

// Call ordinal 1 calls 恒等; any other ordinal is foreign to it.
棠符_函数(一次调用, 1, 1)
    棠符_调用(棠符_局部(0), 恒等, 棠符_参数(0));
    棠符_返回(棠符_局部(0));
棠符_结束

void 登记测试函数() {
    登记定义(深递归, 新闭包(深递归_首段));
    登记定义(尾循环, 新闭包(尾循环_首段));
    登记定义(建列, 新闭包(建列_首段));
    登记定义(恒等, 新闭包(恒等_首段));
}

class 调用协议 : public testing::Test {
  protected:
    void SetUp() override { 登记测试函数(); }
};

}  // namespace

TEST_F(调用协议, 百万层非尾递归) {
    int64_t n = 规模(1000000, 2000);
    EXPECT_EQ(整数之(求值(深递归, {整数值(n)})), n);
}

// A tail loop runs in one frame: a stack of 2^20 slots holds it however long it runs.
TEST_F(调用协议, 一亿次尾调用) {
    启动设置 s = 测试默认设置();
    s.栈大小 = 1 << 20;
    重启运行时(s, 0);
    登记测试函数();
    int64_t n = 规模(100000000, 20000);
    EXPECT_EQ(整数之(求值(尾循环, {新元组(整数值(n), 整数值(0))})), n * (n + 1) / 2);
    重启运行时();
}

TEST_F(调用协议, 一兆堆建百万元素) {
    重启运行时(设置_兆(1), 0);
    登记测试函数();
    int64_t n = 规模(1000000, 3000);
    棠符值 列 = 求值(建列, {整数值(n)});
    EXPECT_GT(垃圾回收次数, 5u);
    for (int64_t i = n - 1; i >= 0; i--) {
        ASSERT_EQ(构造号之(列), 2u);
        ASSERT_EQ(整数之(字段(列, 0)), i);
        列 = 字段(列, 1);
    }
    EXPECT_EQ(列.描述, 0x1000Du);
    重启运行时();
}

TEST_F(调用协议, 柯里化定义逐个取参) {
    棠符值 结果 = 求值(新闭包(恒等_首段), {整数值(5)});
    EXPECT_EQ(整数之(结果), 5);
}

TEST_F(调用协议, 不认识的调用序数) {
    子进程结果 r = 在子进程中运行([] {
        棠符值* 帧 = 棠符栈开始 + 100;
        帧[调用序数槽] = 整数值(99);
        一次调用_体<1, 0>(帧);
    });
    EXPECT_EQ(r.信号, SIGABRT);
    EXPECT_EQ(r.标准错误, "不认识的调用序数\n整数：99");
}

// Without allocation the call's fit check stops the run; under collector stress the check of
// the 80 % mark at a collection does.
TEST_F(调用协议, 栈溢出) {
    启动设置 s = 测试默认设置();
    s.栈大小 = 4096;
    重启运行时(s, 0);
    登记测试函数();
    期望一行致命停止([] { 调用(深递归, {整数值(1000)}); }, "棠符栈已溢出，请增大栈空间后重试");
    重启运行时();
}
