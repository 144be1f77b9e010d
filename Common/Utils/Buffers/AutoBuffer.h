#pragma once
// An object with a worker thread, a byte buffer and a consumer that empties the buffer towards
// listeners. The thread is named "AutoBuf[" + name + "]".
//
// After each step the worker pauses by the step's result: 1 ms after a delivered chunk, 20 ms
// after an empty poll, 150 ms after a failure. The pause goes through a replaceable function so
// that tests can run the loop without waiting. The loop, with the buffer, the consumer and the step
// it repeats, is owned by the worker's run as well, so a derived class gives a step that owns what
// it uses, or one that the derived class's destructor stops (Stop) before its parts go.

#include <functional>
#include <memory>
#include <string>

#include <boost/shared_ptr.hpp>

#include "Utils/Buffers/SimpleConsumer.h"

namespace Util {

class IBuffer;
class Thread;

class AutoBuffer {
 public:
  using Pause = std::function<void(int milliseconds)>;
  // One step of the worker loop; its result chooses the pause before the next.
  using Step = std::function<int()>;

  static constexpr int kPauseAfterChunkMs = 1;
  static constexpr int kPauseWhenIdleMs = 20;
  static constexpr int kPauseAfterFailureMs = 150;

  AutoBuffer(const boost::shared_ptr<IBuffer>& buffer, const boost::shared_ptr<SimpleConsumer>& consumer,
             const std::string& name);
  virtual ~AutoBuffer();
  AutoBuffer(const AutoBuffer&) = delete;
  AutoBuffer& operator=(const AutoBuffer&) = delete;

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
  // Sets the step the thread repeats until it is stopped (before Start).
  void SetStep(Step step);
  IBuffer* Buffer() const;
  SimpleConsumer& Consumer() const;
  const boost::shared_ptr<SimpleConsumer>& SharedConsumer() const;

  struct Loop;

 private:
  std::shared_ptr<Loop> loop_;
  std::unique_ptr<Thread> thread_;
};

}  // namespace Util
