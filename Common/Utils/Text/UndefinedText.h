#pragma once
// The marker text of a wide text that was never given a value. Each including source file holds
// its own copy.

#include <string>

const std::wstring UNDEFINED_WSTR = L"__UNDEFINED__WSTR__";
