#include "TraceLog.h"

namespace Telvarin {
namespace {

TraceLog g_traceLog;

}  // namespace

TraceLog::TraceLog(std::size_t maxLines) : std::ostream(nullptr), buffer_(maxLines) { rdbuf(&buffer_); }

std::vector<std::string> TraceLog::Lines() const { return buffer_.Lines(); }

void TraceLog::Clear() { buffer_.Clear(); }

void TraceLog::LineBuffer::PutLocked(char c) {
  if (c != '\n') {
    open_ += c;
    return;
  }
  lines_.push_back(std::move(open_));
  open_.clear();
  while (lines_.size() > maxLines_) lines_.pop_front();
}

TraceLog::LineBuffer::int_type TraceLog::LineBuffer::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  std::lock_guard<std::mutex> lock(mutex_);
  PutLocked(traits_type::to_char_type(c));
  return c;
}

std::streamsize TraceLog::LineBuffer::xsputn(const char* text, std::streamsize count) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (std::streamsize i = 0; i < count; ++i) PutLocked(text[i]);
  return count;
}

std::vector<std::string> TraceLog::LineBuffer::Lines() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return {lines_.begin(), lines_.end()};
}

void TraceLog::LineBuffer::Clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  lines_.clear();
  open_.clear();
}

void WriteTraceLine(std::ostream& trace, const std::string& line) { trace << (line + '\n') << std::flush; }

TraceLog& GetTraceLog() { return g_traceLog; }

}  // namespace Telvarin
