#pragma once

#include <mutex>
#include <string>

#include "grids/File.h"

namespace SpacialReferencing {

// A file of the operating system, reached through a POSIX descriptor. A positional transfer
// moves the current position to the given one and transfers from there, so the current position
// ends after the bytes transferred; a lock keeps concurrent positional transfers from mixing.
class os_file : public file {
 public:
  explicit os_file(const char* name = nullptr);
  ~os_file() override;
  os_file(const os_file&) = delete;
  os_file& operator=(const os_file&) = delete;

  int get_error_text(int code, char* buffer, std::size_t size) const override;
  int read(void* buffer, std::size_t size) override;
  int read(std::uint64_t position, void* buffer, std::size_t size) override;
  int write(const void* buffer, std::size_t size) override;
  int write(std::uint64_t position, const void* buffer, std::size_t size) override;
  int set_position(std::uint64_t position) override;
  int get_position(std::uint64_t& position) override;
  int flush() override;
  int open(int access, int flags) override;
  int open_for_mapping(int access, int flags) override;
  int close() override;
  int remove() override;
  const char* get_name() const override;
  int set_name(const char* name) override;
  int get_size(std::uint64_t& size) override;
  int set_size(std::uint64_t size) override;

  bool is_open() const { return descriptor_ >= 0; }

 protected:
  int descriptor() const { return descriptor_; }
  int access() const { return access_; }

 private:
  int openAs(int access, int flags, int descriptorMode);

  int access_ = kAccessRead;
  int flags_ = kOpenExisting;
  int descriptor_ = -1;
  std::mutex positional_;
  bool named_ = false;
  std::string name_;
};

}  // namespace SpacialReferencing
