#pragma once
// Blocking work for a screen: the work runs off the GUI thread (the long-task queue), and the
// step it hands back runs on the GUI thread while its owner lives; a result that arrives after
// the owner was destroyed is dropped. One piece of work at a time. Run and the destructor on the
// GUI thread.

#include <functional>
#include <memory>

namespace ScreenWork {

// Runs the work on another thread.
using Runner = std::function<void(std::function<void()> work)>;

// The long-task queue when the program has one, else a thread of its own.
Runner LongTaskRunner();

class GuiBoundWork {
 public:
  using Work = std::function<std::function<void()>()>;

  GuiBoundWork();
  ~GuiBoundWork();
  GuiBoundWork(const GuiBoundWork&) = delete;
  GuiBoundWork& operator=(const GuiBoundWork&) = delete;

  // False while earlier work has not come back.
  bool Run(Work work);
  bool IsBusy() const { return busy_; }

  // Where the work runs (tests); null: the long-task queue.
  static void SetRunner(Runner runner);

 private:
  std::shared_ptr<GuiBoundWork*> self_;
  bool busy_ = false;
};

}  // namespace ScreenWork
