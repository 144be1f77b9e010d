#pragma once
// The files in the board's memory ("/log/"): their names, sizes and times, the list text of
// "print,/log:on", and deterministic contents for downloads.

#include "EpochSnapshot.h"

#include <cstdint>
#include <map>
#include <string>

namespace GnssSim {

struct StoredFile {
  std::int64_t size = 0;
  CalendarTime time;
};

class FileStore {
 public:
  explicit FileStore(std::uint64_t seed) : seed_(seed) {}

  void Add(const std::string& name, std::int64_t size, const CalendarTime& time);
  bool Has(const std::string& name) const { return files_.count(name) != 0; }
  bool Remove(const std::string& name) { return files_.erase(name) != 0; }
  // A file the board records into grows by what it writes; false when there is no such file.
  bool Grow(const std::string& name, std::int64_t bytes);
  std::int64_t SizeOf(const std::string& name) const;
  void Clear() { files_.clear(); }
  std::size_t Count() const { return files_.size(); }
  std::int64_t TotalSize() const;

  // "{a.log={1024,2013Y5M17D10h4m59s},b.log={0,2013Y5M18D0h0m0s}}", names in order; "{}" when
  // the memory is empty.
  std::string ListText() const;
  // The bytes of a file: the same for the same seed and name on every run.
  std::string Contents(const std::string& name) const;

 private:
  std::uint64_t seed_;
  std::map<std::string, StoredFile> files_;
};

}  // namespace GnssSim
