#pragma once
// An owned event handle and a shareable manual-reset event: a request finishing on another thread
// signals it, and whoever waits for the request wakes. Once signalled it stays signalled.

#include <memory>
#include <string>

namespace Util {

// Owns one descriptor; valid when it is not negative.
class HandleHolder {
 public:
  explicit HandleHolder(int handle = -1) : handle_(handle) {}
  ~HandleHolder() { Close(); }
  HandleHolder(const HandleHolder&) = delete;
  HandleHolder& operator=(const HandleHolder&) = delete;

  int Get() const { return handle_; }
  void Set(int handle) { handle_ = handle; }
  bool IsValid() const { return handle_ >= 0; }
  void Close();

 private:
  int handle_;
};

class ManualResetEvent {
 public:
  // A new event, not signalled, named by a fresh identifier.
  ManualResetEvent();

  // Blocks until the event is signalled; returns at once when it already is (or could not be made).
  void Wait() const;
  bool Wait(int timeoutMs) const;
  void Set() const;
  bool IsSet() const;
  const std::wstring& GetName() const { return name_; }

 private:
  std::shared_ptr<HandleHolder> holder_;
  std::wstring name_;
};

}  // namespace Util
