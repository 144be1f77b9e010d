/*
 * Stands in for the radio and for the device manager, so that tests can check what the modem
 * device asks of each. A test scripts the answers through public fields, runs the device and then
 * reads back the recorded calls, power line settings and consumer values. The fake model also
 * tracks which thread has an exchange open, from entering command mode until leaving or storing,
 * and counts calls that other threads make in between. One entry can be held back, so that a test
 * can act while an exchange is stuck at its start.
 */
#pragma once
// A modem model that records every call (and which thread made it) and a host that records what
// the modem asked of the device manager.

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Devices/CommunicationDevices/UHFModem/IUhfModemHost.h"
#include "DeviceModel/UHF_Model/IUhfModemModel.h"
#include "Utils/Ports/BasicPort.h"
#include "Utils/Time/Sleeper.h"

namespace UhfDeviceTest {

class FakeHost : public UhfDevice::IUhfModemHost {
 public:
  int GetUhfModemType() override { return type; }
  void SetUhfModemType(int value) override { type = value; }
  int GetControllingMode() override { return mode; }
  bool PrepareUhfPowerOutputs() override {
    ++prepares;
    return canPrepare;
  }
  bool SetUhfPowerLine(int line, int level) override {
    std::lock_guard<std::mutex> guard(lock);
    lines.push_back(line * 10 + level);
    return true;
  }
  void SetConsumerState(int key, double value) override {
    std::lock_guard<std::mutex> guard(lock);
    consumers[key] = value;
  }
  void SetInternetConnectionKind(int value) override {
    kind = value;
    ++kindWrites;
  }
  bool SetComBoardSuspended(bool value) override {
    suspended = value;
    return true;
  }
  bool SelectAntenna(bool external) override {
    antenna = external ? 1 : 0;
    return hasBoard;
  }
  bool GetLinkStatistics(std::vector<UhfDevice::LinkStatisticsRecord>& out) override {
    if (!hasStatistics) return false;
    out = statistics;
    return true;
  }
  int GetReceivedBaseStationId() override { return station; }
  bool GetDistanceToBase(double& metres) override {
    metres = distance;
    return hasDistance;
  }
  double Consumer(int key) {
    std::lock_guard<std::mutex> guard(lock);
    // The -1.0 means the consumer was never reported, which a test can tell from a reported 0.0
    // (off).
    return consumers.count(key) ? consumers[key] : -1.0;
  }
  std::vector<int> Lines() {
    std::lock_guard<std::mutex> guard(lock);
    return lines;
  }

  std::atomic<int> type{4};
  std::atomic<int> mode{1};
  std::atomic<bool> canPrepare{true};
  std::atomic<int> prepares{0};
  std::atomic<int> kind{0};
  std::atomic<int> kindWrites{0};
  std::atomic<bool> suspended{false};
  std::atomic<int> antenna{-1};
  std::atomic<bool> hasBoard{true};  // false: the antenna selection finds no communication board
  bool hasStatistics = false;
  std::vector<UhfDevice::LinkStatisticsRecord> statistics;
  int station = -1;
  bool hasDistance = false;
  double distance = 0.0;

 private:
  std::mutex lock;
  std::vector<int> lines;  // line * 10 + level
  std::map<int, double> consumers;
};

// Records each call as a text. "enter" opens an exchange of the calling thread; a call of
// another thread while one is open counts as an interleaving.
// Built before the model base, which opens its port.
struct FakeModelPort {
  BasicPort fakePort;
  Util::ManualSleeper fakeSleeper;
};

class FakeModel : private FakeModelPort, public IUhfModemModel {
 public:
  FakeModel() : IUhfModemModel(&fakePort, fakeSleeper) {}

  int GetParameter(int id, std::string& out) override {
    Note("get " + std::to_string(id));
    std::lock_guard<std::mutex> guard(lock_);
    auto found = values.find(id);
    out = found == values.end() ? std::string() : found->second;
    // An id missing from the map is a failed read with an empty text, while an id mapped to an
    // empty text counts as answered.
    return found != values.end() ? 1 : 0;
  }
  int SetParameter(int id, const std::string& value) override {
    Note("set " + std::to_string(id) + "=" + value);
    // Parameters 11 and 12 end an exchange just as a leave does, so another thread may enter
    // afterwards without being counted. This also holds when the value itself is refused.
    if (id == 11 || id == 12) Close();
    return refuseValues ? 0 : 1;
  }
  int EnterCommandMode(bool) override {
    {
      // The hold comes before the entry is recorded, so a held entry does not show in Calls() yet.
      // The inner scope must end before Note, which takes the same non-recursive mutex.
      std::unique_lock<std::mutex> guard(lock_);
      if (holdNextEnter) {
        // Cleared at once, so a single entry is held and later ones pass.
        holdNextEnter = false;
        held = true;
        changed_.notify_all();
        changed_.wait(guard, [this] { return !held; });
      }
    }
    // Recorded before the ownership changes, so that entering during another thread's exchange is
    // counted instead of quietly taking it over.
    Note("enter");
    {
      std::lock_guard<std::mutex> guard(lock_);
      owner_ = std::this_thread::get_id();
      open_ = true;
    }
    return refuseCommandMode ? 0 : 1;
  }
  int LeaveCommandMode(bool) override {
    Note("leave");
    Close();
    return 1;
  }
  std::string GetInfo(std::string& out, int item) override {
    Note("info " + std::to_string(item));
    std::lock_guard<std::mutex> guard(lock_);
    out = info.count(item) ? info[item] : std::string();
    return out;
  }
  std::string ReadSpectrumText(std::string& out) override { return out = "spectrum"; }
  std::string GetChannelMap(std::string& out) override { return out = std::string(); }
  int SetCallSign(const char* text, int enable) override {
    Note(std::string("callsign ") + text + " " + std::to_string(enable));
    return 1;
  }
  int GetStatusLines(std::vector<std::string>& out, int count) override {
    Note("status " + std::to_string(count));
    out.assign(static_cast<std::size_t>(count), "line");
    return 1;
  }
  int InstallFirmware(const std::string& path) override {
    Note("install " + path);
    return installResult;
  }
  int FinishFirmwareInstall() override {
    Note("finish");
    return 1;
  }
  int ProbeCommandPort() override { return 1; }
  int StartSpectrumScan() override { return 1; }

  std::vector<std::string> Calls() {
    std::lock_guard<std::mutex> guard(lock_);
    return calls_;
  }
  void ClearCalls() {
    std::lock_guard<std::mutex> guard(lock_);
    calls_.clear();
  }
  int Interleavings() const { return interleavings_.load(); }
  void WaitHeld() {
    std::unique_lock<std::mutex> guard(lock_);
    // The predicate also covers an entry that was held before the test began to wait, so an
    // earlier notification is not missed.
    changed_.wait(guard, [this] { return held; });
  }
  void Release() {
    std::lock_guard<std::mutex> guard(lock_);
    held = false;
    changed_.notify_all();
  }

  // Tests write these fields without the lock, so they should be set before other threads start
  // calling the model.
  std::map<int, std::string> values;
  std::map<int, std::string> info;
  bool refuseCommandMode = false;
  bool refuseValues = false;
  int installResult = 1;
  bool holdNextEnter = false;

 private:
  void Note(const std::string& call) {
    std::lock_guard<std::mutex> guard(lock_);
    // Calls made while no exchange is open are not counted, and neither is a repeated entry by the
    // owning thread, as the external radio needs.
    if (open_ && owner_ != std::this_thread::get_id()) ++interleavings_;
    calls_.push_back(call);
  }
  void Close() {
    std::lock_guard<std::mutex> guard(lock_);
    open_ = false;
  }

  std::mutex lock_;
  std::condition_variable changed_;
  bool held = false;
  std::vector<std::string> calls_;
  std::thread::id owner_;
  bool open_ = false;
  std::atomic<int> interleavings_{0};
};

}  // namespace UhfDeviceTest
