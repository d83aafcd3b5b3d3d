// The front end of one file, as the site driver runs it: lexing, compilation-unit analysis,
// alignment and the tag file, under one try-run.
#pragma once
#include <string>
#include <string_view>

#include "运行时支持库/原生/调用协议.h"

// The definition: (path)(source text) → (阳, tag-file text) or (阴, the raised value). The
// path names the file for the analysis and in the tag file.
棠符值 单文件前端函数();

struct 前端结果 {
    bool 成;
    std::string 文本;  // the tag-file text, or the raised text
};
前端结果 单文件前端(std::string_view 源码, std::string_view 路径);
