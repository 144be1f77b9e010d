/*
 * Lets a test play the surroundings of a controller without hardware, delays or running timers.
 * Inputs are public fields that a test changes between ticks, and effects pile up in public
 * vectors that it compares or clears. No timer fires by itself: the test invokes a stored callback
 * or the controller's own tick. Nothing here is locked, so a test that calls in from a second
 * thread has to join it before reading the results.
 */
#pragma once
// Stand-ins for what the controllers reach through their seams: a timer service that keeps its
// registrations in order, the device manager's port host, the system state with its devices, and
// the GUI thread's requests. Each records what it was asked.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "Core/Controllers/ControllerSeams.h"
#include "Core/Ports/ReceiverPortHost.h"
#include "Utils/Timers/ITimerService.h"

namespace CoreTest {

class RecordingTimers : public Util::ITimerService {
 public:
  struct Entry {
    int period;
    Util::TimerCallback callback;
  };
  void Start() override {}
  bool Stop(int) override { return true; }
  bool IsStopRequested() override { return false; }
  void SetPaused(bool paused) override { events.push_back(paused ? "pause" : "resume"); }
  // Reports idle at once, whatever the timeout; only the request is kept.
  bool WaitIdle(int timeoutMs) override {
    events.push_back("wait " + std::to_string(timeoutMs));
    return true;
  }
  void AddTimer(int periodMs, Util::TimerCallback callback) override {
    entries.push_back({periodMs, std::move(callback)});
  }
  // Drops each entry whose callback carries this owner, be it several or none, and notes the owner
  // either way. The rest keep their order but move down: with owners A, B, A, removing A leaves B
  // at index 0.
  void RemoveTimer(const void* owner) override {
    removed.push_back(owner);
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [owner](const Entry& entry) { return entry.callback.owner == owner; }),
                  entries.end());
  }
  std::vector<int> Periods() const {
    std::vector<int> periods;
    for (const Entry& entry : entries) periods.push_back(entry.period);
    return periods;
  }
  std::vector<Entry> entries;
  std::vector<std::string> events;
  std::vector<const void*> removed;
};

// The kind setters change what the getters return and leave no trace in requests. The two
// Configure calls do the reverse: they are recorded and leave the kinds as they were.
class FakePortHost : public Core::IReceiverPortHost {
 public:
  int GetControllingMode() override { return mode; }
  int GetCurrentInputKind() override { return input; }
  void SetCurrentInputKind(int kind) override { input = kind; }
  int GetCurrentOutputKind() override { return output; }
  void SetCurrentOutputKind(int kind) override { output = kind; }
  void ConfigureReceiverPortInput(int portMode, const std::string& portName) override {
    requests.push_back("in " + std::to_string(portMode) + " " + portName);
  }
  void ConfigureReceiverPortOutput(int messageSet, int period, const std::string& portName) override {
    requests.push_back("out " + std::to_string(messageSet) + " " + std::to_string(period) + " " + portName);
  }
  int mode = 1;
  int input = 1;
  int output = 1;
  std::vector<std::string> requests;
};

class FakeDeviceStatus : public Core::IDeviceStatus {
 public:
  int GetGnssBoardState() override { return boardState; }
  bool IsHomeShown() override { return homeShown; }
  bool IsServiceMode() override { return serviceMode; }
  void SetOverheatMessagePending() override { ++pending; }
  // The readings are copied even when analogOk is false, so only the return value tells the caller
  // that they do not count.
  bool GetAnalogReadings(std::array<int, 16>& out) override {
    out = readings;
    return analogOk;
  }
  bool GetBoardTemperature(double& degrees) override {
    degrees = rf;
    return true;
  }
  bool GetDigitalTemperature(double& degrees) override {
    degrees = digital;
    return true;
  }
  bool GetWinCeTemperature(double&) override { return false; }
  std::string GetCommBoardTemperatureText() override { return comm; }
  // Here too the angles are filled in whatever the result, and hasOrientation alone says whether
  // they are valid.
  bool GetOrientation(double& p, double& r, double& h) override {
    p = pitch;
    r = roll;
    h = 0;
    return hasOrientation;
  }
  int boardState = 2;
  bool homeShown = true;
  bool serviceMode = false;
  int pending = 0;
  bool analogOk = true;
  std::array<int, 16> readings{};
  double rf = 40, digital = 40;
  std::string comm;
  double pitch = 0, roll = 0;
  bool hasOrientation = true;
};

class RecordingGui : public Core::IGuiRequests {
 public:
  void PostShowMessageBox(const std::wstring& message) override { posted.push_back(L"box " + message); }
  void PostSwitchToScreen(int id, int mode) override {
    screens.push_back(id);
    posted.push_back(L"switch " + std::to_wstring(id) + L" " + std::to_wstring(mode));
  }
  void PostExit() override { posted.push_back(L"exit"); }
  void PostInvalidateAll() override { posted.push_back(L"invalidate"); }
  bool IsInputLocked() override { return locked; }
  // Records each call, even one that sets the value already in force, so a needless repeat shows
  // up in posted.
  void SetInputLocked(bool value) override {
    locked = value;
    posted.push_back(value ? L"lock" : L"unlock");
  }
  std::vector<std::wstring> posted;
  std::vector<int> screens;
  bool locked = false;
};

}  // namespace CoreTest
