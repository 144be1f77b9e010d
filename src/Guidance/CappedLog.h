#pragma once
// A diagnostics file that is written only while it is open. It grows for as long as its writers
// write (the guidance traces keep every line); a writer that wants a bound gives a byte cap.
// Every line is flushed at once.

#include <cstdint>
#include <fstream>
#include <limits>
#include <string>

namespace Guidance {

class CappedLog {
 public:
  static constexpr std::uintmax_t kNoCap = std::numeric_limits<std::uintmax_t>::max();

  // Empties (or makes) the file; false when it cannot be opened.
  bool Open(const std::string& hostPath, std::uintmax_t capBytes = kNoCap);
  // Keeps what the file holds and writes after it (another writer may share the file); the
  // bytes already there count towards a cap.
  bool OpenForAppend(const std::string& hostPath, std::uintmax_t capBytes = kNoCap);
  void Close();
  bool IsOpen() const { return out_.is_open(); }
  const std::string& Path() const { return path_; }
  std::uintmax_t Written() const { return written_; }

  // One line (the line feed is added). Nothing is written while closed; with a cap, once a line
  // would pass it, it and every later line are dropped, with no note of their own.
  void Line(const std::string& text);

 private:
  std::ofstream out_;
  std::string path_;
  std::uintmax_t cap_ = kNoCap;
  std::uintmax_t written_ = 0;
  bool full_ = false;
};

}  // namespace Guidance
