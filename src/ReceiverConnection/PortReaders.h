#pragma once
// What one read of a receiver port does in each reading mode: nothing (0), wait idly (1), stream
// the port to the listeners in batches (2), or download one file with the "get" request and the
// block protocol (3). Each read runs until its reader is asked to stop or its work is done; the
// stop is seen at the next check, after the sleep or port read under way.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ReceiverConnection/ListenerSet.h"
#include "ReceiverConnection/Listeners.h"
#include "ReceiverConnection/PortChannel.h"
#include "ReceiverConnection/ReceiverModelState.h"
#include "Utils/Time/WaitClock.h"

namespace WQRM {

// Total time-out and inter-byte gap of one port read, by port kind.
struct ReadTiming {
  int totalMs;
  int gapMs;
};
ReadTiming ReadTimingOfKind(int kind);

class PortReader {
 public:
  explicit PortReader(ReceiverModelState& owner) : owner_(owner) {}
  virtual ~PortReader() = default;
  PortReader(const PortReader&) = delete;
  PortReader& operator=(const PortReader&) = delete;

  void RequestStop();
  bool IsStopRequested() const { return stop_.load() > 0; }
  // The reading thread clears the stop before the read it is about to start.
  void ClearStop() { stop_ = 0; }
  // Runs the mode's body on the calling (reading) thread.
  void Read(const PortHandle& port) { Body(port); }
  void AddListener(IStreamListener* listener) { listeners_.Add(listener); }
  void RemoveListener(IStreamListener* listener) { listeners_.Remove(listener); }

 protected:
  virtual void Body(const PortHandle& port) = 0;
  // A plain real-time sleep: a stop is seen at the next check after it. False when stopped.
  bool Pause(int ms);
  // Every listener gets the bytes, until a stop is requested.
  void HandOver(const char* data, int length);

  ReceiverModelState& owner_;

 private:
  std::atomic<int> stop_{0};
  ListenerSet<IStreamListener> listeners_;
};

class NullReader : public PortReader {
 public:
  using PortReader::PortReader;

 protected:
  void Body(const PortHandle&) override {}
};

class IdleReader : public PortReader {
 public:
  using PortReader::PortReader;

 protected:
  void Body(const PortHandle& port) override;
};

class StreamReader : public PortReader {
 public:
  static constexpr int kBufferSize = 5121;
  static constexpr int kHandOverAt = 52;
  static constexpr int kQuietReads = 100;
  static constexpr int kQuietTotalMs = 500;

  using PortReader::PortReader;

 protected:
  void Body(const PortHandle& port) override;

 private:
  std::vector<char> buffer_;
};

class DownloadReader : public PortReader {
 public:
  static constexpr int kBufferSize = 65537;
  static constexpr int kBlockSize = 16384;
  static constexpr int kSlowPortBlockSize = 4096;
  static constexpr int kFallbackBlockSize = 2048;
  static constexpr int kTransferTimeoutMs = 10000;
  static constexpr int kAnswerTimeoutMs = 5000;

  // The transfer's window runs on `clock`.
  DownloadReader(ReceiverModelState& owner, std::shared_ptr<Util::IWaitClock> clock)
      : PortReader(owner), clock_(std::move(clock)), buffer_(kBufferSize) {}

  void SetRequest(const std::string& path, int trailing);

 protected:
  void Body(const PortHandle& port) override;

 private:
  // The "get" request and its answer: a reply code.
  int Request(Communication::PortConnection& port, const std::string& path, int trailing, int blockSize);

  std::shared_ptr<Util::IWaitClock> clock_;
  std::mutex requestLock_;
  std::string path_;
  int trailing_ = 0;
  std::vector<char> buffer_;
};

}  // namespace WQRM
