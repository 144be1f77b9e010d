#include "Devices/CommunicationDevices/ModemFirmware/BasicPortLine.h"

#include "Utils/Ports/BasicPort.h"

namespace ModemFirmware {

int BasicPortLine::Write(const void* data, int count, int timeoutMs) {
  const int written = port_.GetPort()->Write(data, count, timeoutMs < 0 ? kDefaultTimeoutMs : timeoutMs);
  return written < 0 ? 0 : written;
}

int BasicPortLine::Read(void* buffer, int count, int timeoutMs) {
  const int got = port_.GetPort()->ReadWithTimeouts(buffer, count, timeoutMs < 0 ? kDefaultTimeoutMs : timeoutMs, kGapMs);
  return got < 0 ? 0 : got;
}

int BasicPortLine::ReadWithGap(void* buffer, int count, int totalMs, int gapMs) {
  const int got = port_.GetPort()->ReadWithTimeouts(buffer, count, totalMs < 0 ? kDefaultTimeoutMs : totalMs, gapMs);
  return got < 0 ? 0 : got;
}

bool BasicPortLine::Purge(unsigned flags) { return port_.GetPort()->Purge(flags); }

bool BasicPortLine::IsOpen() const { return port_.IsOpen() != 0; }

void BasicPortLine::Close() { port_.Close(); }

bool BasicPortLine::ReapplyBaudRate() { return port_.GetPort()->SetBaudRate(port_.GetPort()->GetBaudRate(), false); }

}  // namespace ModemFirmware
