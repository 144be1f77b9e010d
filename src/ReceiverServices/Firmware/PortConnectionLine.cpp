#include "ReceiverServices/Firmware/PortConnectionLine.h"

#include "Utils/Ports/PortConnection.h"

#include <utility>

namespace Firmware {

PortConnectionLine::PortConnectionLine(std::shared_ptr<Communication::PortConnection> port) : port_(std::move(port)) {}

int PortConnectionLine::Write(const void* data, int count, int timeoutMs) { return port_ ? port_->Write(data, count, timeoutMs) : -1; }

int PortConnectionLine::Read(void* buffer, int count, int timeoutMs) {
  if (!port_) return 0;
  const int n = timeoutMs < 0 ? port_->Read(buffer, count) : port_->ReadWithTimeout(buffer, count, timeoutMs);
  return n < 0 ? 0 : n;
}

int PortConnectionLine::ReadWithGap(void* buffer, int count, int totalMs, int gapMs) {
  if (!port_) return 0;
  const int n = port_->ReadWithTimeouts(buffer, count, totalMs, gapMs);
  return n < 0 ? 0 : n;
}

bool PortConnectionLine::Purge(unsigned flags) { return port_ && port_->Purge(flags); }

bool PortConnectionLine::IsOpen() const { return port_ && port_->IsOpen(); }

void PortConnectionLine::Close() {
  if (port_) port_->Close();
}

bool PortConnectionLine::ReapplyBaudRate() { return port_ && port_->SetBaudRate(port_->GetBaudRate()); }

bool PortConnectionLine::IsFileSystemInitialized() { return port_ && port_->IsFileSystemInitialized(); }

}  // namespace Firmware
