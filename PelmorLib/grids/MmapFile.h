#pragma once

#include "grids/OsFile.h"

namespace SpacialReferencing {

// An os_file mapped whole into memory. The mapping is at least the initial size; bytes past the
// end of the file read as zero. A read-only mapping never changes the file; a writable one that
// is larger than the file grows the file to the mapping's size, as the mapping of a file does on
// the system this library came from.
class mmap_file : public os_file {
 public:
  explicit mmap_file(const char* name = nullptr, std::uint64_t initialSize = 0);
  ~mmap_file() override;

  int flush() override;
  int open(int access, int flags) override;
  int close() override;
  int remove() override;
  int set_name(const char* name) override;
  int get_size(std::uint64_t& size) override;
  // Grows the mapping (never shrinks it); new bytes read as zero.
  int set_size(std::uint64_t size) override;

  // Start of the mapped bytes, null while not opened.
  unsigned char* view() const { return view_; }
  std::uint64_t mapped_size() const { return mappedSize_; }

 private:
  int map(std::uint64_t size);
  void unmap();

  std::uint64_t initialSize_;
  std::uint64_t mappedSize_ = 0;
  unsigned char* view_ = nullptr;
};

}  // namespace SpacialReferencing
