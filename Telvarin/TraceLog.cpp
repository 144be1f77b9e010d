#include "TraceLog.h"

namespace Telvarin {

void TraceLog::Write(const std::string& line) {
  std::lock_guard<std::mutex> lock(mutex_);
  lines_.push_back(line);
  while (lines_.size() > maxLines_) lines_.pop_front();
}

std::vector<std::string> TraceLog::Lines() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return {lines_.begin(), lines_.end()};
}

void TraceLog::Clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  lines_.clear();
}

TraceLog& GetTraceLog() {
  static TraceLog log;
  return log;
}

}  // namespace Telvarin
