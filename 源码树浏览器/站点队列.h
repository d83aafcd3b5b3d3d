// 源码树浏览器/站点队列: the queue of a site build's files. The walk hands it every source file
// in walk order, and each file is finished strictly in that order: its fallback line printed,
// its tag file written and its article sent to the page's spool, an unnamed file in the output
// folder that the page copies in the end (the articles never stay in the heap). Worker
// processes build the files ahead of that; a file that a worker cannot finish, and every file
// when there is one process only, is built by the driver (入口.cpp) when its turn comes,
// exactly as a run of one process does. Output with any number of workers is byte for byte
// the one-process output.
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "运行时支持库/原生/工作进程.h"
#include "运行时支持库/原生/文件.h"

namespace 源码树浏览器::站点队列 {

// A job for a worker: the file, its number and default flag, and the counter's start where
// the build must start from it.
struct 站点任务 {
    bool 定了起点 = false;
    int64_t 起点 = 0, 序号 = 0;
    bool 默认 = false;
    std::string_view 真实路径, 相对路径;
    static void 各字段(auto& 任务, auto 字段) {
        字段(任务.定了起点), 字段(任务.起点), 字段(任务.序号), 字段(任务.默认);
        字段(任务.真实路径), 字段(任务.相对路径);
    }
};

// A worker's result for its job: the counter's draws, whether the file's text holds an
// anonymous name's prefix, its fallback line (empty when it did not fall back), its tag-file
// text and its article.
struct 站点结果 {
    int64_t 抽取数 = 0;
    bool 计数相关 = false;
    std::string_view 失败行, 标记文本, 文章;
    static void 各字段(auto& 结果, auto 字段) {
        字段(结果.抽取数), 字段(结果.计数相关);
        字段(结果.失败行), 字段(结果.标记文本), 字段(结果.文章);
    }
    bool 已回退() const { return !失败行.empty(); }
};

// Whether the text holds an anonymous name's prefix: then the file's result can hang on the
// counter beyond its own draws (站点队列.cpp says why).
bool 含匿名名前缀(std::string_view 源码);

// A worker's end: the pipe it reads jobs from and sends results on, and the texts of the file
// it is building, kept for the result.
struct 工作者端 {
    工作进程 管道;
    std::string 失败行, 标记文本, 文章;
};

// A file of the queue, or a line in its place, from the walk's handing it in to its turn.
struct 站点项 {
    enum class 状态 { 待派, 在做, 已得, 待本进程, 被信号终止, 结果损坏 };
    std::string 行;  // a line for standard error in its place, instead of a file
    std::string 真实路径, 相对路径;
    int64_t 序号 = 0;
    bool 默认 = false;
    uint64_t 源码字节 = 0;
    状态 态 = 状态::待派;
    int64_t 抽取数 = -1;    // the file's draws once known
    bool 须定起点 = false;  // its result counts only when built with its start set
    bool 定了起点 = false;  // the build under way has its start set
    bool 独自 = false;      // built here with the whole heap, the workers stopped
    int 信号 = 0;
    消息 结果块;     // the worker's message, which the result's texts lie in
    站点结果 结果;
};

// What the build's 棠符 side does next.
enum class 站点动作 { 无, 本进程构建, 成为工作进程 };

class 站点构建 {
  public:
    std::string 输出目录, 网页路径;
    bool 标记名过长 = false;  // the head, built here, could not have its tag file
    std::string 在建;         // the relative path of the file built in this process, while it is

    // Cleans the output folder of a killed run's temporary files; the counter's value now is
    // the first file's start.
    void 开始(std::string 目录, std::string 路径);
    void 结束();

    void 交出文件(std::string_view 真实路径, std::string_view 相对路径, int64_t 序号, bool 默认);
    void 交出行(std::string_view 行);

    // Finishes files in order as far as it can; with 等待 it waits for the workers until
    // every file is finished. Stops where the head must be built here, or in a new worker.
    站点动作 推进(bool 等待);
    const 站点项& 队首() const { return 队列.front(); }
    int64_t 队首起点() const { return 计数起点; }
    // The head built here, its article spooled, its tag file written and its fallback line
    // printed: its draws are the counter's advance.
    void 本进程完成();
    // In a new worker: nothing of the parent's build stays but the output folder's name; the
    // worker's end of its pipes.
    工作者端 成为工作进程();
    // The counter after the build, as one process would leave it.
    int64_t 结束计数() const { return 计数起点; }
    // Ends the workers; 强制 kills them (the files they hold go back to the queue).
    void 停止工作者(bool 强制 = true);

    // The tag file of the relative path, opened; false when its name is longer than the
    // output folder's file system holds.
    bool 打开标记文件(输出文件& 文件, std::string_view 相对路径) const;
    void 加入文章(std::string_view 文章);
    // The articles spooled so far, in walk order.
    void 复制文章(输出文件& 页) const { 复制入输出(页, 暂存, 文章字节); }

  private:
    std::deque<站点项> 队列;  // from the first file not finished on
    int64_t 计数起点 = 0;      // the counter at the head's start
    std::vector<工作进程> 工作者;
    std::vector<站点项*> 在做;  // each worker's file, or null
    uint64_t 工作者上限 = 0;
    工作进程 自己的端;  // in a new worker, until it takes them
    int 暂存 = -1;
    uint64_t 文章字节 = 0;

    void 完成队首(int64_t 抽取数);
    bool 完成就绪的队首();
    bool 派发();
    站点项* 可派之项(bool& 起点已知, int64_t& 起点);
    void 收取(size_t 工作者号);
    uint64_t 工作者文件上限() const;
};

}  // namespace 源码树浏览器::站点队列
