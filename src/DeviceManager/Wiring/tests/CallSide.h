#pragma once
// One side of a GSM data call for the tests and the benchmark: its simulated communication board,
// its simulated phone module (paired with others through a rendezvous folder), the board model,
// the receiver's corrections port as a memory stream, and the call worker. Fixed waits run at a
// hundredth of real time.

#include "BoardScenario.h"
#include "ComBoardSimulator.h"
#include "GsmModemScenario.h"
#include "GsmModemSimulator.h"

#include "DeviceModel/ComBoard_Model/ComBoardModel.h"
#include "DeviceManager/Wiring/GsmCallRouter.h"
#include "DeviceModel/GSM_Model/GsmModemModel.h"
#include "Utils/Ports/PortAddress.h"
#include "Utils/Streams/IDataStream.h"
#include "Utils/Time/Clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <random>
#include <thread>

namespace GsmCallBench {


inline bool Eventually(const std::function<bool()>& condition, int timeoutMs) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// The receiver's corrections port: hands out its payload in pieces and keeps what it is given.

class MemoryStream : public Util::IDataStream {
 public:
  explicit MemoryStream(std::string payload = {}, std::size_t piece = 512) : payload_(std::move(payload)), piece_(piece) {}
  int Read(std::vector<unsigned char>& out, int) override {
    std::lock_guard<std::mutex> guard(lock_);
    out.clear();
    const std::size_t count = std::min(piece_, payload_.size() - offset_);
    out.assign(payload_.begin() + static_cast<std::ptrdiff_t>(offset_), payload_.begin() + static_cast<std::ptrdiff_t>(offset_ + count));
    offset_ += count;
    return count > 0 ? 1 : 0;
  }
  int Write(const std::vector<unsigned char>& data) override {
    std::lock_guard<std::mutex> guard(lock_);
    received_.append(data.begin(), data.end());
    return 1;
  }
  int GetType() override { return 0; }
  std::string GetName() override { return "corrections"; }
  std::string Received() {
    std::lock_guard<std::mutex> guard(lock_);
    return received_;
  }

 private:
  std::mutex lock_;
  std::string payload_;
  std::size_t piece_;
  std::size_t offset_ = 0;
  std::string received_;
};

// Waits until the stream has received `count` bytes. It gives up only after `quietMs` without a
// new byte, so a busy machine makes the wait longer but never makes it fail while bytes flow.
inline bool ReceivesAll(MemoryStream& stream, std::size_t count, int quietMs) {
  std::size_t seen = stream.Received().size();
  auto quietUntil = std::chrono::steady_clock::now() + std::chrono::milliseconds(quietMs);
  while (seen < count) {
    if (std::chrono::steady_clock::now() > quietUntil) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const std::size_t now = stream.Received().size();
    if (now != seen) quietUntil = std::chrono::steady_clock::now() + std::chrono::milliseconds(quietMs);
    seen = now;
  }
  return true;
}

class SideHost : public IGsmCallHost {
 public:
  SideHost(ComBoardModel& board, MemoryStream& corrections) : board_(board), corrections_(corrections) {}
  bool SwitchPhone(bool on) override { return board_.SwitchModule(1, on); }
  Util::IDataStream* GetCorrectionsStream() override { return &corrections_; }
  std::unique_ptr<IGsmCallRouter> CreateRouter() override { return std::make_unique<GsmDevice::GsmCallRouter>(); }

 private:
  ComBoardModel& board_;
  MemoryStream& corrections_;
};

inline GsmSim::GsmModemScenario ModemScenario(const std::string& text, const std::string& rendezvous) {
  GsmSim::GsmModemScenario scenario;
  std::string error;
  EXPECT_TRUE(GsmSim::ParseGsmScenario(text, scenario, error)) << error;
  scenario.rendezvous = rendezvous;
  scenario.ringIntervalMs = 100;
  return scenario;
}

inline ComBoardSim::BoardScenario BoardScenario() {
  ComBoardSim::BoardScenario scenario;
  scenario.startHigh = true;
  return scenario;
}

// One side of a call: its board, its phone module, the board model and the call worker.
struct CallSide {
  CallSide(const std::string& modemScenario, const std::string& rendezvous, const std::wstring& boardName,
           const std::wstring& modemName, std::string payload = {}, std::size_t piece = 512)
      : board(BoardScenario()), modem(ModemScenario(modemScenario, rendezvous)), corrections(std::move(payload), piece), host(boardModel, corrections) {
    board.SetPhoneListener([this](bool on) { modem.SetPhonePower(on); });
    board.Open(boardName);
    board.Start();
    modem.Open(modemName);
    EXPECT_TRUE(modem.Start());
    boardModel.SetPortAddress(L"Serial:" + boardName + L":115200");
    Communication::PortAddress address;
    Communication::ParsePortAddress(L"Serial:" + modemName + L":115200", address);
    port.SetConfiguration(address);
    model = std::make_unique<GsmModemModel>(&port, &host, sleeper, [this] {
      ++tickReads;
      const std::int64_t manual = manualTicks.load();
      return manual >= 0 ? static_cast<std::uint32_t>(manual) : Util::TickCount() * tickScale.load();
    });
    GsmCallTiming timing;
    timing.dialReadMs = 3000;
    timing.answerReadMs = 200;
    model->SetTiming(timing);
    model->IsPortReady();
  }
  ~CallSide() {
    model.reset();
    modem.Stop();
    board.Stop();
  }

  Util::ScaledSleeper sleeper{0.01};
  ComBoardSim::ComBoardSimulator board;
  GsmSim::GsmModemSimulator modem;
  ComBoardModel boardModel{sleeper};
  MemoryStream corrections;
  SideHost host;
  BasicPort port;
  std::unique_ptr<GsmModemModel> model;
  // How often the worker read the tick count: its loop's turns.
  std::atomic<long> tickReads{0};
  // The worker's clock runs this many times faster than real time (a link-check period of
  // seconds then passes in milliseconds).
  std::atomic<std::uint32_t> tickScale{1};
  // Once set (not negative), the worker's clock stands at this value until the test moves it:
  // checks that count the worker's periods then do not depend on how busy the machine is.
  std::atomic<std::int64_t> manualTicks{-1};
};

inline std::string RandomBytes(std::size_t count) {
  std::mt19937 random(76);
  std::string bytes(count, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
  return bytes;
}

}  // namespace GsmCallBench
