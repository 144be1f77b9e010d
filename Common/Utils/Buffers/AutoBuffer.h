#pragma once
// An object with a worker thread, a byte buffer and a consumer that empties the buffer towards
// listeners. The thread is named "AutoBuf[" + name + "]".
//
// After each step the worker pauses by the step's result: 1 ms after a delivered chunk, 20 ms
// after an empty poll, 150 ms after a failure. The pause goes through a replaceable function so
// that tests can run the loop without waiting.

#include <functional>
#include <string>

#include <boost/shared_ptr.hpp>

#include "Utils/Buffers/SimpleConsumer.h"
#include "Utils/Threads/IRunnable.h"
#include "Utils/Threads/Thread.h"

namespace Util {

class IBuffer;

class AutoBuffer : public virtual IRunnable {
 public:
  using Pause = std::function<void(int milliseconds)>;

  static constexpr int kPauseAfterChunkMs = 1;
  static constexpr int kPauseWhenIdleMs = 20;
  static constexpr int kPauseAfterFailureMs = 150;

  AutoBuffer(const boost::shared_ptr<IBuffer>& buffer, const boost::shared_ptr<SimpleConsumer>& consumer,
             const std::string& name);
  ~AutoBuffer() override;

  virtual void Start();
  // Asks the thread to stop and waits for it without limit.
  void Stop();
  bool IsRunning() const;
  const std::string& GetThreadName() const;

  void AddListener(IConsumer::IListener* listener);
  void RemoveListener(IConsumer::IListener* listener);
  void RemoveAllListeners();
  bool HasListeners() const;

  // Replaces the pause between steps (before Start).
  void SetPause(const Pause& pause);

 protected:
  bool IsStopRequested() const;
  void PauseAfter(int stepResult);
  IBuffer* Buffer() const { return buffer_.get(); }
  SimpleConsumer& Consumer() const { return *consumer_; }

 private:
  boost::shared_ptr<IBuffer> buffer_;
  boost::shared_ptr<SimpleConsumer> consumer_;
  Pause pause_;
  Thread thread_;
};

}  // namespace Util
