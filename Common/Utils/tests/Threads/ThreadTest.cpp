#include "Utils/Threads/Thread.h"

#include "../Support/TestFolders.h"
#include "Utils/Diagnostics/ThreadStatistics.h"
#include "Utils/Threads/ThreadId.h"
#include "Utils/Threads/ThreadPriority.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

using ::testing::HasSubstr;
using Util::Thread;

namespace {

// A body that runs until released (or until its thread asks it to stop, when it listens).
class Gate : public IRunnable {
 public:
  explicit Gate(bool listen = true) : listen_(listen) {}
  void Attach(Thread* thread) { thread_ = thread; }
  void Run() override {
    ++runs;
    std::unique_lock<std::mutex> lock(mutex_);
    entered_ = true;
    changed_.notify_all();
    while (!released_ && !(listen_ && thread_ && thread_->IsStopRequested())) {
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
  Thread* thread_ = nullptr;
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

TEST(ThreadTest, JoinWithoutStartOrAfterFinishReturnsAtOnce) {
  Recorder body;
  Thread thread("Quick", &body);
  EXPECT_TRUE(thread.Join(0));
  thread.Start();
  EXPECT_TRUE(thread.Join(-1));
  EXPECT_EQ(thread.GetState(), Thread::Finished);
  EXPECT_TRUE(thread.Join(0));
}

TEST(ThreadTest, SecondStartWhileRunningDoesNothingAndFinishedThreadRestarts) {
  Gate body;
  Thread thread("Twice", &body);
  body.Attach(&thread);
  thread.Start();
  thread.Start();
  body.WaitEntered();
  EXPECT_TRUE(thread.IsRunning());
  body.Release();
  ASSERT_TRUE(thread.Join(-1));
  EXPECT_EQ(body.runs, 1);
  thread.Start();
  ASSERT_TRUE(thread.Join(-1));
  EXPECT_EQ(body.runs, 2);
}

TEST(ThreadTest, StopRightAfterStartEndsFinished) {
  Gate body;
  Thread thread("Cancelled", &body);
  body.Attach(&thread);
  thread.Start();
  thread.RequestStop();
  ASSERT_TRUE(thread.Join(-1));
  // Either the entry saw the request first (no run) or the body had begun and listened to it.
  EXPECT_EQ(thread.GetState(), Thread::Finished);
  EXPECT_LE(body.runs, 1);
}

TEST(ThreadTest, StopRequestEndsPollingBodyAndJoinSucceeds) {
  Gate body;
  Thread thread("Polling", &body);
  body.Attach(&thread);
  thread.Start();
  body.WaitEntered();
  EXPECT_FALSE(thread.IsStopRequested());
  thread.RequestStop();
  EXPECT_TRUE(thread.IsStopRequested());
  EXPECT_TRUE(thread.Join(-1));
  EXPECT_EQ(thread.GetState(), Thread::Finished);
}

TEST(ThreadTest, JoinTimesOutOnBodyThatIgnoresStop) {
  Gate body(false);
  Thread thread("Stubborn", &body);
  thread.Start();
  body.WaitEntered();
  thread.RequestStop();
  EXPECT_FALSE(thread.Join(20));
  body.Release();
  EXPECT_TRUE(thread.Join(-1));
}

TEST(ThreadTest, ThrowingBodyIsReportedOnceAndEndsFinished) {
  struct Case {
    int kind;
    const char* reason;
  };
  for (const Case& c :
       {Case{0, "Exception: body failed (Thread)"}, Case{1, "Exception: Unknown exception (Thread)"}}) {
    TestSupport::TakeDump();
    Thrower body(c.kind);
    Thread thread("Thrower", &body);
    thread.Start();
    ASSERT_TRUE(thread.Join(-1));
    EXPECT_EQ(thread.GetState(), Thread::Finished);
    const std::string dump = TestSupport::TakeDump();
    EXPECT_THAT(dump, HasSubstr(c.reason));
    EXPECT_EQ(TestSupport::CountReports(dump), 1) << dump;
  }
}

TEST(ThreadTest, DestructorDetachesBodyThatIgnoresStopAndItEndsSafelyLater) {
  auto body = std::make_shared<Gate>(false);
  auto thread = std::make_unique<Thread>("Abandoned", body);
  thread->SetStopTimeout(20);
  thread->Start();
  body->WaitEntered();
  const auto before = std::chrono::steady_clock::now();
  thread.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));
  // The detached run still owns its control block and its body; ending it now touches no freed
  // memory (the sanitizers would tell).
  body->Release();
  for (int i = 0; i < 200 && body.use_count() > 1; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(body.use_count(), 1);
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

  auto abandoned = std::make_shared<RunPoller>();
  auto thread = std::make_unique<Thread>("PollAbandon", abandoned);
  thread->Start();
  ASSERT_TRUE(thread->WaitForStart(-1));
  thread->Abandon();
  thread.reset();
  for (int i = 0; i < 400 && abandoned.use_count() > 1; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_TRUE(abandoned->sawStop);
  EXPECT_EQ(abandoned.use_count(), 1);
}

TEST(ThreadTest, AbandonedThreadCanStartAgain) {
  Gate first(false);
  Thread thread("Restart", &first);
  thread.Start();
  first.WaitEntered();
  thread.Abandon();
  EXPECT_EQ(thread.GetState(), Thread::Finished);
  EXPECT_TRUE(thread.Join(0));
  first.Release();
  thread.Start();
  EXPECT_TRUE(thread.Join(-1));
  EXPECT_EQ(first.runs, 2);
}

TEST(ThreadTest, NamesTheThreadForSystemAndStatistics) {
  Recorder body;
  const std::string name = "A very long worker thread name";
  Thread thread(name, &body);
  thread.Start();
  ASSERT_TRUE(thread.Join(-1));
  EXPECT_EQ(body.systemName, name.substr(0, 15));
  EXPECT_EQ(body.registeredName, name);
  EXPECT_EQ(thread.GetName(), name);
}

TEST(ThreadTest, ShortNameNeverSplitsACharacter) {
  // 14 ASCII bytes, then a two-byte character that would straddle the 15-byte limit.
  EXPECT_EQ(Util::ShortThreadName("abcdefghijklmn\xC3\xA9z"), "abcdefghijklmn");
  EXPECT_EQ(Util::ShortThreadName("short"), "short");
}

TEST(ThreadTest, PriorityIsKeptAndAppliedAtStart) {
  Gate body;
  Thread thread("Idle priority", &body);
  body.Attach(&thread);
  thread.SetPriority(Util::ThreadPriority::Idle);
  thread.Start();
  body.WaitEntered();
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
  } body;
  Thread thread("SelfJoin", &body);
  body.thread = &thread;
  thread.Start();
  ASSERT_TRUE(thread.Join(-1));
  EXPECT_FALSE(body.joined);
}

}  // namespace
