#pragma once
// A named worker thread that runs one IRunnable body at a time.
//
// The owner starts it, asks it to stop, and joins it with a time-out; the body polls
// IsStopRequested and returns. An exception that escapes the body is reported to the thread
// statistics dump (as a fault under the thrown-exception code, then by its text) and the thread
// ends normally (state finished). The thread never kills a body.
//
// The state the worker thread touches lives in a control block shared by the object and the
// running thread, so a thread that outlives its object (its join timed out and it was detached)
// never touches freed memory of the object.

#include "Utils/Threads/IRunnable.h"

#include <memory>
#include <string>
#include <thread>

namespace Util {

struct SehRecord;

class Thread {
 public:
  enum State { Idle = 0, Running = 1, StopRequested = 2, Finished = 3 };

  static constexpr int kDefaultStopTimeoutMs = 10000;

  // The body is kept alive by every run that uses it, also by a run that outlives this object;
  // it may be null (then the thread runs nothing). A body owns what its run uses, so a run whose
  // join timed out never works on freed memory.
  Thread(const std::string& name, std::shared_ptr<IRunnable> body);
  // Asks for a stop and joins for at most the stop time-out; a thread still running then is
  // detached and left to end on its own.
  virtual ~Thread();

  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;

  // Starts the body on a new thread when the state is idle or finished and no start is pending;
  // otherwise does nothing. Throws boost::thread_resource_error when no thread can be created
  // (the object stays startable).
  void Start();
  // Marks a running thread (or a pending start) as asked to stop.
  virtual void RequestStop();
  virtual bool IsStopRequested() const;
  // For a body that does not hold its Thread: true when the run executing on the calling thread
  // has been asked to stop or was abandoned; false on a thread that no Thread runs.
  static bool IsCurrentRunStopRequested();
  bool IsRunning() const;
  State GetState() const;

  // Waits until the thread has ended; -1 waits without limit. First a pending start is waited for
  // in 10 ms polls (false when the counted wait passed the time-out), then the thread's end with
  // the whole time-out. True when no thread is (or any longer) active, false on time-out. Called
  // from the thread itself it waits out a time-out and answers false; with -1 it answers false
  // at once.
  bool Join(int timeoutMs);
  // Polls every 10 ms while a start is pending or none came; false only when the counted wait
  // passed the time-out. With -1 a thread that was never started answers true at once.
  bool WaitForStart(int timeoutMs);

  // Gives up a thread that does not end: it is detached, keeps running on its own, and this
  // object reports itself finished (a new Start may follow).
  void Abandon();

  // Windows-style priority 0..7 (3 normal); applied at Start when not normal, and at once to a
  // running thread.
  void SetPriority(int priority);
  int GetPriority() const;

  const std::string& GetName() const;

  // The crash-report text of the thread's call stack; only the thread itself can read its stack,
  // so called from any other thread this gives an empty text.
  std::string GetCallStack() const;

  // How long the destructor waits for the body to end (default 10 000 ms).
  void SetStopTimeout(int timeoutMs);

  // Dumps the thread statistics with the reason "Exception: <text> (Thread)".
  static void ReportException(const std::string& text);
  // Records a processor fault, writes its crash report into the dump.
  static void ReportSeh(const SehRecord& record);

  struct Control;

 private:
  std::shared_ptr<Control> control_;
  std::string name_;
  std::thread thread_;
  int stopTimeoutMs_ = kDefaultStopTimeoutMs;
};

}  // namespace Util
