// qz探针: starts the runtime and the library modules, then runs the mode that the first
// argument names.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "运行时支持库/原生/启动.h"
#include "探针.h"
#include "测试支持.h"

namespace {

struct 模式项 {
    const char* 名称;
    探针模式 运行;
};

const 模式项 模式表[] = {
    {"获取", 获取模式},
    {"提交", 提交模式},
    {"回显服务", 回显服务模式},
    {"解析", 解析模式},
    {"标记", 标记模式},
};

}  // namespace

int main(int 参数数量, char** 参数值) {
    const char* 压力 = std::getenv("QZ_TEST_GC_STRESS");
    棠符_回收压力模式 = 压力 && std::strcmp(压力, "1") == 0;
    for (const 模式项& 模式 : 模式表) {
        if (参数数量 < 2 || std::strcmp(参数值[1], 模式.名称) != 0) continue;
        // Under stress the small heap of the tests keeps every-call collections cheap.
        重启运行时(压力测试中() ? 测试默认设置() : 读取启动设置());
        return 模式.运行(std::vector<std::string>(参数值 + 2, 参数值 + 参数数量));
    }
    std::fputs("用法：qz探针 模式 参数…；模式：", stderr);
    for (const 模式项& 模式 : 模式表) std::fprintf(stderr, " %s", 模式.名称);
    std::fputs("\n", stderr);
    return 2;
}
