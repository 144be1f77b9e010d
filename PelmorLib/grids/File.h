#pragma once

#include <cstddef>
#include <cstdint>

namespace SpacialReferencing {

// Result codes of the file classes: 0 success, kNotOpened, kIncomplete, any other value the
// system's error number.
constexpr int kFileOk = 0;
constexpr int kFileNotOpened = -1;
constexpr int kFileIncomplete = -2;

// Access modes of open.
constexpr int kAccessRead = 0;
constexpr int kAccessWrite = 1;
constexpr int kAccessReadWrite = 2;

// Open flags: the creation rule in bits 0-1, then hints and sharing.
constexpr int kOpenExisting = 0;
constexpr int kOpenTruncate = 1;
constexpr int kOpenAlways = 2;
constexpr int kCreateAlways = 3;
constexpr int kWriteThrough = 4;
constexpr int kRandomAccess = 8;
constexpr int kShareNone = 16;
constexpr int kShareRead = 32;

// A file of bytes with positional and sequential transfers. Every operation returns one of the
// result codes; nothing throws.
class file {
 public:
  virtual ~file() = default;

  // The text of a result code, copied with at most size characters: cut without a terminator
  // when it is longer.
  virtual int get_error_text(int code, char* buffer, std::size_t size) const = 0;
  virtual int read(void* buffer, std::size_t size) = 0;
  virtual int read(std::uint64_t position, void* buffer, std::size_t size) = 0;
  virtual int write(const void* buffer, std::size_t size) = 0;
  virtual int write(std::uint64_t position, const void* buffer, std::size_t size) = 0;
  virtual int set_position(std::uint64_t position) = 0;
  virtual int get_position(std::uint64_t& position) = 0;
  virtual int flush() = 0;
  virtual int open(int access, int flags) = 0;
  virtual int open_for_mapping(int access, int flags) = 0;
  virtual int close() = 0;
  virtual int remove() = 0;
  virtual const char* get_name() const = 0;
  virtual int set_name(const char* name) = 0;
  virtual int get_size(std::uint64_t& size) = 0;
  virtual int set_size(std::uint64_t size) = 0;
};

}  // namespace SpacialReferencing
