// 源码树浏览器/站点队列: the site build's queue of files, its workers and its messages.
//
// The counter of fresh names is the one thing a file's result can take from the files before
// it. A file draws a number of times that its text alone decides, so the worker reports the
// count, and a file starts at the counter's value at the build's start plus the draws of the
// files before it. Drawn values show only in fallback messages, and compare with the file's
// own names only where a type declaration names an anonymous definition: a result is kept as
// it came unless the file fell back after a draw, or its text holds an anonymous name's
// prefix; such a file is built again with the counter set to its own start.
#include "源码树浏览器/站点队列.h"

#include <malloc.h>
#include <unistd.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

#include "拓展库/顺序标识符/顺序标识符.h"
#include "标准库/操作系统/路径.h"
#include "运行时支持库/原生/异常.h"
#include "运行时支持库/原生/控制台.h"
#include "运行时支持库/原生/堆.h"
#include "运行时支持库/原生/文本.h"

namespace 源码树浏览器::站点队列 {

namespace {

constexpr std::string_view 匿名名前缀 = "内部匿名顶层表达式_";

// Files dispatched ahead of the first unfinished one: enough to keep every worker busy, few
// enough that the results waiting for their turn stay small.
constexpr uint64_t 每工作者在前文件数 = 4;
constexpr uint64_t 在前源码字节上限 = uint64_t(64) << 20;

// The build whose file the heap-exhausted report names.
const 站点构建* 报告之站 = nullptr;

// After the heap-exhausted report of a site build: the file it was building, if it was
// building one, and the setting that raises the maximum.
void 堆用尽附言() {
    if (!报告之站 || 报告之站->在建.empty()) return;
    std::fprintf(stderr, "构建源码文件时堆空间用尽：%s；可用 QZ_GC_MAX_HEAP_SIZE_MB 调高上限（当前 %llu MB）\n",
                 可见文字(报告之站->在建).c_str(), (unsigned long long)(最大堆大小 * sizeof(棠符值) >> 20));
}

// A tag file whose name the output folder's file system cannot hold is left out, with this
// line in its file's place; the page shows the file all the same.
void 报告标记名过长(std::string_view 相对路径) {
    标准错误写行(("无法写入语义标记文件（文件名过长）：" + 可见文字(相对路径)).c_str());
}

}  // namespace

bool 含匿名名前缀(std::string_view 源码) { return 源码.find(匿名名前缀) != std::string_view::npos; }

void 站点构建::开始(std::string 目录, std::string 路径) {
    结束();
    报告之站 = this;
    棠符_堆用尽附言 = &堆用尽附言;
    输出目录 = std::move(目录);
    网页路径 = std::move(路径);
    清理输出文件夹(输出目录);
    计数起点 = 拓展库::顺序标识符::顺序标识符::下个将抽序数();
    工作者上限 = 工作进程数();
    if (工作者上限 == 1) 工作者上限 = 0;
    // Only a build with workers takes in their results, which come in blocks of a few hundred
    // kilobytes one after another: taken from the C library's own pool and given back to it,
    // rather than mapped fresh (and faulted in) for each. The workers inherit the settings,
    // harmless there: their buffers are kept from file to file.
    if (工作者上限 > 0) {
        mallopt(M_MMAP_THRESHOLD, 64 << 20);
        mallopt(M_TRIM_THRESHOLD, 256 << 20);
    }
}

void 站点构建::结束() {
    for (工作进程& w : 工作者) 结束工作进程(w, true);
    if (暂存 >= 0) close(暂存);
    棠符_堆用尽附言 = nullptr;
    报告之站 = nullptr;
    *this = {};
}

void 站点构建::交出文件(std::string_view 真实路径, std::string_view 相对路径, int64_t 序号, bool 默认) {
    站点项 项;
    项.真实路径 = 真实路径;
    项.相对路径 = 相对路径;
    项.序号 = 序号;
    项.默认 = 默认;
    struct stat 状态;
    if (stat(项.真实路径.c_str(), &状态) == 0) 项.源码字节 = uint64_t(状态.st_size);
    if (工作者上限 == 0 || 项.源码字节 > 工作者文件上限()) 项.态 = 站点项::状态::待本进程;
    队列.push_back(std::move(项));
}

void 站点构建::交出行(std::string_view 行) {
    站点项 项;
    项.行 = 行;
    项.态 = 站点项::状态::已得;
    项.抽取数 = 0;
    队列.push_back(std::move(项));
}

bool 站点构建::打开标记文件(输出文件& 文件, std::string_view 相对路径) const {
    return 打开输出文件除非名过长(文件, 输出目录, 标准库::操作系统::路径::合并路径(
                                                       输出目录, "语义标记/" + std::string(相对路径) + ".json"));
}

void 站点构建::加入文章(std::string_view 文章) {
    if (暂存 < 0) 暂存 = 打开暂存文件(输出目录);
    追加暂存(暂存, 文章.data(), 文章.size(), 网页路径);
    文章字节 += 文章.size();
}

// A file holds some 64 times its size live while it is built, and the heap grows past twice
// that: a bigger one than a worker's share of the heap takes is built here.
uint64_t 站点构建::工作者文件上限() const { return 最大堆大小 * sizeof(棠符值) / 工作者上限 / 128; }

void 站点构建::完成队首(int64_t 抽取数) {
    计数起点 += 抽取数;
    队列.pop_front();
}

// The fallback lines, tag files and articles of the finished files at the head, in order.
bool 站点构建::完成就绪的队首() {
    bool 有 = false;
    while (!队列.empty() && 队列.front().态 == 站点项::状态::已得) {
        站点项& 项 = 队列.front();
        有 = true;
        if (!项.行.empty()) {
            标准错误写行(项.行.c_str());
            完成队首(0);
            continue;
        }
        if (项.结果.已回退()) 标准错误写行(std::string(项.结果.失败行).c_str());
        输出文件 标记;
        if (打开标记文件(标记, 项.相对路径)) {
            写入输出(标记, 项.结果.标记文本.data(), 项.结果.标记文本.size());
            完成输出(标记);
        } else {
            报告标记名过长(项.相对路径);
        }
        加入文章(项.结果.文章);
        完成队首(项.抽取数);
    }
    return 有;
}

// The first file a worker can take: a first build, or a build again once its start is known.
站点项* 站点构建::可派之项(bool& 起点已知, int64_t& 起点) {
    uint64_t 在前 = 0, 字节 = 0;
    起点已知 = true;
    起点 = 计数起点;
    for (站点项& 项 : 队列) {
        if (在前 >= 每工作者在前文件数 * 工作者上限 || (在前 > 0 && 字节 > 在前源码字节上限)) return nullptr;
        if (项.态 == 站点项::状态::待派 && (起点已知 || !项.须定起点)) return &项;
        在前 += 项.行.empty();
        字节 += 项.源码字节;
        if (项.抽取数 < 0) 起点已知 = false;
        else 起点 += 项.抽取数;
    }
    return nullptr;
}

// Hands files to idle workers, starting workers up to the limit; true in a new worker.
bool 站点构建::派发() {
    for (;;) {
        bool 起点已知;
        int64_t 起点;
        站点项* 项 = 可派之项(起点已知, 起点);
        if (!项) return false;
        size_t w = 0;
        while (w < 在做.size() && 在做[w]) w++;
        if (w == 在做.size()) {
            if (工作者.size() >= 工作者上限) return false;
            工作进程 新 = 启动工作进程();
            if (新.进程号 == 0) {
                自己的端 = std::move(新);
                return true;
            }
            工作者.push_back(std::move(新));
            在做.push_back(nullptr);
        }
        const 站点任务 任务{起点已知, 起点, 项->序号, 项->默认, 项->真实路径, 项->相对路径};
        if (!发送消息(工作者[w].任务端, 任务)) {
            收取(w);
            continue;
        }
        项->态 = 站点项::状态::在做;
        项->定了起点 = 起点已知;
        在做[w] = 项;
    }
}

// A worker's result, or its end: a worker that ended by itself (a fatal stop, an exhausted
// heap) leaves its file to be built here; one ended by a signal, or one whose result is not
// whole, to be reported in the file's turn.
void 站点构建::收取(size_t w) {
    站点项* 项 = 在做[w];
    读取结果 r = 读取可得结果(工作者[w]);
    if (r == 读取结果::待续) return;
    if (r != 读取结果::有消息) {
        int 状态 = 结束工作进程(工作者[w], r == 读取结果::已损坏);
        工作者.erase(工作者.begin() + long(w));
        在做.erase(在做.begin() + long(w));
        if (!项) return;
        项->态 = r == 读取结果::已损坏 ? 站点项::状态::结果损坏
                 : 状态 > 128         ? 站点项::状态::被信号终止
                                      : 站点项::状态::待本进程;
        项->独自 = true;
        项->信号 = 状态 - 128;
        return;
    }
    在做[w] = nullptr;
    消息 块 = 取出消息(工作者[w]);
    站点结果 结果;
    if (!读出消息(块.视图(), 结果)) {
        项->态 = 站点项::状态::结果损坏;
        return;
    }
    项->抽取数 = 结果.抽取数;
    if (!项->定了起点 && ((结果.已回退() && 结果.抽取数 > 0) || 结果.计数相关)) {
        项->须定起点 = true;
        项->态 = 站点项::状态::待派;
        return;
    }
    项->结果块 = std::move(块);
    项->结果 = 结果;
    项->态 = 站点项::状态::已得;
}

void 站点构建::停止工作者(bool 强制) {
    for (size_t w = 0; w < 工作者.size(); w++) {
        结束工作进程(工作者[w], 强制);
        if (在做[w]) 在做[w]->态 = 站点项::状态::待派;
    }
    工作者.clear();
    在做.clear();
}

站点动作 站点构建::推进(bool 等待) {
    for (;;) {
        if (派发()) return 站点动作::成为工作进程;
        for (size_t w = 工作者.size(); w-- > 0;)
            if (在做[w]) 收取(w);
        bool 有进展 = 完成就绪的队首();
        if (队列.empty()) return 站点动作::无;
        站点项& 首 = 队列.front();
        if (首.态 == 站点项::状态::待本进程) {
            // What a worker could not build is built by itself, with the whole memory: no
            // worker holds any of it meanwhile.
            if (首.独自) 停止工作者();
            return 站点动作::本进程构建;
        }
        if (首.态 == 站点项::状态::被信号终止) {
            std::fprintf(stderr, "构建源码文件的工作进程被信号 %d 终止：%s\n", 首.信号, 可见文字(首.相对路径).c_str());
            报错并中止("构建源码文件失败");
        }
        if (首.态 == 站点项::状态::结果损坏) {
            std::fprintf(stderr, "构建源码文件的工作进程送回的结果不完整：%s\n", 可见文字(首.相对路径).c_str());
            报错并中止("构建源码文件失败");
        }
        if (有进展) continue;
        if (!等待) return 站点动作::无;
        std::vector<int> 忙;
        for (size_t w = 0; w < 工作者.size(); w++)
            if (在做[w]) 忙.push_back(工作者[w].结果端);
        if (忙.empty()) continue;
        等待工作进程(忙);
    }
}

void 站点构建::本进程完成() {
    // Said once, after the fallback line, as for a file a worker built.
    if (标记名过长) 报告标记名过长(队首().相对路径);
    标记名过长 = false;
    完成队首(拓展库::顺序标识符::顺序标识符::下个将抽序数() - 计数起点);
}

工作者端 站点构建::成为工作进程() {
    // The pipes of the other workers and the spool are closed already; the heap's share of
    // the memory is the workers' each.
    最大堆大小 = std::max<uint64_t>(最大堆大小 / 工作者上限, 初始堆大小值);
    放弃备用空间();
    for (工作进程& w : 工作者) w = {};
    工作者.clear();
    在做.clear();
    队列.clear();
    暂存 = -1;
    工作者端 端;
    端.管道 = std::move(自己的端);
    自己的端 = {};
    return 端;
}

}  // namespace 源码树浏览器::站点队列
