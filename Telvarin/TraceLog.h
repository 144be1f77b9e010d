#pragma once
// The library's diagnostics: a text output stream that the handshake and the frame transport
// write their lines to, each ended by a newline and followed by a flush. Only the newest lines are
// kept, so a long session cannot grow it without bound, and a line written whole by one writer
// never mixes with another thread's.

#include <cstddef>
#include <deque>
#include <mutex>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

namespace Telvarin {

class TraceLog : public std::ostream {
 public:
  explicit TraceLog(std::size_t maxLines = 1000);
  TraceLog(const TraceLog&) = delete;
  TraceLog& operator=(const TraceLog&) = delete;

  // The lines written so far (the newest maxLines), without their newlines.
  std::vector<std::string> Lines() const;
  void Clear();

 private:
  class LineBuffer : public std::streambuf {
   public:
    explicit LineBuffer(std::size_t maxLines) : maxLines_(maxLines) {}
    std::vector<std::string> Lines() const;
    void Clear();

   protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;

   private:
    void PutLocked(char c);

    mutable std::mutex mutex_;
    std::deque<std::string> lines_;
    std::string open_;
    std::size_t maxLines_;
  };

  LineBuffer buffer_;
};

// Writes one line (a newline added) and flushes.
void WriteTraceLine(std::ostream& trace, const std::string& line);

// The process-wide trace of the library, made when the library is loaded.
TraceLog& GetTraceLog();

}  // namespace Telvarin
