#include "Utils/Diagnostics/SehReport.h"

#include "Utils/Diagnostics/BuildInfo.h"
#include "Utils/Threads/ThreadId.h"

#include <execinfo.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <sstream>
#include <vector>

namespace Util {
namespace {

// Room for the first read of the frames; a read that fills its room is repeated with twice as much.
constexpr std::size_t kFirstFrames = 20;

struct Module {
  std::uintptr_t base = 0;
  std::uintptr_t size = 0;
  std::string path;
};

std::string Pointer(std::uintptr_t value) {
  char text[32];
  std::snprintf(text, sizeof text, "%016" PRIXPTR, value);
  return text;
}

std::string ExecutablePath() {
  char path[4096];
  const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
  return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

int CollectModule(dl_phdr_info* info, size_t, void* data) {
  std::uintptr_t low = UINTPTR_MAX;
  std::uintptr_t high = 0;
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = info->dlpi_phdr[i];
    if (segment.p_type != PT_LOAD) continue;
    low = std::min<std::uintptr_t>(low, segment.p_vaddr);
    high = std::max<std::uintptr_t>(high, segment.p_vaddr + segment.p_memsz);
  }
  if (high == 0) return 0;
  Module module;
  module.base = info->dlpi_addr + low;
  module.size = high - low;
  module.path = info->dlpi_name && *info->dlpi_name ? info->dlpi_name : ExecutablePath();
  static_cast<std::vector<Module>*>(data)->push_back(module);
  return 0;
}

}  // namespace

std::string& GetCallStackReport(std::string& out, std::int32_t threadId) {
  std::ostringstream text;
  text << "\n";
  text << "version: " << ProgramVersionText() << "\n";
  text << "build date: " << BuildDateText() << "\n";
  text << "\n"
       << "modules:"
       << "\n";

  std::vector<Module> modules;
  ::dl_iterate_phdr(&CollectModule, &modules);
  if (!modules.empty()) {
    // The program module first, then every loaded module (the program among them).
    text << Pointer(modules.front().base) << ";" << Pointer(modules.front().size) << ";"
         << modules.front().path << "\n";
  }
  for (const Module& module : modules) {
    text << Pointer(module.base) << ";" << Pointer(module.size) << ";" << module.path << "\n";
  }

  text << "\n"
       << "callstack:"
       << "\n";
  const int savedError = errno;
  if (threadId == 0 || threadId == GetCurrentThreadId()) {
    // backtrace cannot skip frames already read, so a full read is repeated with more room until
    // the whole stack fits; doubling keeps the stack of an overflow from being walked too often.
    std::vector<void*> frames(kFirstFrames);
    int count = 0;
    while ((count = ::backtrace(frames.data(), static_cast<int>(frames.size()))) ==
           static_cast<int>(frames.size())) {
      frames.resize(frames.size() * 2);
    }
    // One bare return address a line; the module list above places each of them.
    for (int i = 0; i < count; ++i) text << Pointer(reinterpret_cast<std::uintptr_t>(frames[i])) << "\n";
  }
  errno = savedError;
  out = text.str();
  return out;
}

}  // namespace Util
