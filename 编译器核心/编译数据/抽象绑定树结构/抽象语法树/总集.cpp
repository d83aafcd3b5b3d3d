// 编译器核心/编译数据/抽象绑定树结构/抽象语法树/总集: the syntax-tree library under one name.
//
// 247 definitions in twelve runs. The type names, constants and constructor functions of the
// three data modules are made again from their tables: the same constructor values, the
// home modules' own constructor code, and null for a type name as at home. Everything else is
// the home definition's value itself.
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/总集.h"

#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/内建常量表示方法.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/副作用检查.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/复杂度计算.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/序列化/序列化总集.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法友好表示方法.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树基础操作.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树方法.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树相等方法.h"
#include "编译器核心/编译数据/抽象绑定树结构/抽象语法树/抽象语法树表示.h"

namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::总集 {

#define 总集_定义(名) 棠符值 名;
#define 总集_定义行(号, 名, 次) 棠符值 名;
棠符值 内建常量;
内建常量_各行(总集_定义行)
棠符值 所有内建常量, 内建常量表示;
总集_友好表示方法(总集_定义)
总集_基础操作(总集_定义)
总集_序列化总集(总集_定义)
抽象语法树数据_各定义(总集_定义行)
总集_方法(总集_定义)
总集_相等方法(总集_定义)
总集_表示(总集_定义)
棠符值 结构名称操作;
结构名称操作_各行(总集_定义行)
棠符值 结构名称操作表示, 表达式无副作用, 计算表达式复杂度;
#undef 总集_定义
#undef 总集_定义行

namespace {

namespace 数据 = 抽象语法树数据;

棠符值* const 数据槽[] = {
#define 总集_数据槽(号, 名, 字段数) &名,
    抽象语法树数据_各定义(总集_数据槽)
#undef 总集_数据槽
};
static_assert(std::size(数据槽) == std::size(数据::各定义));

}  // namespace

// 63 one-slot closures among them: well inside the headroom an initialiser starts with.
跳转 计算函数(棠符值* 帧) {
#define 总集_抄(名) 登记定义(名, 家::名);
#define 总集_再造常量(号, 名, 表示) 登记定义(名, 无字段构造值(号));
    登记定义(内建常量, 空值);
    内建常量_各行(总集_再造常量)
    登记定义(所有内建常量, 内建常量数据::所有内建常量);
    登记定义(内建常量表示, 内建常量表示方法::内建常量表示);
    {
        namespace 家 = 抽象语法友好表示方法;
        总集_友好表示方法(总集_抄)
    }
    {
        namespace 家 = 抽象语法树基础操作;
        总集_基础操作(总集_抄)
    }
    {
        namespace 家 = 序列化::序列化总集;
        总集_序列化总集(总集_抄)
    }
    for (uint64_t i = 0; i < std::size(数据槽); i++) 登记定义(*数据槽[i], 定义初值(数据::各定义[i]));
    {
        namespace 家 = 抽象语法树方法;
        总集_方法(总集_抄)
    }
    {
        namespace 家 = 抽象语法树相等方法;
        总集_相等方法(总集_抄)
    }
    {
        namespace 家 = 抽象语法树表示;
        总集_表示(总集_抄)
    }
    登记定义(结构名称操作, 空值);
    结构名称操作_各行(总集_再造常量)
    登记定义(结构名称操作表示, 结构名称操作数据::结构名称操作表示);
    登记定义(表达式无副作用, 副作用检查::表达式无副作用);
    登记定义(计算表达式复杂度, 复杂度计算::计算表达式复杂度);
#undef 总集_抄
#undef 总集_再造常量
    return 返回(帧, 空值);
}

}  // namespace 编译器核心::编译数据::抽象绑定树结构::抽象语法树::总集
