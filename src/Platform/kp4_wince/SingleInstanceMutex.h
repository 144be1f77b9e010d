#pragma once
// Only one YQ runs at a time: an exclusive, non-blocking flock on a fixed lock file in the device
// root's run folder, held for as long as the object lives. The lock goes with the process, so a
// crashed instance never leaves a stale lock behind.

#include <string>

namespace AppStartup {

constexpr const wchar_t* kSingleInstanceName = L"C869F23A-B643-4b89-9E3B-6F351CB3220B";

class SingleInstanceMutex {
 public:
  // Takes the lock on the default file: <device root>/run/<name>.lock.
  SingleInstanceMutex();
  explicit SingleInstanceMutex(const std::string& lockFile);
  ~SingleInstanceMutex();
  SingleInstanceMutex(const SingleInstanceMutex&) = delete;
  SingleInstanceMutex& operator=(const SingleInstanceMutex&) = delete;

  // True when another process holds the lock.
  bool AlreadyExisted() const { return alreadyExisted_; }
  // False when the lock file could not be opened (the program then runs unguarded).
  bool IsHeld() const { return fd_ >= 0 && !alreadyExisted_; }
  void Close();

  static std::string DefaultLockFile();

 private:
  int fd_ = -1;
  bool alreadyExisted_ = false;
};

}  // namespace AppStartup
