#pragma once
// A diagnostics file that is written only while it is open and stops growing at a byte cap, so a
// long guidance session cannot fill the data folder. Every line is flushed at once.

#include <cstdint>
#include <fstream>
#include <string>

namespace Guidance {

class CappedLog {
 public:
  static constexpr std::uintmax_t kDefaultCap = 4u * 1024u * 1024u;

  // Empties (or makes) the file; false when it cannot be opened.
  bool Open(const std::string& hostPath, std::uintmax_t capBytes = kDefaultCap);
  // Keeps what the file holds and writes after it (another writer may share the file); the
  // bytes already there count towards the cap.
  bool OpenForAppend(const std::string& hostPath, std::uintmax_t capBytes = kDefaultCap);
  void Close();
  bool IsOpen() const { return out_.is_open(); }
  const std::string& Path() const { return path_; }
  std::uintmax_t Written() const { return written_; }

  // One line (the line feed is added). Nothing is written while closed; once a line would pass
  // the cap, it and every later line are dropped, with no note of their own.
  void Line(const std::string& text);

 private:
  std::ofstream out_;
  std::string path_;
  std::uintmax_t cap_ = kDefaultCap;
  std::uintmax_t written_ = 0;
  bool full_ = false;
};

}  // namespace Guidance
