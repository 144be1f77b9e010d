#pragma once
// The library's diagnostics: the handshake and the frame transport write their lines here. Only
// the newest lines are kept, so a long session cannot grow it without bound, and writers on the
// reader thread and the creating thread never race.

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace Telvarin {

class TraceLog {
 public:
  explicit TraceLog(std::size_t maxLines = 1000) : maxLines_(maxLines) {}
  void Write(const std::string& line);
  std::vector<std::string> Lines() const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::deque<std::string> lines_;
  std::size_t maxLines_;
};

// The process-wide log of the library.
TraceLog& GetTraceLog();

}  // namespace Telvarin
