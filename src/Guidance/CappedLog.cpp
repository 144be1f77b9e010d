/*
 * Writes flushed lines to a log, opened emptied or for appending, until one would pass the byte
 * cap.
 */
#include "Guidance/CappedLog.h"

#include <filesystem>

namespace Guidance {

bool CappedLog::Open(const std::string& hostPath, std::uintmax_t capBytes) {
  Close();
  out_.open(hostPath, std::ios::out | std::ios::trunc | std::ios::binary);
  if (!out_.is_open()) return false;
  path_ = hostPath;
  cap_ = capBytes;
  written_ = 0;
  full_ = false;
  return true;
}

bool CappedLog::OpenForAppend(const std::string& hostPath, std::uintmax_t capBytes) {
  Close();
  out_.open(hostPath, std::ios::out | std::ios::app | std::ios::binary);
  if (!out_.is_open()) return false;
  std::error_code error;
  const std::uintmax_t existing = std::filesystem::file_size(hostPath, error);
  path_ = hostPath;
  cap_ = capBytes;
  written_ = error ? 0 : existing;
  full_ = false;
  return true;
}

void CappedLog::Close() {
  if (out_.is_open()) out_.close();
  out_.clear();
  path_.clear();
}

void CappedLog::Line(const std::string& text) {
  if (!out_.is_open() || full_) return;
  // The line feed counts as one byte. With a cap of 10 and 6 written, "abc" (4 bytes) still fits
  // and "abcd" does not. A file appended to may already exceed the cap, so that is tested before
  // the unsigned subtraction.
  const std::uintmax_t size = text.size() + 1;
  // The file holds only the lines its writers give: a full one simply ends.
  if (written_ >= cap_ || size > cap_ - written_) {
    full_ = true;
    return;
  }
  out_ << text << '\n' << std::flush;
  written_ += size;
}

}  // namespace Guidance
