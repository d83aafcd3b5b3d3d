// The package-context store: a content-addressed folder of context texts under
// ".qzbuild/棠构上下文" in the current folder, guarded by an exclusive file lock.
#pragma once
#include "运行时支持库/原生/值.h"

// The canonical absolute path of the stored copy whose bytes are the text's (all of them,
// NUL bytes included): the first such copy, or a new one under the first free number. Every
// failure is a fatal stop.
棠符值 棠符_存放包上下文(棠符值 上下文文本);
