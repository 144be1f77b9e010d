/*
 * Carries out the file operations on a POSIX descriptor and reports through int codes: kFileOk,
 * kFileNotOpened, kFileIncomplete or the errno of the system call that failed. Opening, removing
 * and renaming close the descriptor first, so an object holds at most one and is not opened after
 * a failed open. The transfers and the position calls share the descriptor's one current position.
 * Both ways of opening end in openAs, which alone sets the descriptor and the recorded access and
 * flags.
 */
#include "grids/OsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace SpacialReferencing {
namespace {

// The system's error number, or 0 when the failing call left none.
int lastError() { return errno; }

// An access value that is neither of the two write modes opens for reading only.
int openMode(int access) {
  if (access == kAccessWrite) return O_WRONLY;
  if (access == kAccessReadWrite) return O_RDWR;
  return O_RDONLY;
}

// The low two bits pick the creation rule. kOpenTruncate empties a file that must exist,
// kOpenAlways creates a missing one and keeps existing contents, kCreateAlways does both, and the
// default needs an existing file.
int creationMode(int flags) {
  switch (flags & 3) {
    case kOpenTruncate:
      return O_TRUNC;
    case kOpenAlways:
      return O_CREAT;
    case kCreateAlways:
      return O_CREAT | O_TRUNC;
    default:
      return 0;
  }
}

// A transfer of fewer bytes than asked is the end of the file.
int transferResult(ssize_t done, std::size_t asked) {
  // Tested before the cast, which would turn -1 into a huge count and hide the error number. Ten
  // bytes asked with four left in the file give kFileIncomplete, the four being in the buffer.
  if (done < 0) return lastError();
  return static_cast<std::size_t>(done) == asked ? kFileOk : kFileIncomplete;
}

}  // namespace

os_file::os_file(const char* name) {
  if (name != nullptr) {
    name_ = name;
    named_ = true;
  }
}

// Inside a destructor the call reaches this class's own close, not an override, so a derived class
// must release what it added in its own destructor.
os_file::~os_file() { close(); }

int os_file::get_error_text(int code, char* buffer, std::size_t size) const {
  if (buffer == nullptr || size == 0) return kFileOk;
  char text[48];
  if (code == kFileOk) {
    std::snprintf(text, sizeof text, "Ok");
  } else if (code == kFileNotOpened) {
    std::snprintf(text, sizeof text, "File not opened");
  } else if (code == kFileIncomplete) {
    std::snprintf(text, sizeof text, "Operation not completly finished");
  } else {
    std::snprintf(text, sizeof text, "Error code %u", static_cast<unsigned>(code));
  }
  // At most size characters; a text that fills the buffer ends without a terminator.
  std::strncpy(buffer, text, size);
  return kFileOk;
}

int os_file::read(void* buffer, std::size_t size) {
  if (!is_open()) return kFileNotOpened;
  return transferResult(::read(descriptor_, buffer, size), size);
}

int os_file::read(std::uint64_t position, void* buffer, std::size_t size) {
  if (!is_open()) return kFileNotOpened;
  std::lock_guard<std::mutex> hold(positional_);
  if (::lseek(descriptor_, static_cast<off_t>(position), SEEK_SET) < 0) return lastError();
  return transferResult(::read(descriptor_, buffer, size), size);
}

int os_file::write(const void* buffer, std::size_t size) {
  if (!is_open()) return kFileNotOpened;
  return transferResult(::write(descriptor_, buffer, size), size);
}

int os_file::write(std::uint64_t position, const void* buffer, std::size_t size) {
  if (!is_open()) return kFileNotOpened;
  std::lock_guard<std::mutex> hold(positional_);
  if (::lseek(descriptor_, static_cast<off_t>(position), SEEK_SET) < 0) return lastError();
  return transferResult(::write(descriptor_, buffer, size), size);
}

int os_file::set_position(std::uint64_t position) {
  if (!is_open()) return kFileNotOpened;
  return ::lseek(descriptor_, static_cast<off_t>(position), SEEK_SET) < 0 ? lastError() : kFileOk;
}

int os_file::get_position(std::uint64_t& position) {
  if (!is_open()) return kFileNotOpened;
  // Seeking zero bytes from the current position reports it without moving it.
  const off_t at = ::lseek(descriptor_, 0, SEEK_CUR);
  if (at < 0) return lastError();
  position = static_cast<std::uint64_t>(at);
  return kFileOk;
}

int os_file::flush() {
  if (!is_open()) return kFileNotOpened;
  return ::fsync(descriptor_) != 0 ? lastError() : kFileOk;
}

int os_file::open(int access, int flags) { return openAs(access, flags, openMode(access)); }

// A descriptor opened for writing only cannot be mapped: the mapping of a file opened for writing
// reads it too, so it is opened for reading and writing, and the access asked for is recorded.
int os_file::open_for_mapping(int access, int flags) {
  return openAs(access, flags, access == kAccessRead ? O_RDONLY : O_RDWR);
}

int os_file::openAs(int access, int flags, int descriptorMode) {
  // The result of closing the previous file is dropped; from here on the object counts as not
  // opened until descriptor_ is set below.
  close();
  if (!named_) return ENOENT;
  // O_CLOEXEC keeps the descriptor from being inherited by a program started with exec.
  int mode = descriptorMode | creationMode(flags) | O_CLOEXEC;
  if ((flags & kWriteThrough) != 0) mode |= O_DSYNC;
  // POSIX has no share modes; the sharing bits are recorded but cannot keep others out.
  const int descriptor = ::open(name_.c_str(), mode, 0644);
  if (descriptor < 0) return lastError();
  ::posix_fadvise(descriptor, 0, 0, (flags & kRandomAccess) != 0 ? POSIX_FADV_RANDOM : POSIX_FADV_SEQUENTIAL);
  // The access-pattern hint above may fail without harm, so its result is not tested. The members
  // change only once the system has opened the file.
  descriptor_ = descriptor;
  access_ = access;
  flags_ = flags;
  return kFileOk;
}

int os_file::close() {
  // Closing twice succeeds, which lets open, remove, set_name and the destructor call this without
  // asking first.
  if (!is_open()) return kFileOk;
  const int result = ::close(descriptor_) != 0 ? lastError() : kFileOk;
  // Forgotten even when the close reported an error: Linux frees the number anyway, and a second
  // close could hit a file opened since.
  descriptor_ = -1;
  return result;
}

int os_file::remove() {
  close();
  if (!named_) return ENOENT;
  // name_ is kept, so the same object can create the file again.
  return ::unlink(name_.c_str()) != 0 ? lastError() : kFileOk;
}

const char* os_file::get_name() const { return named_ ? name_.c_str() : nullptr; }

// Naming an object that already has a name renames the file on disk. A first name touches nothing
// on disk, and null only forgets the name. In each case the file ends closed.
int os_file::set_name(const char* name) {
  close();
  if (name == nullptr) {
    name_.clear();
    named_ = false;
    return kFileOk;
  }
  if (named_ && name_ == name) return kFileOk;
  // A failed rename returns before name_ changes, so the object still names the existing file.
  if (named_ && ::rename(name_.c_str(), name) != 0) return lastError();
  name_ = name;
  named_ = true;
  return kFileOk;
}

int os_file::get_size(std::uint64_t& size) {
  if (!is_open()) return kFileNotOpened;
  struct stat status {};
  if (::fstat(descriptor_, &status) != 0) return lastError();
  size = static_cast<std::uint64_t>(status.st_size);
  return kFileOk;
}

int os_file::set_size(std::uint64_t size) {
  if (!is_open()) return kFileNotOpened;
  return ::ftruncate(descriptor_, static_cast<off_t>(size)) != 0 ? lastError() : kFileOk;
}

}  // namespace SpacialReferencing
