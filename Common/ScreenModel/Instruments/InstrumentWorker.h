#pragma once
// What both instrument workers share: the notification the screen installs (called on the worker
// thread), and the thread that runs one worker body at a time.

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "Utils/Threads/IRunnable.h"

class BasicPort;

namespace Util {
class Thread;
}

namespace SCREEN_MODEL {

class NotifyingRunnable : public IRunnable {
 public:
  void SetNotify(std::function<void()> notify);
  // Calls the notification, when one is set, without holding any lock.
  void NotifyChanged();

 protected:
  // The data's running flag under its lock, then the notification.
  template <class Data>
  void SetRunning(Data& data, bool running) {
    {
      std::lock_guard<std::mutex> guard(data.lock);
      data.running = running;
    }
    NotifyChanged();
  }
  // One read of at most timeoutMs; true when bytes came. Without a port (a refused link) it waits
  // like an empty read.
  static bool ReadChunk(BasicPort* port, std::vector<unsigned char>& bytes, int timeoutMs);
  static void Pause(int milliseconds);

 private:
  std::mutex notifyLock_;
  std::function<void()> notify_;
};

class InstrumentWorkerThread {
 public:
  InstrumentWorkerThread();
  // Asks a run to stop and waits for it (the thread's stop time-out).
  ~InstrumentWorkerThread();
  InstrumentWorkerThread(const InstrumentWorkerThread&) = delete;
  InstrumentWorkerThread& operator=(const InstrumentWorkerThread&) = delete;

  bool IsRunning() const;
  // A new thread of that name runs the body; the previous thread object goes first, which waits
  // for a run still ending after a stop request. The body gets the notification.
  void Start(const char* name, std::shared_ptr<NotifyingRunnable> body);
  void RequestStop();
  // True when no run is active within timeoutMs.
  bool Join(int timeoutMs);
  // Kept for later bodies and handed to the current one.
  void SetNotify(std::function<void()> notify);
  bool HasNotify() const { return static_cast<bool>(notify_); }

 private:
  std::unique_ptr<Util::Thread> thread_;
  std::shared_ptr<NotifyingRunnable> body_;
  std::function<void()> notify_;
};

}  // namespace SCREEN_MODEL
