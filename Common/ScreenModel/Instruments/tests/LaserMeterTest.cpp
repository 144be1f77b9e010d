// The laser meter's worker over a real pty against the simulator's readings.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "InstrumentFixture.h"
#include "ScreenModel/Instruments/GnssBoardVirtualSerialPort.h"
#include "ScreenModel/Instruments/LeicaDistoD8ConnectionModel.h"
#include "Support/DefaultLogCapture.h"

namespace {

using SCREEN_MODEL::LeicaDistoD8ConnectionModel;

class LaserMeterTest : public InstrumentsTest::InstrumentTest {
 protected:
  void SetUp() override {
    InstrumentTest::SetUp();
    model_ = Model<LeicaDistoD8ConnectionModel>();
    model_->SetNotify([this] {
      std::lock_guard<std::mutex> hold(lock_);
      ++notifications_;
      changed_.notify_all();
    });
  }
  void Fast() {
    SCREEN_MODEL::InstrumentTimings timings;
    timings.readTimeoutMs = 250;
    timings.discardPauseMs = 20;
    timings.quietPauseMs = 10;
    model_->SetTimings(timings);
  }
  // Starts the worker and waits for its start notification.
  void Start() {
    model_->StartReceiving();
    ASSERT_TRUE(WaitFor([&] { return notifications_ >= 1; }));
  }
  int Notifications() {
    std::lock_guard<std::mutex> hold(lock_);
    return notifications_;
  }
  // Waits for a notification after which the condition holds.
  bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 3000) {
    std::unique_lock<std::mutex> hold(lock_);
    return changed_.wait_for(hold, std::chrono::milliseconds(timeoutMs), [&] { return condition(); });
  }
  // Plays the script and waits until the worker has notified `chunks` more times.
  void Deliver(const std::string& script, int chunks = 1) {
    const int before = Notifications();
    Play(script);
    ASSERT_TRUE(simulator_->WaitUntilPlayed(3000));
    ASSERT_TRUE(WaitFor([&] { return notifications_ >= before + chunks; }));
  }

  LeicaDistoD8ConnectionModel* model_ = nullptr;
  std::mutex lock_;
  std::condition_variable changed_;
  int notifications_ = 0;
};

TEST_F(LaserMeterTest, ReadingsBecomeTheDistance) {
  Fast();
  Start();
  EXPECT_EQ(model_->GetDistance(), 0.0);
  Deliver("reading 512763\n");
  EXPECT_EQ(model_->GetDistance(), 512763.0);
  Deliver("send 31..00+0051A763 \n");  // malformed: the distance stays
  EXPECT_EQ(model_->GetDistance(), 512763.0);
  Deliver("send 31..00*00080042 \n");
  EXPECT_EQ(model_->GetDistance(), 80042.0);
  Deliver("chunk 10\ngap 120\nsend 31..00-00040597 \n", 2);  // 10 + 6 characters
  EXPECT_EQ(model_->GetDistance(), -40597.0);
  Deliver("send 31..00+00000111 31..00+00000222 \n");  // only the first of two
  EXPECT_EQ(model_->GetDistance(), 111.0);
  Deliver("send \\0\\0\n");  // NULs alone carry nothing
  EXPECT_EQ(model_->GetDistance(), 111.0);
  // A NUL inside a read loses nothing of the reading around it: cut there, the reading's rest
  // would start the next one.
  Deliver("send 31..00+0000\\00333 \n");
  EXPECT_EQ(model_->GetDistance(), 333.0);
}

TEST_F(LaserMeterTest, ARequestedReadingIsServedByTheWorker) {
  Fast();
  Start();
  // The read waits for the reply: the meter answers once the request is armed.
  std::thread meter([this] {
    for (int turn = 0; turn < 100000 && !model_->IsDistanceRequested(); ++turn) std::this_thread::yield();
    Play("reading -777\n");
  });
  model_->ReadDistance();
  meter.join();
  EXPECT_FALSE(model_->IsDistanceRequested());
  EXPECT_EQ(model_->GetLapsedRequestCount(), 0u);
  EXPECT_EQ(model_->GetRequestedDistance(), -777.0);
  EXPECT_EQ(model_->GetDistance(), -777.0);

  // A request without a reading lapses after its time-out.
  SCREEN_MODEL::InstrumentTimings timings;
  timings.readTimeoutMs = 50;
  timings.meterRequestTimeoutMs = 100;
  model_->StopReceiving();
  ASSERT_TRUE(model_->WaitUntilIdle(2000));
  model_->SetTimings(timings);
  {
    std::lock_guard<std::mutex> hold(lock_);
    notifications_ = 0;
  }
  Start();
  TestSupport::DefaultLogCapture log;
  model_->ReadDistance();  // back once the time-out passed
  // Whichever side finds the deadline passed, the lapse is reported nowhere.
  EXPECT_EQ(log.Text().find("Laser meter"), std::string::npos) << log.Text();
  EXPECT_FALSE(model_->IsDistanceRequested());
  EXPECT_EQ(model_->GetLapsedRequestCount(), 1u);
  EXPECT_EQ(model_->GetRequestedDistance(), -777.0);
  EXPECT_EQ(model_->GetDistance(), -777.0);
}

TEST_F(LaserMeterTest, ALapsedRequestNotifiesNothing) {
  SCREEN_MODEL::InstrumentTimings timings;
  timings.readTimeoutMs = 5;
  timings.meterRequestTimeoutMs = 40;
  model_->SetTimings(timings);
  Start();
  // The worker and the waiting read race for the deadline; over several requests the worker
  // finds it first in some, and a lapse it finds must not refresh the screen either.
  for (int request = 0; request < 3; ++request) model_->ReadDistance();
  EXPECT_EQ(model_->GetLapsedRequestCount(), 3u);
  model_->StopReceiving();
  ASSERT_TRUE(model_->WaitUntilIdle(2000));
  EXPECT_EQ(Notifications(), 2) << "only the run's start and end";
}

TEST_F(LaserMeterTest, WithoutAWorkerARequestedReadingIsReadFromThePort) {
  BasicPort* port = SCREEN_MODEL::GetGnssBoardVirtualSerialPort();
  ASSERT_NE(port, nullptr);
  model_->SetPortSource([port] { return port; });
  SCREEN_MODEL::InstrumentTimings timings;
  timings.meterRequestTimeoutMs = 3000;
  model_->SetTimings(timings);
  Play("reading -2024\n");
  ASSERT_TRUE(simulator_->WaitUntilPlayed(3000));
  model_->ReadDistance();
  EXPECT_EQ(model_->GetRequestedDistance(), -2024.0);
  EXPECT_EQ(model_->GetDistance(), 0.0) << "only the worker's readings are the distance";
  EXPECT_EQ(model_->GetLapsedRequestCount(), 0u);

  Play("send 31..00+0051A763 \n");  // malformed: nothing changes
  ASSERT_TRUE(simulator_->WaitUntilPlayed(3000));
  model_->ReadDistance();
  EXPECT_EQ(model_->GetRequestedDistance(), -2024.0);
}

// A stop that comes before the run's first read still lets that read take what is waiting.
TEST_F(LaserMeterTest, ARunStoppedBeforeItsFirstReadStillTakesWhatIsWaiting) {
  std::mutex gateLock;
  std::condition_variable gateChanged;
  bool portAsked = false;
  bool portGiven = false;
  model_->SetPortSource([&]() -> BasicPort* {
    BasicPort* port = SCREEN_MODEL::GetGnssBoardVirtualSerialPort();
    std::unique_lock<std::mutex> hold(gateLock);
    portAsked = true;
    gateChanged.notify_all();
    gateChanged.wait(hold, [&] { return portGiven; });
    return port;
  });
  Fast();
  model_->StartReceiving();
  {
    std::unique_lock<std::mutex> hold(gateLock);
    ASSERT_TRUE(gateChanged.wait_for(hold, std::chrono::seconds(3), [&] { return portAsked; }));
  }
  model_->StopReceiving();
  Play("reading 1357\n");
  ASSERT_TRUE(simulator_->WaitUntilPlayed(3000));
  {
    std::lock_guard<std::mutex> hold(gateLock);
    portGiven = true;
  }
  gateChanged.notify_all();
  ASSERT_TRUE(model_->WaitUntilIdle(3000));
  EXPECT_FALSE(model_->IsReceiving());
  EXPECT_EQ(model_->GetDistance(), 1357.0);
}

TEST_F(LaserMeterTest, TheWorkerStopsWithinOneReadAndOnePause) {
  Start();  // the real 300 ms read and 200 ms discard pause
  EXPECT_TRUE(model_->IsReceiving());
  Deliver("reading 1000\n");
  const auto start = std::chrono::steady_clock::now();
  model_->StopReceiving();
  ASSERT_TRUE(model_->WaitUntilIdle(2000));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500 + 150));
  EXPECT_FALSE(model_->IsReceiving());
  EXPECT_EQ(model_->GetDistance(), 1000.0);
}

TEST_F(LaserMeterTest, AStartRightAfterAStopReceivesAgain) {
  Start();  // the real read time-out: the stopped run is still ending when the next start comes
  model_->StopReceiving();
  model_->StartReceiving();
  EXPECT_TRUE(model_->IsReceiving());
  Play("reading 4321\n");
  ASSERT_TRUE(simulator_->WaitUntilPlayed(3000));
  EXPECT_TRUE(WaitFor([&] { return model_->GetDistance() == 4321.0; }));
  EXPECT_TRUE(model_->IsReceiving());
}

// The virtual port can take long to open (it settles, other ports hold the manager): a screen
// left and opened again meanwhile must still receive, and its start must not wait for that.
TEST_F(LaserMeterTest, AStartWhileTheStoppedRunStillWaitsForItsPortReceivesAgain) {
  std::mutex gateLock;
  std::condition_variable gateChanged;
  bool portAsked = false;
  bool portGiven = false;
  model_->SetPortSource([&]() -> BasicPort* {
    std::unique_lock<std::mutex> hold(gateLock);
    portAsked = true;
    gateChanged.notify_all();
    gateChanged.wait(hold, [&] { return portGiven; });
    return SCREEN_MODEL::GetGnssBoardVirtualSerialPort();
  });
  Fast();
  model_->StartReceiving();
  {
    std::unique_lock<std::mutex> hold(gateLock);
    ASSERT_TRUE(gateChanged.wait_for(hold, std::chrono::seconds(3), [&] { return portAsked; }));
  }
  model_->StopReceiving();
  const auto start = std::chrono::steady_clock::now();
  model_->StartReceiving();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200)) << "the start waited";
  EXPECT_TRUE(model_->IsReceiving());
  {
    std::lock_guard<std::mutex> hold(gateLock);
    portGiven = true;
  }
  gateChanged.notify_all();
  Play("reading 2468\n");
  ASSERT_TRUE(simulator_->WaitUntilPlayed(3000));
  EXPECT_TRUE(WaitFor([&] { return model_->GetDistance() == 2468.0; }));
  EXPECT_TRUE(model_->IsReceiving());
  // A stop that nothing takes back still ends the run.
  model_->StopReceiving();
  EXPECT_TRUE(model_->WaitUntilIdle(2000));
  EXPECT_FALSE(model_->IsReceiving());
}

}  // namespace
