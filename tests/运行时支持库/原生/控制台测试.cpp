#include "运行时支持库/原生/控制台.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "测试支持.h"
#include "终端测试支持.h"

namespace {

using 终端测试::设置之;
using 终端测试::设置相同;

using namespace std::string_literals;

// A reader's result as "阳[bytes]" or "阴[bytes]"; a found flag must be a primitive boolean.
std::string 记录(棠符值 结果) {
    棠符值 有 = 元组项(结果, 0);
    if (!是(有, 种类::爻)) return "（不是爻值）";
    return (爻之(有) ? "阳["s : "阴["s) + 文本(元组项(结果, 1)) + "]";
}

void 输出(const std::string& s) { std::fwrite(s.data(), 1, s.size(), stdout); }

// Reads lines until the end of input, then asks once more.
void 读出全部行() {
    重启运行时();
    std::string 记下;
    for (;;) {
        棠符值 r = 棠符_尝试读取标准输入行();
        记下 += 记录(r);
        if (!爻之(元组项(r, 0))) break;
    }
    记下 += 记录(棠符_尝试读取标准输入行());
    输出(记下);
}

struct 行例 {
    const char* 名;
    std::string 输入, 结果;
};

const 行例 行例表[] = {
    {"换行", "甲\n乙\n", "阳[甲]阳[乙]阴[]阴[]"},
    {"回车换行", "甲\r\n乙\r\n", "阳[甲]阳[乙]阴[]阴[]"},
    {"末行无行尾", "甲\n乙", "阳[甲]阳[乙]阴[]阴[]"},
    {"末行以回车结束", "甲\n乙\r", "阳[甲]阳[乙]阴[]阴[]"},
    {"末行只有回车", "甲\n\r", "阳[甲]阳[]阴[]阴[]"},
    {"空行", "\n\r\n\n", "阳[]阳[]阳[]阴[]阴[]"},
    {"空输入", "", "阴[]阴[]"},
    // Only the one CR before the line feed, or at the very end, belongs to the ending.
    {"行中回车保留", "a\rb\n\rc\r\r\n", "阳[a\rb]阳[\rc\r]阴[]阴[]"},
    {"零字节保留", "a\0b\n\0"s, "阳[a\0b]阳[\0]阴[]阴[]"s},
};

}  // namespace

TEST(控制台读行, 行尾表) {
    for (const 行例& 例 : 行例表) {
        子进程结果 r = 在子进程中运行(读出全部行, 例.输入);
        EXPECT_EQ(r.退出码, 0) << 例.名;
        EXPECT_EQ(r.标准输出, 例.结果) << 例.名;
    }
}

// Lines longer than the input buffer's first 64 KiB: the first read ends between the CR and
// the LF of the first line, and the buffer grows for the second.
TEST(控制台读行, 长行) {
    std::string 甲(65535, 'x'), 乙(300000, 'y');
    子进程结果 r = 在子进程中运行(读出全部行, 甲 + "\r\n" + 乙 + "\r");
    EXPECT_EQ(r.标准输出, "阳[" + 甲 + "]阳[" + 乙 + "]阴[]阴[]");
}

// The reader builds its result without collecting: a line that does not fit stops the run
// with the heap-exhausted report instead of writing past the heap.
TEST(控制台读行, 堆中放不下时中止) {
    子进程结果 r = 在子进程中运行(
        [] {
            分配槽位(uint64_t(当前堆结束 - 棠符_当前分配指针) - 10);
            棠符_尝试读取标准输入行();
        },
        std::string(1000, 'x') + "\n");
    EXPECT_EQ(r.退出码, 1);
    EXPECT_EQ(r.标准输出, "");
    EXPECT_EQ(r.标准错误.rfind("[运行时栈] 堆空间已经用尽，且当前尚不能执行垃圾回收。\n", 0), 0u);
    EXPECT_TRUE(r.标准错误.ends_with("\n主堆空间已经用尽；请降低垃圾回收阈值，使回收更早发生\n"));
}

TEST(控制台写, 写出与零字节) {
    子进程结果 r = 在子进程中运行([] {
        棠符_打印行(棠符_文本(""));
        棠符_打印行(静态文本值("ab\0cd", 5));
        棠符_打印字符串(棠符_文本("甲"));
        棠符_打印字符串(新文本("乙\0丙"s));
        棠符_打印行(棠符_文本("丁"));
        棠符_标准错误打印行(新文本("错\0误"s));
        棠符_标准错误打印行(棠符_文本(""));
    });
    EXPECT_EQ(r.标准输出, "\nab\n甲乙丁\n");
    EXPECT_EQ(r.标准错误, "错\n\n");
}

// Every write is flushed at once, so the two streams interleave in the order of writing.
TEST(控制台写, 两流按写入顺序交错) {
    子进程结果 r = 在子进程中运行([] {
        dup2(1, 2);
        棠符_打印字符串(棠符_文本("一"));
        棠符_标准错误打印行(棠符_文本("二"));
        棠符_打印行(棠符_文本("三"));
        棠符_标准错误打印行(棠符_文本("四"));
    });
    EXPECT_EQ(r.标准输出, "一二\n三\n四\n");
}

// After start-up a closed standard output neither ends the run nor shows: the writes are
// lost and the run goes on to its end.
TEST(控制台写, 标准输出已关闭时照常运行) {
    子进程结果 r = 在子进程中运行([] {
        std::signal(SIGPIPE, SIG_DFL);
        重启运行时();
        int 管道[2];
        if (pipe(管道) != 0) std::abort();
        close(管道[0]);
        dup2(管道[1], 1);
        棠符_打印行(棠符_文本("丢"));
        棠符_打印字符串(棠符_文本("也丢"));
        棠符_标准错误打印行(棠符_文本("仍在运行"));
    });
    EXPECT_EQ(r.信号, 0);
    EXPECT_EQ(r.退出码, 0);
    EXPECT_TRUE(r.标准错误.ends_with("仍在运行\n")) << r.标准错误;  // after any start-up notice
}

namespace {

// Reads keys until the end of input.
void 读出全部按键() {
    std::string 记下;
    for (;;) {
        棠符值 r = 棠符_读取终端按键();
        记下 += 记录(r);
        if (!爻之(元组项(r, 0))) break;
    }
    输出(记下);
}

const 行例 按键例表[] = {
    {"多字节字符", "中é😀a", "阳[中]阳[é]阳[😀]阳[a]阴[]"},
    // Stray continuation bytes and bytes that lead nothing are keys of their own.
    {"无效首字节", "\x80\xff\xf8", "阳[\x80]阳[\xff]阳[\xf8]阴[]"},
    {"后续字节照收", "\xe4" "ab", "阳[\xe4" "ab]阴[]"},
    {"输入在字符中结束", "\xe4\xb8", "阳[\xe4\xb8]阴[]"},
    {"末尾的单个转义", "a\x1b", "阳[a]阳[\x1b]阴[]"},
    // Bytes after ESC that are already there belong to it, up to 16 bytes; the rest stays.
    {"转义序列至多十六字节", "\x1b[A\x1b" "0123456789abcdefgh",
     "阳[\x1b[A\x1b" "0123456789ab]阳[c]阳[d]阳[e]阳[f]阳[g]阳[h]阴[]"},
    {"空输入", "", "阴[]"},
};

}  // namespace

TEST(控制台按键, 按键表) {
    for (const 行例& 例 : 按键例表) {
        子进程结果 r = 在子进程中运行(读出全部按键, 例.输入);
        EXPECT_EQ(r.标准输出, 例.结果) << 例.名;
    }
}

// The line reader reads ahead; what it read beyond its line is the key reader's next input.
TEST(控制台按键, 与读行交替不丢输入) {
    子进程结果 r = 在子进程中运行(
        [] {
            std::string 记下;
            记下 += 记录(棠符_尝试读取标准输入行());
            记下 += 记录(棠符_读取终端按键());
            记下 += 记录(棠符_尝试读取标准输入行());
            记下 += 记录(棠符_读取终端按键());
            记下 += 记录(棠符_读取终端按键());
            记下 += 记录(棠符_尝试读取标准输入行());
            记下 += 记录(棠符_读取终端按键());
            记下 += 记录(棠符_尝试读取标准输入行());
            输出(记下);
        },
        "行一\nk行二\n中\x1b" "0123456789abcdefgh\r\n");
    EXPECT_EQ(r.标准输出, "阳[行一]阳[k]阳[行二]阳[中]阳[\x1b" "0123456789abcde]阳[fgh]阴[]阴[]");
}

TEST(控制台终端, 输入不是终端) {
    子进程结果 r = 在子进程中运行(
        [] {
            std::string 记下;
            for (棠符值 v : {棠符_标准输入是终端(), 棠符_标准输出是终端(), 棠符_进入终端原始输入模式()})
                记下 += 是(v, 种类::爻) && !爻之(v) ? "阴" : "?";
            if (!是(棠符_退出终端原始输入模式(), 种类::空值)) 记下 += "?";
            记下 += 记录(棠符_尝试读取标准输入行());
            输出(记下);
        },
        "未被丢弃\n");
    EXPECT_EQ(r.标准输出, "阴阴阴阳[未被丢弃]");
}

namespace {

void 检查原始设置(const termios& t, const termios& 原, const char* 时机) {
    SCOPED_TRACE(时机);
    EXPECT_EQ(t.c_lflag & (ECHO | ICANON | IEXTEN | ISIG), 0u);
    EXPECT_EQ(t.c_iflag & (BRKINT | ICRNL | INPCK | ISTRIP | IXON), 0u);
    EXPECT_EQ(t.c_oflag, 原.c_oflag);  // a line feed still returns the carriage
    EXPECT_EQ(t.c_cflag & CSIZE, tcflag_t(CS8));
    EXPECT_EQ(t.c_cc[VMIN], 1);
    EXPECT_EQ(t.c_cc[VTIME], 0);
}

// A pseudo-terminal whose slave side is the child's standard input; the parent keeps the
// slave open too, so that it can read the settings after the child has gone.
struct 伪终端 {
    int 主 = -1, 从 = -1;
    termios 原{};
    伪终端() {
        if (openpty(&主, &从, nullptr, nullptr, nullptr) == 0) 原 = 设置之(从);
    }
    ~伪终端() {
        close(主);
        close(从);
    }
};

// One line that the child reports on a pipe, or "" after 10 s or at the pipe's end.
std::string 读报告(int 描述符) {
    std::string 行;
    char c;
    pollfd 等待{描述符, POLLIN, 0};
    while (poll(&等待, 1, 10000) == 1 && read(描述符, &c, 1) == 1 && c != '\n') 行 += c;
    return 行;
}

void 报告(int 描述符, const std::string& 行) {
    std::string s = 行 + "\n";
    (void)!write(描述符, s.data(), s.size());
}

}  // namespace

// The parent types a key only after the child has reported the one before, so a lone ESC is
// followed by nothing while the child waits for the rest of a sequence.
TEST(控制台终端, 原始模式按键与恢复) {
    伪终端 终端;
    ASSERT_GE(终端.主, 0);
    ASSERT_TRUE(终端.原.c_lflag & ECHO && 终端.原.c_lflag & ICANON && 终端.原.c_iflag & ICRNL);
    int 管道[2];
    ASSERT_EQ(pipe(管道), 0);
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(终端.从, 0);
        close(管道[0]);
        棠符值 甲 = 棠符_进入终端原始输入模式(), 乙 = 棠符_进入终端原始输入模式();
        报告(管道[1], 是(甲, 种类::爻) && 爻之(甲) && 是(乙, 种类::爻) && 爻之(乙) ? "阳阳" : "?");
        for (int i = 0; i < 5; i++) 报告(管道[1], 记录(棠符_读取终端按键()));
        std::string 行 = 记录(棠符_尝试读取标准输入行());
        报告(管道[1], 行 + 记录(棠符_读取终端按键()));
        棠符_退出终端原始输入模式();
        棠符_退出终端原始输入模式();
        报告(管道[1], "已退出");
        // Each key read waits until the parent has looked at the settings.
        报告(管道[1], 记录(棠符_读取终端按键()));
        报告(管道[1], 爻之(棠符_进入终端原始输入模式()) ? "再进入" : "?");
        报告(管道[1], 记录(棠符_读取终端按键()));
        std::exit(0);  // the exit hook puts the settings back
    }
    close(管道[1]);
    EXPECT_EQ(读报告(管道[0]), "阳阳");
    检查原始设置(设置之(终端.从), 终端.原, "首次进入");
    // Enter arrives as CR: input CR translation is off.
    for (std::string 键 : {"中"s, "\x1b"s, "\x1b[A"s, "\r"s, "é"s}) {
        (void)!write(终端.主, 键.data(), 键.size());
        EXPECT_EQ(读报告(管道[0]), "阳[" + 键 + "]");
    }
    // The line reader takes the sequence along with its line; the key reader finds the bytes
    // after ESC in the buffer, not on the terminal.
    (void)!write(终端.主, "ab\n\x1b[A", 6);
    EXPECT_EQ(读报告(管道[0]), "阳[ab]阳[\x1b[A]");
    // Entering twice saved the settings once: leaving gives back the cooked ones.
    EXPECT_EQ(读报告(管道[0]), "已退出");
    EXPECT_TRUE(设置相同(设置之(终端.从), 终端.原));
    (void)!write(终端.主, "y\n", 2);
    EXPECT_EQ(读报告(管道[0]), "阳[y]");
    // Entering raw mode again discards the line feed left unread.
    EXPECT_EQ(读报告(管道[0]), "再进入");
    检查原始设置(设置之(终端.从), 终端.原, "再次进入");
    (void)!write(终端.主, "x", 1);
    EXPECT_EQ(读报告(管道[0]), "阳[x]");
    if (HasFailure()) kill(pid, SIGKILL);  // it may be waiting for a key that never comes
    int 状态 = 0;
    waitpid(pid, &状态, 0);
    close(管道[0]);
    EXPECT_TRUE(WIFEXITED(状态) && WEXITSTATUS(状态) == 0);
    EXPECT_TRUE(设置相同(设置之(终端.从), 终端.原));
}

TEST(控制台终端, 致命中止后恢复终端) {
    伪终端 终端;
    ASSERT_GE(终端.主, 0);
    子进程结果 r = 在子进程中运行([&] {
        dup2(终端.从, 0);
        if (爻之(棠符_标准输入是终端()) && 爻之(棠符_进入终端原始输入模式())) 报错并中止("测试用的中止");
    });
    EXPECT_EQ(r.退出码, 1);
    EXPECT_EQ(r.标准错误, "测试用的中止\n");
    EXPECT_TRUE(设置相同(设置之(终端.从), 终端.原));
}
