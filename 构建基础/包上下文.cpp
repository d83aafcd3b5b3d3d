// 构建基础/包上下文: the package context the process has enabled, and the operations that read
// and resolve through it.
//
// Two references hold the enabled context: the package index and the file name of its stored
// copy. Nothing in this program enables one, so the name stays empty.
#include "构建基础/包上下文.h"

#include "标准库/数据结构/多态列.h"
#include "标准库/语言核心/异常.h"
#include "运行时支持库/原生/代码层.h"
#include "运行时支持库/原生/引用.h"

namespace 构建基础::包上下文 {

棠符值 包上下文索引, 包上下文缓存号, 编码包上下文, 解码上下文依赖, 解码包上下文, 启用包上下文, 已启用包上下文,
    解析上下文导入, 确认包上下文输入;

namespace {

namespace 异常 = 标准库::语言核心::异常;

// Enabled exactly when the stored copy's name is not the empty text.
棠符_叶(已启用包上下文, 1) {
    棠符值 名 = 棠符_读取引用(包上下文缓存号);
    if (!是文本(名)) return 棠符_模式匹配失败(帧, 名, "包上下文缓存号");
    棠符_返回(零描述爻值(文本长度(名) != 0));
}

}  // namespace

跳转 计算函数(棠符值* 帧) {
    登记定义(包上下文索引, 棠符_新建引用(空列));
    登记定义(包上下文缓存号, 棠符_新建引用(棠符_文本("")));
    登记定义(编码包上下文, 异常::尚未实现的定义(棠符_文本("编码包上下文")));
    登记定义(解码上下文依赖, 异常::尚未实现的定义(棠符_文本("解码上下文依赖")));
    登记定义(解码包上下文, 异常::尚未实现的定义(棠符_文本("解码包上下文")));
    登记定义(启用包上下文, 异常::尚未实现的定义(棠符_文本("启用包上下文")));
    棠符_登记函数(已启用包上下文);
    登记定义(解析上下文导入, 异常::尚未实现的定义(棠符_文本("解析上下文导入")));
    登记定义(确认包上下文输入, 异常::尚未实现的定义(棠符_文本("确认包上下文输入")));
    return 返回(帧, 空值);
}

}  // namespace 构建基础::包上下文
