/*
 * Keeps a port and its parsed address in step under one lock, so other threads can fetch either
 * while a connection is being made. Callers get a shared handle, which stays valid even if the
 * holder is cleared meanwhile.
 */
#include "ReceiverConnection/ReceiverPortHolder.h"

namespace WQRM {

bool ReceiverPortHolder::SetPort(PortHandle port, const std::wstring& addressText) {
  std::lock_guard<std::mutex> guard(lock_);
  Communication::PortAddress parsed;
  // Parsing into a local leaves both the old address and the old port untouched on failure.
  if (!Communication::ParsePortAddress(addressText, parsed)) return false;
  address_ = parsed;
  port_ = std::move(port);
  return true;
}

void ReceiverPortHolder::Clear() {
  std::lock_guard<std::mutex> guard(lock_);
  // Only the port is dropped; GetAddress still returns the last parsed address.
  port_.reset();
}

void ReceiverPortHolder::Close() {
  std::lock_guard<std::mutex> guard(lock_);
  if (port_) port_->Close();
}

PortHandle ReceiverPortHolder::Get() const {
  // One placeholder is shared by all holders, so callers need no null check.
  static const PortHandle placeholder = std::make_shared<Communication::PortConnection>();
  std::lock_guard<std::mutex> guard(lock_);
  return port_ ? port_ : placeholder;
}

Communication::PortAddress ReceiverPortHolder::GetAddress() const {
  std::lock_guard<std::mutex> guard(lock_);
  return address_;
}

}  // namespace WQRM
