#include "Utils/Threads/Thread.h"

#include "../Support/DefaultLogCapture.h"
#include "../Support/TestFolders.h"
#include "Utils/Diagnostics/SehReport.h"
#include "Utils/Diagnostics/ThreadStatistics.h"
#include "Utils/Threads/ThreadId.h"
#include "Utils/Threads/ThreadPriority.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <pthread.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <boost/thread/exceptions.hpp>
#include <cerrno>
#include <cstdlib>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

using ::testing::HasSubstr;
using Util::Thread;

namespace {

// Tells when the last owner of a body let it go: the run of an abandoned thread is over then.
class DestructionSignal {
 public:
  ~DestructionSignal() { gone_.set_value(); }
  std::future<void> Watch() { return gone_.get_future(); }

 private:
  std::promise<void> gone_;
};

// A body that runs until released (or until its run is asked to stop, when it listens).
class Gate : public IRunnable {
 public:
  explicit Gate(bool listen = true) : listen_(listen) {}
  void Run() override {
    ++runs;
    std::unique_lock<std::mutex> lock(mutex_);
    entered_ = true;
    changed_.notify_all();
    while (!released_ && !(listen_ && Thread::IsCurrentRunStopRequested())) {
      changed_.wait_for(lock, std::chrono::milliseconds(1));
    }
  }
  void WaitEntered() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return entered_; });
  }
  void Release() {
    std::lock_guard<std::mutex> guard(mutex_);
    released_ = true;
    changed_.notify_all();
  }
  std::atomic<int> runs{0};

 private:
  bool listen_;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool entered_ = false;
  bool released_ = false;
};

class Thrower : public IRunnable {
 public:
  explicit Thrower(int kind) : kind_(kind) {}
  void Run() override {
    if (kind_ == 0) throw std::runtime_error("body failed");
    throw 42;
  }

 private:
  int kind_;
};

class Recorder : public IRunnable {
 public:
  void Run() override {
    char name[32] = {};
    pthread_getname_np(pthread_self(), name, sizeof name);
    systemName = name;
    registeredName = ThreadStatistics::Instance().GetThreadName(Util::GetCurrentThreadId());
  }
  std::string systemName;
  std::string registeredName;
};

template <class Body, class... Args>
std::shared_ptr<Body> Make(Args&&... args) {
  return std::make_shared<Body>(std::forward<Args>(args)...);
}

TEST(ThreadTest, JoinWithoutStartOrAfterFinishReturnsAtOnce) {
  auto body = Make<Recorder>();
  Thread thread("Quick", body);
  EXPECT_TRUE(thread.Join(0));
  thread.Start();
  EXPECT_TRUE(thread.Join(-1));
  EXPECT_EQ(thread.GetState(), Thread::Finished);
  EXPECT_TRUE(thread.Join(0));
}

// Makes every later thread creation of this process fail as the kernel does when it runs out of
// tasks; only for a child process that ends right after.
void RefuseNewThreads() {
  sock_filter rules[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_clone, 2, 0),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_clone3, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EAGAIN & SECCOMP_RET_DATA)),
  };
  sock_fprog program{static_cast<unsigned short>(sizeof rules / sizeof rules[0]), rules};
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) std::_Exit(3);
  if (prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) std::_Exit(4);
}

TEST(ThreadTest, FailedThreadCreationThrowsTheResourceErrorAndLeavesTheObjectStartable) {
  EXPECT_EXIT(
      {
        auto body = Make<Recorder>();
        Thread thread("Refused", body);
        RefuseNewThreads();
        int code = 1;
        try {
          thread.Start();
        } catch (const boost::thread_resource_error&) {
          // Not starting, not running: a second Start tries again rather than doing nothing.
          code = thread.GetState() == Thread::Idle && thread.Join(0) ? 0 : 2;
        } catch (...) {
          code = 5;
        }
        std::_Exit(code);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(ThreadTest, SecondStartWhileRunningDoesNothingAndFinishedThreadRestarts) {
  auto body = Make<Gate>();
  Thread thread("Twice", body);
  thread.Start();
  thread.Start();
  body->WaitEntered();
  EXPECT_TRUE(thread.IsRunning());
  body->Release();
  ASSERT_TRUE(thread.Join(-1));
  EXPECT_EQ(body->runs, 1);
  thread.Start();
  ASSERT_TRUE(thread.Join(-1));
  EXPECT_EQ(body->runs, 2);
}

TEST(ThreadTest, StopRightAfterStartEndsFinished) {
  auto body = Make<Gate>();
  Thread thread("Cancelled", body);
  thread.Start();
  thread.RequestStop();
  ASSERT_TRUE(thread.Join(-1));
  // Either the entry saw the request first (no run) or the body had begun and listened to it.
  EXPECT_EQ(thread.GetState(), Thread::Finished);
  EXPECT_LE(body->runs, 1);
}

TEST(ThreadTest, StopRequestEndsPollingBodyAndJoinSucceeds) {
  auto body = Make<Gate>();
  Thread thread("Polling", body);
  thread.Start();
  body->WaitEntered();
  EXPECT_FALSE(thread.IsStopRequested());
  thread.RequestStop();
  EXPECT_TRUE(thread.IsStopRequested());
  EXPECT_TRUE(thread.Join(-1));
  EXPECT_EQ(thread.GetState(), Thread::Finished);
}

TEST(ThreadTest, JoinTimesOutOnBodyThatIgnoresStop) {
  auto body = Make<Gate>(false);
  Thread thread("Stubborn", body);
  thread.Start();
  body->WaitEntered();
  thread.RequestStop();
  EXPECT_FALSE(thread.Join(20));
  body->Release();
  EXPECT_TRUE(thread.Join(-1));
}

TEST(ThreadTest, ThrowingBodyIsReportedAsFaultThenByTextAndEndsFinished) {
  struct Case {
    int kind;
    const char* reason;
  };
  for (const Case& c :
       {Case{0, "Exception: body failed (Thread)"}, Case{1, "Exception: Unknown exception (Thread)"}}) {
    TestSupport::TakeDump();
    Thread thread("Thrower", Make<Thrower>(c.kind));
    thread.Start();
    ASSERT_TRUE(thread.Join(-1));
    EXPECT_EQ(thread.GetState(), Thread::Finished);
    const std::string dump = TestSupport::TakeDump();
    EXPECT_EQ(TestSupport::CountReports(dump), 2) << dump;
    const std::size_t fault = dump.find(" SEH: ExceptionCode = E06D7363 (Unknown description)\n");
    const std::size_t text = dump.find(c.reason);
    ASSERT_NE(fault, std::string::npos) << dump;
    ASSERT_NE(text, std::string::npos) << dump;
    EXPECT_LT(fault, text);
    EXPECT_EQ(Util::SehReport::Instance().GetRecord().code, Util::ExceptionCode::ThrownException);
  }
}

struct WatchedGate : Gate, DestructionSignal {
  WatchedGate() : Gate(false) {}
};

TEST(ThreadTest, DestructorDetachesBodyThatIgnoresStopAndItEndsSafelyLater) {
  auto body = Make<WatchedGate>();
  std::future<void> gone = body->Watch();
  auto thread = std::make_unique<Thread>("Abandoned", body);
  thread->SetStopTimeout(20);
  thread->Start();
  body->WaitEntered();
  const auto before = std::chrono::steady_clock::now();
  {
    // Giving the run up is silent: the thread reports nothing of its own.
    TestSupport::DefaultLogCapture log;
    thread.reset();
    EXPECT_EQ(log.Text(), "");
  }
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));
  // The detached run still owns its control block and its body; ending it now touches no freed
  // memory (the sanitizers would tell), and the run lets the body go as it ends.
  body->Release();
  body.reset();
  EXPECT_EQ(gone.wait_for(std::chrono::seconds(2)), std::future_status::ready);
}

// Polls its run, not its Thread object: the way an owned body learns of a stop.
class RunPoller : public IRunnable {
 public:
  void Run() override {
    entered = true;
    while (!Thread::IsCurrentRunStopRequested()) std::this_thread::yield();
    sawStop = true;
  }
  std::atomic<bool> entered{false};
  std::atomic<bool> sawStop{false};
};

// Tells, as the last owner lets it go, whether its run had seen the stop.
struct WatchedPoller : RunPoller {
  ~WatchedPoller() override { end.set_value(sawStop.load()); }
  std::promise<bool> end;
};

TEST(ThreadTest, OwnedBodySeesStopOfItsRunAlsoAfterAbandon) {
  EXPECT_FALSE(Thread::IsCurrentRunStopRequested());  // no Thread runs the test's own thread
  auto stopped = std::make_shared<RunPoller>();
  {
    Thread thread("PollStop", stopped);
    thread.Start();
    ASSERT_TRUE(thread.WaitForStart(-1));
    thread.RequestStop();
    EXPECT_TRUE(thread.Join(-1));
  }
  EXPECT_TRUE(stopped->sawStop);

  auto abandoned = std::make_shared<WatchedPoller>();
  std::future<bool> ended = abandoned->end.get_future();
  auto thread = std::make_unique<Thread>("PollAbandon", abandoned);
  thread->Start();
  ASSERT_TRUE(thread->WaitForStart(-1));
  thread->Abandon();
  thread.reset();
  // Only the run holds the body now; it sees the stop of its abandoned run and ends.
  abandoned.reset();
  ASSERT_EQ(ended.wait_for(std::chrono::seconds(2)), std::future_status::ready);
  EXPECT_TRUE(ended.get());
}

TEST(ThreadTest, AbandonedThreadCanStartAgain) {
  auto first = Make<Gate>(false);
  Thread thread("Restart", first);
  thread.Start();
  first->WaitEntered();
  thread.Abandon();
  EXPECT_EQ(thread.GetState(), Thread::Finished);
  EXPECT_TRUE(thread.Join(0));
  first->Release();
  thread.Start();
  EXPECT_TRUE(thread.Join(-1));
  EXPECT_EQ(first->runs, 2);
}

TEST(ThreadTest, NamesTheThreadForSystemAndStatistics) {
  auto body = Make<Recorder>();
  const std::string name = "A very long worker thread name";
  Thread thread(name, body);
  thread.Start();
  ASSERT_TRUE(thread.Join(-1));
  EXPECT_EQ(body->systemName, name.substr(0, 15));
  EXPECT_EQ(body->registeredName, name);
  EXPECT_EQ(thread.GetName(), name);
}

TEST(ThreadTest, ShortNameNeverSplitsACharacter) {
  // 14 ASCII bytes, then a two-byte character that would straddle the 15-byte limit.
  EXPECT_EQ(Util::ShortThreadName("abcdefghijklmn\xC3\xA9z"), "abcdefghijklmn");
  EXPECT_EQ(Util::ShortThreadName("short"), "short");
}

TEST(ThreadTest, PriorityIsKeptAndAppliedAtStart) {
  auto body = Make<Gate>();
  Thread thread("Idle priority", body);
  thread.SetPriority(Util::ThreadPriority::Idle);
  thread.Start();
  body->WaitEntered();
  EXPECT_EQ(thread.GetPriority(), Util::ThreadPriority::Idle);
  // The body's thread is the only one of this name; read its policy through its registered id.
  const std::int32_t id = ThreadStatistics::Instance().FindThreadId("Idle priority");
  ASSERT_NE(id, -1);
  EXPECT_EQ(sched_getscheduler(id), SCHED_IDLE);
  thread.RequestStop();
  EXPECT_TRUE(thread.Join(-1));
}

TEST(ThreadTest, JoinFromOwnBodyFailsInsteadOfDeadlocking) {
  struct SelfJoin : IRunnable {
    Thread* thread = nullptr;
    bool joined = true;
    void Run() override { joined = thread->Join(-1); }
  };
  auto body = Make<SelfJoin>();
  Thread thread("SelfJoin", body);
  body->thread = &thread;
  thread.Start();
  ASSERT_TRUE(thread.Join(-1));
  EXPECT_FALSE(body->joined);
}

// A thread cannot end while it waits for itself: a timed join from its body waits out its
// time-out and fails.
TEST(ThreadTest, TimedJoinFromOwnBodyWaitsOutItsTimeOut) {
  struct SelfWait : IRunnable {
    Thread* thread = nullptr;
    bool joined = true;
    std::chrono::steady_clock::duration took{};
    void Run() override {
      const auto start = std::chrono::steady_clock::now();
      joined = thread->Join(40);
      took = std::chrono::steady_clock::now() - start;
    }
  };
  auto body = Make<SelfWait>();
  Thread thread("SelfWait", body);
  body->thread = &thread;
  thread.Start();
  ASSERT_TRUE(thread.Join(-1));
  EXPECT_FALSE(body->joined);
  EXPECT_GE(body->took, std::chrono::milliseconds(40));
}

// A body that destroys its own Thread is not waited for by anyone but itself: the destructor's
// join waits out the stop time-out, fails, and the run goes on abandoned to its end.
TEST(ThreadTest, DestroyedFromOwnBodyWaitsOutTheStopTimeOutThenIsAbandoned) {
  struct SelfDestroy : IRunnable {
    std::unique_ptr<Thread> thread;
    std::chrono::steady_clock::duration took{};
    bool stopSeen = false;
    std::promise<void> done;
    void Run() override {
      const auto start = std::chrono::steady_clock::now();
      thread.reset();
      took = std::chrono::steady_clock::now() - start;
      stopSeen = Thread::IsCurrentRunStopRequested();
      done.set_value();
    }
  };
  auto body = Make<SelfDestroy>();
  std::future<void> done = body->done.get_future();
  body->thread = std::make_unique<Thread>("SelfDestroy", body);
  body->thread->SetStopTimeout(40);
  body->thread->Start();
  ASSERT_EQ(done.wait_for(std::chrono::seconds(30)), std::future_status::ready);
  EXPECT_GE(body->took, std::chrono::milliseconds(40));
  EXPECT_TRUE(body->stopSeen);
}

}  // namespace
