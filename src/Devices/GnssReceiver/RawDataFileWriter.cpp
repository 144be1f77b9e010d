/*
 * Appends port traffic to a file, with the file, its size and the time of the last write guarded
 * by one lock. OnWrite masks the sent bytes and joins OnData, which rotates a full file before
 * writing and reopens it afterwards when the period is over. The methods ending in Locked expect
 * the caller to hold the lock already.
 */
#include "Devices/GnssReceiver/RawDataFileWriter.h"

#include <cstdio>
#include <cstdlib>

#include "Utils/Logging/Logger.h"
#include "Devices/GnssReceiver/ReceiverHost.h"
#include "Devices/GnssReceiver/TrafficLogMasking.h"

namespace WQRM {
// The parameter is moved from here, so the body must call the member nowMs_ instead.
RawDataFileWriter::RawDataFileWriter(std::function<std::int64_t()> nowMs) : nowMs_(ClockOrProgramClock(std::move(nowMs))) {
  lastWrite_ = nowMs_();
}

RawDataFileWriter::RawDataFileWriter(const std::string& path, bool truncate, std::function<std::int64_t()> nowMs)
    : RawDataFileWriter(std::move(nowMs)) {
  Open(path, truncate);
}

RawDataFileWriter::~RawDataFileWriter() { Close(); }

bool RawDataFileWriter::OpenLocked(const std::string& path, const char* mode) {
  path_ = path;
  if (file_.Open(path, mode) != 0) return false;
  // The size is measured through a second, read-only handle; it counts as 0 if that handle cannot
  // be opened or positioned.
  std::FILE* probe = std::fopen(path.c_str(), "rb");
  fileSize_ = 0;
  if (probe) {
    if (std::fseek(probe, 0, SEEK_END) == 0) fileSize_ = std::ftell(probe);
    std::fclose(probe);
  }
  return true;
}

bool RawDataFileWriter::Open(const std::string& path, bool truncate) {
  std::lock_guard<std::mutex> guard(lock_);
  file_.Close();
  reopened_ = false;
  return OpenLocked(path, truncate ? "wb" : "a+b");
}

void RawDataFileWriter::Close() {
  std::lock_guard<std::mutex> guard(lock_);
  file_.Close();
}

bool RawDataFileWriter::IsOpen() {
  std::lock_guard<std::mutex> guard(lock_);
  return file_.IsOpen();
}

void RawDataFileWriter::SetSizeLimit(std::int64_t bytes) {
  std::lock_guard<std::mutex> guard(lock_);
  sizeLimit_ = bytes > 0 ? bytes : kDefaultSizeLimit;
}

void RawDataFileWriter::RotateLocked() {
  const std::string path = path_;
  file_.Close();
  std::rename(path.c_str(), (path + ".1").c_str());
  OpenLocked(path, "wb");
}

void RawDataFileWriter::OnData(const char* data, int length) {
  if (!data || length <= 0) return;
  // The echo comes before the open check, so the trace receives the bytes even while no file is
  // open.
  if (echoToTrace_.load()) Util::Logger::Instance().WriteRaw(data, length);
  bool wasOpen = false;
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (!file_.IsOpen()) return;
    wasOpen = true;
    const std::int64_t now = nowMs_();
    lastWrite_ = now;
    written_ = true;
    // Checked before writing: with a limit of 1000, a file of 990 bytes and a chunk of 20 make
    // 1010, so the chunk starts the fresh file. An empty file is not rotated, whatever the chunk's
    // length.
    if (fileSize_ > 0 && fileSize_ + length > sizeLimit_) RotateLocked();
    if (file_.IsOpen()) fileSize_ += static_cast<std::int64_t>(file_.Write(data, 1, static_cast<std::size_t>(length)));
    // The first chunk after Open reopens at once, later ones after more than the period: reopened
    // at 10000 ms, a chunk at 70000 does not reopen, one at 70001 does. Append mode keeps what is
    // already written.
    if (!reopened_ || std::llabs(now - lastReopen_) > kReopenPeriodMs) {
      file_.Close();
      OpenLocked(path_, "a+b");
      reopened_ = true;
      lastReopen_ = now;
    }
  }
  if (wasOpen) bytesWritten_ += length;
}

void RawDataFileWriter::OnWrite(const char* data, int length) {
  std::string masked;
  if (length > 0 && MaskSecretValues(data, static_cast<std::size_t>(length), masked))
    OnData(masked.data(), static_cast<int>(masked.size()));
  else
    OnData(data, length);
}

std::int64_t RawDataFileWriter::MillisecondsSinceLastWrite() {
  std::lock_guard<std::mutex> guard(lock_);
  return written_ ? nowMs_() - lastWrite_ : 0;
}

// Restarts the age without any bytes: touched at 5000 ms and asked at 5200,
// MillisecondsSinceLastWrite gives 200.
void RawDataFileWriter::TouchLastWrite() {
  std::lock_guard<std::mutex> guard(lock_);
  lastWrite_ = nowMs_();
  written_ = true;
}

}  // namespace WQRM
