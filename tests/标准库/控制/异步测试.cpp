// The cooperative scheduler: run order, task states, raises and deadlocks, readiness waits.
#include "标准库/控制/异步.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "列测试支持.h"
#include "标准库/语言核心/异常.h"
#include "运行时支持库/原生/引用.h"

namespace 异步 = 标准库::控制::异步;
using 列测试::显示;

namespace {

// The tags of the operations that ran, in order.
std::vector<int64_t> 运行记录;

// Captures a tag: notes it and returns it.
棠符_叶_带捕获(记下, 1, 1) {
    运行记录.push_back(整数之(棠符_捕获(0)));
    棠符_返回(棠符_捕获(0));
}
棠符值 记下操作(int64_t 标签) { return 新闭包(记下_首段, 整数值(标签)); }

// Captures a tag and an operation: notes the tag, then spawns the operation.
棠符_函数_带捕获(记下并派生, 1, 0, 2)
    运行记录.push_back(整数之(棠符_捕获(0)));
    棠符_调用(帧[结果槽], 异步::派生, 棠符_捕获(1));
    棠符_返回(棠符_捕获(0));
棠符_结束

// Captures a text and raises it.
棠符_叶_带捕获(抛出它, 1, 1) { 棠符_尾调用(标准库::语言核心::异常::发生事故, 棠符_捕获(0)); }

// Captures a reference to a task handle and awaits that task.
棠符_叶_带捕获(等待引用中的任务, 1, 1) { 棠符_尾调用(异步::等待, 棠符_读取引用(棠符_捕获(0))); }

// Captures a depth n: spawns the task of depth n − 1, awaits it, and gives its value + 1.
// Locals: the task, then its value.
棠符_函数_带捕获(嵌套等待, 1, 1, 1)
    if (整数之(棠符_捕获(0)) == 0) 棠符_返回(整数值(0));
    棠符_调用(棠符_局部(0), 异步::派生, 新闭包(嵌套等待_首段, 整数值(整数之(棠符_捕获(0)) - 1)));
    棠符_调用(棠符_局部(0), 异步::等待, 棠符_局部(0));
    棠符_返回(整数值(整数之(棠符_局部(0)) + 1));
棠符_结束

// A 派生可等待 step that waits once for readability of its descriptor and then finishes with
// its tag. Captures the descriptor, the tag and a reference counting the runs.
棠符_叶_带捕获(等一次可读, 1, 3) {
    int64_t 次数 = 整数之(棠符_读取引用(棠符_捕获(2))) + 1;
    棠符_写入引用(整数值(次数), 棠符_捕获(2));
    运行记录.push_back(整数之(棠符_捕获(1)) * 10 + 次数);
    if (次数 == 1) 棠符_返回(步骤等待值(棠符_捕获(0), 整数值(1)));
    棠符_返回(步骤完成值(棠符_捕获(1)));
}
棠符值 等一次可读操作(int 描述符, int64_t 标签) {
    return 新闭包(等一次可读_首段, 整数值(描述符), 整数值(标签), 棠符_新建引用(整数值(0)));
}

// A step that answers with something that is no 异步步骤.
棠符_叶(答非步骤, 1) { 棠符_返回(整数值(7)); }

// A registered wait as 构造输入输出等待项 makes it, built in C++ so that nothing collects.
棠符值 等待项(int64_t 描述符, int64_t 关注, 棠符值 单元) { return 构造值(1, 整数值(描述符), 整数值(关注), 单元); }

class 调度器 : public testing::Test {
protected:
    void SetUp() override {
        重启运行时();
        for (棠符值& 槽 : 留) 登记定义(槽, 空值);
        运行记录.clear();
    }
    // The fixture's slots are roots only as long as the fixture lives: a fresh runtime
    // forgets them before a later test of the same process collects.
    void TearDown() override {
        for (int fd : 套接字) close(fd);
        重启运行时();
    }

    // Spawns the operation with 派生 into slot i.
    void 派生到(int i, 棠符值 操作) { 留[i] = 求值(异步::派生, {操作}); }
    void 可等待派生到(int i, 棠符值 操作) { 留[i] = 求值(异步::派生可等待, {操作}); }
    std::string 等(int i) { return 显示(调用(异步::等待, {留[i]})); }
    bool 完成(int i) { return 爻之(求值(异步::完成了吗, {留[i]})); }
    // The task's state: 待运行, 运行中, 成功 v or 失败 v.
    static std::string 状态(棠符值 任务) {
        棠符值 v = 棠符_读取引用(任务状态引用(任务));
        switch (构造号之(v)) {
            case 任务待运行号: return "待运行";
            case 任务运行中号: return "运行中";
            case 任务成功号: return "成功 " + 显示(字段(v, 0));
            case 任务失败号: return "失败 " + 显示(字段(v, 0));
            default: return "?";
        }
    }

    static uint64_t 排队数() {
        棠符值 队 = 棠符_读取引用(异步::调度队列);
        return 列长度(元组项(队, 0)) + 列长度(元组项(队, 1));
    }
    static uint64_t 登记等待数() { return 列长度(棠符_读取引用(异步::输入输出等待项们)); }

    // A connected loopback TCP pair, non-blocking like the runtime's sockets.
    std::pair<int, int> 连接对() {
        int 听 = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in 地址{};
        地址.sin_family = AF_INET;
        地址.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t 长度 = sizeof 地址;
        bind(听, reinterpret_cast<sockaddr*>(&地址), sizeof 地址);
        listen(听, 1);
        getsockname(听, reinterpret_cast<sockaddr*>(&地址), &长度);
        int 客 = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        connect(客, reinterpret_cast<sockaddr*>(&地址), sizeof 地址);
        int 服 = accept4(听, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        close(听);
        套接字.push_back(客);
        套接字.push_back(服);
        return {客, 服};
    }

    棠符值 留[6];
    std::vector<int> 套接字;
};

TEST_F(调度器, 类型与构造器按号) {
    struct 例 {
        const char* 名;
        棠符值* 函数;
        std::vector<棠符值> 参数;
        uint64_t 号;
    };
    const std::vector<例> 表 = {
        {"任务成功", &异步::任务成功, {整数值(1)}, 3},
        {"任务失败", &异步::任务失败, {整数值(1)}, 4},
        {"构造异步任务", &异步::构造异步任务, {整数值(1)}, 1},
        {"异步步骤完成", &异步::异步步骤完成, {整数值(1)}, 1},
        {"异步步骤等待输入输出", &异步::异步步骤等待输入输出, {整数值(1), 整数值(2)}, 2},
        {"构造输入输出等待项", &异步::构造输入输出等待项, {整数值(1), 整数值(2), 整数值(3)}, 1},
        {"异步任务状态", &异步::异步任务状态, {整数值(1)}, 1},
        {"异步任务", &异步::异步任务, {整数值(1)}, 1},
        {"异步步骤", &异步::异步步骤, {整数值(1)}, 1},
    };
    for (const 例& e : 表) {
        棠符值 v = 空值;
        if (e.参数.size() == 1) v = 求值(*e.函数, {e.参数[0]});
        if (e.参数.size() == 2) v = 求值(*e.函数, {e.参数[0], e.参数[1]});
        if (e.参数.size() == 3) v = 求值(*e.函数, {e.参数[0], e.参数[1], e.参数[2]});
        ASSERT_EQ(构造号之(v), e.号) << e.名;
        ASSERT_EQ(字段数之(v), e.参数.size()) << e.名;
        for (uint64_t i = 0; i < e.参数.size(); i++) EXPECT_EQ(整数之(字段(v, i)), int64_t(i) + 1) << e.名;
    }
    EXPECT_EQ(构造号之(异步::任务待运行), 1u);
    EXPECT_EQ(构造号之(异步::任务运行中), 2u);
    EXPECT_EQ(字段数之(异步::任务运行中), 0u);
    EXPECT_EQ(构造号之(异步::输入输出等待项), 1u);
    EXPECT_TRUE(是(异步::待调度任务, 种类::空值));
    EXPECT_EQ(显示(棠符_读取引用(异步::调度队列)), "([],[])");
    EXPECT_EQ(显示(棠符_读取引用(异步::输入输出等待项们)), "[]");
}

TEST_F(调度器, 派生只排队不运行) {
    派生到(0, 记下操作(1));
    EXPECT_FALSE(完成(0));
    EXPECT_EQ(运行记录, std::vector<int64_t>{});
    EXPECT_EQ(状态(留[0]), "待运行");
    EXPECT_EQ(排队数(), 1u);
    EXPECT_EQ(等(0), "1");
    EXPECT_TRUE(完成(0));
    EXPECT_EQ(状态(留[0]), "成功 1");
}

TEST_F(调度器, 先进先出且中途派生的排在后面) {
    // A spawns D while it runs; D joins the back behind C.
    派生到(0, 新闭包(记下并派生_首段, 整数值(1), 记下操作(4)));
    派生到(1, 记下操作(2));
    派生到(2, 记下操作(3));
    EXPECT_EQ(等(2), "3");
    EXPECT_EQ(运行记录, (std::vector<int64_t>{1, 2, 3})) << "等待 returns once its task has finished";
    EXPECT_EQ(排队数(), 1u);
    EXPECT_EQ(显示(求值(异步::让出, {空值})), "阴") << "元";
    EXPECT_EQ(运行记录, (std::vector<int64_t>{1, 2, 3, 4}));
    EXPECT_EQ(排队数(), 0u);
}

TEST_F(调度器, 运行让先排的先跑) {
    派生到(0, 记下操作(1));
    EXPECT_EQ(显示(求值(异步::运行, {记下操作(2)})), "2");
    派生到(1, 记下操作(3));
    EXPECT_EQ(显示(求值(异步::运行, {记下操作(4)})), "4");
    EXPECT_EQ(运行记录, (std::vector<int64_t>{1, 2, 3, 4}));
}

TEST_F(调度器, 已完成的任务不再运行任何单元) {
    留[0] = 求值(异步::立即完成, {整数值(5)});
    派生到(1, 记下操作(9));
    EXPECT_TRUE(完成(0));
    EXPECT_EQ(等(0), "5");
    EXPECT_EQ(等(0), "5");
    EXPECT_EQ(运行记录, std::vector<int64_t>{}) << "the queued unit stays queued";
    EXPECT_EQ(排队数(), 1u);
}

TEST_F(调度器, 抛出的值再次抛出) {
    派生到(0, 新闭包(抛出它_首段, 棠符_文本("坏了")));
    EXPECT_EQ(等(0), "!坏了");
    EXPECT_TRUE(完成(0));
    派生到(1, 记下操作(9));
    EXPECT_EQ(等(0), "!坏了") << "raised again on a later wait";
    EXPECT_EQ(运行记录, std::vector<int64_t>{});
    EXPECT_EQ(状态(留[0]), "失败 『坏了』");
}

TEST_F(调度器, 一个失败的任务无人等待便无声) {
    派生到(0, 新闭包(抛出它_首段, 棠符_文本("坏了")));
    EXPECT_EQ(显示(求值(异步::运行, {记下操作(1)})), "1");
    EXPECT_EQ(状态(留[0]), "失败 『坏了』");
}

TEST_F(调度器, 等待自身是死锁) {
    留[0] = 棠符_新建引用(空值);
    派生到(1, 新闭包(等待引用中的任务_首段, 留[0]));
    棠符_写入引用(留[1], 留[0]);
    派生到(2, 记下操作(7));
    EXPECT_EQ(等(1), "!异步任务死锁：正在运行的任务等待自身或形成等待环");
    EXPECT_EQ(运行记录, std::vector<int64_t>{7}) << "the other queued unit ran first";
    EXPECT_EQ(状态(留[1]), "失败 『异步任务死锁：正在运行的任务等待自身或形成等待环』");
}

TEST_F(调度器, 互相等待两者都以死锁失败) {
    留[0] = 棠符_新建引用(空值);  // holds B
    留[1] = 棠符_新建引用(空值);  // holds A
    派生到(2, 新闭包(等待引用中的任务_首段, 留[0]));  // A awaits B
    棠符_写入引用(留[2], 留[1]);
    派生到(3, 新闭包(等待引用中的任务_首段, 留[1]));  // B awaits A
    棠符_写入引用(留[3], 留[0]);
    const std::string 死锁 = "!异步任务死锁：正在运行的任务等待自身或形成等待环";
    EXPECT_EQ(等(2), 死锁);
    EXPECT_EQ(等(3), 死锁);
    EXPECT_EQ(状态(留[2]), "失败 『" + 死锁.substr(1) + "』");
    EXPECT_EQ(状态(留[3]), "失败 『" + 死锁.substr(1) + "』");
}

TEST_F(调度器, 待运行而无可运行时停止) {
    // A handle whose unit is nowhere: nothing will ever run it.
    留[0] = 求值(异步::构造异步任务, {棠符_新建引用(异步::任务待运行)});
    EXPECT_EQ(等(0), "!异步调度停止：任务尚未完成，但已无可运行任务");
}

TEST_F(调度器, 无事可做时让出立即返回) {
    struct 例 {
        棠符值* 函数;
        int64_t 参数;
        std::string 结果;
    };
    const 例 表[] = {
        {&异步::让出, 0, "阴"},
        {&异步::限时让出, 0, "阴"},
        {&异步::限时让出, -1, "阴"},  // nothing could end a wait without limit
        {&异步::限时让出, -2, "!限时输入输出等待失败"},
    };
    for (const 例& e : 表)
        EXPECT_EQ(显示(调用(*e.函数, {整数值(e.参数)})), e.结果) << e.参数;
}

TEST_F(调度器, 限时让出有单元排队时只运行一个不等待) {
    auto [客, 服] = 连接对();
    可等待派生到(0, 等一次可读操作(服, 1));
    EXPECT_EQ(显示(求值(异步::让出, {空值})), "阴");
    EXPECT_EQ(登记等待数(), 1u) << "the step waits on a socket nobody writes to";
    派生到(1, 记下操作(2));
    派生到(2, 记下操作(3));
    EXPECT_EQ(显示(求值(异步::限时让出, {整数值(-1)})), "阴");
    EXPECT_EQ(运行记录, (std::vector<int64_t>{11, 2}));
    EXPECT_EQ(排队数(), 1u);
    (void)客;
}

TEST_F(调度器, 限时让出等待就绪只排队不运行) {
    auto [客, 服] = 连接对();
    可等待派生到(0, 等一次可读操作(服, 1));
    EXPECT_EQ(显示(求值(异步::让出, {空值})), "阴");
    EXPECT_EQ(显示(求值(异步::限时让出, {整数值(0)})), "阴");
    EXPECT_EQ(登记等待数(), 1u) << "not ready: the wait stays";
    ASSERT_EQ(write(客, "x", 1), 1);
    EXPECT_EQ(显示(求值(异步::限时让出, {整数值(5000)})), "阴");
    EXPECT_EQ(登记等待数(), 0u);
    EXPECT_EQ(排队数(), 1u) << "woken, queued, not run";
    EXPECT_EQ(运行记录, (std::vector<int64_t>{11}));
    EXPECT_EQ(等(0), "1");
    EXPECT_EQ(运行记录, (std::vector<int64_t>{11, 12}));
}

TEST_F(调度器, 挂断唤醒可读等待) {
    auto [客, 服] = 连接对();
    可等待派生到(0, 等一次可读操作(服, 5));
    EXPECT_EQ(显示(求值(异步::让出, {空值})), "阴");
    EXPECT_FALSE(完成(0));
    EXPECT_EQ(状态(留[0]), "运行中") << "a waiting task";
    close(客);
    套接字.erase(套接字.begin());
    EXPECT_EQ(等(0), "5");
    EXPECT_EQ(运行记录, (std::vector<int64_t>{51, 52}));
}

TEST_F(调度器, 同一次就绪按登记的逆序排队) {
    auto [客一, 服一] = 连接对();
    auto [客二, 服二] = 连接对();
    可等待派生到(0, 等一次可读操作(服一, 1));
    可等待派生到(1, 等一次可读操作(服二, 2));
    EXPECT_EQ(显示(求值(异步::让出, {空值})), "阴");
    EXPECT_EQ(显示(求值(异步::让出, {空值})), "阴");
    ASSERT_EQ(write(客一, "x", 1), 1);
    ASSERT_EQ(write(客二, "x", 1), 1);
    usleep(20000);  // both ready before the one wait
    EXPECT_EQ(等(0), "1");
    EXPECT_EQ(等(1), "2");
    EXPECT_EQ(运行记录, (std::vector<int64_t>{11, 21, 22, 12})) << "the newest registration first";
}

TEST_F(调度器, 嵌套等待深入帧栈而非本机栈) {
    // Each task awaits the next one made inside it: a chain as deep as the frame stack holds.
    const int64_t 深度 = 压力测试中() ? 400 : 100000;
    EXPECT_EQ(显示(求值(异步::运行, {新闭包(嵌套等待_首段, 整数值(深度))})), std::to_string(深度));
}

TEST_F(调度器, 步骤不是异步步骤时任务失败) {
    子进程结果 r = 在子进程中运行([] {
        重启运行时();
        棠符值 任务 = 求值(异步::派生可等待, {新闭包(答非步骤_首段)});
        调用结果 结果 = 调用(异步::运行, {新闭包(等待引用中的任务_首段, 棠符_新建引用(任务))});
        std::printf("%s\n", 显示(结果).c_str());
    });
    EXPECT_EQ(r.标准输出, "!模式匹配错误，缺少分支：异步步骤\n");
    EXPECT_TRUE(r.标准错误.ends_with("[棠符通用值打印] 模式匹配失败式: 整数：7\n")) << r.标准错误;
}

TEST_F(调度器, 就绪等待失败时等待项不变) {
    派生到(0, 记下操作(1));
    EXPECT_EQ(显示(求值(异步::注册输入输出等待, {整数值(-1), 整数值(1), 记下操作(2)})), "阴") << "元";
    留[1] = 求值(异步::构造异步任务, {棠符_新建引用(异步::任务运行中)});
    const std::string 失败 = "!输入输出多路等待失败，状态码：-22";
    EXPECT_EQ(等(1), 失败) << "after the queued unit ran";
    EXPECT_EQ(运行记录, std::vector<int64_t>{1});
    EXPECT_EQ(等(1), 失败) << "the rejected entry stays and fails every later wait";
    EXPECT_EQ(显示(调用(异步::限时让出, {整数值(0)})), "!限时输入输出等待失败");
    EXPECT_EQ(登记等待数(), 1u);
}

TEST_F(调度器, 关注项与多路等待) {
    auto [客, 服] = 连接对();
    留[0] = 列测试::列之({等待项(服, 1, 空值), 等待项(客, 2, 空值)});
    留[1] = 求值(异步::输入输出关注项们, {留[0]});
    EXPECT_EQ(显示(留[1]), "[(" + std::to_string(服) + ",1),(" + std::to_string(客) + ",2)]");
    EXPECT_EQ(显示(求值(异步::输入输出关注项们, {空列})), "[]");
    EXPECT_EQ(显示(求值(异步::输入输出多路等待, {留[1], 整数值(0)})), "(0,[0,2])");
    ASSERT_EQ(write(客, "x", 1), 1);
    EXPECT_EQ(显示(求值(异步::输入输出多路等待, {留[1], 整数值(5000)})), "(0,[1,2])");
    EXPECT_EQ(显示(求值(异步::输入输出多路等待, {空列, 整数值(0)})), "(0,[])");
    EXPECT_EQ(显示(求值(异步::输入输出多路等待, {留[1], 整数值(-2)})), "(-22,[])");
}

TEST_F(调度器, 处理输入输出事件) {
    // Waits with units that note 1, 2, 3 when run.
    留[0] = 列测试::列之({等待项(10, 1, 记下操作(1)), 等待项(11, 1, 记下操作(2)), 等待项(12, 2, 记下操作(3))});
    struct 例 {
        std::vector<int64_t> 就绪;
        std::string 留下;  // the descriptors of the kept waits, or "!" and the raised text
        std::vector<int64_t> 运行;
    };
    const 例 表[] = {
        {{0, 0, 0}, "10 11 12", {}},
        {{1, 0, 8}, "11", {1, 3}},
        {{4, 2, 1}, "", {1, 2, 3}},  // any bit wakes, error included
        {{0, 1}, "!输入输出多路等待返回了错误数量的事件", {2}},
        {{0, 0, 0, 1}, "!输入输出多路等待返回了错误数量的事件", {}},
    };
    for (const 例& e : 表) {
        运行记录.clear();
        调用结果 r = 调用(异步::处理输入输出事件, {留[0], 列测试::整数列(e.就绪)});
        std::string 留下;
        if (r.有异常) 留下 = "!" + 文本(r.值);
        for (棠符值 p = r.值; !r.有异常 && !是空列(p); p = 列尾(p))
            留下 += (留下.empty() ? "" : " ") + std::to_string(整数之(字段(列头(p), 0)));
        EXPECT_EQ(留下, e.留下) << 显示(列测试::整数列(e.就绪));
        while (排队数() > 0) 求值(异步::执行下一个任务, {空值});
        EXPECT_EQ(运行记录, e.运行) << 显示(列测试::整数列(e.就绪));
    }
}

// A unit queued by hand joins the back, behind every unit queued before it; the back list
// moves to the front only once the front is empty.
TEST_F(调度器, 加入调度队列排在最后) {
    auto 前后 = [] {
        棠符值 队 = 棠符_读取引用(异步::调度队列);
        return std::to_string(列长度(元组项(队, 0))) + "+" + std::to_string(列长度(元组项(队, 1)));
    };
    派生到(0, 记下操作(1));
    EXPECT_TRUE(是(求值(异步::加入调度队列, {记下操作(2)}), 种类::空值));
    EXPECT_EQ(前后(), "0+2");
    EXPECT_EQ(显示(求值(异步::执行下一个任务, {空值})), "阳");
    EXPECT_EQ(前后(), "1+0");
    求值(异步::加入调度队列, {记下操作(3)});
    EXPECT_EQ(前后(), "1+1");
    while (排队数() > 0) 求值(异步::执行下一个任务, {空值});
    EXPECT_EQ(运行记录, (std::vector<int64_t>{1, 2, 3}));
    EXPECT_EQ(状态(留[0]), "成功 1");
}

TEST_F(调度器, 执行下一个任务无事可做为阴) {
    EXPECT_EQ(显示(求值(异步::执行下一个任务, {空值})), "阴");
    派生到(0, 记下操作(1));
    EXPECT_EQ(显示(求值(异步::执行下一个任务, {空值})), "阳");
    EXPECT_EQ(显示(求值(异步::推进输入输出, {空值})), "阴") << "no wait registered";
}

}  // namespace

namespace 标准库::控制::异步 {
TEST(异步定义, 启动时按数据模型与接口表顺序登记) { 棠符_检查登记顺序("标准库/控制/异步", 标准库_控制_异步_各定义); }
}  // namespace 标准库::控制::异步
