#pragma once
// The debugger output channel. Linux has no system-wide debugger log, so the text goes to the
// standard error stream when the environment variable YQ_LOG_STDERR is set and is dropped
// otherwise (like debugger output with no debugger attached). Tests install their own sink.

#include <functional>
#include <string>

namespace Util {

void OutputDebugText(const std::wstring& text);

// Replaces the destination of the debugger output; an empty function restores the default.
void SetDebugOutputSink(std::function<void(const std::wstring&)> sink);

}  // namespace Util
