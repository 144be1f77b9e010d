/*
 * Guards the held port with a mutex and an atomic closed flag. Calls check the flag first, so a
 * closed channel refuses them without waiting for a write in progress, then use the port under the
 * lock. Write listeners are told after the lock is released.
 */
#include "ReceiverConnection/PortChannel.h"

#include <cstring>

namespace WQRM {

int PortChannel::Write(const char* data, int length) {
  if (closed_.load() > 0 || !state_.IsReadyForOutput() || data == nullptr || length <= 0) return 0;
  int written = 0;
  {
    std::lock_guard<std::mutex> guard(lock_);
    // Checked again under the lock, because Detach may have taken the port since closed_ was read.
    if (!port_) return 0;
    written = port_->Write(data, length, -1);
  }
  // The mutex is not recursive, so reporting outside it lets a write listener call IsOpen or Write
  // from its callback without a deadlock. Only the count actually written is shown.
  if (written > 0) Report(data, written);
  return written;
}

bool PortChannel::WriteString(const char* text, bool force) {
  if (closed_.load() > 0 || text == nullptr) return false;
  if (!force && !state_.IsReadyForOutput()) return false;
  bool written = false;
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (!port_) return false;
    written = port_->WriteString(text);
  }
  if (written) Report(text, static_cast<int>(std::strlen(text)));
  return written;
}

void PortChannel::Report(const char* data, int length) {
  writeListeners_.Notify([&](IWriteListener& l) { l.OnWrite(data, length); });
}

bool PortChannel::IsOpen() const {
  if (closed_.load() > 0) return false;
  std::lock_guard<std::mutex> guard(lock_);
  return port_ && port_->IsOpen();
}

int PortChannel::GetPortKind() const {
  if (closed_.load() > 0) return 0;
  std::lock_guard<std::mutex> guard(lock_);
  return port_ && port_->IsOpen() ? port_->GetAddress().kind : 0;
}

void PortChannel::Close() {
  // Set before waiting for the lock, so new calls are refused while a write under way finishes.
  closed_ = 1;
  std::lock_guard<std::mutex> guard(lock_);
  if (port_) port_->Close();
}

PortHandle PortChannel::Detach() {
  closed_ = 1;
  std::lock_guard<std::mutex> guard(lock_);
  return std::move(port_);
}

void PortChannel::Attach(PortHandle port) {
  {
    std::lock_guard<std::mutex> guard(lock_);
    port_ = std::move(port);
  }
  // Cleared last, so calls are accepted only once the new port is in place.
  closed_ = 0;
}

PortHandle PortChannel::GetPort() const {
  std::lock_guard<std::mutex> guard(lock_);
  return port_;
}

}  // namespace WQRM
