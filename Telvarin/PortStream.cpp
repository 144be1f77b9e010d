#include "PortStream.h"

#include <chrono>
#include <stdexcept>
#include <thread>

namespace Telvarin {

PortStream::~PortStream() { Close(); }

bool PortStream::Open(const Communication::PortAddress& address) {
  std::lock_guard<std::mutex> lock(mutex_);
  connection_.reset();
  auto connection = std::make_unique<Communication::PortConnection>();
  if (!connection->Open(address)) return false;
  bool ok = true;
  if (address.kind == Communication::PortKind::Serial && address.baudRate != connection->GetBaudRate())
    ok = connection->SetBaudRate(address.baudRate, false);
  connection_ = std::move(connection);
  return ok;
}

void PortStream::Close() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (connection_) connection_->Close();
  connection_.reset();
}

int PortStream::Write(const char* data, int length) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!connection_) return -1;
  return connection_->Write(data, length, -1);
}

int PortStream::ReadAttempt(char* buffer, int size) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!connection_) return -1;
  return connection_->ReadWithTimeouts(buffer, size, 100, 50);
}

int PortStream::Read(char* buffer, int size) {
  for (;;) {
    const int got = ReadAttempt(buffer, size);
    if (got != 0) return got;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

std::unique_ptr<PortStream> OpenPortStream(const Communication::PortAddress& address) {
  auto stream = std::make_unique<PortStream>();
  if (!stream->Open(address)) throw std::runtime_error("Connection error");
  return stream;
}

}  // namespace Telvarin
