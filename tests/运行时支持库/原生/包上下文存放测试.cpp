// The package-context store, reached through 存放上下文, in children working in a temporary
// folder: numbering, matching, the hardening against swapped or shared folders, new copies
// where the file system lacks unnamed files or the no-replace rename, the stops, and several
// processes storing at once under the lock.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "构建基础/包定位.h"
#include "测试断言.h"

namespace fs = std::filesystem;

namespace {

std::string 内容(const fs::path& 路径) {
    std::ifstream f(路径, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string 存放一个(const std::string& 文本值) {
    return 文本(求值(构建基础::包定位::存放上下文, {新文本(文本值)}));
}

class 包上下文存放测试 : public 临时文件夹测试 {
  protected:
    fs::path 库() const { return fs::path(目录) / ".qzbuild/棠构上下文"; }
    std::string 副本(int N) const { return (库() / (std::to_string(N) + ".上下文")).string(); }

    // Stores the texts one after another in a child working in the folder: the paths
    // returned, one a line, on its standard output.
    子进程结果 存放(const std::vector<std::string>& 文本们) const {
        return 在子进程中运行([&] {
            if (chdir(目录.c_str()) != 0) _exit(99);
            for (const std::string& t : 文本们) std::printf("%s\n", 存放一个(t).c_str());
        });
    }
    std::string 存放后路径(const std::string& t) const {
        子进程结果 r = 存放({t});
        EXPECT_EQ(r.退出码, 0) << r.标准错误;
        return r.标准输出.substr(0, r.标准输出.size() - 1);
    }
    void 期望停止(const std::string& 消息, const std::string& t = "文") const {
        期望一行致命停止(
            [&] {
                if (chdir(目录.c_str()) != 0) _exit(99);
                存放一个(t);
            },
            消息);
    }
    std::set<std::string> 库中名字() const {
        std::set<std::string> 名字;
        for (const auto& e : fs::directory_iterator(库())) 名字.insert(e.path().filename().string());
        return 名字;
    }
};

}  // namespace

TEST_F(包上下文存放测试, 首次存放) {
    const std::string 文 = "棠构包上下文二\n";
    EXPECT_EQ(存放后路径(文), 副本(1));
    EXPECT_EQ(库中名字(), (std::set<std::string>{"1.上下文", "锁"}));
    EXPECT_EQ(内容(副本(1)), 文);
    EXPECT_EQ(内容(库() / "锁"), "");
    for (const auto& [路径, 权限] : std::vector<std::pair<fs::path, unsigned>>{
             {fs::path(目录) / ".qzbuild", 0700}, {库(), 0700}, {库() / "锁", 0600}, {副本(1), 0600}}) {
        struct stat 状态;
        ASSERT_EQ(lstat(路径.c_str(), &状态), 0);
        EXPECT_EQ(状态.st_mode & 07777, 权限) << 路径;
    }
}

TEST_F(包上下文存放测试, 相同文本同一副本) {
    子进程结果 r = 存放({"甲", "乙", "甲", "乙乙", "乙"});
    EXPECT_EQ(r.退出码, 0) << r.标准错误;
    EXPECT_EQ(r.标准输出, 副本(1) + "\n" + 副本(2) + "\n" + 副本(1) + "\n" + 副本(3) + "\n" + 副本(2) + "\n");
    EXPECT_EQ(库中名字(), (std::set<std::string>{"1.上下文", "2.上下文", "3.上下文", "锁"}));
    EXPECT_EQ(内容(副本(3)), "乙乙");
}

// Size alone never matches, nor does a folder, nor bytes after a NUL.
TEST_F(包上下文存放测试, 只有相同字节才算) {
    EXPECT_EQ(存放后路径("abc"), 副本(1));
    EXPECT_EQ(存放后路径("abd"), 副本(2));
    fs::create_directory(副本(3));
    const std::string 带零("a\0b", 3), 另零("a\0c", 3);
    EXPECT_EQ(存放后路径(带零), 副本(4));
    EXPECT_EQ(内容(副本(4)), 带零);
    EXPECT_EQ(存放后路径(另零), 副本(5));
    EXPECT_EQ(存放后路径("a"), 副本(6));
    EXPECT_EQ(存放后路径(带零), 副本(4));
    // A big text is compared piece by piece; one byte off at the very end is another text.
    std::string 大(10000, 'x');
    EXPECT_EQ(存放后路径(大), 副本(7));
    大.back() = 'y';
    EXPECT_EQ(存放后路径(大), 副本(8));
    EXPECT_EQ(内容(副本(8)), 大);
}

// The empty text reuses the first empty regular copy, or makes an empty one.
TEST_F(包上下文存放测试, 空文本) {
    EXPECT_EQ(存放后路径("甲"), 副本(1));
    EXPECT_EQ(存放后路径(""), 副本(2));
    EXPECT_EQ(内容(副本(2)), "");
    EXPECT_EQ(存放后路径("乙"), 副本(3));
    EXPECT_EQ(存放后路径(""), 副本(2));
}

// Copies behind the first missing number are never looked at, and a number freed by hand is
// used again.
TEST_F(包上下文存放测试, 编号空缺) {
    EXPECT_EQ(存放后路径("甲"), 副本(1));
    EXPECT_EQ(存放后路径("乙"), 副本(2));
    fs::remove(副本(1));
    EXPECT_EQ(存放后路径("乙"), 副本(1));
    EXPECT_EQ(内容(副本(1)), "乙");
    EXPECT_EQ(内容(副本(2)), "乙");
}

// A killed store leaves at most its named temporary file, which no copy can be taken for and
// which the next new copy removes.
TEST_F(包上下文存放测试, 残留临时文件) {
    fs::create_directories(库());
    fs::permissions(fs::path(目录) / ".qzbuild", fs::perms::owner_all);
    fs::permissions(库(), fs::perms::owner_all);
    std::ofstream(库() / (临时文件前缀 + "1-0")) << "甲";
    EXPECT_EQ(存放后路径("甲"), 副本(1));
    EXPECT_EQ(库中名字(), (std::set<std::string>{"1.上下文", "锁"}));
    EXPECT_EQ(内容(副本(1)), "甲");
}

// Where the file system has no unnamed files, or no rename that refuses to replace, or
// neither, copies are made and found alike and no temporary name stays behind.
TEST_F(包上下文存放测试, 无名文件或不覆盖改名不可用时) {
    const std::pair<bool, bool> 情形[] = {{true, false}, {false, true}, {true, true}};
    for (auto [无无名, 无不覆盖] : 情形) {
        SCOPED_TRACE(std::to_string(无无名) + std::to_string(无不覆盖));
        fs::remove_all(fs::path(目录) / ".qzbuild");
        子进程结果 r = 在子进程中运行([&] {
            if (无无名) 拒绝无名临时文件();
            if (无不覆盖) 令系统调用失败(__NR_renameat2, EINVAL);
            if (chdir(目录.c_str()) != 0) _exit(99);
            for (const char* t : {"甲", "乙", "甲"}) std::printf("%s\n", 存放一个(t).c_str());
        });
        EXPECT_EQ(r.退出码, 0) << r.标准错误;
        EXPECT_EQ(r.标准输出, 副本(1) + "\n" + 副本(2) + "\n" + 副本(1) + "\n");
        EXPECT_EQ(库中名字(), (std::set<std::string>{"1.上下文", "2.上下文", "锁"}));
        EXPECT_EQ(内容(副本(2)), "乙");
    }
}

TEST_F(包上下文存放测试, 异常的存放目录) {
    fs::create_directory(目录 + "/别处");
    fs::create_directory_symlink(目录 + "/别处", 目录 + "/.qzbuild");
    期望停止("包上下文目录不是普通目录");
    fs::remove(目录 + "/.qzbuild");
    std::ofstream(目录 + "/.qzbuild") << "";
    期望停止("包上下文目录不是普通目录");
    fs::remove(目录 + "/.qzbuild");

    // Another user could write in a group-writable context folder.
    EXPECT_EQ(存放后路径("甲"), 副本(1));
    fs::permissions(库(), fs::perms::group_write, fs::perm_options::add);
    期望停止("包上下文目录不是普通目录");
    fs::permissions(库(), fs::perms::group_write | fs::perms::others_write, fs::perm_options::remove);
    fs::permissions(库(), fs::perms::others_write, fs::perm_options::add);
    期望停止("包上下文目录不是普通目录");
    fs::permissions(库(), fs::perms::others_write, fs::perm_options::remove);
    fs::rename(库(), 目录 + "/别处/棠构上下文");
    fs::create_directory_symlink(目录 + "/别处/棠构上下文", 库());
    期望停止("包上下文目录不是普通目录");
}

TEST_F(包上下文存放测试, 他人的目录) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give a folder to another user";
    EXPECT_EQ(存放后路径("甲"), 副本(1));
    ASSERT_EQ(chown(库().c_str(), 65534, 65534), 0);
    期望停止("包上下文目录不是普通目录");
    ASSERT_EQ(chown(库().c_str(), 0, 0), 0);
    ASSERT_EQ(chown((fs::path(目录) / ".qzbuild").c_str(), 65534, 65534), 0);
    期望停止("包上下文目录不是普通目录");
}

TEST_F(包上下文存放测试, 符号链接副本) {
    EXPECT_EQ(存放后路径("甲"), 副本(1));
    fs::create_symlink(副本(1), 副本(2));
    // Every store that gets as far as the link stops.
    期望停止("无法读取包上下文", "乙");
    EXPECT_EQ(存放后路径("甲"), 副本(1));  // found before the link is reached
}

TEST_F(包上下文存放测试, 无法读取的副本) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    EXPECT_EQ(存放后路径("甲"), 副本(1));
    std::ofstream(副本(2)) << "乙";
    fs::permissions(副本(2), fs::perms::none);
    期望停止("无法读取包上下文", "乙");
}

TEST_F(包上下文存放测试, 其他致命停止) {
    // The lock file's name taken by a folder.
    fs::create_directories(库() / "锁");
    fs::permissions(fs::path(目录) / ".qzbuild", fs::perms::owner_all);
    fs::permissions(库(), fs::perms::owner_all);
    期望停止("无法打开包上下文锁");
    fs::remove(库() / "锁");

    // A new copy refused by the system at each of its steps: nothing stays but the lock file.
    const struct {
        int 号, 错误号, 第几;
        uint32_t 标志;
        const char* 消息;
    } 拒绝[] = {
        {__NR_openat, EACCES, 2, O_EXCL | (__O_TMPFILE & ~O_DIRECTORY), "无法创建包上下文"},
        {__NR_fsync, EIO, 0, 0, "无法写入包上下文"},
        {__NR_renameat2, EACCES, 0, 0, "无法保存包上下文"},
    };
    for (const auto& e : 拒绝) {
        期望一行致命停止(
            [&] {
                if (chdir(目录.c_str()) != 0) _exit(99);
                令系统调用失败(e.号, e.错误号, e.第几, e.标志);
                存放一个("甲");
            },
            e.消息);
        EXPECT_EQ(库中名字(), (std::set<std::string>{"锁"})) << e.消息;
    }

    // A write cut short by the file-size limit: the temporary file goes, no copy is left.
    期望一行致命停止(
        [&] {
            if (chdir(目录.c_str()) != 0) _exit(99);
            signal(SIGXFSZ, SIG_IGN);
            rlimit 限{60, 60};  // room for the message on standard error, not for the copy
            setrlimit(RLIMIT_FSIZE, &限);
            存放一个(std::string(100, 'x'));
        },
        "无法写入包上下文");
    EXPECT_EQ(库中名字(), (std::set<std::string>{"锁"}));

    // The working folder gone: nothing can be made in it.
    fs::create_directory(目录 + "/去");
    期望一行致命停止(
        [&] {
            if (chdir((目录 + "/去").c_str()) != 0 || rmdir((目录 + "/去").c_str()) != 0) _exit(99);
            存放一个("甲");
        },
        "无法创建包上下文目录");
}

namespace {

// A child that stores the texts as soon as the parent lets it go, writing "text\tpath" lines
// to 结果; the parent lets go by closing its ends of the pipe 起跑.
pid_t 开始存放(const std::string& 目录, const std::vector<std::string>& 文本们, const std::string& 结果, int 起跑[2]) {
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid != 0) return pid;
    close(起跑[1]);
    char c;
    if (read(起跑[0], &c, 1) < 0 || chdir(目录.c_str()) != 0) _exit(99);
    std::ofstream 出(结果);
    for (const std::string& t : 文本们) 出 << t << '\t' << 存放一个(t) << '\n';
    出.close();
    _exit(出 ? 0 : 98);
}

int 等待退出(pid_t pid) {
    int 状态 = 0;
    waitpid(pid, &状态, 0);
    return WIFEXITED(状态) ? WEXITSTATUS(状态) : -1;
}

}  // namespace

// Overlapping sets of texts stored at once: one copy per distinct text, numbered 1 to K,
// and every path returned holds its text.
TEST_F(包上下文存放测试, 两个进程同时存放) {
    std::vector<std::string> 甲, 乙;
    for (int i = 0; i < 100; i++) 甲.push_back("文本" + std::to_string(i));
    for (int i = 50; i < 150; i++) 乙.push_back("文本" + std::to_string(i));
    int 起跑[2];
    ASSERT_EQ(pipe(起跑), 0);
    pid_t 一 = 开始存放(目录, 甲, 目录 + "/甲.txt", 起跑);
    pid_t 二 = 开始存放(目录, 乙, 目录 + "/乙.txt", 起跑);
    close(起跑[0]);
    close(起跑[1]);
    ASSERT_EQ(等待退出(一), 0);
    ASSERT_EQ(等待退出(二), 0);

    std::set<std::string> 名字 = 库中名字(), 期望名字{"锁"};
    for (int N = 1; N <= 150; N++) 期望名字.insert(std::to_string(N) + ".上下文");
    EXPECT_EQ(名字, 期望名字);
    std::set<std::string> 内容们;
    for (int N = 1; N <= 150; N++) 内容们.insert(内容(副本(N)));
    EXPECT_EQ(内容们.size(), 150u);
    std::map<std::string, std::string> 路径之;
    for (const char* 文件 : {"/甲.txt", "/乙.txt"}) {
        std::ifstream f(目录 + 文件);
        int 行数 = 0;
        for (std::string 行; std::getline(f, 行); 行数++) {
            std::string 文 = 行.substr(0, 行.find('\t')), 路径 = 行.substr(行.find('\t') + 1);
            EXPECT_EQ(内容(路径), 文);
            auto [已有, 新] = 路径之.emplace(文, 路径);
            EXPECT_TRUE(新 || 已有->second == 路径) << 文;
        }
        EXPECT_EQ(行数, 100);
    }
}

// While flock(1) holds the lock a store waits, writing nothing; it finishes after the
// release.
TEST_F(包上下文存放测试, 等待他人持有的锁) {
    EXPECT_EQ(存放后路径("甲"), 副本(1));
    int 起跑[2];
    ASSERT_EQ(pipe(起跑), 0);
    pid_t 存 = 开始存放(目录, {"乙"}, 目录 + "/乙.txt", 起跑);
    // flock(1) holds the lock until its shell reads the end of its input.
    int 入[2], 出[2];
    ASSERT_EQ(pipe(入), 0);
    ASSERT_EQ(pipe(出), 0);
    std::fflush(stdout);
    pid_t 持锁 = fork();
    if (持锁 == 0) {
        dup2(入[0], 0);
        dup2(出[1], 1);
        for (int fd : {入[0], 入[1], 出[0], 出[1], 起跑[0], 起跑[1]}) close(fd);
        std::string 锁 = (库() / "锁").string();
        execlp("flock", "flock", "-x", 锁.c_str(), "-c", "echo 已持锁; read line", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(入[0]);
    close(出[1]);
    char 回应[32] = {};
    ASSERT_GT(read(出[0], 回应, sizeof 回应 - 1), 0);
    ASSERT_EQ(std::string(回应), "已持锁\n");
    close(起跑[0]);
    close(起跑[1]);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    int 状态;
    EXPECT_EQ(waitpid(存, &状态, WNOHANG), 0);  // still waiting
    EXPECT_EQ(库中名字(), (std::set<std::string>{"1.上下文", "锁"}));

    close(入[1]);
    EXPECT_EQ(等待退出(持锁), 1);
    ASSERT_EQ(等待退出(存), 0);
    EXPECT_EQ(内容(目录 + "/乙.txt"), "乙\t" + 副本(2) + "\n");
    EXPECT_EQ(内容(副本(2)), "乙");
    close(出[0]);
}
