#pragma once
// Thread identities as the diagnostics keep them: the kernel's 32-bit thread id.

#include <cstdint>

namespace Util {

// The calling thread's kernel id (never 0).
std::int32_t GetCurrentThreadId();

// The id of the process, as the processor-usage table groups threads by it.
std::int32_t GetCurrentProcessId();

}  // namespace Util
