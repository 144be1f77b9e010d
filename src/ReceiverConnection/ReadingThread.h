#pragma once
// The thread "ReadingThread" of one receiver port. It runs the reader of the current mode on the
// port; after every read it takes the requested mode, or keeps the data mode (2), or falls back to
// idle (1), tells the port state whether it is in the data mode, and raises the mode event.
// Stop interrupts every reader and always joins the thread.

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "ReceiverConnection/PortReaders.h"
#include "ReceiverConnection/ReceiverModelMode.h"
#include "Utils/Events/TEvent.h"

namespace Util {
class Thread;
}

namespace WQRM {

class ReadingThread {
 public:
  // Handlers run on the reading thread, subscribed from any thread.
  using ModeEvent = EventHandling::TEventWithParameter<ReceiverModelMode::EReceiverModelMode, std::mutex>;
  static constexpr int kPriority = 2;

  explicit ReadingThread(ReceiverModelState& state, std::shared_ptr<Util::IWaitClock> clock = Util::GetSteadyWaitClock());
  ~ReadingThread();
  ReadingThread(const ReadingThread&) = delete;
  ReadingThread& operator=(const ReadingThread&) = delete;

  void SetSource(PortHandle port);
  // Data mode, no request; returns once the thread runs.
  void Start();
  // Stop request, mode 0, every reader interrupted, the thread joined.
  bool Stop();
  bool IsRunning() const;

  // The reader of a mode 0-3 (made on first use); null for any other mode.
  PortReader* GetReader(int mode);
  PortReader* GetGroup(int mode) { return GetReader(mode); }
  DownloadReader* GetDownloadReader();
  void AddListener(int mode, IStreamListener* listener);
  void RemoveListener(int mode, IStreamListener* listener);
  void AddStreamListener(int mode, IStreamListener* listener) { AddListener(mode, listener); }
  void RemoveStreamListener(int mode, IStreamListener* listener) { RemoveListener(mode, listener); }

  // Ignored for the current mode and while stopped.
  void RequestMode(int mode);
  int GetMode() const;
  // The file the next download read asks for.
  void StartTransfer(const std::string& path, int trailing);

  ModeEvent& GetModeEvent();

  // The readers, the port, the modes and the loop: shared with the run of the thread.
  struct Loop;

 private:
  std::shared_ptr<Loop> loop_;
  std::unique_ptr<Util::Thread> thread_;
};

}  // namespace WQRM
