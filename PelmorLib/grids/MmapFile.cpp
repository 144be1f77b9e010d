/*
 * Maps a file into memory on top of os_file, keeping the view and its size in step with the open
 * file. open and set_size go through map, while close, remove and set_name unmap before handing
 * over to os_file. Failures come back as errno values or file codes.
 */
#include "grids/MmapFile.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace SpacialReferencing {

mmap_file::mmap_file(const char* name, std::uint64_t initialSize)
    : os_file(name), initialSize_(initialSize) {}

mmap_file::~mmap_file() { close(); }

int mmap_file::flush() {
  if (!is_open()) return kFileNotOpened;
  if (view_ != nullptr && ::msync(view_, mappedSize_, MS_SYNC) != 0) return errno;
  return os_file::flush();
}

int mmap_file::open(int access, int flags) {
  close();
  int result = open_for_mapping(access, flags);
  if (result != kFileOk) return result;
  std::uint64_t fileSize = 0;
  result = os_file::get_size(fileSize);
  // An empty file with no initial size asks for 0 bytes, which map refuses, so open fails and
  // closes the file.
  if (result == kFileOk) result = map(fileSize > initialSize_ ? fileSize : initialSize_);
  if (result != kFileOk) os_file::close();
  return result;
}

int mmap_file::close() {
  unmap();
  return os_file::close();
}

int mmap_file::remove() {
  unmap();
  return os_file::remove();
}

int mmap_file::set_name(const char* name) {
  unmap();
  return os_file::set_name(name);
}

int mmap_file::get_size(std::uint64_t& size) {
  if (!is_open()) return kFileNotOpened;
  // This is the mapped size, which exceeds the file's length when a read-only file is shorter than
  // initialSize_.
  size = mappedSize_;
  return kFileOk;
}

int mmap_file::set_size(std::uint64_t size) {
  if (!is_open()) return kFileNotOpened;
  // The mapping never shrinks. Growing replaces it, so pointers into the old view become invalid,
  // and a failure leaves the file closed.
  if (mappedSize_ >= size) return kFileOk;
  unmap();
  const int result = map(size);
  if (result != kFileOk) os_file::close();
  return result;
}

// Maps size bytes. Reading a mapped page past the end of a file raises SIGBUS on Linux, so the
// part past the end is never backed by the file: a writable file is grown first, a read-only
// mapping gets anonymous zero pages there.
int mmap_file::map(std::uint64_t size) {
  if (size == 0) return EINVAL;
  std::uint64_t fileSize = 0;
  int result = os_file::get_size(fileSize);
  if (result != kFileOk) return result;
  const bool writable = access() != kAccessRead;
  const int protection = writable ? PROT_READ | PROT_WRITE : PROT_READ;
  void* view = MAP_FAILED;
  if (writable) {
    if (fileSize < size && (result = os_file::set_size(size)) != kFileOk) return result;
    view = ::mmap(nullptr, size, protection, MAP_SHARED, descriptor(), 0);
  } else if (fileSize >= size) {
    view = ::mmap(nullptr, size, protection, MAP_SHARED, descriptor(), 0);
  } else {
    view = ::mmap(nullptr, size, protection, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // MAP_FIXED lays the file over the start of the reserved range. With 4096-byte pages, a
    // 5000-byte file mapped at 12288 covers two pages and the third stays zero.
    if (view != MAP_FAILED && fileSize > 0 &&
        ::mmap(view, fileSize, protection, MAP_SHARED | MAP_FIXED, descriptor(), 0) == MAP_FAILED) {
      // Saved first, because munmap may change errno.
      const int error = errno;
      ::munmap(view, size);
      return error;
    }
  }
  if (view == MAP_FAILED) return errno;
  view_ = static_cast<unsigned char*>(view);
  mappedSize_ = size;
  return kFileOk;
}

// Harmless when nothing is mapped, so close can run repeatedly.
void mmap_file::unmap() {
  if (view_ != nullptr) ::munmap(view_, mappedSize_);
  view_ = nullptr;
  mappedSize_ = 0;
}

}  // namespace SpacialReferencing
