#include "Utils/Ports/BasicPort.h"

#include <chrono>
#include <thread>

using Communication::PortAddress;

BasicPort::BasicPort() : connection_(std::make_unique<Communication::PortConnection>()) {}

BasicPort::~BasicPort() {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  connection_->Close();
}

int BasicPort::Read(std::vector<unsigned char>& out, int timeoutMs) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  out.clear();
  unsigned char buffer[kReadBufferSize];
  const int count = connection_->ReadWithTimeouts(buffer, kReadBufferSize, timeoutMs, kReadGapMs);
  if (count < 0) std::this_thread::sleep_for(std::chrono::milliseconds(kFailurePauseMs));
  if (count <= 0) return 0;
  out.assign(buffer, buffer + count);
  return 1;
}

void BasicPort::AttachHandle(int handle) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  connection_->AttachSocket(handle);
}

int BasicPort::Open(const std::wstring& addressText) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  Close();
  PortAddress address;
  const bool opened = Communication::ParsePortAddress(addressText, address) && connection_->Open(address);
  if (!opened) return 0;
  if (address.kind == Communication::PortKind::Serial && address.baudRate != connection_->GetBaudRate())
    return connection_->SetBaudRate(address.baudRate, false) ? 1 : 0;
  return 1;
}

int BasicPort::Open() {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  Close();
  if (current_ && pending_ && current_->name != pending_->name) return 0;
  const PortAddress* address = pending_ ? pending_.get() : current_.get();
  if (!address) return 0;
  const bool opened = connection_->Open(*address);
  if (opened && pending_) current_ = std::move(pending_);
  return opened ? 1 : 0;
}

void BasicPort::Close() {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  connection_->Close();
}

// Waits for an operation in progress (a read keeps the port for its time-out), so the answer is
// the connection's state once that operation has ended.
int BasicPort::IsOpen() {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  return connection_->IsOpen() ? 1 : 0;
}

int BasicPort::Write(const void* data, int length) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  if (!connection_->IsOpen()) return 0;
  // Nothing to write on an open port is all of it written; bytes without a buffer are none.
  if (length == 0) return 1;
  if (!data || length < 0) return 0;
  const bool written = connection_->Write(data, length, -1) == length;
  return written ? 1 : 0;
}

int BasicPort::Write(const std::vector<unsigned char>& data) {
  if (data.empty()) return 0;
  return Write(data.data(), static_cast<int>(data.size()));
}

void BasicPort::SetAddress(const std::wstring& name) {
  if (!current_) current_ = std::make_unique<PortAddress>(name);
}

int BasicPort::SetConfiguration(const PortAddress& configuration) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  pending_ = std::make_unique<PortAddress>(configuration);
  return 0;
}

PortAddress BasicPort::GetCurrentAddress() {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  return current_ ? *current_ : PortAddress();
}

bool BasicPort::HasPendingConfiguration() {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  return pending_ != nullptr;
}
