#pragma once
// Writes the bytes of a receiver port to a file, counting them and remembering when data last
// came. One writer serves both directions of a port (bytes read and bytes written). The file is
// reopened at most once a minute so that a card removed and put back keeps being written, and it
// never grows past its size limit: a full file becomes "<name>.1" (replacing the previous one)
// and writing goes on in a fresh file.

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "ReceiverConnection/Listeners.h"
#include "Utils/FileSystem/StreamIO.h"

namespace WQRM {

class RawDataFileWriter : public IStreamListener, public IWriteListener {
 public:
  static constexpr std::int64_t kReopenPeriodMs = 60000;
  static constexpr std::int64_t kDefaultSizeLimit = 16 * 1024 * 1024;

  // `nowMs` empty: the program's monotonic clock.
  explicit RawDataFileWriter(std::function<std::int64_t()> nowMs = {});
  RawDataFileWriter(const std::string& path, bool truncate, std::function<std::int64_t()> nowMs = {});
  ~RawDataFileWriter() override;
  RawDataFileWriter(const RawDataFileWriter&) = delete;
  RawDataFileWriter& operator=(const RawDataFileWriter&) = delete;

  // "wb" when truncating, else "a+b"; false when the file cannot be opened.
  bool Open(const std::string& path, bool truncate);
  void Close();
  bool IsOpen();
  const std::string& GetPath() const { return path_; }

  void OnData(const char* data, int length) override;
  // The bytes sent to the board, with any password value masked (TrafficLogMasking).
  void OnWrite(const char* data, int length) override;

  // 0 when nothing was ever written.
  std::int64_t MillisecondsSinceLastWrite();
  void TouchLastWrite();
  std::int64_t ResetByteCount() { return bytesWritten_.exchange(0); }
  std::int64_t GetByteCount() const { return bytesWritten_.load(); }
  void SetEchoToTrace(bool on) { echoToTrace_.store(on); }
  bool GetEchoToTrace() const { return echoToTrace_.load(); }
  // Largest file in bytes before it is rotated; 0 or less means the default.
  void SetSizeLimit(std::int64_t bytes);

 private:
  bool OpenLocked(const std::string& path, const char* mode);
  void RotateLocked();

  std::function<std::int64_t()> nowMs_;
  std::mutex lock_;
  Util::FileSystem::StreamIO file_;
  std::string path_;
  std::int64_t fileSize_ = 0;
  std::int64_t sizeLimit_ = kDefaultSizeLimit;
  std::int64_t lastWrite_ = 0;
  bool written_ = false;
  std::int64_t lastReopen_ = 0;
  bool reopened_ = false;
  std::atomic<std::int64_t> bytesWritten_{0};
  std::atomic<bool> echoToTrace_{false};
};

}  // namespace WQRM
