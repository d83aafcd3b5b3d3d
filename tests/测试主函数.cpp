// Test entry: QZ_TEST_GC_STRESS=1 makes every collector check collect.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "测试支持.h"

int main(int 参数数量, char** 参数值) {
    testing::InitGoogleTest(&参数数量, 参数值);
    const char* 压力 = std::getenv("QZ_TEST_GC_STRESS");
    棠符_回收压力模式 = 压力 && std::strcmp(压力, "1") == 0;
    重启运行时();
    return RUN_ALL_TESTS();
}
