#include "运行时支持库/原生/文件.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "测试断言.h"

namespace fs = std::filesystem;

namespace {

std::string 磁盘内容(const std::string& 路径) {
    std::ifstream f(路径, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void 写磁盘(const std::string& 路径, const std::string& 内容) { std::ofstream(路径, std::ios::binary) << 内容; }

std::string 当前目录() {
    char 缓冲[PATH_MAX];
    return getcwd(缓冲, sizeof 缓冲) ? 缓冲 : "";
}

// Puts the working folder back however the test ends.
struct 恢复工作目录 {
    std::string 原目录 = 当前目录();
    ~恢复工作目录() { EXPECT_EQ(chdir(原目录.c_str()), 0); }
};

// The names of a runtime array of texts, sorted: listings come in the file system's order.
std::vector<std::string> 排序名字(棠符值 数组) {
    棠符值 槽 = 元组项(数组, 0);
    EXPECT_EQ(uint64_t(整数之(元组项(数组, 1))), 计数之(槽));
    std::vector<std::string> 名字;
    for (uint64_t i = 0; i < 计数之(槽); i++) 名字.push_back(文本(元组项(槽, i)));
    std::sort(名字.begin(), 名字.end());
    return 名字;
}

// Each test works in a fresh temporary folder, with room in the heap for what it reads.
class 文件原语 : public 临时文件夹测试 {
protected:
    void SetUp() override {
        临时文件夹测试::SetUp();
        棠符_预留空间(棠符栈开始, 0, 1 << 16);
    }

    std::string 径(const std::string& 名) const { return 目录 + "/" + 名; }
    棠符值 径值(const std::string& 名) const { return 新文本(径(名)); }
};

struct 中止情形 {
    const char* 名;
    std::function<void()> 动作;
    std::string 标准错误;
};

void 检查中止(const std::vector<中止情形>& 情形) {
    for (const auto& c : 情形) {
        SCOPED_TRACE(c.名);
        期望致命停止(c.动作, c.标准错误);
    }
}

}  // namespace

TEST_F(文件原语, 文本与字节串读写逐字节往返) {
    std::string 全字节;
    for (int i = 0; i < 1000; i++) 全字节 += char(i % 256);
    const std::string 内容[] = {"", "甲乙\n", std::string("前\0后", 7), std::string(3, '\0'), 全字节};
    for (const std::string& c : 内容) {
        // Both writes keep every byte, NUL included, so both reads give back the same bytes.
        棠符_同步写入文件(径值("文本"), 新文本(c));
        棠符_同步写入文件字节串(径值("字节串"), 新文本(c));
        EXPECT_EQ(磁盘内容(径("文本")), c);
        EXPECT_EQ(磁盘内容(径("字节串")), c);
        for (棠符值 读出 : {棠符_同步读取文件(径值("文本")), 棠符_同步读取文件字节串(径值("字节串"))}) {
            EXPECT_TRUE(是(读出, 种类::堆字节串));
            EXPECT_EQ(文本(读出), c);
            EXPECT_EQ(文本字节(读出)[c.size()], '\0');
        }
    }
}

TEST_F(文件原语, 写入替换原有内容) {
    写磁盘(径("旧"), std::string(5000, 'x'));
    棠符_同步写入文件(径值("旧"), 棠符_文本("新"));
    EXPECT_EQ(磁盘内容(径("旧")), "新");
    棠符_同步写入文件字节串(径值("旧"), 棠符_文本(""));
    EXPECT_EQ(磁盘内容(径("旧")), "");
}

TEST_F(文件原语, 写入时创建缺少的上级文件夹) {
    恢复工作目录 恢复;
    ASSERT_EQ(chdir(目录.c_str()), 0);
    // Relative, repeated and trailing separators, "." and an absolute path.
    棠符_同步写入文件(棠符_文本("甲/乙/丙/文件"), 棠符_文本("一"));
    棠符_同步写入文件字节串(棠符_文本("./丁//戊///文件"), 棠符_文本("二"));
    棠符_同步写入文件(径值("甲/乙/己/文件"), 棠符_文本("三"));
    EXPECT_EQ(磁盘内容(径("甲/乙/丙/文件")), "一");
    EXPECT_EQ(磁盘内容(径("丁/戊/文件")), "二");
    EXPECT_EQ(磁盘内容(径("甲/乙/己/文件")), "三");
    EXPECT_EQ(递归创建文件夹("庚/辛/"), 0);
    EXPECT_TRUE(fs::is_directory(径("庚/辛")));
    EXPECT_EQ(递归创建文件夹(""), 0);  // a file right under the root folder needs none
    EXPECT_EQ(递归创建文件夹("/"), 0);
    // A bare name creates no folder.
    棠符_同步写入文件(棠符_文本("单"), 棠符_文本("四"));
    EXPECT_EQ(排序名字(棠符_同步列出文件夹(棠符_文本("."))),
              (std::vector<std::string>{".", "..", "丁", "单", "庚", "甲"}));
}

TEST_F(文件原语, 上级路径是文件时报不是文件夹) {
    写磁盘(径("文件"), "");
    errno = 0;
    EXPECT_EQ(递归创建文件夹(径("文件/子").c_str()), -1);
    EXPECT_EQ(errno, ENOTDIR);
}

TEST_F(文件原语, 删除文件与空文件夹) {
    写磁盘(径("文件"), "x");
    fs::create_directory(径("空"));
    棠符_同步删除文件(径值("文件"));
    棠符_同步删除文件(径值("空"));
    EXPECT_FALSE(fs::exists(径("文件")));
    EXPECT_FALSE(fs::exists(径("空")));
}

TEST_F(文件原语, 列出文件夹含点与点点) {
    fs::create_directory(径("空"));
    EXPECT_EQ(排序名字(棠符_同步列出文件夹(径值("空"))), (std::vector<std::string>{".", ".."}));
    // More entries than the first table holds.
    fs::create_directory(径("满"));
    std::vector<std::string> 期望{".", ".."};
    for (int i = 0; i < 100; i++) {
        std::string 名 = "条目 " + std::to_string(i) + ".棠";
        写磁盘(径("满/" + 名), "");
        期望.push_back(名);
    }
    fs::create_directory(径("满/子文件夹"));
    期望.push_back("子文件夹");
    std::sort(期望.begin(), 期望.end());
    棠符值 数组 = 棠符_同步列出文件夹(径值("满"));
    EXPECT_TRUE(是(元组项(元组项(数组, 0), 0), 种类::堆字节串));
    EXPECT_EQ(排序名字(数组), 期望);
}

// A folder whose listing does not fit in what is left of a 1 MiB heap: listed off the heap
// first, then room for exactly the array, then the array.
TEST_F(文件原语, 大文件夹先列出再预留空间) {
    fs::create_directory(径("大"));
    std::vector<std::string> 期望{".", ".."};
    for (int i = 0; i < 6000; i++) {
        期望.push_back(std::string(190, 'a') + std::to_string(i));
        写磁盘(径("大/" + 期望.back()), "");
    }
    std::sort(期望.begin(), 期望.end());
    重启运行时(设置_兆(1, 64));
    文件夹条目 条目 = 读取文件夹条目(径值("大"));
    uint64_t 槽数 = 文件夹条目槽数(条目);
    EXPECT_GT(槽数, uint64_t(当前堆结束 - 当前堆));
    棠符_预留空间(棠符栈开始, 0, 槽数);
    棠符值* 前 = 棠符_当前分配指针;
    棠符值 数组 = 文件夹条目转棠符值(条目);
    EXPECT_EQ(uint64_t(棠符_当前分配指针 - 前), 槽数);
    EXPECT_EQ(排序名字(数组), 期望);
    重启运行时();
}

TEST_F(文件原语, 路径种类与符号链接) {
    写磁盘(径("文件"), "x");
    fs::create_directory(径("夹"));
    fs::create_directory_symlink("夹", 径("链夹"));
    fs::create_symlink("文件", 径("链文件"));
    fs::create_symlink("无此处", 径("悬空"));
    fs::create_symlink("环", 径("环"));
    struct 情形 {
        const char* 名;
        bool 存在, 链接, 文件夹, 普通文件;
    };
    const 情形 表[] = {
        {"文件", true, false, false, true}, {"夹", true, false, true, false},
        {"链夹", true, true, true, false},  {"链文件", true, true, false, true},
        {"悬空", false, true, false, false}, {"环", false, true, false, false},
        {"无", false, false, false, false},
    };
    for (const 情形& c : 表) {
        棠符值 存在 = 棠符_路径存在(径值(c.名));
        EXPECT_TRUE(是(存在, 种类::爻)) << c.名;
        EXPECT_EQ(爻之(存在), c.存在) << c.名;
        EXPECT_EQ(爻之(棠符_路径为符号链接(径值(c.名))), c.链接) << c.名;
        if (!c.存在) continue;  // the two kind tests stop on what cannot be examined
        EXPECT_EQ(爻之(棠符_路径是文件夹(径值(c.名))), c.文件夹) << c.名;
        EXPECT_EQ(爻之(棠符_路径是普通文件(径值(c.名))), c.普通文件) << c.名;
    }
}

TEST_F(文件原语, 路径只取第一个零字节之前) {
    写磁盘(径("文件"), "内容");
    棠符值 带零 = 新文本(径("文件") + std::string("\0尾", 4));
    EXPECT_TRUE(爻之(棠符_路径存在(带零)));
    EXPECT_EQ(文本(棠符_同步读取文件(带零)), "内容");
}

TEST_F(文件原语, 修改时间取整秒并跟随链接) {
    写磁盘(径("文件"), "x");
    fs::create_symlink("文件", 径("链"));
    for (time_t 秒 : {time_t(1234567890), time_t(0), time_t(-100), time_t(4102444800)}) {
        const timespec 时间[2] = {{秒, 0}, {秒, 987654321}};
        ASSERT_EQ(utimensat(AT_FDCWD, 径("文件").c_str(), 时间, 0), 0);
        const timespec 链时间[2] = {{7, 0}, {7, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, 径("链").c_str(), 链时间, AT_SYMLINK_NOFOLLOW), 0);
        EXPECT_EQ(整数之(棠符_获取文件修改时间(径值("文件"))), 秒);
        EXPECT_EQ(整数之(棠符_获取文件修改时间(径值("链"))), 秒);
    }
}

TEST_F(文件原语, 切换与获取工作目录) {
    恢复工作目录 恢复;
    fs::create_directory(径("夹"));
    写磁盘(径("夹/文件"), "相对");
    写磁盘(径("文件"), "");
    棠符值 成功 = 棠符_切换当前工作目录(径值("夹"));
    EXPECT_EQ(整数之(元组项(成功, 0)), 0);
    EXPECT_EQ(文本(元组项(成功, 1)), "");
    EXPECT_EQ(文本(棠符_获取当前工作目录()), 径("夹"));
    EXPECT_EQ(文本(棠符_同步读取文件(棠符_文本("文件"))), "相对");
    // A failure is a value, and the working folder stays.
    const std::pair<const char*, int> 失败[] = {{"无此处", ENOENT}, {"../文件", ENOTDIR}};
    for (auto [路径, 错误号] : 失败) {
        棠符值 r = 棠符_切换当前工作目录(新文本(路径));
        EXPECT_EQ(整数之(元组项(r, 0)), 错误号) << 路径;
        EXPECT_EQ(文本(元组项(r, 1)), std::strerror(错误号)) << 路径;
        EXPECT_EQ(当前目录(), 径("夹"));
    }
}

TEST_F(文件原语, 工作目录路径恰好占满缓冲区) {
    恢复工作目录 恢复;
    ASSERT_EQ(chdir(目录.c_str()), 0);
    // Nested folders until the path is 1023 bytes: with its NUL it just fits.
    std::string 路径 = 目录;
    while (路径.size() < 1023) {
        // A name of at most 200 bytes, leaving no step with an empty name.
        size_t 余 = 1023 - 路径.size() - 1;
        std::string 名(余 > 200 ? std::min<size_t>(200, 余 - 2) : 余, 'a');
        ASSERT_EQ(mkdir(名.c_str(), 0777), 0);
        ASSERT_EQ(chdir(名.c_str()), 0);
        路径 += "/" + 名;
    }
    ASSERT_EQ(路径.size(), 1023u);
    EXPECT_EQ(文本(棠符_获取当前工作目录()), 路径);
    ASSERT_EQ(mkdir("b", 0777), 0);
    ASSERT_EQ(chdir("b"), 0);
    检查中止({{"1025 字节", [] { 棠符_获取当前工作目录(); }, "无法获取当前工作目录\n"}});
}

TEST_F(文件原语, 真实路径解析链接与点) {
    fs::create_directories(径("夹/子"));
    fs::create_directory_symlink("夹/子", 径("链"));
    EXPECT_EQ(文本(棠符_取得真实路径(径值("夹/./子/../../链/"))), 径("夹/子"));
    恢复工作目录 恢复;
    ASSERT_EQ(chdir(径("夹").c_str()), 0);
    EXPECT_EQ(文本(棠符_取得真实路径(棠符_文本(".."))), 目录);
}

TEST_F(文件原语, 读取所需槽数) {
    写磁盘(径("文件"), std::string(100, 'x'));
    fs::create_directory(径("夹"));
    EXPECT_EQ(读取文件所需槽数(径值("文件")), 文本块槽数(100));
    EXPECT_EQ(读取文件所需槽数(径值("夹")), 文本块槽数(0));
    EXPECT_EQ(读取文件所需槽数(径值("无")), 文本块槽数(0));
    写磁盘(径("巨"), "");
    fs::resize_file(径("巨"), 5'000'000'000);  // sparse: costs no disk
    EXPECT_EQ(读取文件所需槽数(径值("巨")), 文本块槽数(0));
}

TEST_F(文件原语, 致命失败先报路径再报原因) {
    写磁盘(径("文件"), "x");
    fs::create_directory(径("夹"));
    写磁盘(径("夹/内"), "");
    fs::create_directory(径("空"));
    fs::create_symlink("无此处", 径("悬空"));
    // Sparse files around the text length limit cost no disk.
    for (auto [名, 大小] : {std::pair{"上限", 4294967295ull}, std::pair{"超限", 4294967296ull}}) {
        写磁盘(径(名), "");
        fs::resize_file(径(名), 大小);
    }
    const std::string 无 = 径("无"), 夹 = 径("夹"), 文件子 = 径("文件/子"), 悬空 = 径("悬空");
    auto 值 = [this](const std::string& 名) { return 径值(名); };
    检查中止({
        {"读文本 不存在", [&] { 棠符_同步读取文件(值("无")); }, "无法打开文件：" + 无 + "\n读取文件失败\n"},
        {"读文本 文件夹", [&] { 棠符_同步读取文件(值("夹")); }, "无法打开文件：" + 夹 + "\n读取文件失败\n"},
        {"读文本 超限", [&] { 棠符_同步读取文件(值("上限")); }, "字节串长度超过运行时上限\n"},
        {"确认可读取 不存在", [&] { 确认可读取(无.c_str(), "说明"); }, "无法打开文件：" + 无 + "\n读取文件失败\n说明\n"},
        {"确认可读取 文件夹", [&] { 确认可读取(夹.c_str(), "说明"); }, "无法打开文件：" + 夹 + "\n读取文件失败\n说明\n"},
        {"读字节串 不存在", [&] { 棠符_同步读取文件字节串(值("无")); },
         "无法打开文件：" + 无 + "\n读取文件字节串失败\n"},
        {"读字节串 文件夹", [&] { 棠符_同步读取文件字节串(值("夹")); },
         "无法打开文件：" + 夹 + "\n读取文件字节串失败\n"},
        {"读字节串 上限", [&] { 棠符_同步读取文件字节串(值("上限")); }, "字节串长度超过运行时上限\n"},
        {"读字节串 超限", [&] { 棠符_同步读取文件字节串(值("超限")); }, "文件过大，无法读入字节串\n"},
        {"写文本 上级是文件", [&] { 棠符_同步写入文件(值("文件/子"), 棠符_文本("")); },
         "无法递归创建文件夹：" + 文件子 + "\n创建文件夹失败\n"},
        {"写字节串 上级是文件", [&] { 棠符_同步写入文件字节串(值("文件/子/孙"), 棠符_文本("")); },
         "无法递归创建文件夹：" + 文件子 + "/孙\n创建文件夹失败\n"},
        {"写文本 文件夹", [&] { 棠符_同步写入文件(值("夹"), 棠符_文本("")); },
         "无法打开文件：" + 夹 + "\n写入文件失败\n"},
        {"写字节串 文件夹", [&] { 棠符_同步写入文件字节串(值("夹"), 棠符_文本("")); },
         "无法打开文件：" + 夹 + "\n写入文件字节串失败\n"},
        // /dev/full takes the bytes into the stream buffer and fails them at the close.
        {"写文本 关闭失败", [] { 棠符_同步写入文件(棠符_文本("/dev/full"), 棠符_文本("abc")); },
         "无法写入文件：/dev/full\n写入文件失败\n"},
        {"写字节串 关闭失败", [] { 棠符_同步写入文件字节串(棠符_文本("/dev/full"), 棠符_文本("abc")); },
         "关闭已写入文件失败\n"},
        {"写文本 写入失败", [] { 棠符_同步写入文件(棠符_文本("/dev/full"), 新文本(std::string(1 << 20, 'x'))); },
         "无法写入文件：/dev/full\n写入文件失败\n"},
        {"写字节串 写入失败",
         [] { 棠符_同步写入文件字节串(棠符_文本("/dev/full"), 新文本(std::string(1 << 20, 'x'))); },
         "无法写入文件：/dev/full\n写入文件字节串失败\n"},
        {"删除 不存在", [&] { 棠符_同步删除文件(值("无")); }, "无法删除文件：" + 无 + "\n删除文件失败\n"},
        {"删除 非空文件夹", [&] { 棠符_同步删除文件(值("夹")); }, "无法删除文件：" + 夹 + "\n删除文件失败\n"},
        {"列出 不存在", [&] { 棠符_同步列出文件夹(值("无")); }, "无法打开文件夹：" + 无 + "\n无法读取文件夹\n"},
        {"列出 文件", [&] { 棠符_同步列出文件夹(值("文件")); },
         "无法打开文件夹：" + 径("文件") + "\n无法读取文件夹\n"},
        {"是文件夹 悬空链接", [&] { 棠符_路径是文件夹(值("悬空")); },
         "无法读取路径状态：" + 悬空 + "\n判断路径是否为文件夹失败\n"},
        {"是普通文件 不存在", [&] { 棠符_路径是普通文件(值("无")); },
         "无法读取路径状态：" + 无 + "\n判断路径是否为普通文件失败\n"},
        {"修改时间 不存在", [&] { 棠符_获取文件修改时间(值("无")); },
         "无法读取文件状态：" + 无 + "\n获取文件修改时间失败\n"},
        {"符号链接 穿过文件", [&] { 棠符_路径为符号链接(值("文件/子")); }, "无法检查路径的符号链接状态\n"},
        {"真实路径 不存在", [&] { 棠符_取得真实路径(值("无")); }, "无法取得真实路径\n"},
    });
}

TEST_F(文件原语, 读取结果放不下时报堆已用尽) {
    写磁盘(径("大"), std::string(2 << 20, 'x'));
    const std::string 大 = 径("大");
    for (auto 读 : {&棠符_同步读取文件, &棠符_同步读取文件字节串}) {
        子进程结果 r = 在子进程中运行([&] {
            重启运行时(设置_兆(1, 1));
            读(新文本(大));
        });
        EXPECT_EQ(r.退出码, 1);
        EXPECT_EQ(r.标准错误.rfind("棠符初始堆已设为 1.00 MB\n棠符最大堆已设为 1.00 MB\n"
                                   "[运行时栈] 堆空间已经用尽，且当前尚不能执行垃圾回收。\n",
                                   0),
                  0u)
            << r.标准错误;
        const std::string 结尾 = "\n主堆空间已经用尽；请降低垃圾回收阈值，使回收更早发生\n";
        EXPECT_TRUE(r.标准错误.ends_with(结尾)) << r.标准错误;
    }
}

// 100 MB with the default heap; the stress run, which collects at every check, uses 4 MB.
TEST_F(文件原语, 大文件逐字节往返) {
    const uint64_t 大小 = 压力测试中() ? 4u << 20 : 100u << 20;
    std::string 内容(大小, '\0');
    for (uint64_t i = 0; i < 大小; i++) 内容[i] = char((i * 2654435761u) >> 13);
    // Room for the content and for the path text made beside it.
    const uint64_t 路径槽数 = 文本块槽数(径("大2").size());
    棠符_预留空间(棠符栈开始, 0, 文本块槽数(大小) + 路径槽数);
    棠符_同步写入文件字节串(径值("大"), 新文本(内容));
    ASSERT_EQ(fs::file_size(径("大")), 大小);
    for (auto 读 : {&棠符_同步读取文件字节串, &棠符_同步读取文件}) {
        // Room first, as library code asks before a read; nothing from before stays live.
        const std::string 路径 = 径("大");  // a static text: asking allocates nothing
        棠符_预留空间(棠符栈开始, 0, 读取文件所需槽数(静态文本值(路径.c_str(), 路径.size())) + 路径槽数);
        棠符值 读出 = 读(径值("大"));
        ASSERT_EQ(文本长度(读出), 大小);
        EXPECT_EQ(std::memcmp(文本字节(读出), 内容.data(), 大小), 0);
    }
    棠符_预留空间(棠符栈开始, 0, 文本块槽数(大小) + 路径槽数);
    棠符_同步写入文件(径值("大2"), 新文本(内容));
    EXPECT_TRUE(磁盘内容(径("大2")) == 内容);
}

// ---- Output files: temporary names, their clean-up, the signals that end a run -----------

namespace {

void 写出(const std::string& 根, const std::string& 路径, const std::string& 内容) {
    输出文件 f = 打开输出文件(根, 路径);
    写入输出(f, 内容.data(), 内容.size());
    完成输出(f);
}

}  // namespace

// The temporary name does not grow with the target's: a name of the file system's largest
// length is written, named or unnamed while it is written; one longer is refused before
// anything is made.
TEST_F(文件原语, 输出文件名可长到文件系统的上限) {
    const std::string 根 = 径("出"), 最长 = [] {
        std::string s;
        while (s.size() < 255) s += "长";
        return s;
    }();
    ASSERT_EQ(最长.size(), 255u);
    for (bool 有无名文件 : {true, false}) {
        子进程结果 r = 在子进程中运行([&] {
            if (!有无名文件) 拒绝无名临时文件();
            写出(根, 根 + "/夹/" + 最长, "满");
            输出文件 f;
            if (打开输出文件除非名过长(f, 根, 根 + "/夹/" + 最长 + "x")) _exit(3);
        });
        EXPECT_EQ(r.退出码, 0) << r.标准错误;
        EXPECT_EQ(磁盘内容(根 + "/夹/" + 最长), "满");
        std::vector<std::string> 名们;
        for (const auto& e : fs::directory_iterator(根 + "/夹")) 名们.push_back(e.path().filename().string());
        EXPECT_EQ(名们, std::vector<std::string>{最长}) << 有无名文件;
        fs::remove_all(根);
    }
    期望致命停止([&] { 打开输出文件(根, 根 + "/" + 最长 + "x"); },
                 "无法打开文件：" + 根 + "/" + 最长 + "x\n写入文件失败\n");
}

// A path lies under the output root when the root's names begin its names, "." and repeated
// separators aside, both absolute or both relative: the root, here a link, is followed then
// and nothing before it is. A path that does not lie under the root is walked from its first
// step (the root folder for an absolute one) without following a link.
TEST_F(文件原语, 输出根按路径名比较) {
    fs::create_directory_symlink("实", 径("连"));
    const std::string 绝 = 目录 + "/";
    const struct {
        std::string 根, 路径, 落处;
    } 写入[] = {
        {"连", "连/甲", "实/甲"},
        {"连/", "连/甲", "实/甲"},
        {"连//", "连//夹//甲", "实/夹/甲"},
        {"./连/.", "连/./甲", "实/甲"},
        {"连", "连外/甲", "连外/甲"},  // a string prefix, not a name: once written to 实/外/甲
        {绝 + "连", 绝 + "连/甲", "实/甲"},
        {绝 + "连", 绝 + "连外/甲", "连外/甲"},
    };
    for (const auto& e : 写入) {
        SCOPED_TRACE(e.根 + " " + e.路径);
        fs::create_directory(径("实"));
        子进程结果 r = 在子进程中运行([&] {
            if (chdir(目录.c_str()) != 0) _exit(99);
            写出(e.根, e.路径, "满");
        });
        EXPECT_EQ(r.退出码, 0) << r.标准错误;
        EXPECT_EQ(树中文件(目录), (std::map<std::string, std::string>{{e.落处, "满"}}));
        fs::remove_all(径("实"));
        fs::remove_all(径("连外"));
    }
    const struct {
        std::string 根, 路径, 停处;
    } 停止[] = {
        {"连/夹", "连/甲", "连"},
        {"连", 绝 + "连/甲", 绝 + "连"},
    };
    for (const auto& e : 停止) {
        期望致命停止(
            [&] {
                if (chdir(目录.c_str()) != 0) _exit(99);
                写出(e.根, e.路径, "满");
            },
            "输出路径是符号链接：" + e.停处 + "\n写入文件失败\n");
        EXPECT_EQ(树中文件(目录), (std::map<std::string, std::string>{})) << e.根 << " " << e.路径;
    }
}

// A file written under a name of its own: SIGINT, SIGTERM and SIGHUP remove it and end the
// process by the signal; after SIGKILL the clean-up of the next build removes it.
TEST_F(文件原语, 信号结束时删除有名的临时文件) {
    const std::string 根 = 径("出");
    for (int 信号 : {SIGINT, SIGTERM, SIGHUP, SIGKILL}) {
        子进程结果 r = 在子进程中运行([&] {
            拒绝无名临时文件();
            输出文件 f = 打开输出文件(根, 根 + "/语义标记/长长长长长长长长长长长长长长长长长长。棠.json");
            写入输出(f, "半", 3);
            std::printf("%d %s\n", getpid(), 临时名们(根).at(0).c_str());
            std::fflush(stdout);
            raise(信号);
            _exit(3);
        });
        SCOPED_TRACE(信号);
        EXPECT_EQ(r.信号, 信号) << r.退出码 << r.标准错误;
        const std::string 进程号 = r.标准输出.substr(0, r.标准输出.find(' '));
        // Short: the process number and a count, not the target's name.
        EXPECT_TRUE(r.标准输出.starts_with(进程号 + " 语义标记/" + 临时文件前缀 + 进程号 + "-")) << r.标准输出;
        EXPECT_EQ(临时名们(根).size(), 信号 == SIGKILL ? 1u : 0u);
        EXPECT_FALSE(fs::exists(根 + "/语义标记/长长长长长长长长长长长长长长长长长长。棠.json"));
    }
    EXPECT_EQ(在子进程中运行([&] { 清理输出文件夹(根); }).退出码, 0);
    EXPECT_EQ(临时名们(根), std::vector<std::string>{});
}

// The handler leaves a signal ignored from the start as it was, and a child forked after it
// is set (a worker) ends by the signals as it would without it, until it names a temporary
// file of its own: the signal then removes that one, not its parent's.
TEST_F(文件原语, 临时文件的信号处理不动忽略的信号也不传给子进程) {
    const std::string 根 = 径("出");
    子进程结果 r = 在子进程中运行([&] {
        拒绝无名临时文件();
        signal(SIGHUP, SIG_IGN);
        输出文件 f = 打开输出文件(根, 根 + "/甲");
        写入输出(f, "甲", 3);
        raise(SIGHUP);
        auto 处理 = [](int 信号) {
            struct sigaction a;
            sigaction(信号, nullptr, &a);
            return a.sa_handler == SIG_DFL ? "默认" : a.sa_handler == SIG_IGN ? "忽略" : "处理";
        };
        std::printf("%s %s %s\n", 处理(SIGINT), 处理(SIGTERM), 处理(SIGHUP));
        std::fflush(stdout);
        pid_t 子 = fork();
        if (子 == 0) {
            std::printf("%s %s %s\n", 处理(SIGINT), 处理(SIGTERM), 处理(SIGHUP));
            输出文件 g = 打开输出文件(根, 根 + "/乙");
            std::printf("%s %s %s\n", 处理(SIGINT), 处理(SIGTERM), 处理(SIGHUP));
            std::fflush(stdout);
            raise(SIGTERM);
            _exit(3);
        }
        int 状态 = 0;
        waitpid(子, &状态, 0);
        const bool 还在 = faccessat(f.夹, f.临时名.c_str(), F_OK, 0) == 0;
        std::printf("%d %s\n", WIFSIGNALED(状态) ? WTERMSIG(状态) : -1, 还在 ? "在" : "无");
        完成输出(f);
    });
    EXPECT_EQ(r.退出码, 0) << r.标准错误;
    EXPECT_EQ(r.标准输出, "处理 处理 忽略\n默认 默认 忽略\n处理 处理 忽略\n" + std::to_string(SIGTERM) + " 在\n");
    EXPECT_EQ(磁盘内容(根 + "/甲"), "甲");
    EXPECT_FALSE(fs::exists(根 + "/乙"));
    EXPECT_EQ(临时名们(根), std::vector<std::string>{});
}

// Only regular files named as the program names its temporary files go, anywhere below the
// root (itself named through a link); links are neither followed nor removed, and a folder
// that another run holds locked is left alone. A missing root stays missing.
TEST_F(文件原语, 清理只删本程序留下的临时文件) {
    const std::string 出 = 径("出");
    const std::vector<std::string> 删的 = {
        临时文件前缀 + "1-0",
        "语义标记/深/层/" + 临时文件前缀 + "4194304-18446744073709551615",
        临时文件前缀 + "2-0/" + 临时文件前缀 + "3-1",
    };
    const std::vector<std::string> 留的 = {
        临时文件前缀 + "1-", 临时文件前缀 + "-0", 临时文件前缀 + "1-0.json", 临时文件前缀 + "1x-0", 临时文件前缀 + "+1-0",
        临时文件前缀 + "1-0-2", 临时文件前缀.substr(1) + "1-0", "语义标记/甲。棠.json", "占用/" + 临时文件前缀 + "5-0",
    };
    for (const auto& 名们 : {删的, 留的})
        for (const std::string& p : 名们) {
            fs::create_directories(fs::path(出 + "/" + p).parent_path());
            写磁盘(出 + "/" + p, "x");
        }
    fs::create_directories(径("外"));
    写磁盘(径("外/" + 临时文件前缀 + "6-0"), "外");
    fs::create_directory_symlink(径("外"), 出 + "/连外");
    fs::create_symlink(径("外/" + 临时文件前缀 + "6-0"), 出 + "/" + 临时文件前缀 + "7-0");
    fs::create_directory_symlink(出, 径("出链"));
    int 锁 = open((出 + "/占用").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(flock(锁, LOCK_EX), 0);
    子进程结果 r = 在子进程中运行([&] {
        清理输出文件夹(径("出链"));
        清理输出文件夹(径("无"));
    });
    close(锁);
    EXPECT_EQ(r.退出码, 0) << r.标准错误;
    for (const std::string& p : 删的) EXPECT_FALSE(fs::exists(出 + "/" + p)) << p;
    for (const std::string& p : 留的) EXPECT_TRUE(fs::exists(出 + "/" + p)) << p;
    EXPECT_TRUE(fs::is_directory(出 + "/" + 临时文件前缀 + "2-0"));
    EXPECT_TRUE(fs::is_symlink(出 + "/" + 临时文件前缀 + "7-0"));
    EXPECT_EQ(磁盘内容(径("外/" + 临时文件前缀 + "6-0")), "外");
    EXPECT_FALSE(fs::exists(径("无")));
}
